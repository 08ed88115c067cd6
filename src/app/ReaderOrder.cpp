#include "app/ReaderOrder.h"

ReaderOrder::ReaderOrder(const QLocale &locale)
    : m_collator(locale)
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Some collators make keys that keep to character codes whatever their case setting;
    // with those, "B" would come before "a".
    m_foldCase
        = m_collator.sortKey(QStringLiteral("B")).compare(m_collator.sortKey(QStringLiteral("a")))
        < 0;
}

namespace {

// The text case-folded. Plain ASCII, as most names are, folds letter by letter to lower case,
// exactly as the Unicode rules fold it but without looking each character up; any other text
// takes the full rules.
QString folded(const QString &text)
{
    QString result(text.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code >= 0x80) {
            return text.toCaseFolded();
        }
        *out++ = code >= u'A' && code <= u'Z' ? char16_t(code + (u'a' - u'A')) : code;
    }
    return result;
}

} // namespace

QCollatorSortKey ReaderOrder::key(const QString &text) const
{
    return m_collator.sortKey(m_foldCase ? folded(text) : text);
}
