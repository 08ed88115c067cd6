#pragma once

// Helpers over pugixml's nodes for the document engine. Names are compared as the file spells
// them (prefix:local): ODF files use fixed prefixes, and the engine reads and writes them
// verbatim. Every walk here follows parent and sibling links in a loop, so that the depth of
// a document never becomes the depth of the call stack.

#include <pugixml.hpp>

#include <QByteArray>
#include <QString>

#include <cstring>

namespace office::xml {

using Node = pugi::xml_node;

inline bool isElement(Node node)
{
    return node.type() == pugi::node_element;
}

inline bool isElement(Node node, const char *name)
{
    return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
}

// Character data: plain text or a CDATA section.
inline bool isText(Node node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

inline bool hasPrefix(Node node, const char *prefix)
{
    return std::strncmp(node.name(), prefix, std::strlen(prefix)) == 0;
}

inline bool hasAttribute(Node node, const char *name)
{
    return !node.attribute(name).empty();
}

inline QString attribute(Node node, const char *name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

// Sets the attribute's value, adding the attribute after the others when it is missing.
void setAttribute(Node node, const char *name, const QString &value);
void setAttribute(Node node, const char *name, const char *value);

// The node after `node` in document order inside `root` (never `root` itself or anything after
// it); the walk enters `node`'s children only when `descend` is set.
inline Node following(Node node, Node root, bool descend)
{
    if (descend && node.first_child()) {
        return node.first_child();
    }
    while (node && node != root && !node.next_sibling()) {
        node = node.parent();
    }
    if (!node || node == root) {
        return Node();
    }
    return node.next_sibling();
}

// The first element of that name below `root` in document order.
Node firstDescendant(Node root, const char *name);
// The nearest ancestor of that name below `stopAt`, or a null node.
Node ancestor(Node node, const char *name, Node stopAt = Node());
// The last child element of that name.
Node lastChildElement(Node parent, const char *name);

// Lengths in UTF-16 units (the cursor counts characters as QString does) of UTF-8 text,
// and the byte at which a UTF-16 position starts.
int utf16Length(const char *utf8);
std::size_t byteOffset(const char *utf8, int utf16Offset);

// A QByteArray that pugixml writes a document into.
class ByteArrayWriter : public pugi::xml_writer
{
public:
    explicit ByteArrayWriter(QByteArray &out)
        : m_out(out)
    {
    }
    void write(const void *data, size_t size) override
    {
        m_out.append(static_cast<const char *>(data), qsizetype(size));
    }

private:
    QByteArray &m_out;
};

// The document as UTF-8 with an XML declaration, every node as it stands in the tree, byte for
// byte as pugixml writes it unformatted; `leaveOut`, a child of the document, is not written.
QByteArray serialize(const pugi::xml_document &document, Node leaveOut = Node());

// How every part of a package is parsed: comments, CDATA and white-space-only text are kept
// (blanks between two spans are text), entities and line ends are read as XML requires.
constexpr unsigned int parseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol
    | pugi::parse_wconv_attribute | pugi::parse_comments | pugi::parse_ws_pcdata;

} // namespace office::xml
