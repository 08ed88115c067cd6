#include "office/XmlNode.h"

#include <QXmlStreamReader>

namespace office {

XmlNode::XmlNode(Kind kind, const QString &nameOrText)
    : m_kind(kind)
{
    if (kind == Kind::Element)
        m_name = nameOrText;
    else
        m_text = nameOrText;
}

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

QString XmlNode::attribute(QStringView name, const QString &fallback) const
{
    for (const XmlAttribute &attribute : m_attributes) {
        if (attribute.name == name)
            return attribute.value;
    }
    return fallback;
}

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
        while (node && node != this && !node->m_next)
            node = node->m_parent;
        if (!node || node == this)
            return nullptr;
        node = node->m_next;
    }
    return nullptr;
}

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
    child->m_next = before;
    child->m_previous = before->m_previous;
    if (before->m_previous)
        before->m_previous->m_next = child;
    else
        m_firstChild = child;
    before->m_previous = child;
    return child;
}

XmlNode *XmlNode::insertAfter(XmlNode *child, XmlNode *after)
{
    return insertBefore(child, after ? after->m_next : m_firstChild);
}

XmlNode *XmlNode::detach()
{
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
    m_parent = nullptr;
    m_previous = nullptr;
    m_next = nullptr;
    return this;
}

void XmlNode::removeChildren()
{
    XmlNode *child = m_firstChild;
    while (child) {
        XmlNode *next = child->m_next;
        child->m_parent = nullptr;
        delete child;
        child = next;
    }
    m_firstChild = nullptr;
    m_lastChild = nullptr;
}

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
            if (current != document.get()) {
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

void appendEscaped(QString &out, QStringView text, bool inAttribute)
{
    // Copies runs of ordinary characters in one go; only the few that XML reserves (and,
    // in attributes, white space that would otherwise be normalised) are replaced.
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        QLatin1String replacement;
        switch (c) {
        case '&':
            replacement = QLatin1String("&amp;");
            break;
        case '<':
            replacement = QLatin1String("&lt;");
            break;
        case '>':
            replacement = QLatin1String("&gt;");
            break;
        case '"':
            if (inAttribute)
                replacement = QLatin1String("&quot;");
            break;
        case '\t':
            if (inAttribute)
                replacement = QLatin1String("&#9;");
            break;
        case '\n':
            if (inAttribute)
                replacement = QLatin1String("&#10;");
            break;
        case '\r':
            replacement = QLatin1String("&#13;");
            break;
        default:
            break;
        }
        if (replacement.isEmpty())
            continue;
        out.append(text.mid(runStart, i - runStart));
        out.append(replacement);
        runStart = i + 1;
    }
    out.append(text.mid(runStart));
}

static void serializeNode(QString &out, const XmlNode &node)
{
    switch (node.kind()) {
    case XmlNode::Kind::Text:
        appendEscaped(out, node.text(), false);
        return;
    case XmlNode::Kind::Comment:
        out += QLatin1String("<!--");
        out += node.text();
        out += QLatin1String("-->");
        return;
    case XmlNode::Kind::Document:
        for (XmlNode *child = node.firstChild(); child; child = child->nextSibling())
            serializeNode(out, *child);
        return;
    case XmlNode::Kind::Element:
        break;
    }
    out += QLatin1Char('<');
    out += node.name();
    for (const XmlAttribute &attribute : node.attributes()) {
        out += QLatin1Char(' ');
        out += attribute.name;
        out += QLatin1String("=\"");
        appendEscaped(out, attribute.value, true);
        out += QLatin1Char('"');
    }
    if (!node.firstChild()) {
        out += QLatin1String("/>");
        return;
    }
    out += QLatin1Char('>');
    for (XmlNode *child = node.firstChild(); child; child = child->nextSibling())
        serializeNode(out, *child);
    out += QLatin1String("</");
    out += node.name();
    out += QLatin1Char('>');
}

QByteArray serializeXml(const XmlNode &document)
{
    QString out;
    out.reserve(64 * 1024);
    out += QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    serializeNode(out, document);
    return out.toUtf8();
}

} // namespace office
