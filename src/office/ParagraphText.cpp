#include "office/ParagraphText.h"

#include "data/XmlCharacters.h"

#include <array>

namespace office::paragraph {

namespace {

bool isGroupingElement(Node node)
{
    return xml::isElement(node, "text:span") || xml::isElement(node, "text:a")
        || xml::isElement(node, "text:meta");
}

bool isInvisibleMark(Node node)
{
    static constexpr std::array marks = {
        "text:bookmark",
        "text:bookmark-start",
        "text:bookmark-end",
        "text:reference-mark",
        "text:reference-mark-start",
        "text:reference-mark-end",
        "text:soft-page-break",
        "text:change",
        "text:change-start",
        "text:change-end",
        "office:annotation-end",
        "text:toc-mark",
        "text:toc-mark-start",
        "text:toc-mark-end",
        "text:alphabetical-index-mark",
        "text:alphabetical-index-mark-start",
        "text:alphabetical-index-mark-end",
        "text:user-index-mark",
        "text:user-index-mark-start",
        "text:user-index-mark-end",
    };
    for (const char *mark : marks) {
        if (std::strcmp(node.name(), mark) == 0) {
            return true;
        }
    }
    return false;
}

int blankCount(Node node)
{
    const int count = node.attribute("text:c").as_int(1);
    return qBound(1, count, maxBlankRun);
}

void setBlankCount(Node blanks, int count)
{
    if (count > 1) {
        xml::setAttribute(blanks, "text:c", QByteArray::number(count).constData());
    } else {
        blanks.remove_attribute("text:c");
    }
}

// A new element before `before` in `container`, or at its end when `before` is null.
Node insertElement(Node container, Node before, const char *name)
{
    return before ? container.insert_child_before(name, before) : container.append_child(name);
}

Node newTextNode(Node container, Node before)
{
    return before ? container.insert_child_before(pugi::node_pcdata, before)
                  : container.append_child(pugi::node_pcdata);
}

// Most typed text is short and ASCII, which goes over byte for byte without a converted copy.
using AsciiBuffer = std::array<char, 256>;

// Copies the text into the buffer when it is ASCII and fits; `plain` asks in addition for
// text that typing turns into one text node: printable characters, and no blank at the start
// or after another blank.
bool asAscii(QStringView text, AsciiBuffer &ascii, bool plain)
{
    if (text.size() > qsizetype(ascii.size())) {
        return false;
    }
    char16_t previous = u' ';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80 || (plain && (c < 0x20 || (c == u' ' && previous == u' ')))) {
            return false;
        }
        ascii[size_t(i)] = char(c);
        previous = c;
    }
    return true;
}

Node insertText(Node container, Node before, QStringView text)
{
    Node node = newTextNode(container, before);
    AsciiBuffer ascii;
    if (asAscii(text, ascii, false)) {
        node.set_value(ascii.data(), size_t(text.size()));
        return node;
    }
    const QByteArray utf8 = text.toUtf8();
    node.set_value(utf8.constData(), size_t(utf8.size()));
    return node;
}

Node insertBlanks(Node container, Node before, int count)
{
    Node blanks = insertElement(container, before, "text:s");
    setBlankCount(blanks, count);
    return blanks;
}

// Cuts a text node at a character offset: the node keeps what stands before it, and the
// rest is returned.
std::string cutText(Node text, int offset)
{
    const std::string value = text.value();
    const std::size_t cut = xml::byteOffset(value.c_str(), offset);
    text.set_value(value.c_str(), cut);
    return value.substr(cut);
}

// Moves `from` and the siblings after it to the end of `target`.
void moveSiblings(Node from, Node target)
{
    while (from) {
        const Node next = from.next_sibling();
        target.append_move(from);
        from = next;
    }
}

// The character positions one node takes by itself: a grouping element's content is counted
// through its children.
int ownLength(Node node)
{
    if (xml::isText(node)) {
        return xml::utf16Length(node.value());
    }
    if (!xml::isElement(node) || isGroupingElement(node) || isParagraph(node)) {
        return 0;
    }
    if (xml::isElement(node, "text:s")) {
        return blankCount(node);
    }
    // A tab, a line break, a field, a frame, a note or another object counts as one
    // character; marks as none.
    return isInvisibleMark(node) ? 0 : 1;
}

// The next node of a paragraph's running text after `node`: into spans, links and meta,
// never into the objects that count as one character.
Node nextInline(Node node, Node paragraph)
{
    return xml::following(node, paragraph, isGroupingElement(node));
}

} // namespace

bool isParagraph(Node node)
{
    return xml::isElement(node, "text:p") || xml::isElement(node, "text:h");
}

int length(Node node)
{
    if (!isParagraph(node) && !isGroupingElement(node)) {
        return ownLength(node);
    }
    int total = 0;
    for (Node item = node.first_child(); item; item = nextInline(item, node)) {
        total += ownLength(item);
    }
    return total;
}

QList<int> lineBreakOffsets(Node paragraph)
{
    QList<int> breaks;
    int position = 0;
    for (Node item = paragraph.first_child(); item; item = nextInline(item, paragraph)) {
        if (xml::isElement(item, "text:line-break")) {
            breaks.append(position);
        }
        position += ownLength(item);
    }
    return breaks;
}

InsertionPoint insertionPoint(Node paragraph, int offset)
{
    Node container = paragraph;
    if (offset <= 0) {
        return { container, container.first_child() };
    }
    int remaining = offset;
    Node child = container.first_child();
    while (child) {
        const int childLength = length(child);
        if (remaining < childLength) {
            if (xml::isText(child)) {
                const std::string tail = cutText(child, remaining);
                Node rest = container.insert_child_after(pugi::node_pcdata, child);
                rest.set_value(tail.c_str());
                return { container, rest };
            }
            if (xml::isElement(child, "text:s")) {
                insertBlanks(container, child.next_sibling(), childLength - remaining);
                setBlankCount(child, remaining);
                return { container, child.next_sibling() };
            }
            if (isGroupingElement(child)) {
                container = child;
                child = child.first_child();
                continue;
            }
            return { container, child.next_sibling() };
        }
        remaining -= childLength;
        if (remaining == 0) {
            if (xml::isElement(child, "text:span")) {
                return { child, Node() };
            }
            return { container, child.next_sibling() };
        }
        child = child.next_sibling();
    }
    return { container, Node() };
}

Node containerAt(Node paragraph, int offset)
{
    Node container = paragraph;
    if (offset <= 0) {
        return container;
    }
    int remaining = offset;
    Node child = container.first_child();
    while (child) {
        const int childLength = length(child);
        if (remaining < childLength) {
            if (!isGroupingElement(child)) {
                return container;
            }
            container = child;
            child = child.first_child();
            continue;
        }
        remaining -= childLength;
        if (remaining == 0) {
            return xml::isElement(child, "text:span") ? child : container;
        }
        child = child.next_sibling();
    }
    return container;
}

void moveContentAfter(Node paragraph, int offset, Node target)
{
    int remaining = offset;
    Node child = paragraph.first_child();
    while (child && remaining > 0) {
        const int childLength = length(child);
        if (remaining < childLength) {
            if (xml::isText(child)) {
                target.append_child(pugi::node_pcdata).set_value(cutText(child, remaining).c_str());
            } else if (xml::isElement(child, "text:s")) {
                insertBlanks(target, Node(), childLength - remaining);
                setBlankCount(child, remaining);
            } else if (isGroupingElement(child)) {
                // Both halves keep the span's formatting: the part after the offset goes into
                // a copy of it (without its identity), and the walk goes on inside.
                Node copy = target.append_child(child.name());
                for (const pugi::xml_attribute attribute : child.attributes()) {
                    copy.append_copy(attribute);
                }
                copy.remove_attribute("xml:id");
                moveSiblings(child.next_sibling(), target);
                target = copy;
                child = child.first_child();
                continue;
            }
            moveSiblings(child.next_sibling(), target);
            return;
        }
        remaining -= childLength;
        child = child.next_sibling();
    }
    moveSiblings(child, target);
}

int appendTypedText(Node container, Node before, QStringView text, bool *breaksLine)
{
    if (breaksLine) {
        *breaksLine = false;
    }
    AsciiBuffer ascii;
    if (!text.isEmpty() && asAscii(text, ascii, true)) {
        newTextNode(container, before).set_value(ascii.data(), size_t(text.size()));
        return int(text.size());
    }
    // What XML cannot carry is left out first, by the same filter the electronic invoice
    // uses, so that paper and file hold the same text; most text has none of it and is not
    // copied.
    QString kept;
    if (!data::isXmlText(text)) {
        kept = data::xmlText(text);
        text = kept;
    }
    int positions = 0;
    // The text run waiting to become a text node: a piece of `text` itself, so that typing
    // copies the characters once, into the node.
    qsizetype runStart = 0;
    qsizetype runEnd = 0;
    int blanks = 0;
    bool afterBlank = true; // a blank at the start of the typed text must not collapse
    auto flushRun = [&] {
        if (runEnd > runStart) {
            insertText(container, before, text.sliced(runStart, runEnd - runStart));
        }
        runStart = runEnd;
    };
    // Adds text[from, to) to the run, starting a new run when it does not follow on.
    auto extendRun = [&](qsizetype from, qsizetype to) {
        if (from != runEnd) {
            flushRun();
            runStart = from;
        }
        runEnd = to;
    };
    auto flushBlanks = [&] {
        while (blanks > 0) {
            const int count = qMin(blanks, maxBlankRun);
            insertBlanks(container, before, count);
            blanks -= count;
        }
    };
    auto addElement = [&](const char *name) {
        flushRun();
        flushBlanks();
        insertElement(container, before, name);
        ++positions;
        afterBlank = true;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == '\t') {
            addElement("text:tab");
        } else if (c == '\n' || c == '\v' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
                continue;
            }
            addElement("text:line-break");
            if (breaksLine) {
                *breaksLine = true;
            }
        } else if (c == ' ') {
            ++positions;
            if (afterBlank) {
                flushRun();
                ++blanks;
            } else {
                extendRun(i, i + 1);
                afterBlank = true;
            }
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size()
                   && text.at(i + 1).isLowSurrogate()) {
            flushBlanks();
            extendRun(i, i + 2);
            ++i;
            positions += 2;
            afterBlank = false;
        } else {
            // Ordinary characters go over in one piece up to the next one that needs care.
            qsizetype end = i + 1;
            while (end < text.size()) {
                const char16_t next = text.at(end).unicode();
                if (next == ' ' || next == '\t' || next < 0x20 || QChar::isSurrogate(next)) {
                    break;
                }
                ++end;
            }
            flushBlanks();
            extendRun(i, end);
            positions += int(end - i);
            afterBlank = false;
            i = end - 1;
        }
    }
    flushRun();
    flushBlanks();
    return positions;
}

QString plainText(Node paragraph)
{
    QString out;
    for (Node item = paragraph.first_child(); item; item = nextInline(item, paragraph)) {
        if (xml::isText(item)) {
            out += QString::fromUtf8(item.value());
        } else if (xml::isElement(item, "text:s")) {
            out += QString(blankCount(item), QLatin1Char(' '));
        } else if (xml::isElement(item, "text:tab")) {
            out += QLatin1Char('\t');
        } else if (xml::isElement(item, "text:line-break")) {
            out += QLatin1Char('\n');
        }
    }
    return out;
}

namespace {

// Containers whose paragraphs are not part of the running text: deleted text kept for
// change tracking, declarations, and shapes and text boxes anchored to the page.
bool isSkipped(Node node)
{
    return xml::isElement(node, "text:tracked-changes") || xml::isElement(node, "office:forms")
        || xml::isElement(node, "text:variable-decls")
        || xml::isElement(node, "text:sequence-decls")
        || xml::isElement(node, "office:annotation") || xml::hasPrefix(node, "draw:");
}

bool canDescend(Node node)
{
    return xml::isElement(node) && !isParagraph(node) && !isSkipped(node) && node.first_child();
}

// The first paragraph at or after `node` in document order inside `root`.
Node paragraphFrom(Node node, Node root)
{
    while (node) {
        if (isParagraph(node)) {
            return node;
        }
        node = xml::following(node, root, canDescend(node));
    }
    return Node();
}

} // namespace

Node firstIn(Node root)
{
    return root ? paragraphFrom(root.first_child(), root) : Node();
}

Node next(Node paragraph, Node root)
{
    return paragraphFrom(xml::following(paragraph, root, false), root);
}

Node previous(Node paragraph, Node root)
{
    Node node = paragraph;
    for (;;) {
        if (node.previous_sibling()) {
            node = node.previous_sibling();
            while (canDescend(node)) {
                node = node.last_child();
            }
            if (isParagraph(node)) {
                return node;
            }
            continue;
        }
        node = node.parent();
        if (!node || node == root) {
            return Node();
        }
    }
}

} // namespace office::paragraph
