/*
 * Keeps a cursor in the XML tree of the open document and edits the text there. The cursor is a
 * paragraph node with a character offset, plus the column that moves up and down aim for. move()
 * checks a request and hands it to the routine for characters, lines or cells. Bold and size wait
 * in m_format until TypeText writes them as a styled span, while tab stops go to the paragraph at
 * once. A move by cell marks the cell as selected, and the next typing replaces its content. Since
 * node pointers are held here, reset() has to follow a change of document.
 */
#include "office/TextSelection.h"

#include "office/ParagraphText.h"
#include "office/WordApplication.h"
#include "office/XmlWalk.h"

namespace office {

using xml::Node;

namespace {

// Rows need not be direct children of the table, so code that walks rows has to look inside these
// three wrappers as well.
bool isRowGroup(Node node)
{
    return xml::isElement(node, "table:table-header-rows")
        || xml::isElement(node, "table:table-rows")
        || xml::isElement(node, "table:table-row-group");
}

// The first (or last) row inside a row group, through groups nested in it.
Node edgeRowIn(Node group, bool first)
{
    Node node = first ? group.first_child() : group.last_child();
    while (node) {
        if (xml::isElement(node, "table:table-row")) {
            return node;
        }
        // An empty group is not entered: node would become null and end the loop before the rows
        // behind the group were looked at.
        if (isRowGroup(node) && (first ? node.first_child() : node.last_child())) {
            node = first ? node.first_child() : node.last_child();
            continue;
        }
        // Past this node: its next (or previous) sibling, climbing out of finished groups.
        while (node != group && !(first ? node.next_sibling() : node.previous_sibling())) {
            node = node.parent();
        }
        // The climb came back to the group itself, so no row is left in it. Going on to its
        // siblings would leave the group the caller asked about.
        if (node == group) {
            return Node();
        }
        node = first ? node.next_sibling() : node.previous_sibling();
    }
    return Node();
}

// The row after (or before) `row` in its table, through row groups (heading rows, row
// groups).
Node neighbourRow(Node row, bool after)
{
    // Looks at the siblings of the row first, then at those of each group around it. From the last
    // heading row, for example, the climb reaches table:table-header-rows, whose next sibling
    // leads to the first body row. Stopping at table:table keeps a nested table from running on
    // into the rows of the outer one.
    for (Node node = row; node && !xml::isElement(node, "table:table"); node = node.parent()) {
        for (Node sibling = after ? node.next_sibling() : node.previous_sibling(); sibling;
             sibling = after ? sibling.next_sibling() : sibling.previous_sibling()) {
            if (xml::isElement(sibling, "table:table-row")) {
                return sibling;
            }
            if (isRowGroup(sibling)) {
                // A group without rows gives null, and the scan goes on with the sibling behind
                // it.
                if (Node edge = edgeRowIn(sibling, after)) {
                    return edge;
                }
            }
        }
    }
    return Node();
}

// Covered cells have an element name of their own in ODF, so they are passed over here. Null when
// the row has no cell of its own.
Node firstCell(Node row)
{
    return row.child("table:table-cell");
}

// Rows that hold no cell of their own are skipped. Null means that no cell comes before this one,
// which moveByCell reports as an error.
Node previousCell(Node cell)
{
    if (Node sibling = cell.previous_sibling("table:table-cell")) {
        return sibling;
    }
    for (Node row = neighbourRow(cell.parent(), false); row; row = neighbourRow(row, false)) {
        if (Node last = xml::lastChildElement(row, "table:table-cell")) {
            return last;
        }
    }
    return Node();
}

Node nextCellOrNewRow(OdfDocument &document, Node cell)
{
    if (Node sibling = cell.next_sibling("table:table-cell")) {
        return sibling;
    }
    Node row = cell.parent();
    for (Node next = neighbourRow(row, true); next; next = neighbourRow(next, true)) {
        if (Node first = firstCell(next)) {
            return first;
        }
        // row trails the search, so when no further cell turns up it is the last row of the table,
        // which is the pattern for the new one.
        row = next;
    }
    // Past the last cell of the table: a new row like the last one. A table made of heading
    // rows only gets its new row after the headings.
    Node after = row;
    while (isRowGroup(after.parent())) {
        after = after.parent();
    }
    // pugixml inserts a copy and leaves the pattern row where it was, so the cell to enter has to
    // be looked up in the returned copy.
    const Node copy = after.parent().insert_copy_after(document.emptyRowFor(row), after);
    return firstCell(copy);
}

// A cell without a paragraph gets an empty one, because the cursor needs a paragraph to stand in.
Node cellParagraph(Node cell)
{
    if (Node first = paragraph::firstIn(cell)) {
        return first;
    }
    return cell.append_child("text:p");
}

// Offsets within one paragraph. end is the offset of the break that closes the line, or the
// paragraph's length for the last line; an empty line has start equal to end.
struct Line
{
    int start;
    int end;
};

// The lines (parts of the paragraph between line breaks) of a paragraph.
QList<Line> linesOf(Node paragraph)
{
    QList<Line> lines;
    int start = 0;
    for (int breakOffset : paragraph::lineBreakOffsets(paragraph)) {
        lines.append({ start, breakOffset });
        start = breakOffset + 1;
    }
    // Added even for an empty paragraph, so the list has at least one line and callers may index
    // it without a check.
    lines.append({ start, paragraph::length(paragraph) });
    return lines;
}

qsizetype lineIndex(const QList<Line> &lines, int offset)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (offset <= lines.at(i).end) {
            return i;
        }
    }
    return lines.size() - 1;
}

} // namespace

// The font and paragraph format objects keep a reference to this selection and work on its state.
// A copy of the selection would carry objects that still change the first one.
TextSelection::TextSelection(WordApplication &application)
    : m_application(application)
    , m_font(*this)
    , m_paragraphFormat(*this)
{
}

// Asked of the application on each call; null while no document is open. The public operations
// test this before they touch a node.
OdfDocument *TextSelection::document() const
{
    return m_application.m_document.get();
}

bool TextSelection::fail(const QString &error) const
{
    return m_application.fail(error);
}

Node TextSelection::root() const
{
    return Node(m_root);
}

Node TextSelection::paragraph() const
{
    return Node(m_paragraph);
}

// Forgets the cached cell, since the new paragraph may lie in another cell or in none. Code that
// knows the cell sets m_cell after this call.
void TextSelection::setParagraph(Node paragraph)
{
    m_paragraph = paragraph.internal_object();
    m_cell = nullptr;
}

Node TextSelection::cursorCell() const
{
    return m_cell ? Node(m_cell) : xml::ancestor(paragraph(), "table:table-cell", root());
}

int TextSelection::paragraphLength() const
{
    return m_paragraph ? paragraph::length(paragraph()) : 0;
}

// Reads the application's current document, so it has to run after that has been set or moved
// away. Without a document the node pointers become null and do not outlive the tree.
void TextSelection::reset()
{
    m_story = OdfDocument::Story::Body;
    m_root = document() ? document()->storyRoot(m_story, true).internal_object() : nullptr;
    m_paragraph = document() ? document()->bodyStart().internal_object() : nullptr;
    m_cell = nullptr;
    m_offset = 0;
    m_column = 0;
    m_cellSelected = false;
    m_format = CharFormat();
    m_bodyParagraph = m_paragraph;
    m_bodyOffset = 0;
    m_bodyColumn = 0;
}

bool TextSelection::inTable() const
{
    return m_paragraph && xml::ancestor(paragraph(), "table:table-cell");
}

// The column counts from the start of the line, not of the paragraph: offset 5 in a line from 3 to
// 6 is column 2.
void TextSelection::setColumnFromOffset()
{
    const QList<Line> lines = linesOf(paragraph());
    m_column = m_offset - lines.at(lineIndex(lines, m_offset)).start;
}

bool TextSelection::seek(int view)
{
    if (!document()) {
        return fail(QStringLiteral("No document is open."));
    }
    // The view is checked before any state changes, so an unknown one leaves the cursor where it
    // is.
    OdfDocument::Story story;
    switch (view) {
    case wdSeekMainDocument:
        story = OdfDocument::Story::Body;
        break;
    case wdSeekCurrentPageHeader:
        story = OdfDocument::Story::Header;
        break;
    case wdSeekCurrentPageFooter:
        story = OdfDocument::Story::Footer;
        break;
    default:
        return fail(
            QStringLiteral("View %1 is not a page header, footer or the main text.").arg(view));
    }
    // Only leaving the main text stores its cursor. A change from header to footer must not
    // overwrite the stored place with one in the header.
    if (m_story == OdfDocument::Story::Body && story != OdfDocument::Story::Body) {
        m_bodyParagraph = m_paragraph;
        m_bodyOffset = m_offset;
        m_bodyColumn = m_column;
    }
    m_cellSelected = false;
    m_format = CharFormat();
    if (story == OdfDocument::Story::Body) {
        // Seeking the main text while already in it keeps the cursor. Coming back restores the
        // stored place, and the cell is looked up again when needed.
        if (m_story != OdfDocument::Story::Body) {
            m_paragraph = m_bodyParagraph;
            m_cell = nullptr;
            m_offset = m_bodyOffset;
            m_column = m_bodyColumn;
        }
    } else {
        // A header or footer is entered at its start each time, even when the cursor is already in
        // it.
        setParagraph(document()->firstParagraph(story));
        m_offset = 0;
        m_column = 0;
    }
    // Set only now, because the tests above compare the new story with the one being left.
    m_story = story;
    m_root = document()->storyRoot(story, true).internal_object();
    return true;
}

bool TextSelection::move(Direction direction, int unit, int count)
{
    if (!document()) {
        return fail(QStringLiteral("No document is open."));
    }
    if (count < 1) {
        return fail(QStringLiteral("A move needs a count of at least 1."));
    }
    const bool forward = direction == Direction::Right || direction == Direction::Down;
    const bool horizontal = direction == Direction::Left || direction == Direction::Right;
    // The text typed next takes the formatting of the place the cursor goes to.
    m_format = CharFormat();
    switch (unit) {
    case wdCharacter:
        // After a move by character or line, typing inserts at the cursor and no longer replaces
        // the whole cell.
        m_cellSelected = false;
        if (horizontal) {
            return moveByCharacter(forward, count);
        }
        return fail(QStringLiteral("Moves up and down go by lines."));
    case wdLine:
        m_cellSelected = false;
        if (horizontal) {
            return fail(QStringLiteral("Moves left and right go by characters or cells."));
        }
        return moveByLine(forward, count);
    // The selected mark is left alone here. moveByCell sets it on arrival, and a move that finds
    // no previous cell leaves a selected cell selected.
    case wdCell:
        if (!horizontal) {
            return fail(QStringLiteral("Moves by cell go left or right."));
        }
        return moveByCell(forward, count);
    default:
        return fail(QStringLiteral("%1 is not a unit the cursor moves by.").arg(unit));
    }
}

// Crossing between paragraphs costs one step. From offset 1 in a paragraph of two characters,
// three moves right go to offset 2, to the start of the next paragraph and to its offset 1. When
// the text runs out, the steps already made stand, and the column is brought up to date before the
// error.
bool TextSelection::moveByCharacter(bool right, int count)
{
    const Node story = root();
    for (int i = 0; i < count; ++i) {
        if (right) {
            if (m_offset < paragraph::length(paragraph())) {
                ++m_offset;
            } else if (Node next = paragraph::next(paragraph(), story)) {
                setParagraph(next);
                m_offset = 0;
            } else {
                setColumnFromOffset();
                return fail(QStringLiteral("The cursor is at the end."));
            }
        } else {
            if (m_offset > 0) {
                --m_offset;
            } else if (Node previous = paragraph::previous(paragraph(), story)) {
                setParagraph(previous);
                m_offset = paragraph::length(previous);
            } else {
                setColumnFromOffset();
                return fail(QStringLiteral("The cursor is at the start."));
            }
        }
    }
    setColumnFromOffset();
    return true;
}

// m_column is read but not changed, which lets the cursor return to its old column after passing a
// shorter line.
bool TextSelection::moveByLine(bool down, int count)
{
    const Node story = root();
    for (int i = 0; i < count; ++i) {
        QList<Line> lines = linesOf(paragraph());
        qsizetype index = lineIndex(lines, m_offset);
        if (down) {
            if (index + 1 < lines.size()) {
                ++index;
            } else if (Node next = paragraph::next(paragraph(), story)) {
                setParagraph(next);
                // The line list belongs to one paragraph, so it is rebuilt for the one just
                // entered before index is used on it.
                lines = linesOf(next);
                index = 0;
            } else {
                return fail(QStringLiteral("The cursor is on the last line."));
            }
        } else {
            if (index > 0) {
                --index;
            } else if (Node previous = paragraph::previous(paragraph(), story)) {
                setParagraph(previous);
                lines = linesOf(previous);
                index = lines.size() - 1;
            } else {
                return fail(QStringLiteral("The cursor is on the first line."));
            }
        }
        const Line line = lines.at(index);
        // With column 5, a line from 3 to 6 puts the cursor at 3 + 3 = 6, and a following line
        // from 0 to 10 puts it back at offset 5.
        m_offset = line.start + qMin(m_column, line.end - line.start);
    }
    return true;
}

bool TextSelection::moveByCell(bool right, int count)
{
    Node cell = cursorCell();
    if (!cell) {
        return fail(QStringLiteral("The cursor is not in a table."));
    }
    for (int i = 0; i < count; ++i) {
        const Node target = right ? nextCellOrNewRow(*document(), cell) : previousCell(cell);
        if (!target) {
            return fail(QStringLiteral("The cursor is in the first cell of the table."));
        }
        cell = target;
        setParagraph(cellParagraph(cell));
        // Has to come after setParagraph, which clears the cached cell. With it set, the next move
        // by cell need not search the ancestors.
        m_cell = cell.internal_object();
        m_offset = 0;
        m_column = 0;
        m_cellSelected = true;
    }
    return true;
}

bool TextSelection::MoveLeft(int unit, int count)
{
    return move(Direction::Left, unit, count);
}

bool TextSelection::MoveRight(int unit, int count)
{
    return move(Direction::Right, unit, count);
}

bool TextSelection::MoveUp(int unit, int count)
{
    return move(Direction::Up, unit, count);
}

bool TextSelection::MoveDown(int unit, int count)
{
    return move(Direction::Down, unit, count);
}

void TextSelection::clearSelectedCell()
{
    if (!m_cellSelected) {
        return;
    }
    // Cleared first, so only the first typing after a move by cell replaces the content and later
    // typing adds to it.
    m_cellSelected = false;
    Node cell = cursorCell();
    if (!cell) {
        return;
    }
    // Keep the first paragraph (and its style) as the cell's only content.
    Node keep = paragraph();
    // The next sibling is fetched before the removal, because a removed node can no longer be
    // asked for it.
    for (Node child = cell.first_child(); child;) {
        const Node next = child.next_sibling();
        if (child != keep) {
            cell.remove_child(child);
        }
        child = next;
    }
    keep.remove_children();
    // The old offset counted characters that are gone now.
    m_offset = 0;
    m_column = 0;
}

bool TextSelection::TypeText(const QString &text)
{
    if (!document()) {
        return fail(QStringLiteral("No document is open."));
    }
    // Leaves before the cell is cleared: typing an empty text keeps the content of a selected
    // cell, and the cell stays selected.
    if (text.isEmpty()) {
        return true;
    }
    clearSelectedCell();
    // Taken after the clearing, which may remove the nodes an earlier insertion point would refer
    // to.
    paragraph::InsertionPoint point = paragraph::insertionPoint(paragraph(), m_offset);
    if (!m_format.isEmpty()) {
        const QString style = document()->textStyle(m_story, m_format);
        // Text goes into the span at the cursor when that already has the wanted style, so typing
        // on in one format does not open a span for each call.
        if (!xml::isElement(point.container, "text:span")
            || xml::attribute(point.container, "text:style-name") != style) {
            Node span = point.before
                ? point.container.insert_child_before("text:span", point.before)
                : point.container.append_child("text:span");
            xml::setAttribute(span, "text:style-name", style);
            // A null position means the end of the container, here the new span.
            point = { span, Node() };
        }
    }
    bool endsLines = false;
    const int typed = paragraph::appendTypedText(point.container, point.before, text, &endsLines);
    // If no character was added, a span without content would stay in the paragraph, so it is
    // taken out.
    if (typed == 0 && xml::isElement(point.container, "text:span")
        && !point.container.first_child()) {
        point.container.parent().remove_child(point.container);
    }
    m_offset += typed;
    // After a line break the column counts from the new line and has to be worked out again.
    if (endsLines) {
        setColumnFromOffset();
    } else {
        m_column += typed; // still on the same line
    }
    return true;
}

bool TextSelection::TypeParagraph()
{
    if (!document()) {
        return fail(QStringLiteral("No document is open."));
    }
    clearSelectedCell();
    const Node current = paragraph();
    // Takes the element name of the split paragraph, so splitting a heading gives a second
    // heading.
    Node next = current.parent().insert_child_after(current.name(), current);
    for (const pugi::xml_attribute attribute : current.attributes()) {
        // Identifiers must be unique within a document, so these two are not carried over to the
        // second paragraph.
        if (std::strcmp(attribute.name(), "xml:id") != 0
            && std::strcmp(attribute.name(), "text:id") != 0) {
            next.append_copy(attribute);
        }
    }
    if (xml::hasAttribute(next, "text:style-name")) {
        xml::setAttribute(
            next, "text:style-name",
            document()->continuationStyle(m_story, xml::attribute(next, "text:style-name")));
    }
    // Splits at the cursor: with offset 2 in a paragraph of four characters, two stay and two move
    // to the new one. At the end of the text the new paragraph starts empty. Bold and size chosen
    // at the cursor stay in force.
    paragraph::moveContentAfter(current, m_offset, next);
    setParagraph(next);
    m_offset = 0;
    m_column = 0;
    return true;
}

bool TextSelection::InsertBreak(int type)
{
    if (!document()) {
        return fail(QStringLiteral("No document is open."));
    }
    if (type == wdLineBreak) {
        // Goes through TypeText, so a selected cell is replaced and the column restarts just as
        // with typed text.
        return TypeText(QStringLiteral("\n"));
    }
    if (type != wdPageBreak) {
        return fail(QStringLiteral("Break type %1 is not supported.").arg(type));
    }
    if (m_story != OdfDocument::Story::Body) {
        return fail(QStringLiteral("A page break belongs in the main text."));
    }
    if (inTable()) {
        return fail(QStringLiteral("A page break cannot be put into a table."));
    }
    // Read from the paragraph being split, before TypeParagraph puts the cursor into the new one.
    // The refusals above come first, so a break that is not allowed changes nothing.
    const QString style
        = document()->continuationStyle(m_story, xml::attribute(paragraph(), "text:style-name"));
    if (!TypeParagraph()) {
        return false;
    }
    // The page break is part of the new paragraph's style; no break element is put into the text.
    xml::setAttribute(paragraph(), "text:style-name", document()->pageBreakStyle(style));
    return true;
}

bool FontFormat::setBold(int value)
{
    TextSelection &selection = m_selection;
    if (!selection.document()) {
        return selection.fail(QStringLiteral("No document is open."));
    }
    bool bold;
    // A choice already waiting counts before the text at the cursor, so toggling twice without
    // moving or typing gives the first state again.
    if (value == wdToggle) {
        const bool current = selection.m_format.bold
            ? *selection.m_format.bold
            : selection.document()->isBoldAt(selection.m_story, selection.paragraph(),
                                             selection.m_offset);
        bold = !current;
    } else if (value == wdFalse) {
        bold = false;
    } else if (value == wdTrue || value == 1) {
        bold = true;
    } else {
        return selection.fail(QStringLiteral("%1 is not a value for bold.").arg(value));
    }
    // Only noted for the next TypeText; the document is unchanged. A stored false differs from no
    // choice, which leaves bold to the surrounding text.
    selection.m_format.bold = bold;
    return true;
}

int FontFormat::Bold() const
{
    const TextSelection &selection = m_selection;
    if (!selection.document()) {
        return wdFalse;
    }
    if (selection.m_format.bold) {
        return *selection.m_format.bold ? wdTrue : wdFalse;
    }
    return selection.document()->isBoldAt(selection.m_story, selection.paragraph(),
                                          selection.m_offset)
        ? wdTrue
        : wdFalse;
}

bool FontFormat::setSize(double points)
{
    TextSelection &selection = m_selection;
    if (!selection.document()) {
        return selection.fail(QStringLiteral("No document is open."));
    }
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(points >= 1.0 && points <= 1638.0)) {
        return selection.fail(
            QStringLiteral("%1 is not a font size (1 to 1638 points).").arg(points));
    }
    selection.m_format.size = points;
    return true;
}

double FontFormat::Size() const
{
    // Zero cannot be mistaken for a chosen size, since setSize accepts nothing below 1.
    return m_selection.m_format.size.value_or(0.0);
}

bool TabStopList::Add(double position, int alignment, int leader)
{
    TextSelection &selection = m_selection;
    if (!selection.document()) {
        return selection.fail(QStringLiteral("No document is open."));
    }
    // Both limits are allowed, and NaN is refused by the negation.
    if (!(position >= 0.0 && position <= 1584.0)) {
        return selection.fail(QStringLiteral("%1 points is not a tab position.").arg(position));
    }
    TabAlignment tabAlignment;
    switch (alignment) {
    case wdAlignTabLeft:
        tabAlignment = TabAlignment::Left;
        break;
    case wdAlignTabCenter:
        tabAlignment = TabAlignment::Center;
        break;
    case wdAlignTabRight:
        tabAlignment = TabAlignment::Right;
        break;
    case wdAlignTabDecimal:
        tabAlignment = TabAlignment::Decimal;
        break;
    default:
        return selection.fail(QStringLiteral("Tab alignment %1 is not supported.").arg(alignment));
    }
    QString leaderText;
    switch (leader) {
    // The leader text stays empty, which stands for no visible leader.
    case wdTabLeaderSpaces:
        break;
    case wdTabLeaderDots:
        leaderText = QStringLiteral(".");
        break;
    case wdTabLeaderDashes:
        leaderText = QStringLiteral("-");
        break;
    // Both kinds are drawn with an underscore, so the heavier line is not kept apart.
    case wdTabLeaderLines:
    case wdTabLeaderHeavy:
        leaderText = QStringLiteral("_");
        break;
    case wdTabLeaderMiddleDot:
        leaderText = QStringLiteral("\u00B7");
        break;
    default:
        return selection.fail(QStringLiteral("Tab leader %1 is not supported.").arg(leader));
    }
    // Reached only with position, alignment and leader all checked, so a refused call leaves the
    // paragraph as it was.
    selection.document()->addTabStop(selection.m_story, selection.paragraph(), position,
                                     tabAlignment, leaderText);
    return true;
}

} // namespace office
