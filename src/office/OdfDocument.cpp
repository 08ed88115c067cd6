#include "office/OdfDocument.h"

#include "office/ParagraphText.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace office {

namespace {

const QString textMimeType = QStringLiteral("application/vnd.oasis.opendocument.text");
const QString templateMimeType = QStringLiteral("application/vnd.oasis.opendocument.text-template");

const char blankContent[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.3"><office:font-face-decls><style:font-face style:name="Liberation Sans" svg:font-family="'Liberation Sans'" style:font-family-generic="swiss" style:font-pitch="variable"/></office:font-face-decls><office:automatic-styles/><office:body><office:text><text:p text:style-name="Standard"/></office:text></office:body></office:document-content>)";

const char blankStyles[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-styles xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.3"><office:font-face-decls><style:font-face style:name="Liberation Sans" svg:font-family="'Liberation Sans'" style:font-family-generic="swiss" style:font-pitch="variable"/></office:font-face-decls><office:styles><style:default-style style:family="paragraph"><style:paragraph-properties style:tab-stop-distance="1.25cm"/><style:text-properties style:font-name="Liberation Sans" fo:font-size="11pt" fo:language="en" fo:country="GB"/></style:default-style><style:style style:name="Standard" style:family="paragraph" style:class="text"/></office:styles><office:automatic-styles><style:page-layout style:name="pm1"><style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm" style:print-orientation="portrait" fo:margin-top="2cm" fo:margin-bottom="2cm" fo:margin-left="2cm" fo:margin-right="2cm"/></style:page-layout></office:automatic-styles><office:master-styles><style:master-page style:name="Standard" style:page-layout-name="pm1"/></office:master-styles></office:document-styles>)";

bool isBoldWeight(const QString &weight)
{
    if (weight == QLatin1String("bold"))
        return true;
    bool ok = false;
    const int value = weight.toInt(&ok);
    return ok && value >= 600;
}

// An ODF length ("3cm", "0.5in", "12pt") in points; 0 when it cannot be read.
double lengthInPoints(const QString &length)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(-?[0-9.]+)\\s*(cm|mm|in|pt|pc)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(length);
    if (!match.hasMatch())
        return 0;
    const double value = match.captured(1).toDouble();
    const QString unit = match.captured(2);
    if (unit == QLatin1String("cm"))
        return value * 72.0 / 2.54;
    if (unit == QLatin1String("mm"))
        return value * 72.0 / 25.4;
    if (unit == QLatin1String("in"))
        return value * 72.0;
    if (unit == QLatin1String("pc"))
        return value * 12.0;
    return value;
}

XmlNode *childElement(XmlNode *parent, const QString &name, XmlNode *insertBefore = nullptr)
{
    if (XmlNode *existing = parent->firstChildElement(name))
        return existing;
    return parent->insertBefore(XmlNode::newElement(name), insertBefore);
}

// The paragraph properties of a style, made if the style has none; they come first in it.
XmlNode *paragraphProperties(XmlNode *style)
{
    return childElement(style, QStringLiteral("style:paragraph-properties"), style->firstChild());
}

XmlNode *rootElement(const XmlNode *document)
{
    return document ? document->firstChildElement() : nullptr;
}

void collectStyleNames(const XmlNode *node, QSet<QString> &names)
{
    for (const XmlNode *child = node->firstChild(); child; child = child->nextSibling()) {
        if (!child->isElement())
            continue;
        if (child->hasAttribute(u"style:name"))
            names.insert(child->attribute(u"style:name"));
        collectStyleNames(child, names);
    }
}

} // namespace

bool OdfDocument::parsePart(const QString &name, std::unique_ptr<XmlNode> &tree,
                            const QString &path, QString *error)
{
    QString reason;
    tree = parseXml(m_package.file(name), &reason);
    if (!tree) {
        *error = QStringLiteral("%1 is damaged: %2 cannot be read: %3").arg(path, name, reason);
        return false;
    }
    return true;
}

bool OdfDocument::load(const QString &path, QString *error)
{
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("The template %1 does not exist.").arg(path);
        return false;
    }
    OdfDocument candidate;
    QString reason;
    if (!candidate.m_package.read(path, &reason)) {
        *error = QStringLiteral("%1 is not an ODF document (%2).").arg(path, reason);
        return false;
    }
    QString type
        = QString::fromUtf8(candidate.m_package.file(QStringLiteral("mimetype"))).trimmed();
    if (type.isEmpty()) {
        // Some writers leave the mimetype file out; the manifest names the type as well.
        if (auto manifest = parseXml(
                candidate.m_package.file(QStringLiteral("META-INF/manifest.xml")), nullptr)) {
            const XmlNode *root = rootElement(manifest.get());
            for (XmlNode *entry = root ? root->firstChildElement(u"manifest:file-entry") : nullptr;
                 entry; entry = entry->nextSiblingElement(u"manifest:file-entry")) {
                if (entry->attribute(u"manifest:full-path") == QLatin1String("/"))
                    type = entry->attribute(u"manifest:media-type");
            }
        }
    }
    if (type != textMimeType && type != templateMimeType) {
        *error = QStringLiteral("%1 is not an ODF text document or template (its type is \"%2\").")
                     .arg(path, type.isEmpty() ? QStringLiteral("unknown") : type);
        return false;
    }
    // A password-protected document keeps its parts encrypted; say so rather than calling
    // it damaged.
    if (candidate.m_package.file(QStringLiteral("META-INF/manifest.xml"))
            .contains("encryption-data")) {
        *error = QStringLiteral("%1 is protected by a password and cannot serve as a template.")
                     .arg(path);
        return false;
    }
    if (!candidate.m_package.contains(QStringLiteral("content.xml"))) {
        *error = QStringLiteral("%1 is damaged: it has no content.xml.").arg(path);
        return false;
    }
    if (!candidate.parsePart(QStringLiteral("content.xml"), candidate.m_content, path, error))
        return false;
    const XmlNode *contentRoot = rootElement(candidate.m_content.get());
    const XmlNode *body = contentRoot && contentRoot->isElement(u"office:document-content")
        ? contentRoot->firstChildElement(u"office:body")
        : nullptr;
    if (!body || !body->firstChildElement(u"office:text")) {
        *error = QStringLiteral("%1 is damaged: its content.xml holds no text body.").arg(path);
        return false;
    }
    if (candidate.m_package.contains(QStringLiteral("styles.xml"))) {
        if (!candidate.parsePart(QStringLiteral("styles.xml"), candidate.m_styles, path, error))
            return false;
        const XmlNode *stylesRoot = rootElement(candidate.m_styles.get());
        if (!stylesRoot || !stylesRoot->isElement(u"office:document-styles")) {
            *error = QStringLiteral("%1 is damaged: its styles.xml holds no styles.").arg(path);
            return false;
        }
    } else {
        candidate.m_styles = parseXml(QByteArray(blankStyles), nullptr);
    }
    *this = std::move(candidate);
    collectStyleNames(m_content.get(), m_styleNames);
    collectStyleNames(m_styles.get(), m_styleNames);
    return true;
}

void OdfDocument::loadBlank()
{
    *this = OdfDocument();
    m_content = parseXml(QByteArray(blankContent), nullptr);
    m_styles = parseXml(QByteArray(blankStyles), nullptr);
    collectStyleNames(m_content.get(), m_styleNames);
    collectStyleNames(m_styles.get(), m_styleNames);
}

QByteArray OdfDocument::manifest() const
{
    const QString manifestName = QStringLiteral("META-INF/manifest.xml");
    std::unique_ptr<XmlNode> tree = parseXml(m_package.file(manifestName), nullptr);
    XmlNode *root = rootElement(tree.get());
    if (!root || !root->isElement(u"manifest:manifest")) {
        tree = parseXml(R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.3"/>)",
                        nullptr);
        root = rootElement(tree.get());
    }
    QSet<QString> listed;
    for (XmlNode *entry = root->firstChildElement(u"manifest:file-entry"); entry;
         entry = entry->nextSiblingElement(u"manifest:file-entry")) {
        const QString fullPath = entry->attribute(u"manifest:full-path");
        listed.insert(fullPath);
        if (fullPath == QLatin1String("/"))
            entry->setAttribute(QStringLiteral("manifest:media-type"), textMimeType);
    }
    auto list = [&](const QString &fullPath, const QString &mediaType, bool first) {
        if (listed.contains(fullPath))
            return;
        XmlNode *entry = XmlNode::newElement(QStringLiteral("manifest:file-entry"));
        entry->setAttribute(QStringLiteral("manifest:full-path"), fullPath);
        if (fullPath == QLatin1String("/"))
            entry->setAttribute(QStringLiteral("manifest:version"), QStringLiteral("1.3"));
        entry->setAttribute(QStringLiteral("manifest:media-type"), mediaType);
        root->insertBefore(entry, first ? root->firstChild() : nullptr);
        listed.insert(fullPath);
    };
    list(QStringLiteral("/"), textMimeType, true);
    list(QStringLiteral("content.xml"), QStringLiteral("text/xml"), false);
    list(QStringLiteral("styles.xml"), QStringLiteral("text/xml"), false);
    for (const OdfPackage::Entry &entry : m_package.entries()) {
        if (entry.name != QLatin1String("mimetype") && entry.name != manifestName)
            list(entry.name,
                 entry.name.endsWith(QLatin1String(".xml")) ? QStringLiteral("text/xml")
                                                            : QString(),
                 false);
    }
    return serializeXml(*tree);
}

bool OdfDocument::save(const QString &path, QString *error) const
{
    OdfPackage package = m_package;
    package.setFile(QStringLiteral("mimetype"), textMimeType.toUtf8());
    package.setFile(QStringLiteral("content.xml"), serializeXml(*m_content));
    package.setFile(QStringLiteral("styles.xml"), serializeXml(*m_styles));
    package.setFile(QStringLiteral("META-INF/manifest.xml"), manifest());
    return package.write(path, error);
}

XmlNode *OdfDocument::masterPage()
{
    XmlNode *root = rootElement(m_styles.get());
    XmlNode *masters = childElement(root, QStringLiteral("office:master-styles"));
    XmlNode *chosen = nullptr;
    for (XmlNode *page = masters->firstChildElement(u"style:master-page"); page;
         page = page->nextSiblingElement(u"style:master-page")) {
        if (!chosen)
            chosen = page;
        if (page->attribute(u"style:name") == QLatin1String("Standard"))
            return page;
    }
    if (!chosen) {
        chosen = masters->appendChild(XmlNode::newElement(QStringLiteral("style:master-page")));
        chosen->setAttribute(QStringLiteral("style:name"), QStringLiteral("Standard"));
    }
    return chosen;
}

XmlNode *OdfDocument::storyRoot(Story story, bool create)
{
    if (story == Story::Body)
        return rootElement(m_content.get())
            ->firstChildElement(u"office:body")
            ->firstChildElement(u"office:text");
    XmlNode *page = masterPage();
    const QString name
        = story == Story::Header ? QStringLiteral("style:header") : QStringLiteral("style:footer");
    if (XmlNode *existing = page->firstChildElement(name))
        return existing;
    if (!create)
        return nullptr;
    // A footer follows the headers; a header comes first.
    XmlNode *before = page->firstChild();
    if (story == Story::Footer) {
        while (
            before
            && (!before->isElement() || before->name().startsWith(QLatin1String("style:header"))))
            before = before->nextSibling();
    }
    return page->insertBefore(XmlNode::newElement(name), before);
}

XmlNode *OdfDocument::firstParagraph(Story story)
{
    XmlNode *root = storyRoot(story, true);
    if (XmlNode *first = paragraph::firstIn(root))
        return first;
    return root->appendChild(XmlNode::newElement(QStringLiteral("text:p")));
}

XmlNode *OdfDocument::bodyStart()
{
    XmlNode *root = storyRoot(Story::Body, true);
    for (XmlNode *p = paragraph::firstIn(root); p; p = paragraph::next(p, root)) {
        if (!p->ancestor(u"table:table-header-rows", root))
            return p;
    }
    return firstParagraph(Story::Body);
}

XmlNode *OdfDocument::automaticStyles(Story story)
{
    XmlNode *root = rootElement(story == Story::Body ? m_content.get() : m_styles.get());
    if (XmlNode *existing = root->firstChildElement(u"office:automatic-styles"))
        return existing;
    XmlNode *before
        = root->firstChildElement(story == Story::Body ? u"office:body" : u"office:master-styles");
    return root->insertBefore(XmlNode::newElement(QStringLiteral("office:automatic-styles")),
                              before);
}

const XmlNode *OdfDocument::findStyle(Story story, const QString &family, const QString &name) const
{
    auto search = [&](const XmlNode *document, QStringView container) -> const XmlNode * {
        const XmlNode *root = rootElement(document);
        const XmlNode *styles = root ? root->firstChildElement(container) : nullptr;
        for (const XmlNode *style = styles ? styles->firstChildElement(u"style:style") : nullptr;
             style; style = style->nextSiblingElement(u"style:style")) {
            if (style->attribute(u"style:name") == name
                && style->attribute(u"style:family") == family)
                return style;
        }
        return nullptr;
    };
    const XmlNode *automatic = story == Story::Body ? m_content.get() : m_styles.get();
    if (const XmlNode *style = search(automatic, u"office:automatic-styles"))
        return style;
    return search(m_styles.get(), u"office:styles");
}

std::optional<QString> OdfDocument::textProperty(Story story, const QString &family,
                                                 const QString &styleName,
                                                 const QString &property) const
{
    QString name = styleName;
    for (int depth = 0; depth < 32 && !name.isEmpty(); ++depth) {
        const XmlNode *style = findStyle(story, family, name);
        if (!style)
            break;
        if (const XmlNode *properties = style->firstChildElement(u"style:text-properties")) {
            if (properties->hasAttribute(property))
                return properties->attribute(property);
        }
        name = style->attribute(u"style:parent-style-name");
    }
    return std::nullopt;
}

bool OdfDocument::isBoldAt(Story story, XmlNode *paragraph, int offset) const
{
    const QString weight = QStringLiteral("fo:font-weight");
    for (const XmlNode *node = paragraph::containerAt(paragraph, offset); node && node != paragraph;
         node = node->parent()) {
        if (node->isElement(u"text:span") && node->hasAttribute(u"text:style-name")) {
            if (auto value = textProperty(story, QStringLiteral("text"),
                                          node->attribute(u"text:style-name"), weight))
                return isBoldWeight(*value);
        }
    }
    if (auto value = textProperty(story, QStringLiteral("paragraph"),
                                  paragraph->attribute(u"text:style-name"), weight))
        return isBoldWeight(*value);
    const XmlNode *styles = rootElement(m_styles.get())->firstChildElement(u"office:styles");
    for (const XmlNode *style
         = styles ? styles->firstChildElement(u"style:default-style") : nullptr;
         style; style = style->nextSiblingElement(u"style:default-style")) {
        const XmlNode *properties = style->firstChildElement(u"style:text-properties");
        if (style->attribute(u"style:family") == QLatin1String("paragraph") && properties
            && properties->hasAttribute(weight))
            return isBoldWeight(properties->attribute(weight));
    }
    return false;
}

QString OdfDocument::newStyleName(const QString &prefix)
{
    QString name;
    do {
        name = prefix + QString::number(++m_styleCounter);
    } while (m_styleNames.contains(name));
    m_styleNames.insert(name);
    return name;
}

QString OdfDocument::textStyle(Story story, const CharFormat &format)
{
    const QString key = QStringLiteral("%1|%2|%3")
                            .arg(story == Story::Body ? 0 : 1)
                            .arg(format.bold ? (*format.bold ? 1 : 0) : -1)
                            .arg(format.size ? *format.size : 0.0);
    if (const auto found = m_textStyles.constFind(key); found != m_textStyles.constEnd())
        return *found;
    const QString name = newStyleName(QStringLiteral("CwT"));
    XmlNode *style
        = automaticStyles(story)->appendChild(XmlNode::newElement(QStringLiteral("style:style")));
    style->setAttribute(QStringLiteral("style:name"), name);
    style->setAttribute(QStringLiteral("style:family"), QStringLiteral("text"));
    XmlNode *properties
        = style->appendChild(XmlNode::newElement(QStringLiteral("style:text-properties")));
    if (format.bold) {
        const QString weight = *format.bold ? QStringLiteral("bold") : QStringLiteral("normal");
        properties->setAttribute(QStringLiteral("fo:font-weight"), weight);
        properties->setAttribute(QStringLiteral("style:font-weight-asian"), weight);
        properties->setAttribute(QStringLiteral("style:font-weight-complex"), weight);
    }
    if (format.size) {
        const QString size = QString::number(*format.size, 'g', 6) + QStringLiteral("pt");
        properties->setAttribute(QStringLiteral("fo:font-size"), size);
        properties->setAttribute(QStringLiteral("style:font-size-asian"), size);
        properties->setAttribute(QStringLiteral("style:font-size-complex"), size);
    }
    m_textStyles.insert(key, name);
    return name;
}

void OdfDocument::addTabStop(Story story, XmlNode *paragraph, double positionPoints,
                             TabAlignment alignment, const QString &leaderText)
{
    XmlNode *automatic = automaticStyles(story);
    const QString current = paragraph->attribute(u"text:style-name");
    const QString name = newStyleName(QStringLiteral("CwP"));
    XmlNode *style = nullptr;
    // An automatic style cannot be a parent, so the paragraph's own one is copied; a common
    // style becomes the parent of the new one.
    const XmlNode *own = nullptr;
    for (XmlNode *candidate = automatic->firstChildElement(u"style:style"); candidate;
         candidate = candidate->nextSiblingElement(u"style:style")) {
        if (candidate->attribute(u"style:name") == current
            && candidate->attribute(u"style:family") == QLatin1String("paragraph"))
            own = candidate;
    }
    if (own && !current.isEmpty()) {
        style = own->clone(true);
    } else {
        style = XmlNode::newElement(QStringLiteral("style:style"));
        style->setAttribute(QStringLiteral("style:family"), QStringLiteral("paragraph"));
        if (!current.isEmpty())
            style->setAttribute(QStringLiteral("style:parent-style-name"), current);
    }
    style->setAttribute(QStringLiteral("style:name"), name);
    automatic->appendChild(style);

    XmlNode *tabStops = childElement(paragraphProperties(style), QStringLiteral("style:tab-stops"));
    XmlNode *stop = XmlNode::newElement(QStringLiteral("style:tab-stop"));
    stop->setAttribute(QStringLiteral("style:position"),
                       QString::number(positionPoints * 2.54 / 72.0, 'f', 4)
                           + QStringLiteral("cm"));
    switch (alignment) {
    case TabAlignment::Left:
        break;
    case TabAlignment::Center:
        stop->setAttribute(QStringLiteral("style:type"), QStringLiteral("center"));
        break;
    case TabAlignment::Right:
        stop->setAttribute(QStringLiteral("style:type"), QStringLiteral("right"));
        break;
    case TabAlignment::Decimal:
        stop->setAttribute(QStringLiteral("style:type"), QStringLiteral("char"));
        stop->setAttribute(QStringLiteral("style:char"), QLocale::system().decimalPoint());
        break;
    }
    if (!leaderText.isEmpty()) {
        stop->setAttribute(QStringLiteral("style:leader-style"), QStringLiteral("solid"));
        stop->setAttribute(QStringLiteral("style:leader-text"), leaderText);
    }
    // Tab stops are kept in ascending order; one at the same place is replaced.
    XmlNode *before = nullptr;
    for (XmlNode *existing = tabStops->firstChildElement(u"style:tab-stop"); existing;) {
        XmlNode *next = existing->nextSiblingElement(u"style:tab-stop");
        const double position = lengthInPoints(existing->attribute(u"style:position"));
        if (qAbs(position - positionPoints) < 0.01) {
            delete existing->detach();
        } else if (position > positionPoints && !before) {
            before = existing;
        }
        existing = next;
    }
    tabStops->insertBefore(stop, before);
    paragraph->setAttribute(QStringLiteral("text:style-name"), name);
}

QString OdfDocument::pageBreakStyle(const QString &styleName)
{
    if (const auto found = m_pageBreakStyles.constFind(styleName);
        found != m_pageBreakStyles.constEnd())
        return *found;
    XmlNode *automatic = automaticStyles(Story::Body);
    const XmlNode *own = nullptr;
    for (XmlNode *candidate = automatic->firstChildElement(u"style:style"); candidate;
         candidate = candidate->nextSiblingElement(u"style:style")) {
        if (candidate->attribute(u"style:name") == styleName
            && candidate->attribute(u"style:family") == QLatin1String("paragraph"))
            own = candidate;
    }
    XmlNode *style = nullptr;
    if (own && !styleName.isEmpty()) {
        style = own->clone(true);
    } else {
        style = XmlNode::newElement(QStringLiteral("style:style"));
        style->setAttribute(QStringLiteral("style:family"), QStringLiteral("paragraph"));
        if (!styleName.isEmpty())
            style->setAttribute(QStringLiteral("style:parent-style-name"), styleName);
    }
    const QString name = newStyleName(QStringLiteral("CwB"));
    style->setAttribute(QStringLiteral("style:name"), name);
    paragraphProperties(style)->setAttribute(QStringLiteral("fo:break-before"),
                                             QStringLiteral("page"));
    automatic->appendChild(style);
    m_pageBreakStyles.insert(styleName, name);
    m_pageBreakBase.insert(name, styleName);
    return name;
}

XmlNode *OdfDocument::automaticParagraphStyle(Story story, const QString &name)
{
    if (name.isEmpty())
        return nullptr;
    XmlNode *automatic = automaticStyles(story);
    for (XmlNode *candidate = automatic->firstChildElement(u"style:style"); candidate;
         candidate = candidate->nextSiblingElement(u"style:style")) {
        if (candidate->attribute(u"style:name") == name
            && candidate->attribute(u"style:family") == QLatin1String("paragraph"))
            return candidate;
    }
    return nullptr;
}

QString OdfDocument::continuationStyle(Story story, const QString &styleName)
{
    const QString base = m_pageBreakBase.value(styleName, styleName);
    const XmlNode *own = automaticParagraphStyle(story, base);
    if (!own)
        return base;
    const XmlNode *properties = own->firstChildElement(u"style:paragraph-properties");
    const QString breakBefore = properties ? properties->attribute(u"fo:break-before") : QString();
    const bool startsPage = !own->attribute(u"style:master-page-name").isEmpty()
        || breakBefore == QLatin1String("page") || breakBefore == QLatin1String("column");
    if (!startsPage)
        return base;
    const QString key = QStringLiteral("%1|%2").arg(int(story)).arg(base);
    if (const auto found = m_continuations.constFind(key); found != m_continuations.constEnd())
        return *found;
    XmlNode *style = own->clone(true);
    const QString name = newStyleName(QStringLiteral("CwP"));
    style->setAttribute(QStringLiteral("style:name"), name);
    style->removeAttribute(u"style:master-page-name");
    if (XmlNode *copied = style->firstChildElement(u"style:paragraph-properties")) {
        copied->removeAttribute(u"fo:break-before");
        copied->removeAttribute(u"style:page-number");
    }
    automaticStyles(story)->appendChild(style);
    m_continuations.insert(key, name);
    return name;
}

} // namespace office
