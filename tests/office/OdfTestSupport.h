/*
 * Turns small XML fragments into complete template packages, and turns produced packages back into
 * lists and maps that a test can compare. On the way in, contentXml and stylesXml wrap the
 * fragments of a Fixture and writeTemplate packs them into a file whose path the test opens. On
 * the way out, readOdt unpacks a file into a Produced, whose byte arrays are passed to paragraphs,
 * tableRows, styleProperties or spanStyleOf. These make one forward pass over the XML, tracking
 * their place with depth counters or a stack, and stop at the first match. No state outlives a
 * call, so the helpers may be used in any order.
 */
#pragma once

// Helpers for tests of the document engine: small fixture templates written on the fly,
// and an independent reading of the produced .odt with a namespace-aware XML reader that
// applies ODF's white-space rules, so that the engine's own parser is not the judge.

#include "office/OdfPackage.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace odftest {

// The declarations go into the root element of the generated documents, so a fixture fragment may
// use these prefixes without declaring them. A fragment with another prefix has to declare it
// itself, or the document is not namespace-well-formed.
inline const char *namespaces()
{
    return R"(xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:loext="urn:org:documentfoundation:names:experimental:office:xmlns:loext:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0")";
}

// The strings are pasted in as raw XML without escaping, so a literal ampersand or angle bracket
// in them must already be written as an entity.
struct Fixture
{
    QString body; // inside office:text
    QString header; // inside style:header; no header element when empty
    QString footer;
    QString automaticStyles; // content.xml
    QString commonStyles; // styles.xml office:styles
    QString mimetype = QStringLiteral("application/vnd.oasis.opendocument.text-template");
};

inline QByteArray contentXml(const Fixture &fixture)
{
    // The three-argument form of arg() fills the markers in a single pass, so a "%1" that happens
    // to stand in a fragment is left as it is. Chained calls would replace it.
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content %1 office:version="1.3"><office:automatic-styles>%2</office:automatic-styles><office:body><office:text>%3</office:text></office:body></office:document-content>)")
        .arg(QString::fromLatin1(namespaces()), fixture.automaticStyles, fixture.body)
        .toUtf8();
}

inline QByteArray stylesXml(const Fixture &fixture)
{
    // Header and footer are collected first because an empty one must leave no element at all.
    // That is how a test gets a master page without a header.
    QString master;
    if (!fixture.header.isEmpty())
        master += QStringLiteral("<style:header>%1</style:header>").arg(fixture.header);
    if (!fixture.footer.isEmpty())
        master += QStringLiteral("<style:footer>%1</style:footer>").arg(fixture.footer);
    // The paragraph style "Standard" and a master page of the same name are present in every
    // fixture, so fragments can refer to them. A fixture's commonStyles must not define that
    // paragraph style a second time.
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-styles %1 office:version="1.3"><office:styles><style:style style:name="Standard" style:family="paragraph"/>%2</office:styles><office:automatic-styles><style:page-layout style:name="pm1"/></office:automatic-styles><office:master-styles><style:master-page style:name="Standard" style:page-layout-name="pm1">%3</style:master-page></office:master-styles></office:document-styles>)")
        .arg(QString::fromLatin1(namespaces()), fixture.commonStyles, master)
        .toUtf8();
}

// Writes the fixture as a template file and returns its path.
inline QString writeTemplate(const QString &folder, const QString &name, const Fixture &fixture)
{
    office::OdfPackage package;
    package.setFile(QStringLiteral("mimetype"), fixture.mimetype.toUtf8());
    package.setFile(QStringLiteral("content.xml"), contentXml(fixture));
    package.setFile(QStringLiteral("styles.xml"), stylesXml(fixture));
    package.setFile(
        QStringLiteral("meta.xml"),
        QByteArray(
            R"(<?xml version="1.0" encoding="UTF-8"?><office:document-meta xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" office:version="1.3"><office:meta/></office:document-meta>)"));
    package.setFile(
        QStringLiteral("META-INF/manifest.xml"),
        QStringLiteral(
            R"(<?xml version="1.0" encoding="UTF-8"?><manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.3"><manifest:file-entry manifest:full-path="/" manifest:media-type="%1"/><manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/><manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/></manifest:manifest>)")
            .arg(fixture.mimetype)
            .toUtf8());
    // A file name used twice in one folder means the same path, so templates that are needed side
    // by side take different names.
    const QString path = QDir(folder).filePath(name);
    QString error;
    // qFatal ends the test program, so callers can use the returned path without checking it.
    if (!package.write(path, &error))
        qFatal("fixture %s: %s", qPrintable(path), qPrintable(error));
    return path;
}

// Whether the XML is well-formed with every prefix declared.
inline QString xmlError(const QByteArray &xml)
{
    // The reader processes namespaces by default, which makes an undeclared prefix an error like a
    // missing end tag. An empty byte array is an error too, as the document ends too early, so a
    // part without contents does not pass as well-formed.
    QXmlStreamReader reader(xml);
    // atEnd() also turns true after an error, so the loop ends at the first fault and its message
    // is kept.
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}

// The paragraphs (text:p, text:h) inside the first element named `container` (a qualified
// name such as "office:text", "style:header"), as a reader shows them: runs of white space
// in the file collapse to one blank and vanish at a paragraph's start, <text:s/> is blanks,
// <text:tab/> a tab and <text:line-break/> a line feed.
struct Paragraph
{
    QString text;
    QString style;
    int row = -1; // table row counted through the container, -1 outside tables
    // Counted from 0 in each row. Repeated columns or cells are not expanded: an element with a
    // repeat count is one cell here.
    int cell = -1;
};

inline QList<Paragraph> paragraphs(const QByteArray &xml, const QString &container)
{
    QList<Paragraph> result;
    QXmlStreamReader reader(xml);
    // Number of open elements from the container inwards, the container included; 0 means that it
    // has not been reached yet.
    int depthInContainer = 0;
    // 0 outside a paragraph, 1 directly inside one and higher inside its child elements such as
    // spans.
    int paragraphDepth = 0;
    int row = -1;
    int cell = -1;
    int tables = 0;
    // Carries the white-space rule across element borders: a blank before a span and another at
    // the start of the span's text give one blank.
    bool lastWasBlank = true;
    while (!reader.atEnd()) {
        reader.readNext();
        const QString name = reader.qualifiedName().toString();
        if (reader.isStartElement()) {
            if (depthInContainer == 0) {
                if (name == container)
                    depthInContainer = 1;
                // Everything before the container is passed over here. The container's own start
                // tag has just set the depth to 1 and must not be counted again below.
                continue;
            }
            ++depthInContainer;
            // Inside a paragraph, elements are no longer looked at as tables or paragraphs. A text
            // box nested in a paragraph therefore adds its characters to the outer paragraph
            // instead of starting an entry of its own.
            if (paragraphDepth > 0) {
                ++paragraphDepth;
                if (name == QLatin1String("text:s")) {
                    // A missing text:c reads as 0, which qMax raises to one blank; text:c="3"
                    // gives three.
                    const int count = reader.attributes().value(QLatin1String("text:c")).toInt();
                    result.last().text += QString(qMax(1, count), QLatin1Char(' '));
                    lastWasBlank = true;
                } else if (name == QLatin1String("text:tab")) {
                    result.last().text += QLatin1Char('\t');
                    lastWasBlank = true;
                } else if (name == QLatin1String("text:line-break")) {
                    result.last().text += QLatin1Char('\n');
                    lastWasBlank = true;
                }
            } else if (name == QLatin1String("table:table")) {
                ++tables;
            } else if (name == QLatin1String("table:table-row")) {
                // The row number runs on from one table to the next, while cells start again with
                // every row. The first cell raises the counter from -1 to 0.
                ++row;
                cell = -1;
            } else if (name == QLatin1String("table:table-cell")) {
                ++cell;
            } else if (name == QLatin1String("text:p") || name == QLatin1String("text:h")) {
                paragraphDepth = 1;
                Paragraph paragraph;
                paragraph.style
                    = reader.attributes().value(QLatin1String("text:style-name")).toString();
                // The row and cell counters keep their last values after a table closes, so the
                // number of open tables decides. A paragraph following a two-row table would
                // otherwise be reported in row 1.
                paragraph.row = tables > 0 ? row : -1;
                paragraph.cell = tables > 0 ? cell : -1;
                result.append(paragraph);
                lastWasBlank = true;
            }
        } else if (reader.isEndElement() && depthInContainer > 0) {
            // End tags undo the counting in the same order of nesting: a paragraph's end tag
            // brings paragraphDepth from 1 to 0.
            --depthInContainer;
            if (paragraphDepth > 0)
                --paragraphDepth;
            // A table inside a paragraph was not counted when it opened, and its end tag finds
            // paragraphDepth still above 0, so the count stays balanced.
            if (name == QLatin1String("table:table") && paragraphDepth == 0)
                --tables;
            if (depthInContainer == 0)
                break;
        } else if (reader.isCharacters() && paragraphDepth > 0) {
            // Text between paragraphs, such as indentation between table rows, has paragraphDepth
            // 0 and does not get here.
            for (QChar c : reader.text()) {
                const bool blank = c == QLatin1Char(' ') || c == QLatin1Char('\t')
                    || c == QLatin1Char('\n') || c == QLatin1Char('\r');
                // These four characters are the ones ODF collapses; a no-break space counts as
                // text. "a", line feed, two blanks, "b" becomes "a b". One blank at the end of a
                // paragraph stays.
                if (blank) {
                    if (!lastWasBlank)
                        result.last().text += QLatin1Char(' ');
                    lastWasBlank = true;
                } else {
                    result.last().text += c;
                    lastWasBlank = false;
                }
            }
        }
    }
    return result;
}

inline QStringList paragraphTexts(const QByteArray &xml, const QString &container)
{
    QStringList texts;
    for (const Paragraph &paragraph : paragraphs(xml, container))
        texts.append(paragraph.text);
    return texts;
}

// The cells of every table row in the body, heading rows included; a cell's paragraphs
// are joined with line feeds.
inline QList<QStringList> tableRows(const QByteArray &contentXml)
{
    // Indexed by row, then cell, then paragraph within the cell.
    QList<QList<QStringList>> cells;
    for (const Paragraph &paragraph : paragraphs(contentXml, QStringLiteral("office:text"))) {
        if (paragraph.row < 0)
            continue;
        // The lists grow up to the index needed, so a row or cell without paragraphs that precedes
        // a filled one appears as an empty entry. Cells without any paragraph at the end of a row
        // are absent.
        while (cells.size() <= paragraph.row)
            cells.append(QList<QStringList>());
        while (cells[paragraph.row].size() <= paragraph.cell)
            cells[paragraph.row].append(QStringList());
        cells[paragraph.row][paragraph.cell].append(paragraph.text);
    }
    QList<QStringList> rows;
    for (const QList<QStringList> &row : cells) {
        QStringList texts;
        for (const QStringList &cell : row)
            texts.append(cell.join(QLatin1Char('\n')));
        rows.append(texts);
    }
    return rows;
}

struct Produced
{
    office::OdfPackage package;
    QByteArray content;
    QByteArray styles;
    QByteArray manifest;
    bool ok = false;
};

inline Produced readOdt(const QString &path)
{
    Produced produced;
    QString error;
    // The error text is dropped, and the parts are fetched even after a failed read, so callers
    // check ok before they trust the contents.
    produced.ok = produced.package.read(path, &error);
    produced.content = produced.package.file(QStringLiteral("content.xml"));
    produced.styles = produced.package.file(QStringLiteral("styles.xml"));
    produced.manifest = produced.package.file(QStringLiteral("META-INF/manifest.xml"));
    return produced;
}

// The properties of the style of that name: its own attributes under their names, those of
// the elements inside it as "element/attribute" (e.g. "style:text-properties/fo:font-weight"),
// and its tab stops' positions as "tab-stops", comma-separated in file order.
inline QMap<QString, QString> styleProperties(const QByteArray &xml, const QString &name)
{
    QMap<QString, QString> properties;
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QString element = reader.qualifiedName().toString();
            if (depth == 0) {
                // The first style:style with the name wins, whatever its family. Parent styles are
                // not followed, so an inherited property does not appear in the result.
                if (element == QLatin1String("style:style")
                    && reader.attributes().value(QLatin1String("style:name")) == name) {
                    depth = 1;
                    for (const QXmlStreamAttribute &attribute : reader.attributes())
                        properties.insert(attribute.qualifiedName().toString(),
                                          attribute.value().toString());
                }
                continue;
            }
            ++depth;
            if (element == QLatin1String("style:tab-stop")) {
                QString &stops = properties[QStringLiteral("tab-stops")];
                stops += (stops.isEmpty() ? QString() : QStringLiteral(","))
                    + reader.attributes().value(QLatin1String("style:position")).toString();
            }
            // insert() replaces an earlier value, so when an element occurs several times the last
            // one that carries an attribute decides. With several tab stops,
            // "style:tab-stop/style:type" is the type of the last stop that states one.
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                properties.insert(element + QLatin1Char('/') + attribute.qualifiedName().toString(),
                                  attribute.value().toString());
        } else if (reader.isEndElement() && depth > 0) {
            if (--depth == 0)
                break;
        }
    }
    return properties;
}

// The style of the innermost span whose own characters begin with `text`; empty when the
// text stands outside any span, "?" when it is not found.
inline QString spanStyleOf(const QByteArray &xml, const QString &text)
{
    QXmlStreamReader reader(xml);
    // Style names of the open spans, outermost first; the last entry belongs to the innermost.
    QStringList spans;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.qualifiedName() == QLatin1String("text:span"))
            spans.append(reader.attributes().value(QLatin1String("text:style-name")).toString());
        else if (reader.isEndElement() && reader.qualifiedName() == QLatin1String("text:span"))
            spans.removeLast();
        else if (reader.isCharacters() && reader.text().startsWith(text))
            return spans.isEmpty() ? QString() : spans.last();
    }
    // No style is expected to bear this name, so styleProperties then returns an empty map and a
    // comparison with a real value fails.
    return QStringLiteral("?");
}

} // namespace odftest
