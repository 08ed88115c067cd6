#!/usr/bin/env bash
# Writes the ODF text templates Codework.ott (hour list) and WishList.ott (wish list).
#
# Both are A4 portrait with a page header and a footer with the page number, and a body that
# begins with a four-column table: one heading row (repeated on every page) and one empty
# row. A new document's cursor starts in the first cell under the headings, so the rows
# typed cell by cell land under the headings, and each move right from the last cell adds
# a row like the empty one. The hour list's page header has four lines; the fourth is
# empty and receives the print title.
#
# Usage: templates/make-templates.sh [output folder]   (default: this folder)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="${1:-$here}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

ns='xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:meta="urn:oasis:names:tc:opendocument:xmlns:meta:1.0" xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"'

accent='#1f3864'
grey='#595959'

# styles.xml: fonts, paragraph styles, page layout, page header and footer.
# $1 = the page header's paragraphs, $2 = the footer's left text.
write_styles() {
    cat <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<office:document-styles $ns office:version="1.3">
<office:font-face-decls>
<style:font-face style:name="Liberation Sans" svg:font-family="'Liberation Sans'" style:font-family-generic="swiss" style:font-pitch="variable"/>
</office:font-face-decls>
<office:styles>
<style:default-style style:family="paragraph"><style:paragraph-properties style:tab-stop-distance="1.25cm" style:writing-mode="lr-tb"/><style:text-properties style:font-name="Liberation Sans" fo:font-size="10pt" fo:language="en" fo:country="GB" fo:color="#000000"/></style:default-style>
<style:default-style style:family="table-cell"><style:table-cell-properties fo:padding="0.1cm"/></style:default-style>
<style:style style:name="Standard" style:family="paragraph" style:class="text"/>
<style:style style:name="Header" style:family="paragraph" style:parent-style-name="Standard" style:class="extra"/>
<style:style style:name="Footer" style:family="paragraph" style:parent-style-name="Standard" style:class="extra"><style:paragraph-properties><style:tab-stops><style:tab-stop style:position="17cm" style:type="right"/></style:tab-stops></style:paragraph-properties><style:text-properties fo:font-size="8pt" fo:color="$grey"/></style:style>
<style:style style:name="Codework_20_Title" style:display-name="Codework Title" style:family="paragraph" style:parent-style-name="Header" style:class="extra"><style:paragraph-properties fo:margin-bottom="0.05cm"/><style:text-properties fo:font-size="18pt" fo:font-weight="bold" style:font-weight-asian="bold" style:font-weight-complex="bold" fo:color="$accent"/></style:style>
<style:style style:name="Codework_20_Subtitle" style:display-name="Codework Subtitle" style:family="paragraph" style:parent-style-name="Header" style:class="extra"><style:paragraph-properties fo:margin-bottom="0.25cm"/><style:text-properties fo:font-size="9pt" fo:color="$grey"/></style:style>
<style:style style:name="Codework_20_Caption" style:display-name="Codework Caption" style:family="paragraph" style:parent-style-name="Header" style:class="extra"><style:text-properties fo:font-size="8pt" fo:color="$grey" fo:text-transform="uppercase"/></style:style>
<style:style style:name="Codework_20_Print_20_Title" style:display-name="Codework Print Title" style:family="paragraph" style:parent-style-name="Header" style:class="extra"><style:text-properties fo:font-size="13pt" fo:font-weight="bold" style:font-weight-asian="bold" style:font-weight-complex="bold"/></style:style>
<style:style style:name="Table_20_Contents" style:display-name="Table Contents" style:family="paragraph" style:parent-style-name="Standard" style:class="extra"/>
<style:style style:name="Table_20_Heading" style:display-name="Table Heading" style:family="paragraph" style:parent-style-name="Table_20_Contents" style:class="extra"><style:text-properties fo:font-weight="bold" style:font-weight-asian="bold" style:font-weight-complex="bold" fo:color="$accent"/></style:style>
</office:styles>
<office:automatic-styles>
<style:page-layout style:name="pm1">
<style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm" style:print-orientation="portrait" fo:margin-top="1.2cm" fo:margin-bottom="1.2cm" fo:margin-left="2cm" fo:margin-right="2cm" style:writing-mode="lr-tb"/>
<style:header-style><style:header-footer-properties fo:min-height="0cm" fo:margin-bottom="0.6cm" fo:padding-bottom="0.15cm" fo:border-bottom="0.75pt solid $accent"/></style:header-style>
<style:footer-style><style:header-footer-properties fo:min-height="0cm" fo:margin-top="0.5cm" fo:padding-top="0.15cm" fo:border-top="0.5pt solid #bfbfbf"/></style:footer-style>
</style:page-layout>
</office:automatic-styles>
<office:master-styles>
<style:master-page style:name="Standard" style:page-layout-name="pm1">
<style:header>$1</style:header>
<style:footer><text:p text:style-name="Footer">$2<text:tab/>Page <text:page-number text:select-page="current">1</text:page-number> of <text:page-count>1</text:page-count></text:p></style:footer>
</style:master-page>
</office:master-styles>
</office:document-styles>
EOF
}

# content.xml: the four-column table with its heading row and one empty row.
# $1..$4 = column widths (cm), $5..$8 = headings.
write_content() {
    local widths=("$1" "$2" "$3" "$4") headings=("$5" "$6" "$7" "$8")
    local letters=(A B C D)
    cat <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<office:document-content $ns office:version="1.3">
<office:font-face-decls>
<style:font-face style:name="Liberation Sans" svg:font-family="'Liberation Sans'" style:font-family-generic="swiss" style:font-pitch="variable"/>
</office:font-face-decls>
<office:automatic-styles>
<style:style style:name="List" style:family="table"><style:table-properties style:width="17cm" table:align="left" fo:margin-top="0cm" fo:margin-bottom="0.2cm"/></style:style>
EOF
    for i in 0 1 2 3; do
        echo "<style:style style:name=\"List.${letters[$i]}\" style:family=\"table-column\"><style:table-column-properties style:column-width=\"${widths[$i]}cm\"/></style:style>"
    done
    cat <<EOF
<style:style style:name="List.Head" style:family="table-cell"><style:table-cell-properties fo:background-color="#dce3f0" fo:padding="0.1cm" fo:border-top="none" fo:border-left="none" fo:border-right="none" fo:border-bottom="0.75pt solid $accent"/></style:style>
<style:style style:name="List.Cell" style:family="table-cell"><style:table-cell-properties fo:padding="0.1cm" fo:border-top="none" fo:border-left="none" fo:border-right="none" fo:border-bottom="0.5pt solid #bfbfbf"/></style:style>
</office:automatic-styles>
<office:body>
<office:text>
<text:sequence-decls><text:sequence-decl text:display-outline-level="0" text:name="Table"/></text:sequence-decls>
<table:table table:name="List" table:style-name="List">
EOF
    for i in 0 1 2 3; do
        echo "<table:table-column table:style-name=\"List.${letters[$i]}\"/>"
    done
    echo "<table:table-header-rows><table:table-row>"
    for i in 0 1 2 3; do
        echo "<table:table-cell table:style-name=\"List.Head\" office:value-type=\"string\"><text:p text:style-name=\"Table_20_Heading\">${headings[$i]}</text:p></table:table-cell>"
    done
    echo "</table:table-row></table:table-header-rows>"
    echo "<table:table-row>"
    for i in 0 1 2 3; do
        echo "<table:table-cell table:style-name=\"List.Cell\" office:value-type=\"string\"><text:p text:style-name=\"Table_20_Contents\"/></table:table-cell>"
    done
    cat <<EOF
</table:table-row>
</table:table>
<text:p text:style-name="Standard"/>
</office:text>
</office:body>
</office:document-content>
EOF
}

build() {
    local name="$1" title="$2" header="$3" footer="$4"
    shift 4
    local stage
    stage="$(mktemp -d)"
    write_styles "$header" "$footer" >"$stage/styles.tmp"
    write_content "$@" >"$stage/content.tmp"
    write_package_from "$stage" "$name" "$title"
}

write_package_from() {
    local dir="$1" name="$2" title="$3"
    mkdir -p "$dir/META-INF"
    printf '%s' 'application/vnd.oasis.opendocument.text-template' >"$dir/mimetype"
    cat >"$dir/meta.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<office:document-meta $ns office:version="1.3"><office:meta><meta:generator>Codework make-templates.sh</meta:generator><dc:title>$title</dc:title></office:meta></office:document-meta>
EOF
    cat >"$dir/META-INF/manifest.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.3">
<manifest:file-entry manifest:full-path="/" manifest:version="1.3" manifest:media-type="application/vnd.oasis.opendocument.text-template"/>
<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>
<manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/>
<manifest:file-entry manifest:full-path="meta.xml" manifest:media-type="text/xml"/>
</manifest:manifest>
EOF
    mv "$dir/content.tmp" "$dir/content.xml"
    mv "$dir/styles.tmp" "$dir/styles.xml"
    rm -f "$out/$name"
    (cd "$dir" && zip -q -X -0 "$out/$name" mimetype \
        && zip -q -X -D -9 -r "$out/$name" META-INF content.xml styles.xml meta.xml)
    rm -rf "$dir"
}

hours_header='<text:p text:style-name="Codework_20_Title">Hour List</text:p><text:p text:style-name="Codework_20_Subtitle">Hours worked, by date</text:p><text:p text:style-name="Codework_20_Caption">Project</text:p><text:p text:style-name="Codework_20_Print_20_Title"/>'
build Codework.ott "Hour List" "$hours_header" "Hour list" \
    2.6 2.2 2.2 10 "Date" "From" "To" "Done"

wishes_header='<text:p text:style-name="Codework_20_Title">Programme Wish List</text:p><text:p text:style-name="Codework_20_Subtitle">Open change wishes of our customers</text:p>'
build WishList.ott "Programme Wish List" "$wishes_header" "Wish list" \
    3.6 2.6 2.0 8.8 "Project" "Date" "Priority" "Wish"
