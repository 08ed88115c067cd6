#include "office/PartCheck.h"

#include "data/XmlCharacters.h"

#include <QByteArrayView>
#include <QMutex>
#include <QSet>
#include <QXmlStreamReader>

#include <cstring>
#include <string_view>
#include <unordered_set>

namespace office {

namespace {

// The first attribute name an element carries twice, or nullptr. A handful of attributes is
// compared pair by pair; more go through a set, so that an element with a great many of them
// costs time in proportion to their number.
const char *repeatedAttribute(pugi::xml_node element)
{
    // Counting stops at nine, enough to choose the method; up to eight attributes need at most 28
    // comparisons.
    int count = 0;
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute && count <= 8;
         attribute = attribute.next_attribute()) {
        ++count;
    }
    if (count <= 8) {
        for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
            for (pugi::xml_attribute b = a.next_attribute(); b; b = b.next_attribute()) {
                if (std::strcmp(a.name(), b.name()) == 0) {
                    return a.name();
                }
            }
        }
        return nullptr;
    }
    std::unordered_set<std::string_view> seen;
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        if (!seen.insert(attribute.name()).second) {
            return attribute.name();
        }
    }
    return nullptr;
}

} // namespace

QString partProblem(const pugi::xml_document &part, int maxDepth, int maxBlanks)
{
    int depth = 1;
    pugi::xml_node node = part.first_child();
    while (node) {
        if (node.type() == pugi::node_element) {
            // Top-level nodes have depth 1: with a `maxDepth` of 2, the root and its children pass
            // and a grandchild element is refused.
            if (depth > maxDepth) {
                return QStringLiteral("its elements are nested more than %1 deep").arg(maxDepth);
            }
            if (const char *name = repeatedAttribute(node)) {
                return QStringLiteral("an element <%1> has the attribute %2 twice")
                    .arg(QString::fromUtf8(node.name()), QString::fromUtf8(name));
            }
            if (std::strcmp(node.name(), "text:s") == 0) {
                // A missing text:c means one blank. The wide type lets a count such as 3000000000
                // be compared and reported as written.
                const long long blanks = node.attribute("text:c").as_llong(1);
                if (blanks > maxBlanks) {
                    return QStringLiteral("a run of %1 blanks is longer than %2")
                        .arg(blanks)
                        .arg(maxBlanks);
                }
            }
        }
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        // Climbs to the nearest ancestor with a next sibling, one depth less per level. Above the
        // document node the parent is null, which ends the walk.
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (node) {
            node = node.next_sibling();
        }
    }
    return QString();
}

namespace {

// The parts last found sound, kept whole: a template is read for every print, and its parts
// are the same bytes each time. Only the very same bytes count as checked; the cache holds a
// few template-sized parts at most.
class SoundParts
{
public:
    static constexpr qsizetype largestPart = 1024 * 1024;
    static constexpr qsizetype mostParts = 32;

    bool contains(const QByteArray &part)
    {
        const QMutexLocker lock(&m_mutex);
        return m_parts.contains(part);
    }
    void add(const QByteArray &part)
    {
        if (part.size() > largestPart) {
            return;
        }
        const QMutexLocker lock(&m_mutex);
        if (m_parts.size() >= mostParts) {
            m_parts.clear();
        }
        m_parts.insert(part);
    }

private:
    QMutex m_mutex;
    QSet<QByteArray> m_parts;
};

SoundParts &soundParts()
{
    static SoundParts parts;
    return parts;
}

QString readingProblem(const QByteArray &part);

} // namespace

QString xmlSyntaxProblem(const QByteArray &part)
{
    if (part.size() <= SoundParts::largestPart && soundParts().contains(part)) {
        return QString();
    }
    QString problem = readingProblem(part);
    if (problem.isEmpty()) {
        soundParts().add(part);
    }
    return problem;
}

namespace {

QString readingProblem(const QByteArray &part)
{
    // A byte order mark of UTF-16 or UTF-32 (UTF-8's own mark is allowed).
    if (part.startsWith("\xFF\xFE") || part.startsWith("\xFE\xFF")
        || part.startsWith(QByteArrayView("\0\0\xFE\xFF", 4))) {
        return QStringLiteral("it is not written in UTF-8");
    }
    if (!QByteArrayView(part).isValidUtf8()) {
        return QStringLiteral("it is not written in UTF-8 (it holds bytes that are no UTF-8 "
                              "characters)");
    }
    // A character XML does not allow, which the reader below would only call "Unexpected ''".
    // Valid UTF-8 holds surrogates only in pairs, and those are allowed.
    const QString text = QString::fromUtf8(part);
    for (qsizetype index = 0; index < text.size(); ++index) {
        const char16_t unit = text.at(index).unicode();
        if (!QChar::isSurrogate(unit) && !data::isXmlCharacter(unit)) {
            return QStringLiteral("it holds a character XML does not allow (U+%1) in line %2")
                .arg(QString::number(unit, 16).toUpper().rightJustified(4, QLatin1Char('0')))
                .arg(QStringView(text).first(index).count(QLatin1Char('\n')) + 1);
        }
    }
    QXmlStreamReader reader(part);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.tokenType() == QXmlStreamReader::StartDocument) {
            const QString encoding = reader.documentEncoding().toString();
            if (!encoding.isEmpty() && encoding.compare(u"UTF-8", Qt::CaseInsensitive) != 0) {
                return QStringLiteral("it is declared as %1, not UTF-8").arg(encoding);
            }
        }
    }
    if (reader.hasError()) {
        return QStringLiteral("it is not well-formed XML: %1 (line %2, column %3)")
            .arg(reader.errorString())
            .arg(reader.lineNumber())
            .arg(reader.columnNumber());
    }
    return QString();
}

} // namespace

} // namespace office
