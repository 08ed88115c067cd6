#pragma once

#include "office/OdfPackage.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

namespace pugi {
class xml_document;
class xml_node;
struct xml_node_struct;
} // namespace pugi

namespace office {

// Character formatting chosen at the cursor for the text typed next; unset members take the
// formatting of the place the text goes to.
struct CharFormat
{
    std::optional<bool> bold;
    std::optional<double> size; // points
    bool isEmpty() const { return !bold && !size; }
};

enum class TabAlignment { Left, Center, Right, Decimal };

// An ODF text document in memory: the package it came from, its content.xml and styles.xml
// as trees, and the automatic styles the program adds for what it types.
//
// The three stories the cursor works in are the body (office:text in content.xml) and the
// header and footer of the page style (style:header / style:footer of the master page
// "Standard", or of the first master page, in styles.xml). Styles used in the body live in
// content.xml, styles used in a header or footer in styles.xml, as ODF requires.
//
// A template may carry its footer instead as a section named lastPageFooterSection at the
// end of the body: it is then printed once, after the last lines on the last page (a giro
// form that belongs under the invoice's total, not on every page), and the footer story is
// the section's text, whose styles live in content.xml.
class OdfDocument
{
public:
    enum class Story { Body, Header, Footer };
    static constexpr const char *lastPageFooterSection = "LastPageFooter";

    // The deepest nesting of elements a document may have; deeper ones are refused when read.
    static constexpr int maxDepth = 256;

    OdfDocument();
    ~OdfDocument();
    OdfDocument(OdfDocument &&) noexcept;
    OdfDocument &operator=(OdfDocument &&) noexcept;

    // Reads an ODF text document or template; refuses anything else with a reason.
    bool load(const QString &path, QString *error);
    // An empty A4 document with one paragraph.
    void loadBlank();
    // Writes the document as an .odt file (never as a template).
    bool save(const QString &path, QString *error) const;

    // The story's root element; a missing header or footer is created when asked to.
    pugi::xml_node storyRoot(Story story, bool create);
    // Where a new document's cursor stands: the first paragraph of the body that is not in
    // a table's repeated heading rows (for a body that opens with a table with heading
    // rows, the first cell under the headings).
    pugi::xml_node bodyStart();
    // The first paragraph of a story; an empty story gets one.
    pugi::xml_node firstParagraph(Story story);

    // The name of an automatic text style with that formatting, made on first use.
    QString textStyle(Story story, const CharFormat &format);
    // Whether the text at a place in a paragraph is bold, following spans, paragraph styles
    // and their parents down to the default style.
    bool isBoldAt(Story story, pugi::xml_node paragraph, int offset) const;

    // Gives the paragraph its own automatic style with one more tab stop.
    void addTabStop(Story story, pugi::xml_node paragraph, double positionPoints, TabAlignment alignment,
                    const QString &leaderText);
    // The paragraph style that starts a new page and otherwise looks like `styleName`.
    QString pageBreakStyle(const QString &styleName);
    // The style of a paragraph that TypeParagraph starts after one of `styleName`: the same
    // look, but without starting a new page. A paragraph style that breaks the page (a page
    // break typed here, or a template's first paragraph that names its page style) would
    // otherwise make every following paragraph begin a page of its own.
    QString continuationStyle(Story story, const QString &styleName);

    // The row that a move right from the last cell of a table adds after `lastRow`: a copy of
    // the table's last row as it stood when first asked, with its cell and paragraph styles
    // and nothing typed in it. Made once per table; every added row is copied from it.
    pugi::xml_node emptyRowFor(pugi::xml_node lastRow);

    // Puts a PNG picture into the frame of that name (draw:name) in the body, header or
    // footer, in place of whatever the frame showed; the picture keeps its proportions inside
    // the frame's size. False when no frame has the name or the data is no PNG.
    bool setFramePicture(const QString &frameName, const QByteArray &png, QString *error);
    // Takes the frame of that name out of the document; false when there is none.
    bool removeFrame(const QString &frameName);
    // Takes the table of that name (table:name), with all it holds, out of the body, header or
    // footer; false when there is none.
    bool removeTable(const QString &tableName);

    // Sets the text of the document variable of that name (a user field the template declares,
    // text:user-field-decl, shown wherever the template places it); false when none is declared.
    bool setVariable(const QString &name, const QString &value);

private:
    bool parsePart(const QString &name, pugi::xml_document &tree, const QString &path,
                   QString *error);
    pugi::xml_node automaticStyles(Story story);
    pugi::xml_node automaticParagraphStyle(Story story, const QString &name);
    pugi::xml_node findStyle(Story story, const char *family, const QString &name) const;
    std::optional<QString> textProperty(Story story, const char *family, const QString &styleName,
                                        const char *property) const;
    pugi::xml_node masterPage();
    // The last-page footer section; null when the template has none.
    pugi::xml_node lastPageFooter() const;
    // Whether the story's text and automatic styles live in content.xml.
    bool storyInContent(Story story) const;
    pugi::xml_node findFrame(const QString &frameName) const;
    QString newStyleName(const QString &prefix);
    QByteArray manifest() const;
    // The element beside the root of a tree (content or styles) that holds its prepared rows.
    static pugi::xml_node preparedRows(pugi::xml_node document);

    OdfPackage m_package;
    std::unique_ptr<pugi::xml_document> m_content;
    std::unique_ptr<pugi::xml_document> m_styles;
    // The prepared empty rows, one per table that has grown, keyed by the table's element;
    // they are kept in the table's own document (preparedRows), which writes them not.
    QHash<pugi::xml_node_struct *, pugi::xml_node_struct *> m_emptyRowOfTable;
    QSet<QString> m_styleNames;
    QHash<QString, QString> m_textStyles; // "story|format" -> style name
    QHash<QString, QString> m_pageBreakStyles; // base -> break style
    QHash<QString, QString> m_pageBreakBase; // break style -> base
    QHash<QString, QString> m_continuations; // "story|style" -> style without the break
    int m_styleCounter = 0;
};

} // namespace office
