#pragma once

#include <QCollator>
#include <QList>
#include <QLocale>
#include <QString>

#include <algorithm>

// The order in which a reader looks names up: by the rules of the user's locale, with case
// ignored, so that "acme" stands beside "Acme" and before "Delta corp". Each text is given
// one sort key, made once; sorting compares keys and never makes a key again.
class ReaderOrder
{
public:
    explicit ReaderOrder(const QLocale &locale = QLocale());

    QCollatorSortKey key(const QString &text) const;

    // An entry with the sort key of its text.
    template<typename Entry> struct Keyed
    {
        QCollatorSortKey key;
        Entry entry;
    };
    // The entries, each with the key of the text `textOf` gives for it, in the same order.
    template<typename Entry, typename TextOf>
    QList<Keyed<Entry>> keyed(QList<Entry> entries, TextOf textOf) const
    {
        QList<Keyed<Entry>> result;
        result.reserve(entries.size());
        for (Entry &entry : entries) {
            result.append({ key(textOf(entry)), std::move(entry) });
        }
        return result;
    }
    template<typename Entry> static void sortByKey(QList<Keyed<Entry>> &elements)
    {
        sortByKey(elements, [](const Keyed<Entry> &element) -> const QCollatorSortKey & {
            return element.key;
        });
    }

    // Sorts the entries stably by the text `textOf` gives for each, one key per entry.
    template<typename Entry, typename TextOf> void sort(QList<Entry> &entries, TextOf textOf) const
    {
        QList<Keyed<Entry>> sorted = keyed(std::move(entries), textOf);
        sortByKey(sorted);
        entries.clear();
        entries.reserve(sorted.size());
        for (Keyed<Entry> &element : sorted) {
            entries.append(std::move(element.entry));
        }
    }

    // Sorts stably by the key each element carries already (`keyOf` returns it); elements in
    // order already are left as they are.
    template<typename Element, typename KeyOf>
    static void sortByKey(QList<Element> &elements, KeyOf keyOf)
    {
        const auto byKey = [&keyOf](const Element &a, const Element &b) {
            return keyOf(a).compare(keyOf(b)) < 0;
        };
        if (!std::is_sorted(elements.begin(), elements.end(), byKey)) {
            std::stable_sort(elements.begin(), elements.end(), byKey);
        }
    }

private:
    QCollator m_collator;
    // Keys that order by character codes, case included (so the plain C locale's): the text
    // is case-folded before its key is made.
    bool m_foldCase = false;
};
