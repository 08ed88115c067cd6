/*
 * Builds a report as an OpenDocument text from a title, a period line and a list of tables, with
 * header lines above and page numbers in the footer. It starts from a blank document, clears
 * header, footer and body, and refills them with paragraphs and tables. Formatting lives in
 * automatic styles that paragraphs, rows, cells and columns refer to by name, so a name must
 * change together where it is defined and where it is used. Styles for header and footer go into
 * the header's tree, those for the body into the body's.
 */
#include "office/ReportDocument.h"

#include "office/OdfDocument.h"
#include "office/XmlWalk.h"

#include <QCoreApplication>

#include <algorithm>

namespace office {

namespace {

using xml::Node;

// The automatic styles of the tree a story's root lies in.
Node automaticStylesOf(Node storyRoot)
{
    // An XML declaration or a comment may stand ahead of the top element, so other kinds of node
    // are skipped.
    Node top = storyRoot.root().first_child();
    while (top && top.type() != pugi::node_element) {
        top = top.next_sibling();
    }
    return top.child("office:automatic-styles");
}

// Adds a paragraph style based on Standard and returns it, so that the caller can set margins. The
// paragraph properties are made even without an alignment, because callers look that element up to
// put the margins there.
Node paragraphStyle(Node styles, const char *name, const char *size, bool bold,
                    const char *align = nullptr)
{
    Node style = styles.append_child("style:style");
    xml::setAttribute(style, "style:name", name);
    xml::setAttribute(style, "style:family", "paragraph");
    xml::setAttribute(style, "style:parent-style-name", "Standard");
    Node paragraph = style.append_child("style:paragraph-properties");
    if (align) {
        xml::setAttribute(paragraph, "fo:text-align", align);
    }
    // ODF places text properties after paragraph properties, so the two are appended in this
    // order.
    Node text = style.append_child("style:text-properties");
    xml::setAttribute(text, "fo:font-size", size);
    if (bold) {
        xml::setAttribute(text, "fo:font-weight", "bold");
    }
    return style;
}

// A null background leaves the cell without a fill. Only the bottom edge gets a border, so tables
// show horizontal rules and no grid.
void cellStyle(Node styles, const char *name, const char *background, const char *border)
{
    Node style = styles.append_child("style:style");
    xml::setAttribute(style, "style:name", name);
    xml::setAttribute(style, "style:family", "table-cell");
    Node cell = style.append_child("style:table-cell-properties");
    xml::setAttribute(cell, "fo:padding", "0.06cm");
    xml::setAttribute(cell, "fo:border-bottom", border);
    if (background) {
        xml::setAttribute(cell, "fo:background-color", background);
    }
}

// Adds the styles all tables of the body share, and those of the title, period and caption. It
// must run once for a document, as a second run would append the same names again.
void addStyles(Node styles)
{
    Node title = paragraphStyle(styles, "RpTitle", "16pt", true);
    xml::setAttribute(title.child("style:paragraph-properties"), "fo:margin-bottom", "0.15cm");
    Node period = paragraphStyle(styles, "RpPeriod", "11pt", false);
    xml::setAttribute(period.child("style:paragraph-properties"), "fo:margin-bottom", "0.3cm");
    Node caption = paragraphStyle(styles, "RpCaption", "11pt", true);
    xml::setAttribute(caption.child("style:paragraph-properties"), "fo:margin-top", "0.4cm");
    xml::setAttribute(caption.child("style:paragraph-properties"), "fo:margin-bottom", "0.15cm");
    // Keeps a caption on the page where its table starts.
    xml::setAttribute(caption.child("style:paragraph-properties"), "fo:keep-with-next", "always");
    paragraphStyle(styles, "RpText", "9pt", false);
    paragraphStyle(styles, "RpFigure", "9pt", false, "end");
    paragraphStyle(styles, "RpTextBold", "9pt", true);
    paragraphStyle(styles, "RpFigureBold", "9pt", true, "end");
    Node table = styles.append_child("style:style");
    xml::setAttribute(table, "style:name", "RpTable");
    xml::setAttribute(table, "style:family", "table");
    Node tableProperties = table.append_child("style:table-properties");
    // This is the width appendTable() divides among the columns; the two figures must change
    // together.
    xml::setAttribute(tableProperties, "style:width", "17cm");
    xml::setAttribute(tableProperties, "table:align", "margins");
    cellStyle(styles, "RpHeading", "#dde3ec", "0.5pt solid #000000");
    cellStyle(styles, "RpCell", nullptr, "0.5pt solid #b0b0b0");
    cellStyle(styles, "RpTotal", "#f0f0f0", "0.5pt solid #000000");
    // Rows are never split over two pages.
    Node row = styles.append_child("style:style");
    xml::setAttribute(row, "style:name", "RpRow");
    xml::setAttribute(row, "style:family", "table-row");
    xml::setAttribute(row.append_child("style:table-row-properties"), "fo:keep-together", "always");
}

// An empty text gives a paragraph without a text node. Characters such as & and < need no care
// here, since pugixml escapes them when it writes the tree.
void appendParagraph(Node parent, const char *style, const QString &text)
{
    Node paragraph = parent.append_child("text:p");
    xml::setAttribute(paragraph, "text:style-name", style);
    if (!text.isEmpty()) {
        paragraph.append_child(pugi::node_pcdata).set_value(text.toUtf8().constData());
    }
}

// The parent is either the table itself or its group of header rows. The flag for a figure and the
// one for bold together choose one of four paragraph styles.
void appendRow(Node parent, const QStringList &cells, const QList<bool> &figures,
               const char *cellStyleName, bool bold)
{
    Node row = parent.append_child("table:table-row");
    xml::setAttribute(row, "table:style-name", "RpRow");
    for (qsizetype column = 0; column < cells.size(); ++column) {
        Node cell = row.append_child("table:table-cell");
        xml::setAttribute(cell, "table:style-name", cellStyleName);
        xml::setAttribute(cell, "office:value-type", "string");
        // QList::value() gives false past the end, so columns the list does not reach are set as
        // text.
        const bool figure = figures.value(column);
        appendParagraph(
            cell, figure ? (bold ? "RpFigureBold" : "RpFigure") : (bold ? "RpTextBold" : "RpText"),
            cells[column]);
    }
}

// The number must differ between the tables of a document, as it becomes part of the table's name
// and of its column styles' names. The headings decide how many columns there are, and the rows
// are fitted to them.
void appendTable(Node body, const ReportTable &table, int number)
{
    if (!table.caption.isEmpty()) {
        appendParagraph(body, "RpCaption", table.caption);
    }
    const qsizetype columns = table.headings.size();
    Node element = body.append_child("table:table");
    xml::setAttribute(element, "table:name", QStringLiteral("Report%1").arg(number));
    xml::setAttribute(element, "table:style-name", "RpTable");
    // Each column as wide as its longest text asks, within bounds, so that a name is not
    // broken over lines beside a column of short figures; together they fill the 17 cm.
    QList<qsizetype> wanted;
    qsizetype allWanted = 0;
    // A heading counts three fifths of its length, rounded up. "Number of open items" has 20
    // characters and counts (60 + 4) / 5 = 12, which is more than its longest word with 6; a cell
    // text of 15 characters would then raise the column to 15.
    for (qsizetype column = 0; column < columns; ++column) {
        // A heading may take two lines, but no word of it is broken.
        qsizetype longest = (table.headings[column].size() * 3 + 4) / 5;
        for (const QString &word : table.headings[column].split(QLatin1Char(' '))) {
            longest = std::max(longest, word.size());
        }
        for (const QStringList &row : table.rows) {
            longest = std::max(longest, row.value(column).size());
        }
        // The lower bound gives a column of empty texts some width and keeps allWanted above zero
        // for the division below. The upper bound stops one long text from squeezing the other
        // columns.
        wanted.append(std::clamp<qsizetype>(longest, 4, 32));
        allWanted += wanted.last();
    }
    Node styles = automaticStylesOf(body);
    for (qsizetype column = 0; column < columns; ++column) {
        const QString styleName = QStringLiteral("RpTable%1Column%2").arg(number).arg(column + 1);
        Node style = styles.append_child("style:style");
        xml::setAttribute(style, "style:name", styleName);
        xml::setAttribute(style, "style:family", "table-column");
        Node properties = style.append_child("style:table-column-properties");
        // Each column gets its share of the 17 cm: wanted widths of 32, 8 and 10 add up to 50 and
        // give 10.880cm, 2.720cm and 3.400cm. QString::number() writes a decimal point whatever
        // the locale, as ODF needs.
        xml::setAttribute(properties, "style:column-width",
                          QString::number(17.0 * double(wanted[column]) / double(allWanted), 'f', 3)
                              + QStringLiteral("cm"));
        // The same shares as whole-number proportions, in the example 3200*, 800* and 1000*.
        xml::setAttribute(properties, "style:rel-width",
                          QStringLiteral("%1*").arg(wanted[column] * 100));
        xml::setAttribute(element.append_child("table:table-column"), "table:style-name",
                          styleName);
    }
    // Word processors repeat the rows of this group at the top of each page the table continues
    // on.
    appendRow(element.append_child("table:table-header-rows"), table.headings, table.figures,
              "RpHeading", true);
    for (qsizetype row = 0; row < table.rows.size(); ++row) {
        // Only the last row can be the total; a table without rows has none.
        const bool total = table.totalRow && row == table.rows.size() - 1;
        QStringList cells = table.rows[row];
        // Short rows are padded here and long ones cut by mid() below, so that each row has as
        // many cells as there are columns.
        while (cells.size() < columns) {
            cells.append(QString());
        }
        appendRow(element, cells.mid(0, columns), table.figures, total ? "RpTotal" : "RpCell",
                  total);
    }
}

// "Page 3 of 5" with the page's number and the count as fields the word processor fills.
void appendPageNumbers(Node paragraph)
{
    // A translation may name the count before the page number, so the positions of the two marks
    // decide the order of the fields.
    const QString text = QCoreApplication::translate("ReportDocument", "Page %1 of %2");
    const qsizetype first = text.indexOf(QLatin1String("%1"));
    const qsizetype second = text.indexOf(QLatin1String("%2"));
    // Without both marks there is no place for the two fields, so the text goes in as it stands.
    if (first < 0 || second < 0) {
        paragraph.append_child(pugi::node_pcdata).set_value(text.toUtf8().constData());
        return;
    }
    const bool numberFirst = first < second;
    const qsizetype a = std::min(first, second);
    const qsizetype b = std::max(first, second);
    const auto put = [&](const QString &piece) {
        if (!piece.isEmpty()) {
            paragraph.append_child(pugi::node_pcdata).set_value(piece.toUtf8().constData());
        }
    };
    // The 1 is only a stand-by value inside the field until the word processor works out the real
    // one.
    const auto field = [&](bool number) {
        Node element = paragraph.append_child(number ? "text:page-number" : "text:page-count");
        if (number) {
            xml::setAttribute(element, "text:select-page", "current");
        }
        element.append_child(pugi::node_pcdata).set_value("1");
    };
    // In "Page %1 of %2" the marks stand at 5 and 11, so the pieces are "Page ", the page number,
    // the 4 characters from 7 on (" of "), the count and an empty rest, which put() drops. Each
    // mark is two characters long, hence the + 2.
    put(text.left(a));
    field(numberFirst);
    put(text.mid(a + 2, b - a - 2));
    field(!numberFirst);
    put(text.mid(b + 2));
}

} // namespace

bool writeReportDocument(const QString &path, const ReportContent &content, QString *error)
{
    OdfDocument document;
    document.loadBlank();

    Node header = document.storyRoot(OdfDocument::Story::Header, true);
    // Whatever the blank document holds in this story goes, so that only the report's own lines
    // appear.
    header.remove_children();
    // The footer's style is added here too, beside the header's.
    Node headerStyles = automaticStylesOf(header);
    paragraphStyle(headerStyles, "RpHeaderCompany", "10pt", true);
    Node madeStyle = paragraphStyle(headerStyles, "RpHeaderMade", "9pt", false, "end");
    xml::setAttribute(madeStyle.child("style:paragraph-properties"), "fo:margin-bottom", "0.3cm");
    paragraphStyle(headerStyles, "RpFooter", "9pt", false, "center");
    appendParagraph(header, "RpHeaderCompany", content.company);
    appendParagraph(header, "RpHeaderMade", content.madeOn);
    Node footer = document.storyRoot(OdfDocument::Story::Footer, true);
    footer.remove_children();
    Node footerParagraph = footer.append_child("text:p");
    xml::setAttribute(footerParagraph, "text:style-name", "RpFooter");
    appendPageNumbers(footerParagraph);

    Node body = document.storyRoot(OdfDocument::Story::Body, true);
    body.remove_children();
    addStyles(automaticStylesOf(body));
    appendParagraph(body, "RpTitle", content.title);
    appendParagraph(body, "RpPeriod", content.period);
    // Counted up before each use, so the first table is number 1; tables without a caption count
    // as well.
    int number = 0;
    for (const ReportTable &table : content.tables) {
        appendTable(body, table, ++number);
    }
    return document.save(path, error);
}

} // namespace office
