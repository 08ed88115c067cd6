#pragma once

#include "app/RecordWalk.h"
#include "data/Recordset.h"

#include <QVector>

#include <functional>

class QComboBox;
class QListView;
class QListWidget;
class QListWidgetItem;

// A record list: a list box (or a combo box's list) filled from a recordset, whose entries
// carry as item data their index into a parallel array of bookmarks. Choosing an entry moves
// the recordset to the bookmark in the slot of the entry's item data, not of its position, so
// a sorted list still finds the right record.
class RecordList
{
public:
    // How a failing step of the fill is handled: the failing record is skipped, or the fill
    // stops and keeps the entries added so far.
    using OnFailure = ::OnFailure;
    using DisplayText = std::function<QVariant(const RecordRow &)>;

    // Fills the list from the recordset: clears it, sizes the bookmarks to count + 1 slots, and
    // adds one entry per record with the display text, reading the rows by position (the
    // recordset is left past its last row). Sorted lists and combo boxes (property "sorted")
    // are sorted once, after all entries are in, in the order a reader looks names up
    // (ReaderOrder); the entries of a sorted list keep their keys for the list's own sorting.
    void FillList(QListWidget *list, data::Recordset &recordset, const DisplayText &displayText,
                  OnFailure onFailure = OnFailure::SkipRecord);
    void FillList(QComboBox *combo, data::Recordset &recordset, const DisplayText &displayText,
                  OnFailure onFailure = OnFailure::SkipRecord);
    // The same for a list that shows one column as it is: its values and bookmarks are read
    // for the whole column at once. A column that cannot be read so is walked row by row.
    void FillList(QListWidget *list, data::Recordset &recordset, const QString &columnName,
                  OnFailure onFailure = OnFailure::SkipRecord);
    // Adds entries without clearing the list first (lists filled once per opening).
    void appendAll(QListWidget *list, data::Recordset &recordset, const DisplayText &displayText,
                   OnFailure onFailure = OnFailure::SkipRecord);

    // Makes the entry's record current; throws when the entry has no valid slot.
    void select(data::Recordset &recordset, const QListWidgetItem *item) const;
    void select(data::Recordset &recordset, const QComboBox *combo, int index) const;
    data::Bookmark bookmarkOf(const QListWidgetItem *item) const;

    // The entry of the record with this bookmark shows the text now (the record was renamed);
    // a sorted list moves it to its place as soon as the event being handled is done. The
    // current and selected entries stay so. A record without an entry (one not listed yet)
    // changes nothing.
    void retitle(QListWidget *list, data::Bookmark bookmark, const QVariant &text) const;

    // Slot n holds the bookmark of the record added as the (n+1)-th entry.
    QVector<data::Bookmark> RecordBookmarks;

    // A display text shown from a column by name.
    static DisplayText column(const QString &name);

private:
    using Entries = QList<QPair<QString, int>>;
    // Puts the entries (text, slot) into the list after the `listed` entries it holds.
    static void addEntries(QListWidget *list, Entries entries, int listed);
    // Adds the texts unsorted after the `listed` entries, each with its slot (with no slots
    // given, its index among the texts).
    static void addInOrder(QListWidget *list, const QStringList &texts,
                           const QList<int> *entrySlots, int listed);
    data::Bookmark bookmarkInSlot(const QVariant &itemData) const;
};

// A move to another entry of the list was refused (the shown record could not be written):
// once the click that chose the other entry has been handled (a view selects what it clicked
// after telling of the change), the entry in `row` (none for -1) is current and selected
// again, without telling anyone, and then `tell` says why.
void returnToEntry(QListView *list, int row, const std::function<void()> &tell);

// The role under which list entries carry their slot index.
constexpr int RecordSlotRole = Qt::UserRole;
