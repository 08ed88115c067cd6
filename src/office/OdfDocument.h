#pragma once

#include "office/OdfPackage.h"
#include "office/XmlNode.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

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
class OdfDocument
{
public:
    enum class Story { Body, Header, Footer };

    // Reads an ODF text document or template; refuses anything else with a reason.
    bool load(const QString &path, QString *error);
    // An empty A4 document with one paragraph.
    void loadBlank();
    // Writes the document as an .odt file (never as a template).
    bool save(const QString &path, QString *error) const;

    // The story's root element; a missing header or footer is created when asked to.
    XmlNode *storyRoot(Story story, bool create);
    // Where a new document's cursor stands: the first paragraph of the body that is not in
    // a table's repeated heading rows (for a body that opens with a table with heading
    // rows, the first cell under the headings).
    XmlNode *bodyStart();
    // The first paragraph of a story; an empty story gets one.
    XmlNode *firstParagraph(Story story);

    // The name of an automatic text style with that formatting, made on first use.
    QString textStyle(Story story, const CharFormat &format);
    // Whether the text at a place in a paragraph is bold, following spans, paragraph styles
    // and their parents down to the default style.
    bool isBoldAt(Story story, XmlNode *paragraph, int offset) const;

    // Gives the paragraph its own automatic style with one more tab stop.
    void addTabStop(Story story, XmlNode *paragraph, double positionPoints, TabAlignment alignment,
                    const QString &leaderText);
    // The paragraph style that starts a new page and otherwise looks like `styleName`.
    QString pageBreakStyle(const QString &styleName);
    // The style of a paragraph that TypeParagraph starts after one of `styleName`: the same
    // look, but without starting a new page. A paragraph style that breaks the page (a page
    // break typed here, or a template's first paragraph that names its page style) would
    // otherwise make every following paragraph begin a page of its own.
    QString continuationStyle(Story story, const QString &styleName);

    // The whole trees, for tests and for writing.
    const XmlNode *content() const { return m_content.get(); }
    const XmlNode *styles() const { return m_styles.get(); }

private:
    bool parsePart(const QString &name, std::unique_ptr<XmlNode> &tree, const QString &path,
                   QString *error);
    XmlNode *automaticStyles(Story story);
    XmlNode *automaticParagraphStyle(Story story, const QString &name);
    const XmlNode *findStyle(Story story, const QString &family, const QString &name) const;
    std::optional<QString> textProperty(Story story, const QString &family,
                                        const QString &styleName, const QString &property) const;
    XmlNode *masterPage();
    QString newStyleName(const QString &prefix);
    QByteArray manifest() const;

    OdfPackage m_package;
    std::unique_ptr<XmlNode> m_content;
    std::unique_ptr<XmlNode> m_styles;
    QSet<QString> m_styleNames;
    QHash<QString, QString> m_textStyles; // "story|format" -> style name
    QHash<QString, QString> m_pageBreakStyles; // base -> break style
    QHash<QString, QString> m_pageBreakBase; // break style -> base
    QHash<QString, QString> m_continuations; // "story|style" -> style without the break
    int m_styleCounter = 0;
};

} // namespace office
