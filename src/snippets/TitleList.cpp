#include "snippets/TitleList.h"

#include <QCollator>
#include <QListWidget>

#include <algorithm>

void fillTitleList(QListWidget *list, data::Recordset &snippets, RecordList &records)
{
    list->clear();
    records.RecordBookmarks = QVector<data::Bookmark>(snippets.RecordCount() + 1, data::NoBookmark);
    struct Entry
    {
        QString title;
        int slot;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(snippets.RecordCount()));
    const int title = snippets.fieldPosition(QStringLiteral("CodeText"));
    forEachRecord(snippets, [&](const RecordRow &row) {
        const int slot = int(entries.size());
        entries.push_back({ row.value(title).toString(), slot });
        records.RecordBookmarks[slot] = row.bookmark();
    });
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(entries.begin(), entries.end(), [&collator](const Entry &a, const Entry &b) {
        return collator.compare(a.title, b.title) < 0;
    });
    list->setUpdatesEnabled(false);
    for (const Entry &entry : entries) {
        auto *item = new QListWidgetItem(entry.title);
        item->setData(RecordSlotRole, entry.slot);
        list->addItem(item);
    }
    list->setUpdatesEnabled(true);
}

int entryOfBookmark(const QListWidget *list, const RecordList &records, data::Bookmark bookmark)
{
    if (bookmark == data::NoBookmark) {
        return -1;
    }
    for (int row = 0; row < list->count(); ++row) {
        const int slot = list->item(row)->data(RecordSlotRole).toInt();
        if (slot >= 0 && slot < records.RecordBookmarks.size()
            && records.RecordBookmarks[slot] == bookmark) {
            return row;
        }
    }
    return -1;
}
