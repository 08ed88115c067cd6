#include "data/RecordSave.h"

#include "data/EngineError.h"

namespace data {

RecordSave::RecordSave(Recordset &recordset, Start start)
    : m_recordset(recordset)
    , m_cancelOnLeaving(start != Start::Pending)
{
    switch (start) {
    case Start::AddNew:
        recordset.AddNew();
        break;
    case Start::Edit:
        recordset.Edit();
        break;
    case Start::Pending:
        if (recordset.editMode() == Recordset::EditMode::None) {
            throw EngineError(QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
        }
        break;
    }
}

RecordSave::~RecordSave()
{
    if (m_committed || !m_cancelOnLeaving) {
        return;
    }
    try {
        if (m_recordset.isOpen() && m_recordset.editMode() != Recordset::EditMode::None) {
            m_recordset.CancelUpdate();
        }
    } catch (...) {
        // Cancelling only drops the pending values; a failure to show the record again after
        // it has nothing left to undo.
    }
}

void RecordSave::commit()
{
    m_recordset.Update();
    m_committed = true;
}

} // namespace data
