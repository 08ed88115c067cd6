/*
 * Holds an ODF text document as a zip package plus two parsed trees, content.xml and styles.xml,
 * and edits those trees in place. Loading checks a candidate document and moves it into place once
 * every test has passed; saving serializes both trees into a copy of the package and rebuilds the
 * manifest. Body text lives in the content tree, while headers and ordinary footers hang from a
 * master page in the styles tree, and that split decides where a style must be made. Generated
 * styles are remembered by name, so a document has to be loaded or set blank before it is edited.
 */
#include "office/OdfDocument.h"

#include "office/ParagraphText.h"
#include "office/PartCheck.h"
#include "office/XmlWalk.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSize>
#include <QStringList>

#include <array>
#include <utility>

namespace office {

namespace {

// Loading accepts both types, but saving writes this one, so a document made from a template is
// stored as an ordinary text document.
const QString textMimeType = QStringLiteral("application/vnd.oasis.opendocument.text");
const QString templateMimeType = QStringLiteral("application/vnd.oasis.opendocument.text-template");

// The office:text element is what storyRoot looks up for the body, and its one paragraph uses the
// "Standard" style that blankStyles defines.
const char blankContent[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.3"><office:font-face-decls><style:font-face style:name="Liberation Sans" svg:font-family="'Liberation Sans'" style:font-family-generic="swiss" style:font-pitch="variable"/></office:font-face-decls><office:automatic-styles/><office:body><office:text><text:p text:style-name="Standard"/></office:text></office:body></office:document-content>)";

// Used by loadBlank, and by load for a package without styles.xml. The master page is named
// "Standard", the name masterPage prefers, and refers to the A4 layout "pm1" with 2 cm margins.
const char blankStyles[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-styles xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.3"><office:font-face-decls><style:font-face style:name="Liberation Sans" svg:font-family="'Liberation Sans'" style:font-family-generic="swiss" style:font-pitch="variable"/></office:font-face-decls><office:styles><style:default-style style:family="paragraph"><style:paragraph-properties style:tab-stop-distance="1.25cm"/><style:text-properties style:font-name="Liberation Sans" fo:font-size="11pt" fo:language="en" fo:country="GB"/></style:default-style><style:style style:name="Standard" style:family="paragraph" style:class="text"/></office:styles><office:automatic-styles><style:page-layout style:name="pm1"><style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm" style:print-orientation="portrait" fo:margin-top="2cm" fo:margin-bottom="2cm" fo:margin-left="2cm" fo:margin-right="2cm"/></style:page-layout></office:automatic-styles><office:master-styles><style:master-page style:name="Standard" style:page-layout-name="pm1"/></office:master-styles></office:document-styles>)";

bool isBoldWeight(const QString &weight)
{
    // Weights come as words or as numbers: "bold" and "700" count as bold, while "500", "normal"
    // and words that are no number do not.
    if (weight == QLatin1String("bold")) {
        return true;
    }
    bool ok = false;
    const int value = weight.toInt(&ok);
    return ok && value >= 600;
}

// An ODF length ("3cm", "0.5in", "12pt") in points; 0 when it cannot be read.
double lengthInPoints(const QString &length)
{
    // Static, so the pattern is compiled once. The units are matched in lower case, and a length
    // in another unit, such as "10px" or "50%", yields 0.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(-?[0-9.]+)\\s*(cm|mm|in|pt|pc)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(length);
    if (!match.hasMatch()) {
        return 0;
    }
    const double value = match.captured(1).toDouble();
    const QString unit = match.captured(2);
    if (unit == QLatin1String("cm")) {
        // An inch is 2.54 cm and 72 points, so "1.27cm" gives 1.27 * 72 / 2.54 = 36 points.
        return value * 72.0 / 2.54;
    }
    if (unit == QLatin1String("mm")) {
        return value * 72.0 / 25.4;
    }
    if (unit == QLatin1String("in")) {
        return value * 72.0;
    }
    if (unit == QLatin1String("pc")) {
        // A pica is 12 points, so "2pc" gives 24.
        return value * 12.0;
    }
    // Only "pt" is left here, and it needs no conversion.
    return value;
}

using xml::Node;

// The child element of that name, made (before `insertBefore`, or at the end) if missing.
Node childElement(Node parent, const char *name, Node insertBefore = Node())
{
    // An existing child is returned where it stands; `insertBefore` matters only for a new one.
    if (Node existing = parent.child(name)) {
        return existing;
    }
    return insertBefore ? parent.insert_child_before(name, insertBefore)
                        : parent.append_child(name);
}

// The paragraph properties of a style, made if the style has none; they come first in it.
Node paragraphProperties(Node style)
{
    // For a style without children first_child() is null, and childElement then appends.
    return childElement(style, "style:paragraph-properties", style.first_child());
}

// pugixml returns the first element below the document here, skipping the XML declaration. The
// holder that emptyRowFor appends after the root is therefore never taken for the root.
Node rootElement(const pugi::xml_document &document)
{
    return document.document_element();
}

Node frameIn(Node root, const QString &frameName)
{
    // Converted once, outside the search, because the tree holds UTF-8 and the test runs for every
    // node visited. The search is depth-first, so the first of several frames with the same name
    // wins.
    const QByteArray name = frameName.toUtf8();
    return root.find_node([&](Node node) {
        return xml::isElement(node, "draw:frame")
            && std::strcmp(node.attribute("draw:name").value(), name.constData()) == 0;
    });
}

void collectStyleNames(const pugi::xml_document &document, QSet<QString> &names)
{
    // Takes style:name from any element, not just from style:style: font faces, page layouts and
    // master pages count too. newStyleName thus avoids more names than it strictly must, which
    // costs nothing.
    for (Node node = document.first_child(); node; node = xml::following(node, document, true)) {
        if (const pugi::xml_attribute name = node.attribute("style:name")) {
            names.insert(QString::fromUtf8(name.value()));
        }
    }
}

// The automatic paragraph style of that name among `automatic`'s children.
Node paragraphStyleIn(Node automatic, const QString &name)
{
    const QByteArray wanted = name.toUtf8();
    Node found;
    for (Node candidate = automatic.child("style:style"); candidate;
         candidate = candidate.next_sibling("style:style")) {
        // Name and family must both match, since ODF allows a text style and a paragraph style to
        // share a name.
        if (wanted == candidate.attribute("style:name").value()
            && std::strcmp(candidate.attribute("style:family").value(), "paragraph") == 0) {
            found = candidate;
        }
    }
    return found;
}

// A new automatic paragraph style that looks like `styleName`, for the caller to name and
// change.
Node derivedParagraphStyle(Node automatic, const QString &styleName)
{
    // An automatic style cannot be a parent, so the paragraph's own one is copied; a common
    // style becomes the parent of the new one.
    const Node own = styleName.isEmpty() ? Node() : paragraphStyleIn(automatic, styleName);
    if (own) {
        // The copy still carries the name of its source, so the caller has to rename it before the
        // tree is used further, or two styles would answer to one name.
        return automatic.append_copy(own);
    }
    Node style = automatic.append_child("style:style");
    xml::setAttribute(style, "style:family", "paragraph");
    if (!styleName.isEmpty()) {
        // A name not found among the automatic styles is taken to be a common style. With no name
        // at all, the new style gets no parent.
        xml::setAttribute(style, "style:parent-style-name", styleName);
    }
    return style;
}

// Replaces whatever the tree held. The same parse options serve fixed and loaded parts, so later
// code meets the same kinds of nodes in both.
bool parseFixed(pugi::xml_document &document, const char *text)
{
    return bool(document.load_string(text, xml::parseOptions));
}

// The parts a word processor reads as XML. Files it keeps for itself (its configuration, which
// it writes empty at times) are left to it; the parts every document has must be whole.
bool isXmlPart(const OdfPackage::Entry &entry)
{
    static const QStringList documentParts
        = { QStringLiteral("content.xml"), QStringLiteral("styles.xml"), QStringLiteral("meta.xml"),
            QStringLiteral("settings.xml"), QStringLiteral("META-INF/manifest.xml") };
    // This test comes before the one for emptiness, so an empty content.xml or manifest is still
    // checked, while an empty configuration file is passed over.
    if (documentParts.contains(entry.name)) {
        return true;
    }
    return !entry.data.isEmpty()
        && (entry.name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)
            || entry.name.endsWith(QLatin1String(".rdf"), Qt::CaseInsensitive));
}

// The first XML part of the package that a conforming reader refuses, with its reason.
QString unsoundPart(const OdfPackage &package)
{
    // Stops at the first problem, in package order. An empty string means that none was found.
    for (const OdfPackage::Entry &entry : package.entries()) {
        if (!isXmlPart(entry)) {
            continue;
        }
        if (const QString problem = xmlSyntaxProblem(entry.data); !problem.isEmpty()) {
            // The arg call with two strings fills both places in one pass, so a "%2" inside a part
            // name is not mistaken for a placeholder.
            return QCoreApplication::translate("OdfDocument", "%1 cannot be read: %2")
                .arg(entry.name, problem);
        }
    }
    return QString();
}

// A part the manifest lists that the package does not hold: a word processor takes such a
// package for damaged. The parts the engine writes itself do not count.
QString missingManifestPart(const pugi::xml_document &manifest, const OdfPackage &package)
{
    for (Node entry = rootElement(manifest).child("manifest:file-entry"); entry;
         entry = entry.next_sibling("manifest:file-entry")) {
        const QString fullPath = xml::attribute(entry, "manifest:full-path");
        // Paths ending in "/" are directories or the package itself and have no file behind them.
        // content.xml and styles.xml are exempt because save writes both; load reports a missing
        // content.xml on its own and fills in a missing styles.xml.
        if (fullPath.isEmpty() || fullPath.endsWith(QLatin1Char('/'))
            || fullPath == QLatin1String("content.xml") || fullPath == QLatin1String("styles.xml")
            || package.contains(fullPath)) {
            continue;
        }
        return fullPath;
    }
    return QString();
}

// The namespaces of the elements and attributes the engine writes into a part. A template
// that uses none of a namespace need not declare it; the written part declares it then, so
// that what the engine added is well-formed.
void declareEngineNamespaces(pugi::xml_document &part)
{
    static const std::array<std::pair<const char *, const char *>, 8> namespaces = { {
        { "xmlns:office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0" },
        { "xmlns:style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0" },
        { "xmlns:text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0" },
        { "xmlns:table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0" },
        { "xmlns:draw", "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" },
        { "xmlns:fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" },
        { "xmlns:xlink", "http://www.w3.org/1999/xlink" },
        { "xmlns:svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" },
    } };
    Node root = rootElement(part);
    for (const auto &[attribute, uri] : namespaces) {
        // Only the prefix is looked up: a declaration already on the root stays as it is, since a
        // second attribute of the same name would make the part ill-formed.
        if (root && !xml::hasAttribute(root, attribute)) {
            root.append_attribute(attribute).set_value(uri);
        }
    }
}

} // namespace

// Both trees start empty, without a root element. The editing methods expect load or loadBlank to
// have filled them.
OdfDocument::OdfDocument()
    : m_content(std::make_unique<pugi::xml_document>())
    , m_styles(std::make_unique<pugi::xml_document>())
{
}

OdfDocument::~OdfDocument() = default;
// The trees sit behind unique_ptr, so a move hands over the pointers and leaves the nodes where
// they are; node pointers kept in m_emptyRowOfTable stay valid. The object moved from is left
// without trees.
OdfDocument::OdfDocument(OdfDocument &&) noexcept = default;
OdfDocument &OdfDocument::operator=(OdfDocument &&) noexcept = default;

// Parses one part of this object's own package into `tree` and then applies the engine's limits on
// nesting depth and blank runs through partProblem. Both kinds of failure end in one message that
// names the file, the part and the reason. `error` is written without a null test, so it must
// point to a string.
bool OdfDocument::parsePart(const QString &name, pugi::xml_document &tree, const QString &path,
                            QString *error)
{
    const QByteArray data = m_package.file(name);
    const pugi::xml_parse_result parsed
        = tree.load_buffer(data.constData(), size_t(data.size()), xml::parseOptions);
    QString reason;
    if (!parsed) {
        // The parser's byte offset is added because it is the one clue to where a broken part goes
        // wrong.
        reason = QStringLiteral("%1 (at byte %2)")
                     .arg(QString::fromUtf8(parsed.description()))
                     .arg(parsed.offset);
    } else {
        reason = partProblem(tree, maxDepth, paragraph::maxBlankRun);
    }
    if (!reason.isEmpty()) {
        *error = QCoreApplication::translate("OdfDocument", "%1 is damaged: %2 cannot be read: %3")
                     .arg(path, name, reason);
        return false;
    }
    return true;
}

// Everything is read into `candidate`, so a failure at any step leaves the current document as it
// was. The checks run from coarse to fine: file, zip package, document type, encryption, content,
// styles, XML syntax, manifest. The more specific message therefore comes before the general one
// about damage.
bool OdfDocument::load(const QString &path, QString *error)
{
    if (!QFileInfo(path).isFile()) {
        *error = QCoreApplication::translate("OdfDocument", "The template %1 does not exist.")
                     .arg(path);
        return false;
    }
    OdfDocument candidate;
    QString reason;
    if (!candidate.m_package.read(path, &reason)) {
        *error = QCoreApplication::translate("OdfDocument", "%1 is not an ODF document (%2).")
                     .arg(path, reason);
        return false;
    }
    // Fetched once for three uses below: the type when the mimetype file gives none, the sign of
    // encryption, and the list of parts that must exist.
    const QByteArray manifestData
        = candidate.m_package.file(QStringLiteral("META-INF/manifest.xml"));
    // Trimmed because a line break after the type would make the exact comparison below fail.
    QString type
        = QString::fromUtf8(candidate.m_package.file(QStringLiteral("mimetype"))).trimmed();
    if (type.isEmpty()) {
        // Some writers leave the mimetype file out; the manifest names the type as well.
        pugi::xml_document manifest;
        if (manifest.load_buffer(manifestData.constData(), size_t(manifestData.size()),
                                 xml::parseOptions)) {
            const Node root = rootElement(manifest);
            for (Node entry = root.child("manifest:file-entry"); entry;
                 entry = entry.next_sibling("manifest:file-entry")) {
                // The entry for "/" stands for the package as a whole, and its media type is the
                // document's type.
                if (std::strcmp(entry.attribute("manifest:full-path").value(), "/") == 0) {
                    type = xml::attribute(entry, "manifest:media-type");
                }
            }
        }
    }
    // Other ODF kinds, such as spreadsheets, are turned away here, as is a package that names no
    // type in either place.
    if (type != textMimeType && type != templateMimeType) {
        *error
            = QCoreApplication::translate(
                  "OdfDocument", "%1 is not an ODF text document or template (its type is \"%2\").")
                  .arg(path, type.isEmpty() ? QStringLiteral("unknown") : type);
        return false;
    }
    // A password-protected document keeps its parts encrypted; say so rather than calling
    // it damaged.
    if (manifestData.contains("encryption-data")) {
        *error = QCoreApplication::translate(
                     "OdfDocument", "%1 is protected by a password and cannot serve as a template.")
                     .arg(path);
        return false;
    }
    if (!candidate.m_package.contains(QStringLiteral("content.xml"))) {
        *error = QStringLiteral("%1 is damaged: it has no content.xml.").arg(path);
        return false;
    }
    if (!candidate.parsePart(QStringLiteral("content.xml"), *candidate.m_content, path, error)) {
        return false;
    }
    // A wrong root gives a null node, and asking a null node for a child gives null again, so the
    // single test below covers a wrong root, a missing body and a body that is not text.
    const Node contentRoot = rootElement(*candidate.m_content);
    const Node body = xml::isElement(contentRoot, "office:document-content")
        ? contentRoot.child("office:body")
        : Node();
    if (!body.child("office:text")) {
        *error = QStringLiteral("%1 is damaged: its content.xml holds no text body.").arg(path);
        return false;
    }
    // Unlike content.xml, this part may be absent; the blank styles then stand in, so that
    // m_styles has a root and a master page.
    if (candidate.m_package.contains(QStringLiteral("styles.xml"))) {
        if (!candidate.parsePart(QStringLiteral("styles.xml"), *candidate.m_styles, path, error)) {
            return false;
        }
        if (!xml::isElement(rootElement(*candidate.m_styles), "office:document-styles")) {
            *error = QStringLiteral("%1 is damaged: its styles.xml holds no styles.").arg(path);
            return false;
        }
    } else {
        parseFixed(*candidate.m_styles, blankStyles);
    }
    // The engine's parser reads more than XML allows, and what it read it writes out again:
    // a part a word processor would refuse is refused here, before anything is typed.
    if (const QString problem = unsoundPart(candidate.m_package); !problem.isEmpty()) {
        *error
            = QCoreApplication::translate("OdfDocument", "%1 is damaged: %2.").arg(path, problem);
        return false;
    }
    if (!manifestData.isEmpty()) {
        pugi::xml_document manifest;
        // The result is not tested, because the manifest is among the parts unsoundPart has just
        // checked.
        manifest.load_buffer(manifestData.constData(), size_t(manifestData.size()),
                             xml::parseOptions);
        if (const QString missing = missingManifestPart(manifest, candidate.m_package);
            !missing.isEmpty()) {
            *error = QStringLiteral("%1 is damaged: its manifest names %2, which it does not "
                                    "hold.")
                         .arg(path, missing);
            return false;
        }
    }
    // Done after the last check that can fail, and on the trees alone; the package keeps the
    // original bytes until save replaces them in its copy. The move that follows also drops the
    // style caches of the previous document, whose names would mean nothing here.
    declareEngineNamespaces(*candidate.m_content);
    declareEngineNamespaces(*candidate.m_styles);
    *this = std::move(candidate);
    // Must follow the move, which leaves `candidate` without trees. Both parts feed one set, so a
    // generated name is unique across the two.
    collectStyleNames(*m_content, m_styleNames);
    collectStyleNames(*m_styles, m_styleNames);
    return true;
}

// Assigning a fresh object clears the package and the caches along with the trees. The package is
// then empty, and manifest() builds its list from nothing.
void OdfDocument::loadBlank()
{
    *this = OdfDocument();
    parseFixed(*m_content, blankContent);
    parseFixed(*m_styles, blankStyles);
    collectStyleNames(*m_content, m_styleNames);
    collectStyleNames(*m_styles, m_styleNames);
}

// Builds the manifest to be saved from the one that was loaded: its entries are kept, the document
// type is corrected, and what the package holds but the list lacks is added. It works on a parsed
// copy, so m_package does not change.
QByteArray OdfDocument::manifest() const
{
    const QString manifestName = QStringLiteral("META-INF/manifest.xml");
    const QByteArray data = m_package.file(manifestName);
    pugi::xml_document tree;
    tree.load_buffer(data.constData(), size_t(data.size()), xml::parseOptions);
    Node root = rootElement(tree);
    // Holds for a blank document, whose package has no manifest, and for a manifest with some
    // other root. Both start over from an empty list.
    if (!xml::isElement(root, "manifest:manifest")) {
        tree.reset();
        parseFixed(
            tree,
            R"(<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.3"/>)");
        root = rootElement(tree);
    }
    const QByteArray textType = textMimeType.toUtf8();
    QSet<QString> listed;
    for (Node entry = root.child("manifest:file-entry"); entry;
         entry = entry.next_sibling("manifest:file-entry")) {
        const QString fullPath = xml::attribute(entry, "manifest:full-path");
        listed.insert(fullPath);
        if (fullPath == QLatin1String("/")) {
            // A template's entry still names the template type; it has to agree with the mimetype
            // that save writes.
            xml::setAttribute(entry, "manifest:media-type", textType.constData());
        }
    }
    // Adds an entry unless the path is listed already, and records it, so the calls below can
    // overlap without producing duplicates. `first` puts the entry ahead of the existing ones.
    auto list = [&](const QString &fullPath, const QString &mediaType, bool first) {
        if (listed.contains(fullPath)) {
            return;
        }
        Node entry = first && root.first_child()
            ? root.insert_child_before("manifest:file-entry", root.first_child())
            : root.append_child("manifest:file-entry");
        xml::setAttribute(entry, "manifest:full-path", fullPath);
        if (fullPath == QLatin1String("/")) {
            xml::setAttribute(entry, "manifest:version", "1.3");
        }
        xml::setAttribute(entry, "manifest:media-type", mediaType);
        listed.insert(fullPath);
    };
    list(QStringLiteral("/"), textMimeType, true);
    // These two are listed by name because save puts them into its own copy of the package, while
    // the loop below looks at m_package, which may lack them.
    list(QStringLiteral("content.xml"), QStringLiteral("text/xml"), false);
    list(QStringLiteral("styles.xml"), QStringLiteral("text/xml"), false);
    for (const OdfPackage::Entry &entry : m_package.entries()) {
        // The mimetype file and the manifest do not list themselves.
        if (entry.name != QLatin1String("mimetype") && entry.name != manifestName) {
            QString mediaType;
            if (entry.name.endsWith(QLatin1String(".xml"))) {
                mediaType = QStringLiteral("text/xml");
            } else if (entry.name.endsWith(QLatin1String(".png"))) {
                mediaType = QStringLiteral("image/png");
            }
            // A picture from setFramePicture arrives here as "Pictures/Logo.png", say, and is
            // listed as image/png. File types not recognised above get an empty media type.
            list(entry.name, mediaType, false);
        }
    }
    return xml::serialize(tree);
}

bool OdfDocument::save(const QString &path, QString *error) const
{
    // Working on a copy keeps the method const and lets the document be edited and saved again.
    // The second argument given to serialize is the holder of prepared rows, which must not reach
    // the file.
    OdfPackage package = m_package;
    package.setFile(QStringLiteral("mimetype"), textMimeType.toUtf8());
    package.setFile(QStringLiteral("content.xml"),
                    xml::serialize(*m_content, preparedRows(*m_content)));
    package.setFile(QStringLiteral("styles.xml"),
                    xml::serialize(*m_styles, preparedRows(*m_styles)));
    package.setFile(QStringLiteral("META-INF/manifest.xml"), manifest());
    return package.write(path, error);
}

// Picks the master page whose header and footer the engine edits: the one named "Standard", else
// the first one, else a new one. With pages "First" and "Standard" the result is "Standard",
// although "First" comes earlier. Missing containers are made on the way, which is why the method
// is not const.
Node OdfDocument::masterPage()
{
    Node masters = childElement(rootElement(*m_styles), "office:master-styles");
    Node chosen;
    for (Node page = masters.child("style:master-page"); page;
         page = page.next_sibling("style:master-page")) {
        if (!chosen) {
            chosen = page;
        }
        if (std::strcmp(page.attribute("style:name").value(), "Standard") == 0) {
            return page;
        }
    }
    if (!chosen) {
        chosen = masters.append_child("style:master-page");
        xml::setAttribute(chosen, "style:name", "Standard");
    }
    return chosen;
}

// Finds the section in the body that serves as footer of the last page, or a null node. Only
// direct children of office:text are searched, so a section nested in another one does not count.
Node OdfDocument::lastPageFooter() const
{
    const Node body = rootElement(*m_content).child("office:body").child("office:text");
    for (Node section = body.child("text:section"); section;
         section = section.next_sibling("text:section")) {
        if (std::strcmp(section.attribute("text:name").value(), lastPageFooterSection) == 0) {
            return section;
        }
    }
    return Node();
}

// Tells which tree a story lives in. An automatic style can be used only from the part that holds
// it, so methods that make or look up styles ask here first. The answer for the footer depends on
// whether the last-page section exists at that moment.
bool OdfDocument::storyInContent(Story story) const
{
    return story == Story::Body || (story == Story::Footer && lastPageFooter());
}

// Returns the element that holds a story's paragraphs. A footer means the last-page section when
// there is one, and otherwise the footer of the master page. With `create` false a missing header
// or footer gives a null node; the body is never made here, since both ways of loading provide it.
Node OdfDocument::storyRoot(Story story, bool create)
{
    if (story == Story::Body) {
        return rootElement(*m_content).child("office:body").child("office:text");
    }
    if (story == Story::Footer) {
        if (Node lastPage = lastPageFooter()) {
            return lastPage;
        }
    }
    Node page = masterPage();
    const char *name = story == Story::Header ? "style:header" : "style:footer";
    if (Node existing = page.child(name)) {
        return existing;
    }
    if (!create) {
        return Node();
    }
    // A footer follows the headers; a header comes first.
    Node before = page.first_child();
    if (story == Story::Footer) {
        // Passes text nodes and all elements whose name begins with "style:header". With children
        // header, header-left, footer-left, the loop stops at footer-left and the new footer goes
        // in front of it.
        while (before && (!xml::isElement(before) || xml::hasPrefix(before, "style:header"))) {
            before = before.next_sibling();
        }
    }
    return before ? page.insert_child_before(name, before) : page.append_child(name);
}

// Gives a place to type even in an empty story: the header or footer is made if missing, and then
// a paragraph if it has none.
Node OdfDocument::firstParagraph(Story story)
{
    Node root = storyRoot(story, true);
    if (Node first = paragraph::firstIn(root)) {
        return first;
    }
    return root.append_child("text:p");
}

Node OdfDocument::bodyStart()
{
    Node root = storyRoot(Story::Body, true);
    for (Node p = paragraph::firstIn(root); p; p = paragraph::next(p, root)) {
        // Paragraphs in a table's header rows are passed over, since those rows repeat at the top
        // of each page the table spans.
        if (!xml::ancestor(p, "table:table-header-rows", root)) {
            return p;
        }
    }
    // Reached when the body has no paragraph outside header rows. The first paragraph is then used
    // wherever it stands, or a new one is made.
    return firstParagraph(Story::Body);
}

// Returns the container for a story's automatic styles, in the part where that story lives, and
// makes it if missing.
Node OdfDocument::automaticStyles(Story story)
{
    Node root = rootElement(storyInContent(story) ? *m_content : *m_styles);
    if (Node existing = root.child("office:automatic-styles")) {
        return existing;
    }
    // ODF fixes the order of the sections in a part, and automatic styles come directly before the
    // body in content.xml and before the master styles in styles.xml.
    const Node before = root.child(storyInContent(story) ? "office:body" : "office:master-styles");
    return before ? root.insert_child_before("office:automatic-styles", before)
                  : root.append_child("office:automatic-styles");
}

// Looks a style up as a reader of the part would: first among the automatic styles of the story's
// own part, then among the common styles, which stand in styles.xml for both parts.
Node OdfDocument::findStyle(Story story, const char *family, const QString &name) const
{
    const QByteArray wanted = name.toUtf8();
    auto search = [&](const pugi::xml_document &document, const char *container) -> Node {
        const Node styles = rootElement(document).child(container);
        for (Node style = styles.child("style:style"); style;
             style = style.next_sibling("style:style")) {
            if (wanted == style.attribute("style:name").value()
                && std::strcmp(style.attribute("style:family").value(), family) == 0) {
                return style;
            }
        }
        return Node();
    };
    const pugi::xml_document &automatic = storyInContent(story) ? *m_content : *m_styles;
    if (Node style = search(automatic, "office:automatic-styles")) {
        return style;
    }
    return search(*m_styles, "office:styles");
}

// Follows the chain of parent styles until one of them sets the property. If "P1" has no weight
// and its parent "Heading" says "bold", the result is "bold". Nothing is returned when no style in
// the chain sets it, so the caller can go on to the defaults.
std::optional<QString> OdfDocument::textProperty(Story story, const char *family,
                                                 const QString &styleName,
                                                 const char *property) const
{
    QString name = styleName;
    // The limit ends the walk when styles name each other as parents, which would otherwise loop
    // forever.
    for (int depth = 0; depth < 32 && !name.isEmpty(); ++depth) {
        const Node style = findStyle(story, family, name);
        if (!style) {
            break;
        }
        if (const pugi::xml_attribute value
            = style.child("style:text-properties").attribute(property)) {
            return QString::fromUtf8(value.value());
        }
        name = xml::attribute(style, "style:parent-style-name");
    }
    return std::nullopt;
}

// The first weight found decides, going from the inside out: the spans around the offset, the
// paragraph's style, the default paragraph style, and at last not bold.
bool OdfDocument::isBoldAt(Story story, Node paragraph, int offset) const
{
    const char *weight = "fo:font-weight";
    for (Node node = paragraph::containerAt(paragraph, offset); node && node != paragraph;
         node = node.parent()) {
        if (xml::isElement(node, "text:span") && xml::hasAttribute(node, "text:style-name")) {
            if (auto value
                = textProperty(story, "text", xml::attribute(node, "text:style-name"), weight)) {
                // Returns for "normal" as well, so a plain span inside a bold paragraph is
                // reported as not bold. A span whose styles say nothing of weight leaves the
                // question to the next one out.
                return isBoldWeight(*value);
            }
        }
    }
    if (auto value
        = textProperty(story, "paragraph", xml::attribute(paragraph, "text:style-name"), weight)) {
        return isBoldWeight(*value);
    }
    const Node styles = rootElement(*m_styles).child("office:styles");
    for (Node style = styles.child("style:default-style"); style;
         style = style.next_sibling("style:default-style")) {
        const pugi::xml_attribute value = style.child("style:text-properties").attribute(weight);
        if (std::strcmp(style.attribute("style:family").value(), "paragraph") == 0 && value) {
            return isBoldWeight(QString::fromUtf8(value.value()));
        }
    }
    return false;
}

// The counter is shared by all prefixes and only goes up, so "CwT4" may be followed by "CwP5". The
// loop matters for documents that this code saved earlier, since they already contain such names.
QString OdfDocument::newStyleName(const QString &prefix)
{
    QString name;
    do {
        name = prefix + QString::number(++m_styleCounter);
    } while (m_styleNames.contains(name));
    // Recorded at once, so the name is taken even before the caller has attached it to a style.
    m_styleNames.insert(name);
    return name;
}

QString OdfDocument::textStyle(Story story, const CharFormat &format)
{
    // Part, weight and size make up the key, with -1 for a weight that is not set. Bold at 12
    // points in the body gives "0|1|12", and the same format in a header gives "1|1|12", because
    // the two parts cannot share an automatic style.
    const QString key = QStringLiteral("%1|%2|%3")
                            .arg(storyInContent(story) ? 0 : 1)
                            .arg(format.bold ? (*format.bold ? 1 : 0) : -1)
                            .arg(format.size ? *format.size : 0.0);
    if (const auto found = m_textStyles.constFind(key); found != m_textStyles.constEnd()) {
        return *found;
    }
    const QString name = newStyleName(QStringLiteral("CwT"));
    Node style = automaticStyles(story).append_child("style:style");
    xml::setAttribute(style, "style:name", name);
    xml::setAttribute(style, "style:family", "text");
    Node properties = style.append_child("style:text-properties");
    if (format.bold) {
        const char *weight = *format.bold ? "bold" : "normal";
        xml::setAttribute(properties, "fo:font-weight", weight);
        // ODF keeps separate weights and sizes for Asian and for complex scripts; without them
        // such text would keep its old look.
        xml::setAttribute(properties, "style:font-weight-asian", weight);
        xml::setAttribute(properties, "style:font-weight-complex", weight);
    }
    if (format.size) {
        // Six significant digits without trailing zeros: 10.5 becomes "10.5pt" and 12 becomes
        // "12pt".
        const QString size = QString::number(*format.size, 'g', 6) + QStringLiteral("pt");
        xml::setAttribute(properties, "fo:font-size", size);
        xml::setAttribute(properties, "style:font-size-asian", size);
        xml::setAttribute(properties, "style:font-size-complex", size);
    }
    m_textStyles.insert(key, name);
    return name;
}

// Gives this paragraph a style of its own with one more tab stop, so other paragraphs in the old
// style do not change. A second call copies the style made by the first, and the stops add up.
void OdfDocument::addTabStop(Story story, Node paragraph, double positionPoints,
                             TabAlignment alignment, const QString &leaderText)
{
    Node automatic = automaticStyles(story);
    const QString current = xml::attribute(paragraph, "text:style-name");
    const QString name = newStyleName(QStringLiteral("CwP"));
    Node style = derivedParagraphStyle(automatic, current);
    xml::setAttribute(style, "style:name", name);

    Node tabStops = childElement(paragraphProperties(style), "style:tab-stops");
    // Tab stops are kept in ascending order; one at the same place is replaced.
    Node before;
    for (Node existing = tabStops.child("style:tab-stop"); existing;) {
        // Fetched before the removal below, which destroys `existing` and its link to the next
        // stop.
        const Node next = existing.next_sibling("style:tab-stop");
        const double position = lengthInPoints(xml::attribute(existing, "style:position"));
        // The tolerance is in points. Positions are written with four decimals of a centimetre,
        // which rounds by at most 0.0014 points, so a stop written here is recognised when it is
        // set again.
        if (qAbs(position - positionPoints) < 0.01) {
            tabStops.remove_child(existing);
        } else if (position > positionPoints && !before) {
            // Remembers the first stop further right. With stops at 100 and 300 points, a new one
            // at 200 goes before the one at 300; with none further right it is appended.
            before = existing;
        }
        existing = next;
    }
    Node stop = before ? tabStops.insert_child_before("style:tab-stop", before)
                       : tabStops.append_child("style:tab-stop");
    xml::setAttribute(stop, "style:position",
                      QString::number(positionPoints * 2.54 / 72.0, 'f', 4) + QStringLiteral("cm"));
    switch (alignment) {
    case TabAlignment::Left:
        // Left is what ODF assumes when a stop has no type.
        break;
    case TabAlignment::Center:
        xml::setAttribute(stop, "style:type", "center");
        break;
    case TabAlignment::Right:
        xml::setAttribute(stop, "style:type", "right");
        break;
    case TabAlignment::Decimal:
        xml::setAttribute(stop, "style:type", "char");
        // The "char" type aligns on the character given here, so numbers line up on the decimal
        // sign of the system's locale, a comma in many countries.
        xml::setAttribute(stop, "style:char", QLocale::system().decimalPoint());
        break;
    }
    if (!leaderText.isEmpty()) {
        xml::setAttribute(stop, "style:leader-style", "solid");
        xml::setAttribute(stop, "style:leader-text", leaderText);
    }
    // The paragraph switches over last, when the new style is complete.
    xml::setAttribute(paragraph, "text:style-name", name);
}

// Returns a body style that looks like `styleName` but starts a new page, and makes it once per
// source style. The pair is stored in both directions: forwards for reuse, backwards so that
// continuationStyle can get from the derived name to the original.
QString OdfDocument::pageBreakStyle(const QString &styleName)
{
    if (const auto found = m_pageBreakStyles.constFind(styleName);
        found != m_pageBreakStyles.constEnd()) {
        return *found;
    }
    Node automatic = automaticStyles(Story::Body);
    Node style = derivedParagraphStyle(automatic, styleName);
    const QString name = newStyleName(QStringLiteral("CwB"));
    xml::setAttribute(style, "style:name", name);
    xml::setAttribute(paragraphProperties(style), "fo:break-before", "page");
    m_pageBreakStyles.insert(styleName, name);
    m_pageBreakBase.insert(name, styleName);
    return name;
}

// Finds a paragraph style among the automatic ones only. A null node means that the name is empty
// or belongs to a common style.
Node OdfDocument::automaticParagraphStyle(Story story, const QString &name)
{
    if (name.isEmpty()) {
        return Node();
    }
    const QByteArray wanted = name.toUtf8();
    const Node automatic = automaticStyles(story);
    for (Node candidate = automatic.child("style:style"); candidate;
         candidate = candidate.next_sibling("style:style")) {
        if (wanted == candidate.attribute("style:name").value()
            && std::strcmp(candidate.attribute("style:family").value(), "paragraph") == 0) {
            return candidate;
        }
    }
    return Node();
}

// Returns the style for a paragraph that continues one in `styleName` without starting another
// page or column. The given name comes back unchanged if its style forces no break.
QString OdfDocument::continuationStyle(Story story, const QString &styleName)
{
    // Undoes pageBreakStyle: if "CwB3" was made from "P1", the base is "P1". Other names stand for
    // themselves.
    const QString base = m_pageBreakBase.value(styleName, styleName);
    const Node own = automaticParagraphStyle(story, base);
    if (!own) {
        return base;
    }
    const QString breakBefore
        = xml::attribute(own.child("style:paragraph-properties"), "fo:break-before");
    // Besides an explicit break, naming a master page also starts a new page in ODF.
    const bool startsPage = !xml::attribute(own, "style:master-page-name").isEmpty()
        || breakBefore == QLatin1String("page") || breakBefore == QLatin1String("column");
    if (!startsPage) {
        return base;
    }
    // The story is part of the key because the copy is put into that story's own part.
    const QString key = QStringLiteral("%1|%2").arg(int(story)).arg(base);
    if (const auto found = m_continuations.constFind(key); found != m_continuations.constEnd()) {
        return *found;
    }
    Node style = automaticStyles(story).append_copy(own);
    const QString name = newStyleName(QStringLiteral("CwP"));
    xml::setAttribute(style, "style:name", name);
    style.remove_attribute("style:master-page-name");
    if (Node copied = style.child("style:paragraph-properties")) {
        copied.remove_attribute("fo:break-before");
        // A page number restart belongs to the break and goes with it.
        copied.remove_attribute("style:page-number");
    }
    m_continuations.insert(key, name);
    return name;
}

namespace {

bool isValueAttribute(const char *name)
{
    // The attributes with a cell's typed value. Left on a copied cell, they would give the new row
    // the old row's value under an empty paragraph.
    static constexpr const char *values[]
        = { "office:value",        "office:date-value", "office:time-value", "office:boolean-value",
            "office:string-value", "office:value-type", "calcext:value-type" };
    for (const char *value : values) {
        if (std::strcmp(name, value) == 0) {
            return true;
        }
    }
    return false;
}

bool isIdentity(const char *name)
{
    // Identifiers must be unique within a document, so a copied element cannot keep them.
    return std::strcmp(name, "xml:id") == 0 || std::strcmp(name, "text:id") == 0;
}

// Leaves out the node's attributes that `leaveOut` names; the others keep their order.
template<typename Filter> void removeAttributes(Node node, Filter leaveOut)
{
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute;) {
        // Fetched first, because removing the attribute destroys it.
        const pugi::xml_attribute next = attribute.next_attribute();
        if (leaveOut(attribute.name())) {
            node.remove_attribute(attribute);
        }
        attribute = next;
    }
}

// The element beside a document's root where the prepared empty rows of its tables are kept:
// in the same document as the tables, so that pugixml's copy of a prepared row shares its
// names and values with it instead of copying every string. It is never written.
const char preparedRowsName[] = "codework:prepared-rows";

} // namespace

Node OdfDocument::preparedRows(Node document)
{
    // Searches backwards, since the holder is appended behind the root. The result is null until
    // emptyRowFor has prepared a first row.
    for (Node child = document.last_child(); child; child = child.previous_sibling()) {
        if (xml::isElement(child, preparedRowsName)) {
            return child;
        }
    }
    return Node();
}

// Returns an emptied copy of a table's last row as a pattern for new rows, prepared once per table
// and kept in the holder. Later calls for the same table return the same node, whichever row they
// pass, so the pattern keeps the shape of the first row given.
Node OdfDocument::emptyRowFor(Node lastRow)
{
    pugi::xml_node_struct *table = xml::ancestor(lastRow, "table:table").internal_object();
    if (pugi::xml_node_struct *prepared = m_emptyRowOfTable.value(table)) {
        return Node(prepared);
    }
    // The holder must be in the row's own document, which is the content or the styles tree
    // depending on where the table stands.
    Node document = lastRow.root();
    Node holder = preparedRows(document);
    if (!holder) {
        holder = document.append_child(preparedRowsName);
    }
    // A copy of the last row in which each cell keeps its own style and one empty paragraph
    // in the style of its first paragraph; values, identities and repetition stay behind.
    Node row = holder.append_copy(lastRow);
    // With the repeat count kept, a row that stands for five would add five rows for each one
    // wanted.
    removeAttributes(row, [](const char *name) {
        return isIdentity(name) || std::strcmp(name, "table:number-rows-repeated") == 0;
    });
    for (Node cell = row.first_child(); cell;) {
        const Node next = cell.next_sibling();
        if (!xml::isElement(cell)) {
            // Whitespace and comments between the cells go; only elements stay in the pattern.
            row.remove_child(cell);
            cell = next;
            continue;
        }
        // A count of repeated columns is not among the attributes removed here, so the row still
        // spans as many columns as before.
        removeAttributes(
            cell, [](const char *name) { return isIdentity(name) || isValueAttribute(name); });
        Node paragraph;
        // Other elements in the row, such as cells covered by a merged one, get no paragraph and
        // are emptied by the loop below.
        if (xml::isElement(cell, "table:table-cell")) {
            const Node first = paragraph::firstIn(cell);
            if (xml::isElement(first, "text:p")) {
                // The first paragraph itself, emptied, becomes the cell's only content.
                paragraph = cell.prepend_move(first);
                paragraph.remove_children();
                removeAttributes(paragraph, [](const char *name) {
                    return std::strcmp(name, "text:style-name") != 0;
                });
            } else {
                // The first paragraph is some other element, such as a heading, or there is none.
                // The style is copied now, before the loop below removes its owner.
                const pugi::xml_attribute style = first.attribute("text:style-name");
                paragraph = cell.prepend_child("text:p");
                if (style) {
                    paragraph.append_copy(style);
                }
            }
        }
        // The kept paragraph is the first child, so removing from the end stops exactly there.
        // With no paragraph, the cell ends up empty.
        while (cell.last_child() && cell.last_child() != paragraph) {
            cell.remove_child(cell.last_child());
        }
        cell = next;
    }
    m_emptyRowOfTable.insert(table, row.internal_object());
    return row;
}

namespace {

// Width and height of a PNG from its header chunk; nothing for data that is no PNG.
std::optional<QSize> pngSize(const QByteArray &png)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type at
    // offset 12, then 4 each for width and height.
    if (png.size() < 24 || !png.startsWith(signature) || png.mid(12, 4) != "IHDR") {
        return std::nullopt;
    }
    const auto bigEndian = [&](int at) {
        // Each byte goes through quint8 first, because char may be signed and 0x80 would turn
        // negative. The bytes 00 00 02 80 give 2 * 256 + 128 = 640.
        return (quint32(quint8(png[at])) << 24) | (quint32(quint8(png[at + 1])) << 16)
            | (quint32(quint8(png[at + 2])) << 8) | quint32(quint8(png[at + 3]));
    };
    const quint32 width = bigEndian(16);
    const quint32 height = bigEndian(20);
    // Zero is refused because setFramePicture divides by both sides; the upper limit also keeps
    // the conversion to int in range.
    if (width == 0 || height == 0 || width > 100000 || height > 100000) {
        return std::nullopt;
    }
    return QSize(int(width), int(height));
}

// A length such as "2.6cm" in centimetres; nothing for other units.
std::optional<double> centimetres(const QString &length)
{
    if (!length.endsWith(QLatin1String("cm"))) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = length.chopped(2).toDouble(&ok);
    // Zero and negative lengths count as unreadable, so a caller that gets a value can use it as
    // the side of a box.
    return ok && value > 0 ? std::optional<double>(value) : std::nullopt;
}

} // namespace

Node OdfDocument::findFrame(const QString &frameName) const
{
    // The body comes first, so a frame in a header or footer is found only if content.xml has none
    // of that name.
    if (Node frame = frameIn(rootElement(*m_content), frameName)) {
        return frame;
    }
    return frameIn(rootElement(*m_styles), frameName);
}

// Puts a picture into a named frame and its file into the package. The frame and the data are both
// checked before anything changes, so a failed call leaves the document as it was.
bool OdfDocument::setFramePicture(const QString &frameName, const QByteArray &png, QString *error)
{
    Node frame = findFrame(frameName);
    if (!frame) {
        *error = QCoreApplication::translate("OdfDocument", "The document has no frame named %1.")
                     .arg(frameName);
        return false;
    }
    const std::optional<QSize> size = pngSize(png);
    if (!size) {
        *error = QCoreApplication::translate("OdfDocument", "The picture for %1 is no PNG picture.")
                     .arg(frameName);
        return false;
    }
    // Inside the frame's box, as large as the picture's proportions allow.
    const std::optional<double> boxWidth = centimetres(xml::attribute(frame, "svg:width"));
    const std::optional<double> boxHeight = centimetres(xml::attribute(frame, "svg:height"));
    // If either side is missing or in another unit, the frame keeps its size.
    if (boxWidth && boxHeight) {
        double width = *boxWidth;
        // Starts at full width and falls back to full height if that is too tall. A 600 by 300
        // picture in a box of 6 by 2 cm would be 3 cm high, so it becomes 2 cm high and 2 * 600 /
        // 300 = 4 cm wide.
        double height = width * size->height() / size->width();
        if (height > *boxHeight) {
            height = *boxHeight;
            width = height * size->width() / size->height();
        }
        xml::setAttribute(frame, "svg:width", QStringLiteral("%1cm").arg(width, 0, 'f', 3));
        xml::setAttribute(frame, "svg:height", QStringLiteral("%1cm").arg(height, 0, 'f', 3));
    }
    // The file is named after the frame, and the link in the frame and the entry in the package
    // must use the same path.
    const QString path = QStringLiteral("Pictures/") + frameName + QStringLiteral(".png");
    // Clears out the former content, so the new image is the frame's only child.
    frame.remove_children();
    Node image = frame.append_child("draw:image");
    xml::setAttribute(image, "xlink:href", path);
    xml::setAttribute(image, "xlink:type", "simple");
    xml::setAttribute(image, "xlink:show", "embed");
    xml::setAttribute(image, "xlink:actuate", "onLoad");
    m_package.setFile(path, png);
    return true;
}

// Removes the first table of that name, looking in the content before the headers and footers.
// False means there was none.
bool OdfDocument::removeTable(const QString &tableName)
{
    const QByteArray name = tableName.toUtf8();
    const auto named = [&](Node node) {
        return xml::isElement(node, "table:table")
            && std::strcmp(node.attribute("table:name").value(), name.constData()) == 0;
    };
    Node table = rootElement(*m_content).find_node(named);
    if (!table) {
        table = rootElement(*m_styles).find_node(named);
    }
    if (!table) {
        return false;
    }
    table.parent().remove_child(table);
    return true;
}

bool OdfDocument::removeFrame(const QString &frameName)
{
    Node frame = findFrame(frameName);
    if (!frame) {
        return false;
    }
    // Only the element leaves the tree; the package is not touched.
    frame.parent().remove_child(frame);
    return true;
}

// Sets a user field: the value in its declaration, and the text shown at each place that uses it.
// Without a declaration in content.xml nothing is changed and the result is false.
bool OdfDocument::setVariable(const QString &name, const QString &value)
{
    const QByteArray wanted = name.toUtf8();
    const QByteArray text = value.toUtf8();
    const auto named = [&](Node node, const char *element) {
        return xml::isElement(node, element)
            && std::strcmp(node.attribute("text:name").value(), wanted.constData()) == 0;
    };
    Node declaration = rootElement(*m_content).find_node([&](Node node) {
        return named(node, "text:user-field-decl");
    });
    if (!declaration) {
        return false;
    }
    xml::setAttribute(declaration, "office:string-value", value);
    // Each place shows the value as written, so that a reader that does not evaluate fields
    // shows it too.
    for (const pugi::xml_document *part : { m_content.get(), m_styles.get() }) {
        // Covers both trees, because a header or footer in styles.xml can show a field that is
        // declared in content.xml.
        for (Node node = part->first_child(); node; node = xml::following(node, *part, true)) {
            if (named(node, "text:user-field-get")) {
                // The old text goes first, or the new value would be appended to it.
                node.remove_children();
                node.append_child(pugi::node_pcdata).set_value(text.constData());
            }
        }
    }
    return true;
}

} // namespace office
