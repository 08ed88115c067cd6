#include "office/TextSelection.h"

#include "office/ParagraphText.h"
#include "office/WordApplication.h"

#include <algorithm>

namespace office {

namespace {

bool isRowGroup(const XmlNode *node)
{
    return node->isElement(u"table:table-header-rows") || node->isElement(u"table:table-rows")
        || node->isElement(u"table:table-row-group");
}

XmlNode *firstRowIn(const XmlNode *group)
{
    for (XmlNode *child = group->firstChildElement(); child; child = child->nextSiblingElement()) {
        if (child->isElement(u"table:table-row"))
            return child;
        if (isRowGroup(child)) {
            if (XmlNode *row = firstRowIn(child))
                return row;
        }
    }
    return nullptr;
}

XmlNode *lastRowIn(const XmlNode *group)
{
    for (XmlNode *child = group->lastChild(); child; child = child->previousSibling()) {
        if (child->isElement(u"table:table-row"))
            return child;
        if (child->isElement() && isRowGroup(child)) {
            if (XmlNode *row = lastRowIn(child))
                return row;
        }
    }
    return nullptr;
}

// The row after `row` in its table, through row groups (heading rows, row groups).
XmlNode *rowAfter(const XmlNode *row)
{
    for (const XmlNode *node = row; node && !node->isElement(u"table:table");
         node = node->parent()) {
        for (XmlNode *sibling = node->nextSibling(); sibling; sibling = sibling->nextSibling()) {
            if (sibling->isElement(u"table:table-row"))
                return sibling;
            if (sibling->isElement() && isRowGroup(sibling)) {
                if (XmlNode *first = firstRowIn(sibling))
                    return first;
            }
        }
    }
    return nullptr;
}

XmlNode *rowBefore(const XmlNode *row)
{
    for (const XmlNode *node = row; node && !node->isElement(u"table:table");
         node = node->parent()) {
        for (XmlNode *sibling = node->previousSibling(); sibling;
             sibling = sibling->previousSibling()) {
            if (sibling->isElement(u"table:table-row"))
                return sibling;
            if (sibling->isElement() && isRowGroup(sibling)) {
                if (XmlNode *last = lastRowIn(sibling))
                    return last;
            }
        }
    }
    return nullptr;
}

XmlNode *firstCell(const XmlNode *row)
{
    return row ? row->firstChildElement(u"table:table-cell") : nullptr;
}

XmlNode *lastCell(const XmlNode *row)
{
    for (XmlNode *child = row ? row->lastChild() : nullptr; child;
         child = child->previousSibling()) {
        if (child->isElement(u"table:table-cell"))
            return child;
    }
    return nullptr;
}

XmlNode *previousCell(const XmlNode *cell)
{
    for (XmlNode *sibling = cell->previousSibling(); sibling;
         sibling = sibling->previousSibling()) {
        if (sibling->isElement(u"table:table-cell"))
            return sibling;
    }
    for (XmlNode *row = rowBefore(cell->parent()); row; row = rowBefore(row)) {
        if (XmlNode *last = lastCell(row))
            return last;
    }
    return nullptr;
}

void removeIds(XmlNode *node)
{
    node->removeAttribute(u"xml:id");
    node->removeAttribute(u"text:id");
    for (XmlNode *child = node->firstChildElement(); child; child = child->nextSiblingElement())
        removeIds(child);
}

// A copy of the row with the same styles and nothing typed in it: each cell keeps its own
// style and one empty paragraph in the style of its first paragraph.
XmlNode *emptyCopyOf(const XmlNode *row)
{
    XmlNode *copy = row->clone(false);
    copy->removeAttribute(u"table:number-rows-repeated");
    removeIds(copy);
    for (XmlNode *cell = row->firstChildElement(); cell; cell = cell->nextSiblingElement()) {
        XmlNode *cellCopy = copy->appendChild(cell->clone(false));
        removeIds(cellCopy);
        for (const char16_t *valueAttribute :
             { u"office:value", u"office:date-value", u"office:time-value", u"office:boolean-value",
               u"office:string-value", u"office:value-type", u"calcext:value-type" })
            cellCopy->removeAttribute(QStringView(valueAttribute));
        if (!cell->isElement(u"table:table-cell"))
            continue;
        XmlNode *paragraph = XmlNode::newElement(QStringLiteral("text:p"));
        if (const XmlNode *first = paragraph::firstIn(cell)) {
            if (first->hasAttribute(u"text:style-name"))
                paragraph->setAttribute(QStringLiteral("text:style-name"),
                                        first->attribute(u"text:style-name"));
        }
        cellCopy->appendChild(paragraph);
    }
    return copy;
}

XmlNode *nextCellOrNewRow(XmlNode *cell)
{
    for (XmlNode *sibling = cell->nextSibling(); sibling; sibling = sibling->nextSibling()) {
        if (sibling->isElement(u"table:table-cell"))
            return sibling;
    }
    XmlNode *row = cell->parent();
    for (XmlNode *next = rowAfter(row); next; next = rowAfter(next)) {
        if (XmlNode *first = firstCell(next))
            return first;
        row = next;
    }
    // Past the last cell of the table: a new row like the last one. A table made of heading
    // rows only gets its new row after the headings.
    XmlNode *copy = emptyCopyOf(row);
    XmlNode *after = row;
    while (after->parent() && isRowGroup(after->parent()))
        after = after->parent();
    after->parent()->insertAfter(copy, after);
    return firstCell(copy);
}

XmlNode *cellParagraph(XmlNode *cell)
{
    if (XmlNode *first = paragraph::firstIn(cell))
        return first;
    return cell->appendChild(XmlNode::newElement(QStringLiteral("text:p")));
}

struct Line
{
    int start;
    int end;
};

// The line (part of the paragraph between line breaks) that holds the offset.
QList<Line> linesOf(const XmlNode *paragraph)
{
    QList<Line> lines;
    int start = 0;
    for (int breakOffset : paragraph::lineBreakOffsets(paragraph)) {
        lines.append({ start, breakOffset });
        start = breakOffset + 1;
    }
    lines.append({ start, paragraph::length(paragraph) });
    return lines;
}

qsizetype lineIndex(const QList<Line> &lines, int offset)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (offset <= lines.at(i).end)
            return i;
    }
    return lines.size() - 1;
}

} // namespace

TextSelection::TextSelection(WordApplication &application)
    : m_application(application)
    , m_font(*this)
    , m_paragraphFormat(*this)
{
}

OdfDocument *TextSelection::document() const
{
    return m_application.m_document.get();
}

bool TextSelection::fail(const QString &error) const
{
    return m_application.fail(error);
}

XmlNode *TextSelection::storyRoot() const
{
    return m_root;
}

void TextSelection::reset()
{
    m_story = OdfDocument::Story::Body;
    m_root = document() ? document()->storyRoot(m_story, true) : nullptr;
    m_paragraph = document() ? document()->bodyStart() : nullptr;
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
    return m_paragraph && m_paragraph->ancestor(u"table:table-cell");
}

void TextSelection::setColumnFromOffset()
{
    const QList<Line> lines = linesOf(m_paragraph);
    m_column = m_offset - lines.at(lineIndex(lines, m_offset)).start;
}

bool TextSelection::seek(int view)
{
    if (!document())
        return fail(QStringLiteral("No document is open."));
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
    if (m_story == OdfDocument::Story::Body && story != OdfDocument::Story::Body) {
        m_bodyParagraph = m_paragraph;
        m_bodyOffset = m_offset;
        m_bodyColumn = m_column;
    }
    m_cellSelected = false;
    m_format = CharFormat();
    if (story == OdfDocument::Story::Body) {
        if (m_story != OdfDocument::Story::Body) {
            m_paragraph = m_bodyParagraph;
            m_offset = m_bodyOffset;
            m_column = m_bodyColumn;
        }
    } else {
        m_paragraph = document()->firstParagraph(story);
        m_offset = 0;
        m_column = 0;
    }
    m_story = story;
    m_root = document()->storyRoot(story, true);
    return true;
}

bool TextSelection::move(Direction direction, int unit, int count)
{
    if (!document())
        return fail(QStringLiteral("No document is open."));
    if (count < 1)
        return fail(QStringLiteral("A move needs a count of at least 1."));
    const bool forward = direction == Direction::Right || direction == Direction::Down;
    const bool horizontal = direction == Direction::Left || direction == Direction::Right;
    // The text typed next takes the formatting of the place the cursor goes to.
    m_format = CharFormat();
    switch (unit) {
    case wdCharacter:
        m_cellSelected = false;
        if (horizontal)
            return moveByCharacter(forward, count);
        return fail(QStringLiteral("Moves up and down go by lines."));
    case wdLine:
        m_cellSelected = false;
        if (horizontal)
            return fail(QStringLiteral("Moves left and right go by characters or cells."));
        return moveByLine(forward, count);
    case wdCell:
        if (!horizontal)
            return fail(QStringLiteral("Moves by cell go left or right."));
        return moveByCell(forward, count);
    default:
        return fail(QStringLiteral("%1 is not a unit the cursor moves by.").arg(unit));
    }
}

bool TextSelection::moveByCharacter(bool right, int count)
{
    XmlNode *root = storyRoot();
    for (int i = 0; i < count; ++i) {
        if (right) {
            if (m_offset < paragraph::length(m_paragraph)) {
                ++m_offset;
            } else if (XmlNode *next = paragraph::next(m_paragraph, root)) {
                m_paragraph = next;
                m_offset = 0;
            } else {
                setColumnFromOffset();
                return fail(QStringLiteral("The cursor is at the end."));
            }
        } else {
            if (m_offset > 0) {
                --m_offset;
            } else if (XmlNode *previous = paragraph::previous(m_paragraph, root)) {
                m_paragraph = previous;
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

bool TextSelection::moveByLine(bool down, int count)
{
    XmlNode *root = storyRoot();
    for (int i = 0; i < count; ++i) {
        QList<Line> lines = linesOf(m_paragraph);
        qsizetype index = lineIndex(lines, m_offset);
        if (down) {
            if (index + 1 < lines.size()) {
                ++index;
            } else if (XmlNode *next = paragraph::next(m_paragraph, root)) {
                m_paragraph = next;
                lines = linesOf(next);
                index = 0;
            } else {
                return fail(QStringLiteral("The cursor is on the last line."));
            }
        } else {
            if (index > 0) {
                --index;
            } else if (XmlNode *previous = paragraph::previous(m_paragraph, root)) {
                m_paragraph = previous;
                lines = linesOf(previous);
                index = lines.size() - 1;
            } else {
                return fail(QStringLiteral("The cursor is on the first line."));
            }
        }
        const Line line = lines.at(index);
        m_offset = line.start + qMin(m_column, line.end - line.start);
    }
    return true;
}

bool TextSelection::moveByCell(bool right, int count)
{
    XmlNode *cell = m_paragraph->ancestor(u"table:table-cell", storyRoot());
    if (!cell)
        return fail(QStringLiteral("The cursor is not in a table."));
    for (int i = 0; i < count; ++i) {
        XmlNode *target = right ? nextCellOrNewRow(cell) : previousCell(cell);
        if (!target)
            return fail(QStringLiteral("The cursor is in the first cell of the table."));
        cell = target;
        m_paragraph = cellParagraph(cell);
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
    if (!m_cellSelected)
        return;
    m_cellSelected = false;
    XmlNode *cell = m_paragraph->ancestor(u"table:table-cell", storyRoot());
    if (!cell)
        return;
    // Keep the first paragraph (and its style) as the cell's only content.
    XmlNode *keep = m_paragraph;
    for (XmlNode *child = cell->firstChild(); child;) {
        XmlNode *next = child->nextSibling();
        if (child != keep)
            delete child->detach();
        child = next;
    }
    keep->removeChildren();
    m_offset = 0;
    m_column = 0;
}

bool TextSelection::TypeText(const QString &text)
{
    if (!document())
        return fail(QStringLiteral("No document is open."));
    if (text.isEmpty())
        return true;
    clearSelectedCell();
    paragraph::InsertionPoint point = paragraph::insertionPoint(m_paragraph, m_offset);
    if (!m_format.isEmpty()) {
        const QString style = document()->textStyle(m_story, m_format);
        if (!point.container->isElement(u"text:span")
            || point.container->attribute(u"text:style-name") != style) {
            XmlNode *span = XmlNode::newElement(QStringLiteral("text:span"));
            span->setAttribute(QStringLiteral("text:style-name"), style);
            point.container->insertBefore(span, point.before);
            point = { span, nullptr };
        }
    }
    const int typed = paragraph::appendTypedText(point.container, point.before, text);
    if (typed == 0 && point.container->isElement(u"text:span") && !point.container->firstChild())
        delete point.container->detach();
    m_offset += typed;
    const bool endsLines = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\v');
    });
    if (endsLines)
        setColumnFromOffset();
    else
        m_column += typed; // still on the same line
    return true;
}

bool TextSelection::TypeParagraph()
{
    if (!document())
        return fail(QStringLiteral("No document is open."));
    clearSelectedCell();
    XmlNode *next = m_paragraph->clone(false);
    next->removeAttribute(u"xml:id");
    next->removeAttribute(u"text:id");
    if (next->hasAttribute(u"text:style-name"))
        next->setAttribute(
            QStringLiteral("text:style-name"),
            document()->continuationStyle(m_story, next->attribute(u"text:style-name")));
    paragraph::moveContentAfter(m_paragraph, m_offset, next);
    m_paragraph->parent()->insertAfter(next, m_paragraph);
    m_paragraph = next;
    m_offset = 0;
    m_column = 0;
    return true;
}

bool TextSelection::InsertBreak(int type)
{
    if (!document())
        return fail(QStringLiteral("No document is open."));
    if (type == wdLineBreak)
        return TypeText(QStringLiteral("\n"));
    if (type != wdPageBreak)
        return fail(QStringLiteral("Break type %1 is not supported.").arg(type));
    if (m_story != OdfDocument::Story::Body)
        return fail(QStringLiteral("A page break belongs in the main text."));
    if (inTable())
        return fail(QStringLiteral("A page break cannot be put into a table."));
    const QString style
        = document()->continuationStyle(m_story, m_paragraph->attribute(u"text:style-name"));
    if (!TypeParagraph())
        return false;
    m_paragraph->setAttribute(QStringLiteral("text:style-name"), document()->pageBreakStyle(style));
    return true;
}

bool FontFormat::setBold(int value)
{
    TextSelection &selection = m_selection;
    if (!selection.document())
        return selection.fail(QStringLiteral("No document is open."));
    bool bold;
    if (value == wdToggle) {
        const bool current = selection.m_format.bold
            ? *selection.m_format.bold
            : selection.document()->isBoldAt(selection.m_story, selection.m_paragraph,
                                             selection.m_offset);
        bold = !current;
    } else if (value == wdFalse) {
        bold = false;
    } else if (value == wdTrue || value == 1) {
        bold = true;
    } else {
        return selection.fail(QStringLiteral("%1 is not a value for bold.").arg(value));
    }
    selection.m_format.bold = bold;
    return true;
}

int FontFormat::Bold() const
{
    const TextSelection &selection = m_selection;
    if (!selection.document())
        return wdFalse;
    if (selection.m_format.bold)
        return *selection.m_format.bold ? wdTrue : wdFalse;
    return selection.document()->isBoldAt(selection.m_story, selection.m_paragraph,
                                          selection.m_offset)
        ? wdTrue
        : wdFalse;
}

bool FontFormat::setSize(double points)
{
    TextSelection &selection = m_selection;
    if (!selection.document())
        return selection.fail(QStringLiteral("No document is open."));
    if (!(points >= 1.0 && points <= 1638.0))
        return selection.fail(
            QStringLiteral("%1 is not a font size (1 to 1638 points).").arg(points));
    selection.m_format.size = points;
    return true;
}

double FontFormat::Size() const
{
    return m_selection.m_format.size.value_or(0.0);
}

bool TabStopList::Add(double position, int alignment, int leader)
{
    TextSelection &selection = m_selection;
    if (!selection.document())
        return selection.fail(QStringLiteral("No document is open."));
    if (!(position >= 0.0 && position <= 1584.0))
        return selection.fail(QStringLiteral("%1 points is not a tab position.").arg(position));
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
    case wdTabLeaderSpaces:
        break;
    case wdTabLeaderDots:
        leaderText = QStringLiteral(".");
        break;
    case wdTabLeaderDashes:
        leaderText = QStringLiteral("-");
        break;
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
    selection.document()->addTabStop(selection.m_story, selection.m_paragraph, position,
                                     tabAlignment, leaderText);
    return true;
}

} // namespace office
