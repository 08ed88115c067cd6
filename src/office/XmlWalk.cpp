#include "office/XmlWalk.h"

#include <algorithm>
#include <array>
#include <vector>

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

// The bytes that pugixml's writer does not copy as they are: in text the markup characters
// and the control characters, in attribute values quotes as well. The terminating zero is one
// of them, so that a scan stops there without a length.
enum : unsigned char { SpecialInText = 1, SpecialInAttribute = 2 };

constexpr std::array<unsigned char, 256> specialBytes()
{
    std::array<unsigned char, 256> table {};
    for (int c = 0; c < 32; ++c) {
        table[c] = SpecialInAttribute;
        if (c != '\t' && c != '\n' && c != '\r') {
            table[c] |= SpecialInText;
        }
    }
    for (unsigned char c : { '&', '<', '>' }) {
        table[c] = SpecialInText | SpecialInAttribute;
    }
    table['"'] = SpecialInAttribute;
    table['\''] = SpecialInAttribute;
    return table;
}

constexpr std::array<unsigned char, 256> special = specialBytes();

bool isSpecial(char c, unsigned char kind)
{
    return (special[static_cast<unsigned char>(c)] & kind) != 0;
}

// Writes a tree byte for byte as pugixml writes it unformatted, at a fraction of the cost for
// what a printed document is made of: elements, attributes and text are written here, with the
// lengths of names and values that many rows share (a table's rows are copies of one) looked
// up by address; anything else, and any value that needs escaping beyond &, < and > in text,
// is handed to pugixml node by node.
class TreeOutput : public pugi::xml_writer
{
public:
    explicit TreeOutput(QByteArray &out)
        : m_out(out)
    {
        const qsizetype used = out.size();
        m_out.resize(std::max(out.capacity(), used + qsizetype(4096)));
        m_cursor = m_out.data() + used;
        m_limit = m_out.data() + m_out.size();
    }
    ~TreeOutput() override { m_out.resize(qsizetype(m_cursor - m_out.data())); }
    TreeOutput(const TreeOutput &) = delete;
    TreeOutput &operator=(const TreeOutput &) = delete;

    void write(const void *data, size_t size) override
    {
        put(static_cast<const char *>(data), size);
    }

    void document(const pugi::xml_document &document, Node leaveOut)
    {
        Node node = document.first_child();
        while (node) {
            if (node != leaveOut && start(node)) {
                node = node.first_child();
                continue;
            }
            // Past this node: its next sibling, closing the elements it ends.
            for (;;) {
                if (const Node next = node.next_sibling()) {
                    node = next;
                    break;
                }
                if (m_open.empty()) {
                    return;
                }
                node = node.parent();
                close();
            }
        }
    }

private:
    struct Known
    {
        const char *text = nullptr;
        size_t length = 0;
        bool plain = false; // nothing in it to escape in an attribute value
    };

    Known known(const char *text)
    {
        Known &entry = m_known[(reinterpret_cast<quintptr>(text) >> 3) % m_known.size()];
        if (entry.text != text) {
            const char *end = text;
            while (!isSpecial(*end, SpecialInAttribute)) {
                ++end;
            }
            entry.plain = *end == 0;
            entry.length = size_t(end - text) + std::strlen(end);
            entry.text = text;
        }
        return entry;
    }

    void put(const char *data, size_t size)
    {
        if (size > size_t(m_limit - m_cursor)) {
            grow(size);
        }
        std::memcpy(m_cursor, data, size);
        m_cursor += size;
    }
    void put(char c)
    {
        if (m_cursor == m_limit) {
            grow(1);
        }
        *m_cursor++ = c;
    }
    void grow(size_t size)
    {
        const qsizetype used = qsizetype(m_cursor - m_out.data());
        m_out.resize(std::max(m_out.size() * 2, used + qsizetype(size) + 4096));
        m_cursor = m_out.data() + used;
        m_limit = m_out.data() + m_out.size();
    }

    // Text with &, < and > written as entities; false at a control character, which pugixml
    // writes as a character reference.
    bool putText(const char *text)
    {
        for (;;) {
            const char *run = text;
            while (!isSpecial(*text, SpecialInText)) {
                ++text;
            }
            put(run, size_t(text - run));
            switch (*text) {
            case 0:
                return true;
            case '&':
                put("&amp;", 5);
                break;
            case '<':
                put("&lt;", 4);
                break;
            case '>':
                put("&gt;", 4);
                break;
            default:
                return false;
            }
            ++text;
        }
    }

    // Writes the node, or the start of an element that has children; true for the latter.
    bool start(Node node)
    {
        const qsizetype mark = qsizetype(m_cursor - m_out.data());
        const pugi::xml_node_type type = node.type();
        if (type == pugi::node_pcdata) {
            if (!putText(node.value())) {
                byPugixml(node, mark);
            }
            return false;
        }
        const Known name = type == pugi::node_element ? known(node.name()) : Known();
        if (name.length == 0) {
            byPugixml(node, mark);
            return false;
        }
        put('<');
        put(name.text, name.length);
        for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
             attribute = attribute.next_attribute()) {
            const Known attributeName = known(attribute.name());
            const Known value = known(attribute.value());
            if (attributeName.length == 0 || !value.plain) {
                byPugixml(node, mark);
                return false;
            }
            put(' ');
            put(attributeName.text, attributeName.length);
            put("=\"", 2);
            put(value.text, value.length);
            put('"');
        }
        if (!node.first_child()) {
            put("/>", 2);
            return false;
        }
        put('>');
        m_open.push_back(name);
        return true;
    }

    void close()
    {
        const Known name = m_open.back();
        m_open.pop_back();
        put("</", 2);
        put(name.text, name.length);
        put('>');
    }

    // Drops what was written of the node since `mark` and lets pugixml write it whole.
    void byPugixml(Node node, qsizetype mark)
    {
        m_cursor = m_out.data() + mark;
        node.print(*this, "", pugi::format_raw, pugi::encoding_utf8);
    }

    QByteArray &m_out;
    char *m_cursor = nullptr;
    char *m_limit = nullptr;
    std::array<Known, 512> m_known {};
    std::vector<Known> m_open; // the elements started and not yet closed
};

} // namespace

QByteArray serialize(const pugi::xml_document &document, Node leaveOut)
{
    QByteArray out;
    out.reserve(256 * 1024);
    out.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    {
        TreeOutput output(out);
        output.document(document, leaveOut);
    }
    return out;
}

} // namespace office::xml
