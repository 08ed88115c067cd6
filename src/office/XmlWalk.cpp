#include "office/XmlWalk.h"

namespace office::xml {

void setAttribute(Node node, const char *name, const char *value)
{
    pugi::xml_attribute existing = node.attribute(name);
    if (!existing) {
        existing = node.append_attribute(name);
    }
    existing.set_value(value);
}

void setAttribute(Node node, const char *name, const QString &value)
{
    setAttribute(node, name, value.toUtf8().constData());
}

Node firstDescendant(Node root, const char *name)
{
    for (Node node = root.first_child(); node; node = following(node, root, true)) {
        if (isElement(node, name)) {
            return node;
        }
    }
    return Node();
}

Node ancestor(Node node, const char *name, Node stopAt)
{
    for (Node up = node.parent(); up && up != stopAt; up = up.parent()) {
        if (isElement(up, name)) {
            return up;
        }
    }
    return Node();
}

Node lastChildElement(Node parent, const char *name)
{
    for (Node child = parent.last_child(); child; child = child.previous_sibling()) {
        if (isElement(child, name)) {
            return child;
        }
    }
    return Node();
}

int utf16Length(const char *utf8)
{
    int length = 0;
    for (const unsigned char *c = reinterpret_cast<const unsigned char *>(utf8); *c; ++c) {
        if ((*c & 0xC0) != 0x80) {
            // A lead byte of four bytes starts a character beyond the BMP: a surrogate pair.
            length += *c >= 0xF0 ? 2 : 1;
        }
    }
    return length;
}

std::size_t byteOffset(const char *utf8, int utf16Offset)
{
    const auto *c = reinterpret_cast<const unsigned char *>(utf8);
    const unsigned char *start = c;
    int position = 0;
    while (*c && position < utf16Offset) {
        position += *c >= 0xF0 ? 2 : 1;
        ++c;
        while ((*c & 0xC0) == 0x80) {
            ++c;
        }
    }
    return std::size_t(c - start);
}

namespace {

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

} // namespace

QByteArray serialize(const pugi::xml_document &document, Node leaveOut)
{
    QByteArray out;
    out.reserve(256 * 1024);
    out.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    ByteArrayWriter writer(out);
    const unsigned int flags = pugi::format_raw | pugi::format_no_declaration;
    if (!leaveOut) {
        document.save(writer, "", flags, pugi::encoding_utf8);
        return out;
    }
    // The document's children one by one, as the document writes them, all but one.
    for (Node child = document.first_child(); child; child = child.next_sibling()) {
        if (child != leaveOut) {
            child.print(writer, "", flags, pugi::encoding_utf8);
        }
    }
    return out;
}

} // namespace office::xml
