#include "app/RecordList.h"

#include "app/Skip.h"
#include "data/DateText.h"

#include <QComboBox>
#include <QListWidget>

#include <algorithm>

using data::Bookmark;
using data::Recordset;

namespace {

// Sizes the bookmarks to one slot per record and one spare.
void prepare(const Recordset &recordset, QVector<Bookmark> &bookmarks)
{
    bookmarks = QVector<Bookmark>(recordset.RecordCount() + 1, data::NoBookmark);
}

// Walks the records, handing each display text and bookmark to `add`, which returns the slot
// index that the new entry carries.
template<typename Add>
void walk(Recordset &recordset, QVector<Bookmark> &bookmarks,
          const RecordList::DisplayText &displayText, RecordList::OnFailure onFailure,
          int alreadyListed, Add add)
{
    int entries = alreadyListed;
    forEachRecord(
        recordset,
        [&](const RecordRow &row) {
            const QVariant text = displayText(row);
            const Bookmark bookmark = row.bookmark();
            add(data::shownDateText(text), entries);
            if (entries >= bookmarks.size()) {
                bookmarks.resize(entries + 1);
            }
            bookmarks[entries] = bookmark;
            ++entries;
        },
        onFailure);
}

// Sorts the entries once, stably, unless they came in order already (rows the engine read
// ordered by the listed column).
template<typename Less> void sortOnce(QList<QPair<QString, int>> &entries, Less less)
{
    const auto byText = [&less](const auto &a, const auto &b) {
        return less(a.first, b.first);
    };
    if (!std::is_sorted(entries.begin(), entries.end(), byText)) {
        std::stable_sort(entries.begin(), entries.end(), byText);
    }
}

} // namespace

void RecordList::FillList(QListWidget *list, Recordset &recordset, const DisplayText &displayText,
                          OnFailure onFailure)
{
    list->clear();
    RecordBookmarks.clear();
    appendAll(list, recordset, displayText, onFailure);
}

void RecordList::appendAll(QListWidget *list, Recordset &recordset, const DisplayText &displayText,
                           OnFailure onFailure)
{
    const int listed = list->count();
    QVector<Bookmark> previous = RecordBookmarks;
    prepare(recordset, RecordBookmarks);
    if (listed > 0) {
        // Entries already listed keep their slots; the new ones follow.
        RecordBookmarks = previous + RecordBookmarks;
    }
    QList<QPair<QString, int>> entries;
    walk(recordset, RecordBookmarks, displayText, onFailure, listed,
         [&entries](const QString &text, int slot) {
             entries.append({ text, slot });
         });
    const bool sorted = list->isSortingEnabled();
    list->setSortingEnabled(false);
    list->setUpdatesEnabled(false);
    if (sorted && listed == 0) {
        // Sorted once, here, in the order a sorting list keeps (plain text comparison), so
        // the list needs no sort of its own; every entry keeps its slot as item data.
        sortOnce(entries, [](const QString &a, const QString &b) { return a.compare(b) < 0; });
    }
    for (const auto &[text, slot] : entries) {
        auto *item = new QListWidgetItem(text);
        item->setData(RecordSlotRole, slot);
        list->addItem(item);
    }
    if (sorted) {
        list->setSortingEnabled(true);
        if (listed > 0) {
            list->sortItems(Qt::AscendingOrder);
        }
    }
    list->setUpdatesEnabled(true);
}

void RecordList::FillList(QComboBox *combo, Recordset &recordset, const DisplayText &displayText,
                          OnFailure onFailure)
{
    const QString typed = combo->isEditable() ? combo->currentText() : QString();
    combo->clear();
    prepare(recordset, RecordBookmarks);
    QList<QPair<QString, int>> entries;
    walk(recordset, RecordBookmarks, displayText, onFailure, 0,
         [&entries](const QString &text, int slot) {
             entries.append({ text, slot });
         });
    // Combo boxes that sort themselves are given their entries sorted, once.
    if (combo->property("sorted").toBool()) {
        sortOnce(entries, [](const QString &a, const QString &b) {
            return QString::localeAwareCompare(a, b) < 0;
        });
    }
    combo->setUpdatesEnabled(false);
    for (const auto &[text, slot] : entries) {
        combo->addItem(text, slot);
    }
    combo->setUpdatesEnabled(true);
    combo->setCurrentIndex(-1);
    if (combo->isEditable()) {
        combo->setEditText(typed);
    }
}

Bookmark RecordList::bookmarkInSlot(const QVariant &itemData) const
{
    bool ok = false;
    const int slot = itemData.toInt(&ok);
    if (!ok || slot < 0 || slot >= RecordBookmarks.size()
        || RecordBookmarks[slot] == data::NoBookmark) {
        throw data::EngineError(QStringLiteral("Not a valid bookmark."));
    }
    return RecordBookmarks[slot];
}

Bookmark RecordList::bookmarkOf(const QListWidgetItem *item) const
{
    if (!item) {
        throw data::EngineError(QStringLiteral("No entry is selected."));
    }
    return bookmarkInSlot(item->data(RecordSlotRole));
}

void RecordList::select(Recordset &recordset, const QListWidgetItem *item) const
{
    recordset.setBookmark(bookmarkOf(item));
}

void RecordList::select(Recordset &recordset, const QComboBox *combo, int index) const
{
    if (index < 0 || index >= combo->count()) {
        throw data::EngineError(QStringLiteral("No entry is selected."));
    }
    recordset.setBookmark(bookmarkInSlot(combo->itemData(index)));
}

RecordList::DisplayText RecordList::column(const QString &name)
{
    return [name](const RecordRow &row) {
        return row.value(name);
    };
}
