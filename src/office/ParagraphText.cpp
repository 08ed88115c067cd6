#include "office/ParagraphText.h"

namespace office::paragraph {

namespace {

bool isGroupingElement(const XmlNode *node)
{
    const QString &name = node->name();
    return name == QLatin1String("text:span") || name == QLatin1String("text:a")
        || name == QLatin1String("text:meta");
}

bool isInvisibleMark(const XmlNode *node)
{
    static const QStringList marks = {
        QStringLiteral("text:bookmark"),
        QStringLiteral("text:bookmark-start"),
        QStringLiteral("text:bookmark-end"),
        QStringLiteral("text:reference-mark"),
        QStringLiteral("text:reference-mark-start"),
        QStringLiteral("text:reference-mark-end"),
        QStringLiteral("text:soft-page-break"),
        QStringLiteral("text:change"),
        QStringLiteral("text:change-start"),
        QStringLiteral("text:change-end"),
        QStringLiteral("office:annotation-end"),
        QStringLiteral("text:toc-mark"),
        QStringLiteral("text:toc-mark-start"),
        QStringLiteral("text:toc-mark-end"),
        QStringLiteral("text:alphabetical-index-mark"),
        QStringLiteral("text:alphabetical-index-mark-start"),
        QStringLiteral("text:alphabetical-index-mark-end"),
        QStringLiteral("text:user-index-mark"),
        QStringLiteral("text:user-index-mark-start"),
        QStringLiteral("text:user-index-mark-end"),
    };
    return marks.contains(node->name());
}

int blankCount(const XmlNode *node)
{
    bool ok = false;
    const int count = node->attribute(u"text:c").toInt(&ok);
    return ok && count > 0 ? count : 1;
}

XmlNode *newBlanks(int count)
{
    XmlNode *blanks = XmlNode::newElement(QStringLiteral("text:s"));
    if (count > 1)
        blanks->setAttribute(QStringLiteral("text:c"), QString::number(count));
    return blanks;
}

void collectBreaks(const XmlNode *container, int &position, QList<int> &breaks)
{
    for (const XmlNode *child = container->firstChild(); child; child = child->nextSibling()) {
        if (child->isElement(u"text:line-break"))
            breaks.append(position);
        if (child->isElement() && isGroupingElement(child))
            collectBreaks(child, position, breaks);
        else
            position += length(child);
    }
}

// Moves the children of `source` from `from` on to the end of `target`.
void moveSiblings(XmlNode *from, XmlNode *target)
{
    while (from) {
        XmlNode *next = from->nextSibling();
        target->appendChild(from->detach());
        from = next;
    }
}

bool isXmlCharacter(char16_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
        || (c >= 0xE000 && c <= 0xFFFD);
}

} // namespace

bool isParagraph(const XmlNode *node)
{
    return node && node->isElement()
        && (node->name() == QLatin1String("text:p") || node->name() == QLatin1String("text:h"));
}

int length(const XmlNode *node)
{
    switch (node->kind()) {
    case XmlNode::Kind::Text:
        return int(node->text().size());
    case XmlNode::Kind::Comment:
        return 0;
    case XmlNode::Kind::Document:
    case XmlNode::Kind::Element:
        break;
    }
    // Paragraphs and spans are by far the most common elements here; look for them first.
    if (!isParagraph(node) && !isGroupingElement(node)) {
        if (node->name() == QLatin1String("text:s"))
            return blankCount(node);
        if (node->name() == QLatin1String("text:tab")
            || node->name() == QLatin1String("text:line-break"))
            return 1;
        // A field, frame, note or other object counts as one character; marks as none.
        return isInvisibleMark(node) ? 0 : 1;
    }
    int total = 0;
    for (const XmlNode *child = node->firstChild(); child; child = child->nextSibling())
        total += length(child);
    return total;
}

QList<int> lineBreakOffsets(const XmlNode *paragraph)
{
    QList<int> breaks;
    int position = 0;
    collectBreaks(paragraph, position, breaks);
    return breaks;
}

InsertionPoint insertionPoint(XmlNode *container, int offset)
{
    if (offset <= 0)
        return { container, container->firstChild() };
    int remaining = offset;
    for (XmlNode *child = container->firstChild(); child; child = child->nextSibling()) {
        const int childLength = length(child);
        if (remaining < childLength) {
            if (child->isText()) {
                auto *tail = XmlNode::newText(child->text().mid(remaining));
                child->setText(child->text().left(remaining));
                container->insertAfter(tail, child);
                return { container, tail };
            }
            if (child->isElement(u"text:s")) {
                container->insertAfter(newBlanks(childLength - remaining), child);
                if (remaining > 1)
                    child->setAttribute(QStringLiteral("text:c"), QString::number(remaining));
                else
                    child->removeAttribute(u"text:c");
                return { container, child->nextSibling() };
            }
            if (isGroupingElement(child))
                return insertionPoint(child, remaining);
            return { container, child->nextSibling() };
        }
        remaining -= childLength;
        if (remaining == 0) {
            if (child->isElement(u"text:span"))
                return { child, nullptr };
            return { container, child->nextSibling() };
        }
    }
    return { container, nullptr };
}

XmlNode *containerAt(XmlNode *container, int offset)
{
    if (offset <= 0)
        return container;
    int remaining = offset;
    for (XmlNode *child = container->firstChild(); child; child = child->nextSibling()) {
        const int childLength = length(child);
        if (remaining < childLength)
            return child->isElement() && isGroupingElement(child) ? containerAt(child, remaining)
                                                                  : container;
        remaining -= childLength;
        if (remaining == 0)
            return child->isElement(u"text:span") ? child : container;
    }
    return container;
}

void moveContentAfter(XmlNode *container, int offset, XmlNode *target)
{
    int remaining = offset;
    XmlNode *child = container->firstChild();
    while (child && remaining > 0) {
        const int childLength = length(child);
        if (remaining < childLength) {
            if (child->isText()) {
                target->appendChild(XmlNode::newText(child->text().mid(remaining)));
                child->setText(child->text().left(remaining));
            } else if (child->isElement(u"text:s")) {
                target->appendChild(newBlanks(childLength - remaining));
                child->setAttribute(QStringLiteral("text:c"), QString::number(remaining));
                if (remaining == 1)
                    child->removeAttribute(u"text:c");
            } else if (isGroupingElement(child)) {
                XmlNode *copy = target->appendChild(child->clone(false));
                copy->removeAttribute(u"xml:id");
                moveContentAfter(child, remaining, copy);
            }
            moveSiblings(child->nextSibling(), target);
            return;
        }
        remaining -= childLength;
        child = child->nextSibling();
    }
    moveSiblings(child, target);
}

int appendTypedText(XmlNode *container, XmlNode *before, QStringView text)
{
    int positions = 0;
    QString run;
    int blanks = 0;
    bool afterBlank = true; // a blank at the start of the typed text must not collapse
    auto flushRun = [&] {
        if (!run.isEmpty()) {
            container->insertBefore(XmlNode::newText(run), before);
            run.clear();
        }
    };
    auto flushBlanks = [&] {
        if (blanks > 0) {
            container->insertBefore(newBlanks(blanks), before);
            blanks = 0;
        }
    };
    auto addElement = [&](const QString &name) {
        flushRun();
        flushBlanks();
        container->insertBefore(XmlNode::newElement(name), before);
        ++positions;
        afterBlank = true;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == '\t') {
            addElement(QStringLiteral("text:tab"));
        } else if (c == '\n' || c == '\v' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                continue;
            addElement(QStringLiteral("text:line-break"));
        } else if (c == ' ') {
            ++positions;
            if (afterBlank) {
                flushRun();
                ++blanks;
            } else {
                run += QLatin1Char(' ');
                afterBlank = true;
            }
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size()
                   && text.at(i + 1).isLowSurrogate()) {
            flushBlanks();
            run += text.at(i);
            run += text.at(i + 1);
            ++i;
            positions += 2;
            afterBlank = false;
        } else if (isXmlCharacter(c) && !QChar::isSurrogate(c)) {
            // Ordinary characters go over in one piece up to the next one that needs care.
            qsizetype end = i + 1;
            while (end < text.size()) {
                const char16_t next = text.at(end).unicode();
                if (next == ' ' || next == '\t' || next < 0x20 || QChar::isSurrogate(next)
                    || !isXmlCharacter(next))
                    break;
                ++end;
            }
            flushBlanks();
            run += text.mid(i, end - i);
            positions += int(end - i);
            afterBlank = false;
            i = end - 1;
        }
    }
    flushRun();
    flushBlanks();
    return positions;
}

static void appendPlain(QString &out, const XmlNode *node)
{
    for (const XmlNode *child = node->firstChild(); child; child = child->nextSibling()) {
        if (child->isText())
            out += child->text();
        else if (child->isElement(u"text:s"))
            out += QString(blankCount(child), QLatin1Char(' '));
        else if (child->isElement(u"text:tab"))
            out += QLatin1Char('\t');
        else if (child->isElement(u"text:line-break"))
            out += QLatin1Char('\n');
        else if (child->isElement() && isGroupingElement(child))
            appendPlain(out, child);
    }
}

QString plainText(const XmlNode *paragraph)
{
    QString out;
    appendPlain(out, paragraph);
    return out;
}

} // namespace office::paragraph

namespace office::paragraph {

namespace {

// Containers whose paragraphs are not part of the running text: deleted text kept for
// change tracking, declarations, and shapes and text boxes anchored to the page.
bool isSkipped(const XmlNode *node)
{
    return node->isElement(u"text:tracked-changes") || node->isElement(u"office:forms")
        || node->isElement(u"text:variable-decls") || node->isElement(u"text:sequence-decls")
        || node->isElement(u"office:annotation") || node->name().startsWith(QLatin1String("draw:"));
}

bool canDescend(const XmlNode *node)
{
    return node->isElement() && !isParagraph(node) && !isSkipped(node) && node->firstChild();
}

// The next node in document order after `node`, descending into it only when asked.
const XmlNode *following(const XmlNode *node, const XmlNode *root, bool descend)
{
    if (descend && canDescend(node))
        return node->firstChild();
    while (node && node != root && !node->nextSibling())
        node = node->parent();
    if (!node || node == root)
        return nullptr;
    return node->nextSibling();
}

} // namespace

XmlNode *firstIn(const XmlNode *root)
{
    if (!root || !root->firstChild())
        return nullptr;
    const XmlNode *node = root->firstChild();
    while (node) {
        if (isParagraph(node))
            return const_cast<XmlNode *>(node);
        node = following(node, root, true);
    }
    return nullptr;
}

XmlNode *next(const XmlNode *paragraph, const XmlNode *root)
{
    const XmlNode *node = following(paragraph, root, false);
    while (node) {
        if (isParagraph(node))
            return const_cast<XmlNode *>(node);
        node = following(node, root, true);
    }
    return nullptr;
}

XmlNode *previous(const XmlNode *paragraph, const XmlNode *root)
{
    const XmlNode *node = paragraph;
    for (;;) {
        if (node->previousSibling()) {
            node = node->previousSibling();
            while (canDescend(node))
                node = node->lastChild();
            if (isParagraph(node))
                return const_cast<XmlNode *>(node);
            continue;
        }
        node = node->parent();
        if (!node || node == root)
            return nullptr;
    }
}

} // namespace office::paragraph
