#include "app/RecordList.h"

#include "app/ReaderOrder.h"
#include "app/Skip.h"
#include "data/DateText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QSignalBlocker>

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

// An entry of a sorted list: it carries its text's sort key, made once, so that every
// comparison of the list's own sorting (an entry added later, a re-sort) compares keys. Its
// slot is a plain member, not one more value in the item's list of role values.
class ReaderItem : public QListWidgetItem
{
public:
    ReaderItem(const QString &text, QCollatorSortKey key, int slot)
        : QListWidgetItem(text)
        , m_key(std::move(key))
        , m_slot(slot)
    {
    }
    QVariant data(int role) const override
    {
        return role == RecordSlotRole ? QVariant(m_slot) : QListWidgetItem::data(role);
    }
    void setData(int role, const QVariant &value) override
    {
        if (role == RecordSlotRole) {
            m_slot = value.toInt();
            return;
        }
        QListWidgetItem::setData(role, value);
    }
    bool operator<(const QListWidgetItem &other) const override
    {
        if (const auto *keyed = dynamic_cast<const ReaderItem *>(&other)) {
            return m_key.compare(keyed->m_key) < 0;
        }
        return QListWidgetItem::operator<(other);
    }
    // The key goes first, so that the list sorts the entry by its new text.
    void retitle(const QString &text, QCollatorSortKey key)
    {
        m_key = std::move(key);
        setText(text);
    }

private:
    QCollatorSortKey m_key;
    int m_slot;
};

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
    Entries entries;
    walk(recordset, RecordBookmarks, displayText, onFailure, listed,
         [&entries](const QString &text, int slot) {
             entries.append({ text, slot });
         });
    addEntries(list, std::move(entries), listed);
}

void RecordList::FillList(QListWidget *list, Recordset &recordset, const QString &columnName,
                          OnFailure onFailure)
{
    list->clear();
    RecordBookmarks.clear();
    QStringList texts;
    QVector<Bookmark> bookmarks;
    const bool read = skip([&] {
        standPastLastRow(recordset);
        const int position = recordset.fieldPosition(columnName);
        if (position < 0) {
            throw data::EngineError(
                QCoreApplication::translate("RecordList",
                                            "Item not found in this collection: no field '%1'.")
                    .arg(columnName));
        }
        recordset.shownColumn(position, texts, bookmarks);
    });
    if (!read) {
        // Row by row, each failing row on its own.
        appendAll(list, recordset, column(columnName), onFailure);
        return;
    }
    // As many slots as a walk leaves: one per record and one spare.
    bookmarks.append(data::NoBookmark);
    RecordBookmarks = std::move(bookmarks);
    if (!list->isSortingEnabled()) {
        // The entries go in as they were read, each carrying its row as its slot.
        list->setUpdatesEnabled(false);
        addInOrder(list, texts, nullptr, 0);
        list->setUpdatesEnabled(true);
        return;
    }
    Entries entries;
    entries.reserve(texts.size());
    for (qsizetype entry = 0; entry < texts.size(); ++entry) {
        entries.append({ texts[entry], int(entry) });
    }
    addEntries(list, std::move(entries), 0);
}

void RecordList::addInOrder(QListWidget *list, const QStringList &texts,
                            const QList<int> *entrySlots, int listed)
{
    // One insertion for all entries: the list's model announces the rows once, not once per
    // entry.
    list->addItems(texts);
    // The slots are no shown data: the model need not tell its views of each one.
    const QSignalBlocker quiet(list->model());
    for (qsizetype entry = 0; entry < texts.size(); ++entry) {
        list->item(int(listed + entry))
            ->setData(RecordSlotRole, entrySlots ? entrySlots->at(entry) : int(entry));
    }
}

void RecordList::addEntries(QListWidget *list, Entries entries, int listed)
{
    const bool sorted = list->isSortingEnabled();
    list->setSortingEnabled(false);
    list->setUpdatesEnabled(false);
    if (sorted) {
        // Sorted here, once, in the order a reader looks names up; the entries keep their
        // keys, so the list's own sorting orders them alike.
        auto keyed = ReaderOrder().keyed(
            std::move(entries), [](const QPair<QString, int> &entry) { return entry.first; });
        if (listed == 0) {
            ReaderOrder::sortByKey(keyed);
        }
        // Each key moves into its entry: a key is a buffer of its own, not shared data.
        for (auto &[key, entry] : keyed) {
            list->addItem(new ReaderItem(entry.first, std::move(key), entry.second));
        }
    } else {
        QStringList texts;
        QList<int> entrySlots;
        texts.reserve(entries.size());
        entrySlots.reserve(entries.size());
        for (const auto &[text, slot] : std::as_const(entries)) {
            texts.append(text);
            entrySlots.append(slot);
        }
        addInOrder(list, texts, &entrySlots, listed);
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
    // Combo boxes that sort themselves are given their entries sorted, once, in the order a
    // reader looks names up.
    if (combo->property("sorted").toBool()) {
        ReaderOrder().sort(entries, [](const QPair<QString, int> &entry) { return entry.first; });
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
        throw data::EngineError(QCoreApplication::translate("RecordList", "Not a valid bookmark."));
    }
    return RecordBookmarks[slot];
}

Bookmark RecordList::bookmarkOf(const QListWidgetItem *item) const
{
    if (!item) {
        throw data::EngineError(QCoreApplication::translate("RecordList", "No entry is selected."));
    }
    return bookmarkInSlot(item->data(RecordSlotRole));
}

void RecordList::retitle(QListWidget *list, Bookmark bookmark, const QVariant &text) const
{
    const int slot = int(RecordBookmarks.indexOf(bookmark));
    if (bookmark == data::NoBookmark || slot < 0) {
        return;
    }
    const QString shown = data::shownDateText(text);
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        if (item->data(RecordSlotRole).toInt() != slot) {
            continue;
        }
        if (item->text() == shown) {
            return;
        }
        auto *keyed = dynamic_cast<ReaderItem *>(item);
        if (!keyed || !list->isSortingEnabled()) {
            item->setText(shown);
            return;
        }
        // The entry moves to its place once the event that wrote the record is done: a click on
        // another entry writes the record before it selects the row under the mouse, and rows
        // moving in between would select the wrong entry.
        list->setSortingEnabled(false);
        keyed->retitle(shown, ReaderOrder().key(shown));
        list->setSortingEnabled(true);
        QMetaObject::invokeMethod(
            list, [list] { list->sortItems(Qt::AscendingOrder); }, Qt::QueuedConnection);
        return;
    }
}

void RecordList::select(Recordset &recordset, const QListWidgetItem *item) const
{
    recordset.setBookmark(bookmarkOf(item));
}

void RecordList::select(Recordset &recordset, const QComboBox *combo, int index) const
{
    if (index < 0 || index >= combo->count()) {
        throw data::EngineError(QCoreApplication::translate("RecordList", "No entry is selected."));
    }
    recordset.setBookmark(bookmarkInSlot(combo->itemData(index)));
}

RecordList::DisplayText RecordList::column(const QString &name)
{
    return [name](const RecordRow &row) {
        return row.value(name);
    };
}

void returnToEntry(QListView *list, int row, const std::function<void()> &tell)
{
    QMetaObject::invokeMethod(
        list,
        [list, row, tell] {
            if (list->model() && row < list->model()->rowCount()) {
                const QSignalBlocker quiet(list);
                list->selectionModel()->setCurrentIndex(
                    list->model()->index(std::max(row, -1), list->modelColumn()),
                    QItemSelectionModel::ClearAndSelect);
            }
            if (tell) {
                tell();
            }
        },
        Qt::QueuedConnection);
}
