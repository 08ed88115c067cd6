#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

namespace office {

struct XmlAttribute
{
    QString name; // qualified name as written, e.g. "text:style-name"
    QString value;
};

// A small XML tree that keeps every element, attribute, namespace declaration and text node
// of a document as read, so that writing it back changes only what the program edited.
// Names are kept qualified (prefix:local) exactly as the file spells them: ODF files use
// fixed prefixes, and keeping them verbatim makes the written file byte-for-byte like the
// template wherever it was not touched.
//
// Children form a doubly linked list, so that inserting a table row or moving to the next
// cell is constant time even in a table of many thousands of rows.
class XmlNode
{
public:
    enum class Kind { Document, Element, Text, Comment };

    explicit XmlNode(Kind kind, const QString &nameOrText = QString());
    ~XmlNode();
    XmlNode(const XmlNode &) = delete;
    XmlNode &operator=(const XmlNode &) = delete;

    Kind kind() const { return m_kind; }
    bool isElement() const { return m_kind == Kind::Element; }
    bool isElement(QStringView name) const { return m_kind == Kind::Element && m_name == name; }
    bool isText() const { return m_kind == Kind::Text; }
    const QString &name() const { return m_name; }
    // The characters of a text or comment node.
    const QString &text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

    const QList<XmlAttribute> &attributes() const { return m_attributes; }
    bool hasAttribute(QStringView name) const;
    QString attribute(QStringView name, const QString &fallback = QString()) const;
    void setAttribute(const QString &name, const QString &value);
    bool removeAttribute(QStringView name);

    XmlNode *parent() const { return m_parent; }
    XmlNode *firstChild() const { return m_firstChild; }
    XmlNode *lastChild() const { return m_lastChild; }
    XmlNode *previousSibling() const { return m_previous; }
    XmlNode *nextSibling() const { return m_next; }

    XmlNode *firstChildElement(QStringView name = {}) const;
    XmlNode *nextSiblingElement(QStringView name = {}) const;
    // The first element of that name in document order below this node (not this node).
    XmlNode *firstDescendant(QStringView name) const;
    // The nearest ancestor (not this node) of that name, or nullptr.
    XmlNode *ancestor(QStringView name, const XmlNode *stopAt = nullptr) const;

    // Takes ownership of child (which must not have a parent).
    XmlNode *appendChild(XmlNode *child);
    // Inserts child before `before`; a null `before` appends.
    XmlNode *insertBefore(XmlNode *child, XmlNode *before);
    XmlNode *insertAfter(XmlNode *child, XmlNode *after);
    // Unlinks this node from its parent; the caller owns it afterwards.
    XmlNode *detach();
    void removeChildren();

    // A copy of this node; a deep copy includes all descendants.
    XmlNode *clone(bool deep) const;

    // Concatenated characters of all text below this node.
    QString textContent() const;

    static XmlNode *newElement(const QString &name) { return new XmlNode(Kind::Element, name); }
    static XmlNode *newText(const QString &text) { return new XmlNode(Kind::Text, text); }

private:
    Kind m_kind;
    QString m_name;
    QString m_text;
    QList<XmlAttribute> m_attributes;
    XmlNode *m_parent = nullptr;
    XmlNode *m_firstChild = nullptr;
    XmlNode *m_lastChild = nullptr;
    XmlNode *m_previous = nullptr;
    XmlNode *m_next = nullptr;
};

// Parses a whole document; on failure returns nullptr and puts a readable reason in *error.
std::unique_ptr<XmlNode> parseXml(const QByteArray &data, QString *error);
// Writes the document as UTF-8 with an XML declaration.
QByteArray serializeXml(const XmlNode &document);

} // namespace office
