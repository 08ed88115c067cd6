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

QCollatorSortKey ReaderOrder::key(const QString &text) const
{
    return m_collator.sortKey(m_foldCase ? text.toCaseFolded() : text);
}
