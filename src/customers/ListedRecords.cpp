#include "customers/ListedRecords.h"

#include "app/ChildWindow.h"
#include "app/NewRecordOnLeavingKey.h"
#include "app/Skip.h"

#include <QListWidget>
#include <QPointer>
#include <QSignalBlocker>

namespace {

// Follows the list's display column: once the source has written a record, its entry shows the
// column as written, so a renamed record is listed by its new name at once.
class ListedName : public data::BoundValue
{
public:
    ListedName(QListWidget *list, data::BoundDataSource &source, const RecordList &records)
        : m_list(list)
        , m_source(source)
        , m_records(records)
    {
    }
    void show(const QVariant &, bool) override { }
    QVariant value() const override { return QVariant(); }
    bool isModified() const override { return false; }
    bool writesColumn() const override { return false; }
    void written(data::Database &, const QVariant &value) override
    {
        // Told while the list may be moving to another entry: the entry is renamed in place,
        // and the entry the user chose stays current.
        if (!m_list) {
            return;
        }
        const QSignalBlocker quiet(m_list);
        m_records.retitle(m_list, m_source.recordset().LastModified(), value);
    }

private:
    QPointer<QListWidget> m_list; // the window's controls go before its data source
    data::BoundDataSource &m_source;
    const RecordList &m_records;
};

} // namespace

ListedRecords::ListedRecords(QListWidget *list, data::BoundDataSource &source,
                             const QString &displayColumn, NewRecordOnLeavingKey *newRecord)
    : m_list(list)
    , m_source(source)
    , m_displayColumn(displayColumn)
    , m_newRecord(newRecord)
{
    QObject::connect(list, &QListWidget::currentItemChanged, list,
                     [this](QListWidgetItem *item, QListWidgetItem *previous) {
                         reportFailuresOf(m_list, [&] { entryChosen(item, previous); });
                     });
    source.bind(std::make_unique<ListedName>(list, source, m_records), displayColumn);
}

bool ListedRecords::newRecordPending() const
{
    return m_newRecord->NewRecordPending();
}

void ListedRecords::fillList()
{
    const QSignalBlocker quiet(m_list);
    // The display column is read whole, not a value per record.
    skip([this] { m_records.FillList(m_list, m_source.recordset(), m_displayColumn); });
}

void ListedRecords::showFirst()
{
    if (m_list->count() > 0) {
        m_list->setCurrentRow(0); // shows the record through entryChosen
    } else {
        skip([this] { m_source.showCurrent(); });
    }
}

void ListedRecords::entryChosen(QListWidgetItem *item, QListWidgetItem *previous)
{
    if (!item || newRecordPending()) {
        return;
    }
    // Only a move away from a shown entry writes typed edits back; a list filled anew has none.
    if (!previous) {
        skip([&] { m_records.select(m_source.recordset(), item); });
        return;
    }
    QString refusal = checkBeforeLeaving ? checkBeforeLeaving() : QString();
    if (refusal.isEmpty()) {
        refusal = attempt([&] { m_records.select(m_source.recordset(), item); });
    }
    if (refusal.isEmpty()) {
        return;
    }
    // The record shown stays current with what its boxes hold, and so does its entry.
    returnToEntry(m_list, m_list->row(previous), [this, refusal] {
        if (onRefused) {
            onRefused(refusal);
        }
    });
}

void ListedRecords::startNew()
{
    if (newRecordPending()) {
        return;
    }
    m_newRecord->start([this] { m_source.recordset().AddNew(); });
}

void ListedRecords::showSaved(data::Bookmark saved)
{
    fillList();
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
