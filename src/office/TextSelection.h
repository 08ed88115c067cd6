#pragma once

#include "office/OdfDocument.h"

#include <QString>

namespace office {

class WordApplication;
class DocumentList;
class TextSelection;

// Units of the cursor moves, with the word processor's numbers.
enum WdUnits { wdCharacter = 1, wdLine = 5, wdCell = 12 };
enum WdBreakType { wdLineBreak = 6, wdPageBreak = 7 };
enum WdTabAlignment {
    wdAlignTabLeft = 0,
    wdAlignTabCenter = 1,
    wdAlignTabRight = 2,
    wdAlignTabDecimal = 3
};
enum WdTabLeader {
    wdTabLeaderSpaces = 0,
    wdTabLeaderDots = 1,
    wdTabLeaderDashes = 2,
    wdTabLeaderLines = 3,
    wdTabLeaderHeavy = 4,
    wdTabLeaderMiddleDot = 5
};
constexpr int wdToggle = 9999998;
constexpr int wdTrue = -1;
constexpr int wdFalse = 0;

// The font of the text typed next at the cursor.
class FontFormat
{
public:
    // wdToggle flips bold against what the cursor stands in; 0 sets it off, -1 or 1 on.
    bool setBold(int value);
    // -1 when the text typed next is bold, 0 when not.
    int Bold() const;
    // Points, 1 to 1638.
    bool setSize(double points);
    // The size chosen at the cursor; 0 when the text typed next keeps the size of its place.
    double Size() const;

private:
    friend class TextSelection;
    explicit FontFormat(TextSelection &selection)
        : m_selection(selection)
    {
    }
    TextSelection &m_selection;
};

class TabStopList
{
public:
    // Adds a tab stop to the cursor's paragraph: position in points from the paragraph's
    // indent, alignment WdTabAlignment (left, centre, right, decimal), leader WdTabLeader.
    // Paragraphs started from this one by TypeParagraph keep its tab stops.
    bool Add(double position, int alignment = wdAlignTabLeft, int leader = wdTabLeaderSpaces);

private:
    friend class ParagraphFormatting;
    explicit TabStopList(TextSelection &selection)
        : m_selection(selection)
    {
    }
    TextSelection &m_selection;
};

class ParagraphFormatting
{
public:
    TabStopList &TabStops() { return m_tabStops; }

private:
    friend class TextSelection;
    explicit ParagraphFormatting(TextSelection &selection)
        : m_tabStops(selection)
    {
    }
    TabStopList m_tabStops;
};

// The cursor of a document: where typing goes, in the body, the page header or the page
// footer.
//
// Lines. A line is a paragraph (text:p or text:h), or, in a paragraph that holds
// <text:line-break/> elements, each part between two breaks. Lines follow each other in
// document order through the story, table cells included (cell by cell, row by row), so a
// template whose page header has four one-line paragraphs has its fourth line three moves
// down from the top. A move up or down keeps the column the cursor was last put in by a
// move left or right or by typing, shortened to the length of a shorter line.
//
// Characters. Every character counts one, as do a tab, a line break and a field; a move
// right from the end of a paragraph goes to the start of the next (the paragraph end counts
// as one character, as a word processor's paragraph mark does), so a move by characters
// also crosses from one table cell into the next.
//
// Cells. A move by cell goes to the next (right) or previous (left) cell of the table the
// cursor is in, row by row, skipping cells covered by a merged one, and puts the cursor at
// the start of that cell. Typed text then fills the cell: whatever the cell held is
// replaced. A move right from the last cell of the table adds a row, copied from the last
// row with the same cell and paragraph styles and no content, and enters its first cell.
//
// Every operation returns false and leaves an error text (WordApplication::lastError())
// when it cannot be done; a move that runs out of lines or characters goes as far as it
// can and then reports false.
class TextSelection
{
public:
    bool MoveLeft(int unit = wdCharacter, int count = 1);
    bool MoveRight(int unit = wdCharacter, int count = 1);
    bool MoveUp(int unit = wdLine, int count = 1);
    bool MoveDown(int unit = wdLine, int count = 1);
    bool TypeText(const QString &text);
    // Ends the paragraph at the cursor; the new one has the same paragraph style.
    bool TypeParagraph();
    // wdPageBreak: the text after the cursor starts a new page (main text only, outside
    // tables); wdLineBreak: a line break.
    bool InsertBreak(int type = wdPageBreak);

    FontFormat &Font() { return m_font; }
    ParagraphFormatting &ParagraphFormat() { return m_paragraphFormat; }

    // Where the cursor stands, for callers that check their sequences and for tests.
    OdfDocument::Story story() const { return m_story; }
    int offset() const { return m_offset; }
    // The characters of the cursor's paragraph, counted as the cursor counts them; 0 without
    // a document.
    int paragraphLength() const;
    bool inTable() const;

private:
    friend class WordApplication;
    friend class DocumentList;
    friend class FontFormat;
    friend class TabStopList;
    enum class Direction { Left, Right, Up, Down };

    explicit TextSelection(WordApplication &application);
    void reset();
    bool seek(int view);
    bool move(Direction direction, int unit, int count);
    bool moveByCharacter(bool right, int count);
    bool moveByLine(bool down, int count);
    bool moveByCell(bool right, int count);
    void clearSelectedCell();
    pugi::xml_node cursorCell() const;
    pugi::xml_node root() const;
    pugi::xml_node paragraph() const;
    void setParagraph(pugi::xml_node paragraph);
    OdfDocument *document() const;
    bool fail(const QString &error) const;
    void setColumnFromOffset();

    WordApplication &m_application;
    FontFormat m_font;
    ParagraphFormatting m_paragraphFormat;
    OdfDocument::Story m_story = OdfDocument::Story::Body;
    // The story's root element and the cursor's paragraph: pugixml's handles, which stay
    // valid as long as the document holds the nodes.
    pugi::xml_node_struct *m_root = nullptr;
    pugi::xml_node_struct *m_paragraph = nullptr;
    // The table cell that holds the paragraph, when a move by cell put the cursor there (a
    // long table is typed cell by cell); null when it is to be looked up.
    pugi::xml_node_struct *m_cell = nullptr;
    int m_offset = 0;
    int m_column = 0;
    bool m_cellSelected = false;
    CharFormat m_format;
    pugi::xml_node_struct *m_bodyParagraph = nullptr;
    int m_bodyOffset = 0;
    int m_bodyColumn = 0;
};

} // namespace office
