/*
 * Each call appends finished text at once, and the only state besides the string is the current
 * depth, which open() raises and close() lowers. Calls must therefore come in document order, with
 * each open() paired with a close() of the same name, as the names are not checked. The document
 * element itself is left to the caller, through text().
 */
#pragma once

// The peer of the e-invoice writer benchmarks: appends the document to one string, indented by
// two blanks a level, escaping as XML text and attributes need.

#include <QString>

#include <string>

class PlainXmlBuilder
{
public:
    void open(const char *name)
    {
        indent();
        m_text += '<';
        m_text += name;
        m_text += ">\n";
        ++m_depth;
    }
    void close(const char *name)
    {
        // Lowered before indenting, so that the end tag stands under its start tag: opened at
        // depth 1, both get two blanks.
        --m_depth;
        indent();
        m_text += "</";
        m_text += name;
        m_text += ">\n";
    }
    // Writes the value directly between the tags, since added white space would become part of it.
    // Without an attribute name, the attribute value is ignored.
    void leaf(const char *name, const QString &value, const char *attribute = nullptr,
              const QString &attributeValue = QString())
    {
        indent();
        m_text += '<';
        m_text += name;
        if (attribute) {
            m_text += ' ';
            m_text += attribute;
            m_text += "=\"";
            escaped(attributeValue, true);
            m_text += '"';
        }
        m_text += '>';
        escaped(value, false);
        m_text += "</";
        m_text += name;
        m_text += ">\n";
    }
    void empty(const char *name)
    {
        indent();
        m_text += '<';
        m_text += name;
        m_text += " />\n";
    }
    std::string &text() { return m_text; }

private:
    void indent()
    {
        for (int level = 0; level < m_depth; ++level) {
            m_text += "  ";
        }
    }
    void escaped(const QString &value, bool attribute)
    {
        // Goes through the UTF-8 bytes; those of a multi-byte character are all above ASCII, so
        // they pass through unchanged.
        for (char c : value.toStdString()) {
            switch (c) {
            case '&':
                m_text += "&amp;";
                break;
            case '<':
                m_text += "&lt;";
                break;
            case '>':
                m_text += "&gt;";
                break;
            case '"':
                // A quote would end an attribute's value, but is plain text between tags.
                m_text += attribute ? "&quot;" : "\"";
                break;
            default:
                m_text += c;
            }
        }
    }
    std::string m_text;
    int m_depth = 1; // inside the document element
};
