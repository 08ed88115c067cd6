#pragma once

#include "app/RecordList.h"
#include "data/BoundDataSource.h"

#include <functional>

class NewRecordOnLeavingKey;
class QListWidget;
class QListWidgetItem;
class QWidget;

// A window's record list over its bound data source, with new records made by leaving the key
// box: filling the list, showing the first entry, following the list's current entry, starting,
// placing and cancelling a new record. While a new record is pending the list moves nothing.
class ListedRecords
{
public:
    ListedRecords(QListWidget *list, data::BoundDataSource &source, const QString &displayColumn,
                  NewRecordOnLeavingKey *newRecord);

    bool newRecordPending() const;
    void fillList();
    // Makes the first entry current and shows its record; with no entry, blank controls.
    void showFirst();
    // The list's current entry changed (a click or the arrow keys) from `previous`. When the
    // shown record cannot be left (checkBeforeLeaving says why, or writing it back fails), the
    // list goes back to its entry, the boxes keep what was typed, and onRefused is told why.
    void entryChosen(QListWidgetItem *item, QListWidgetItem *previous);
    // "New": ignored while a new record is pending.
    void startNew();
    // After a new record was saved: the list again, its entry marked, the record current.
    void showSaved(data::Bookmark saved);
    // Gives up the pending new record; the record shown before New shows again.
    void cancelNew();

    RecordList &records() { return m_records; }

    // What keeps the shown record from being written as its boxes stand; empty when nothing.
    std::function<QString()> checkBeforeLeaving;
    // Shows why the shown record was not left.
    std::function<void(const QString &)> onRefused;

private:
    QListWidget *m_list;
    data::BoundDataSource &m_source;
    QString m_displayColumn;
    NewRecordOnLeavingKey *m_newRecord;
    RecordList m_records; // the entries' bookmarks
};
