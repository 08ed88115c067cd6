#pragma once

#include "data/Database.h"
#include "data/Recordset.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace data {

// One control bound to a column of a data source: it shows the current record's value and
// tells whether the user changed it since. Implemented for widgets in the application layer.
class BoundValue
{
public:
    virtual ~BoundValue() = default;
    // Shows a value; `hasRecord` is false when no record is current (the control goes blank).
    virtual void show(const QVariant &value, bool hasRecord) = 0;
    virtual QVariant value() const = 0;
    virtual bool isModified() const = 0;
    // False for a control that only follows the column (it keeps its value elsewhere): the
    // source never writes its value into the record, not even into a new one.
    virtual bool writesColumn() const { return true; }
    // After the source wrote the record this control belongs to, through the source's own
    // connection: `value` is the bound column as written (a new record's key, a renamed key). A
    // control keeping its value elsewhere keeps it under that key here.
    virtual void written(Database &, const QVariant &) { }
};

// A window's link to one table or one-table query: it opens its own connection to the file
// named by setDatabaseName, holds the recordset of its RecordSource with a current record, shows
// that record in its bound controls, and writes the controls' edits back to the record being
// left whenever the current record changes or the source closes.
class BoundDataSource : private MoveObserver
{
public:
    BoundDataSource() = default;
    ~BoundDataSource() override;
    BoundDataSource(const BoundDataSource &) = delete;
    BoundDataSource &operator=(const BoundDataSource &) = delete;

    void setDatabaseName(const QString &file) { m_databaseName = file; }
    void setRecordSource(const QString &tableName);
    void setRecordSource(const RecordSource &source) { m_recordSource = source; }
    const data::RecordSource &recordSource() const { return m_recordSource; }

    // Opens (or re-opens) the record source and makes its first record current.
    void Refresh();
    bool isOpen() const { return m_recordset && m_recordset->isOpen(); }
    // The open recordset, for direct operations; fails when the source was never refreshed.
    Recordset &recordset();
    // The connection the records are read through, for values kept beside them; fails like
    // recordset() when the source is not open.
    Database &database();

    // Binds a control to a column by name; the source owns the binding.
    void bind(std::unique_ptr<BoundValue> control, const QString &column);
    // Shows the current record in every bound control again.
    void showCurrent();
    // Writes bound edits into the current record now.
    void UpdateRecord();
    // Writes bound edits back, then closes the recordset and the connection.
    void Close();

private:
    struct Binding
    {
        std::unique_ptr<BoundValue> control;
        QString column;
    };

    void beforeMove(Recordset &recordset) override;
    void afterMove(Recordset &recordset) override;
    void beforeUpdate(Recordset &recordset) override;
    void afterWrite(Recordset &recordset) override;
    QStringList recordChanged(Recordset &recordset) override;
    bool anyModified() const;
    void writeInto(Recordset &recordset, bool all);

    QString m_databaseName;
    data::RecordSource m_recordSource;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<Recordset> m_recordset;
    std::vector<Binding> m_bindings;
    bool m_writingBack = false;
};

} // namespace data
