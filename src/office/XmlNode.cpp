/*
 * Builds, edits and writes an in-memory XML tree. parseXml feeds reader tokens into nodes under a
 * Document node, callers edit through the link and attribute methods, and serializeXml walks the
 * result through Utf8Writer into UTF-8 bytes. A parent owns its children: insertBefore takes a
 * node in, detach hands it back to the caller, and removeChildren deletes what is left. Deleting,
 * deep cloning, collecting text and writing all recurse, so their call depth follows the nesting
 * of the tree.
 */
#include "office/XmlNode.h"

#include <QXmlStreamReader>

namespace office {

// Only an element has a name; every other kind keeps the string as its text, and a Document node
// normally gets none.
XmlNode::XmlNode(Kind kind, const QString &nameOrText)
    : m_kind(kind)
{
    if (kind == Kind::Element)
        m_name = nameOrText;
    else
        m_text = nameOrText;
}

// Deletes the whole subtree but does not touch the parent's links, so a node still in a tree has
// to be detached before it is deleted.
XmlNode::~XmlNode()
{
    removeChildren();
}

bool XmlNode::hasAttribute(QStringView name) const
{
    for (const XmlAttribute &attribute : m_attributes) {
        if (attribute.name == name)
            return true;
    }
    return false;
}

// The fallback stands in only for a missing attribute; one that is present with an empty value
// returns the empty string.
QString XmlNode::attribute(QStringView name, const QString &fallback) const
{
    for (const XmlAttribute &attribute : m_attributes) {
        if (attribute.name == name)
            return attribute.value;
    }
    return fallback;
}

// Replacing in place keeps the attribute's position in the written tag and keeps names unique,
// which is why the lookups can stop at the first match.
void XmlNode::setAttribute(const QString &name, const QString &value)
{
    for (XmlAttribute &attribute : m_attributes) {
        if (attribute.name == name) {
            attribute.value = value;
            return;
        }
    }
    m_attributes.append({ name, value });
}

bool XmlNode::removeAttribute(QStringView name)
{
    for (qsizetype i = 0; i < m_attributes.size(); ++i) {
        if (m_attributes.at(i).name == name) {
            m_attributes.removeAt(i);
            return true;
        }
    }
    return false;
}

// An empty name matches any element; text and comment nodes are passed over in either case.
XmlNode *XmlNode::firstChildElement(QStringView name) const
{
    for (XmlNode *child = m_firstChild; child; child = child->m_next) {
        if (child->isElement() && (name.isEmpty() || child->m_name == name))
            return child;
    }
    return nullptr;
}

XmlNode *XmlNode::nextSiblingElement(QStringView name) const
{
    for (XmlNode *sibling = m_next; sibling; sibling = sibling->m_next) {
        if (sibling->isElement() && (name.isEmpty() || sibling->m_name == name))
            return sibling;
    }
    return nullptr;
}

// Walks in document order without recursion. With children A (holding A1) and B, a search for B
// visits A, A1, climbs back to A and steps to B. Unlike firstChildElement, an empty name is no
// wildcard here.
XmlNode *XmlNode::firstDescendant(QStringView name) const
{
    const XmlNode *node = m_firstChild;
    while (node) {
        if (node->isElement(name))
            return const_cast<XmlNode *>(node);
        if (node->m_firstChild) {
            node = node->m_firstChild;
            continue;
        }
        // Climbs until a node has a next sibling. Stopping at this node keeps the walk from
        // running on into its own siblings.
        while (node && node != this && !node->m_next)
            node = node->m_parent;
        if (!node || node == this)
            return nullptr;
        node = node->m_next;
    }
    return nullptr;
}

// stopAt itself is not tested, so the search covers only the levels strictly below it; with
// nullptr it runs up to the top of the tree.
XmlNode *XmlNode::ancestor(QStringView name, const XmlNode *stopAt) const
{
    for (XmlNode *node = m_parent; node && node != stopAt; node = node->m_parent) {
        if (node->isElement(name))
            return node;
    }
    return nullptr;
}

XmlNode *XmlNode::appendChild(XmlNode *child)
{
    return insertBefore(child, nullptr);
}

// The one place where a node is linked in; appendChild and insertAfter both end here. The child
// must be detached first, since its old neighbours are not updated.
XmlNode *XmlNode::insertBefore(XmlNode *child, XmlNode *before)
{
    Q_ASSERT(child && !child->m_parent);
    child->m_parent = this;
    if (!before) {
        child->m_previous = m_lastChild;
        child->m_next = nullptr;
        if (m_lastChild)
            m_lastChild->m_next = child;
        else
            m_firstChild = child;
        m_lastChild = child;
        return child;
    }
    Q_ASSERT(before->m_parent == this);
    // Inserting B before C in A, C gives B the neighbours A and C, then points A (or m_firstChild,
    // if C was first) and C at B. C's old previous link has to be read before it is overwritten at
    // the end.
    child->m_next = before;
    child->m_previous = before->m_previous;
    if (before->m_previous)
        before->m_previous->m_next = child;
    else
        m_firstChild = child;
    before->m_previous = child;
    return child;
}

// A null `after` puts the child first. If `after` is the last child, its next link is null and
// insertBefore appends.
XmlNode *XmlNode::insertAfter(XmlNode *child, XmlNode *after)
{
    return insertBefore(child, after ? after->m_next : m_firstChild);
}

XmlNode *XmlNode::detach()
{
    // A node without a parent has nothing to unlink, so detaching twice does no harm.
    if (!m_parent)
        return this;
    if (m_previous)
        m_previous->m_next = m_next;
    else
        m_parent->m_firstChild = m_next;
    if (m_next)
        m_next->m_previous = m_previous;
    else
        m_parent->m_lastChild = m_previous;
    // Cleared links let the node be inserted again, as insertBefore demands a child without a
    // parent.
    m_parent = nullptr;
    m_previous = nullptr;
    m_next = nullptr;
    return this;
}

void XmlNode::removeChildren()
{
    XmlNode *child = m_firstChild;
    while (child) {
        // Read before the delete, because the link goes away with the child.
        XmlNode *next = child->m_next;
        child->m_parent = nullptr;
        delete child;
        child = next;
    }
    m_firstChild = nullptr;
    m_lastChild = nullptr;
}

// The copy has no parent and belongs to the caller. A shallow copy keeps name, text and attributes
// but no children.
XmlNode *XmlNode::clone(bool deep) const
{
    auto *copy = new XmlNode(m_kind);
    copy->m_name = m_name;
    copy->m_text = m_text;
    copy->m_attributes = m_attributes;
    if (deep) {
        for (XmlNode *child = m_firstChild; child; child = child->m_next)
            copy->appendChild(child->clone(true));
    }
    return copy;
}

// Comments add nothing, and a comment node asked directly returns an empty string.
QString XmlNode::textContent() const
{
    if (m_kind == Kind::Text)
        return m_text;
    QString result;
    for (XmlNode *child = m_firstChild; child; child = child->m_next) {
        if (child->m_kind != Kind::Comment)
            result += child->textContent();
    }
    return result;
}

std::unique_ptr<XmlNode> parseXml(const QByteArray &data, QString *error)
{
    auto document = std::make_unique<XmlNode>(XmlNode::Kind::Document);
    QXmlStreamReader reader(data);
    // Without namespace processing the reader hands namespace declarations over as plain
    // attributes and names as written, which is what writing the file back needs.
    reader.setNamespaceProcessing(false);
    // The innermost open element: a start tag moves it down, an end tag moves it back to the
    // parent, ending at the Document node.
    XmlNode *current = document.get();
    bool sawRoot = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            auto *element = XmlNode::newElement(reader.qualifiedName().toString());
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                element->setAttribute(attribute.qualifiedName().toString(),
                                      attribute.value().toString());
            current->appendChild(element);
            current = element;
            sawRoot = true;
            break;
        }
        case QXmlStreamReader::EndElement:
            current = current->parent();
            break;
        case QXmlStreamReader::Characters:
            // White space outside the root element is dropped, so the Document node holds no text.
            if (current != document.get()) {
                // The reader may deliver one run of text in several pieces; joining them keeps
                // adjacent characters in a single text node. A comment or element in between
                // starts a new one.
                XmlNode *last = current->lastChild();
                if (last && last->isText())
                    last->setText(last->text() + reader.text().toString());
                else
                    current->appendChild(XmlNode::newText(reader.text().toString()));
            }
            break;
        case QXmlStreamReader::Comment:
            current->appendChild(new XmlNode(XmlNode::Kind::Comment, reader.text().toString()));
            break;
        default:
            break;
        }
    }
    // A failed parse returns no partial tree: the nodes built so far go with the unique_ptr. The
    // error pointer may be null.
    if (reader.hasError() || !sawRoot) {
        if (error) {
            *error = reader.hasError() ? QStringLiteral("%1 (line %2, column %3)")
                                             .arg(reader.errorString())
                                             .arg(reader.lineNumber())
                                             .arg(reader.columnNumber())
                                       : QStringLiteral("no root element");
        }
        return nullptr;
    }
    return document;
}

namespace {

// Writes the document straight into UTF-8, escaping as it goes; a long document is copied
// once instead of being built as UTF-16 and converted afterwards.
class Utf8Writer
{
public:
    explicit Utf8Writer(QByteArray &out)
        : m_out(out)
    {
    }

    void ascii(QLatin1String text) { m_out.append(text.data(), text.size()); }
    void ascii(char c) { m_out.append(c); }

    // Escapes what XML reserves; in attribute values also the white space that a reader
    // would otherwise normalise to blanks.
    void text(QStringView text, bool inAttribute)
    {
        // An offset rather than a pointer, because the resize may move the buffer.
        const qsizetype start = m_out.size();
        // Worst case: an entity of 6 bytes per character ("&quot;"); UTF-8 needs at most 3
        // bytes per UTF-16 unit.
        m_out.resize(start + text.size() * 6);
        char *out = m_out.data() + start;
        auto put = [&](const char *entity) {
            while (*entity)
                *out++ = *entity++;
        };
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (c < 0x80) {
                // In this switch `continue` means the character has been written as an entity,
                // while `break` goes on to write it as a plain byte.
                switch (c) {
                case '&':
                    put("&amp;");
                    continue;
                case '<':
                    put("&lt;");
                    continue;
                case '>':
                    put("&gt;");
                    continue;
                // Escaped in text too, since an XML reader turns a bare carriage return into a
                // line feed.
                case '\r':
                    put("&#13;");
                    continue;
                case '"':
                    if (inAttribute) {
                        put("&quot;");
                        continue;
                    }
                    break;
                case '\t':
                    if (inAttribute) {
                        put("&#9;");
                        continue;
                    }
                    break;
                case '\n':
                    if (inAttribute) {
                        put("&#10;");
                        continue;
                    }
                    break;
                default:
                    break;
                }
                *out++ = char(c);
            } else if (c < 0x800) {
                *out++ = char(0xC0 | (c >> 6));
                *out++ = char(0x80 | (c & 0x3F));
            } else if (QChar::isHighSurrogate(c) && i + 1 < text.size()
                       && text[i + 1].isLowSurrogate()) {
                const char32_t code = QChar::surrogateToUcs4(c, text[i + 1].unicode());
                // Skips the low half, already used: D83D DE00 gives U+1F600, written as F0 9F 98
                // 80.
                ++i;
                *out++ = char(0xF0 | (code >> 18));
                *out++ = char(0x80 | ((code >> 12) & 0x3F));
                *out++ = char(0x80 | ((code >> 6) & 0x3F));
                *out++ = char(0x80 | (code & 0x3F));
            } else if (QChar::isSurrogate(c)) {
                put("\xEF\xBF\xBD"); // a lone surrogate cannot be written: U+FFFD
            } else {
                *out++ = char(0xE0 | (c >> 12));
                *out++ = char(0x80 | ((c >> 6) & 0x3F));
                *out++ = char(0x80 | (c & 0x3F));
            }
        }
        // Cuts the worst-case room back to what was written: "a&b" reserves 18 bytes and keeps the
        // 7 of "a&amp;b".
        m_out.resize(out - m_out.constData());
    }

    void node(const XmlNode &node)
    {
        switch (node.kind()) {
        case XmlNode::Kind::Text:
            text(node.text(), false);
            return;
        case XmlNode::Kind::Comment:
            ascii(QLatin1String("<!--"));
            // Written unescaped, because XML does not recognise entities inside a comment.
            m_out.append(node.text().toUtf8());
            ascii(QLatin1String("-->"));
            return;
        case XmlNode::Kind::Document:
            for (XmlNode *child = node.firstChild(); child; child = child->nextSibling())
                this->node(*child);
            return;
        case XmlNode::Kind::Element:
            break;
        }
        ascii('<');
        text(node.name(), false);
        for (const XmlAttribute &attribute : node.attributes()) {
            ascii(' ');
            text(attribute.name, false);
            ascii(QLatin1String("=\""));
            text(attribute.value, true);
            ascii('"');
        }
        // No children gives a single empty-element tag; even an empty text child is enough to get
        // a start and an end tag.
        if (!node.firstChild()) {
            ascii(QLatin1String("/>"));
            return;
        }
        ascii('>');
        for (XmlNode *child = node.firstChild(); child; child = child->nextSibling())
            this->node(*child);
        ascii(QLatin1String("</"));
        text(node.name(), false);
        ascii('>');
    }

private:
    QByteArray &m_out;
};

} // namespace

// The declaration is written here because parseXml keeps none in the tree; the Document node
// itself adds only its children.
QByteArray serializeXml(const XmlNode &document)
{
    QByteArray out;
    out.reserve(64 * 1024);
    Utf8Writer writer(out);
    writer.ascii(QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
    writer.node(document);
    return out;
}

} // namespace office
