#pragma once

#include "data/Recordset.h"

namespace data {

// One save of a record, as a scope: it begins the new record or the edit of the current one,
// commit() saves it, and a scope left without a commit (a failure on the way, an exception)
// cancels what it began, so the recordset and the file stay as they were. The destructor never
// throws.
class RecordSave
{
public:
    enum class Start {
        AddNew, // a new record
        Edit, // the current record
        Pending, // the AddNew or Edit that someone else began: it is saved here, never cancelled
    };

    RecordSave(Recordset &recordset, Start start);
    ~RecordSave();
    RecordSave(const RecordSave &) = delete;
    RecordSave &operator=(const RecordSave &) = delete;

    Recordset &recordset() const { return m_recordset; }
    void setValue(const QString &name, const QVariant &value) { m_recordset.setValue(name, value); }
    void setValue(int position, const QVariant &value) { m_recordset.setValue(position, value); }
    // Saves the record; when the engine refuses it, the scope still cancels on leaving.
    void commit();

private:
    Recordset &m_recordset;
    bool m_cancelOnLeaving;
    bool m_committed = false;
};

} // namespace data
