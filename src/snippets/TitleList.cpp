/*
 * Maps a bookmark back to its list row through the slot stored in each item, since sorting parts
 * rows from slots.
 */
#include "snippets/TitleList.h"

#include <QListWidget>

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
