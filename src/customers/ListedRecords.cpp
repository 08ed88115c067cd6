#include "customers/ListedRecords.h"

#include "app/NewRecordOnLeavingKey.h"
#include "app/Skip.h"

#include <QListWidget>
#include <QSignalBlocker>

ListedRecords::ListedRecords(QListWidget *list, data::BoundDataSource &source,
                             const QString &displayColumn, NewRecordOnLeavingKey *newRecord)
    : m_list(list)
    , m_source(source)
    , m_displayColumn(displayColumn)
    , m_newRecord(newRecord)
{
    QObject::connect(list, &QListWidget::currentItemChanged, list,
                     [this](QListWidgetItem *item) { entryChosen(item); });
}

bool ListedRecords::NewRecordPending() const
{
    return m_newRecord->NewRecordPending();
}

void ListedRecords::FillList()
{
    const QSignalBlocker quiet(m_list);
    skip([this] {
        m_records.FillList(m_list, m_source.recordset(), RecordList::column(m_displayColumn));
    });
}

void ListedRecords::showFirst()
{
    if (m_list->count() > 0) {
        m_list->setCurrentRow(0); // shows the record through entryChosen
    } else {
        skip([this] { m_source.showCurrent(); });
    }
}

void ListedRecords::entryChosen(QListWidgetItem *item)
{
    if (!item || NewRecordPending()) {
        return;
    }
    skip([&] { m_records.select(m_source.recordset(), item); });
}

void ListedRecords::startNew()
{
    if (NewRecordPending()) {
        return;
    }
    m_newRecord->start([this] { m_source.recordset().AddNew(); });
}

void ListedRecords::showSaved(data::Bookmark saved)
{
    FillList();
    for (int row = 0; row < m_list->count(); ++row) {
        const int slot = m_list->item(row)->data(RecordSlotRole).toInt();
        if (m_records.RecordBookmarks.value(slot, data::NoBookmark) == saved) {
            const QSignalBlocker quiet(m_list);
            m_list->setCurrentRow(row);
            break;
        }
    }
    skip([&] { m_source.recordset().setBookmark(saved); });
}

void ListedRecords::cancelNew()
{
    skip([this] { m_source.recordset().CancelUpdate(); });
    m_newRecord->setNewRecordPending(false);
    skip([this] { m_source.showCurrent(); });
}
