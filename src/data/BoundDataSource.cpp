#include "data/BoundDataSource.h"

#include "data/EngineError.h"
#include "data/RecordSave.h"

#include <QScopedValueRollback>

#include <exception>

namespace data {

BoundDataSource::~BoundDataSource()
{
    try {
        Close();
    } catch (const EngineError &) {
        // Closing on destruction cannot report; the window closed its source before.
    }
}

void BoundDataSource::setRecordSource(const QString &tableName)
{
    m_recordSource = RecordSource::wholeTable(tableName);
}

void BoundDataSource::Refresh()
{
    if (m_recordset && m_recordset->isOpen()) {
        // Edits in the controls belong to the record being left.
        beforeMove(*m_recordset);
    }
    if (!m_database || !m_database->isOpen() || m_database->Name().isEmpty()) {
        m_recordset.reset();
        m_database = Database::OpenDatabase(m_databaseName);
    }
    auto recordset = m_database->OpenRecordset(m_recordSource);
    if (m_recordset) {
        m_recordset->setMoveObserver(nullptr);
    }
    m_recordset = std::move(recordset);
    m_recordset->setMoveObserver(this);
    showCurrent();
}

Recordset &BoundDataSource::recordset()
{
    if (!m_recordset) {
        throw EngineError(QStringLiteral("Object variable not set: the data source has no "
                                         "recordset until it is refreshed."));
    }
    return *m_recordset;
}

Database &BoundDataSource::database()
{
    if (!m_database || !m_recordset) {
        throw EngineError(QStringLiteral("Object variable not set: the data source has no "
                                         "connection until it is refreshed."));
    }
    return *m_database;
}

void BoundDataSource::bind(std::unique_ptr<BoundValue> control, const QString &column)
{
    m_bindings.push_back({ std::move(control), column });
    if (m_recordset) {
        showCurrent();
    }
}

void BoundDataSource::showCurrent()
{
    const bool adding = m_recordset && m_recordset->isOpen()
        && m_recordset->editMode() == Recordset::EditMode::Adding;
    const bool hasRecord = m_recordset && (m_recordset->hasCurrentRecord() || adding);
    for (Binding &binding : m_bindings) {
        QVariant value;
        bool shown = hasRecord;
        if (hasRecord) {
            try {
                value = m_recordset->value(binding.column);
            } catch (const EngineError &) {
                shown = false;
            }
        }
        binding.control->show(value, shown);
    }
}

bool BoundDataSource::anyModified() const
{
    for (const Binding &binding : m_bindings) {
        if (binding.control->isModified()) {
            return true;
        }
    }
    return false;
}

void BoundDataSource::writeInto(Recordset &recordset, bool all)
{
    for (Binding &binding : m_bindings) {
        if (!binding.control->writesColumn()) {
            continue;
        }
        if (all || binding.control->isModified()) {
            QVariant value = binding.control->value();
            if (value.metaType().id() == QMetaType::QString && value.toString().isEmpty()) {
                value = QVariant(); // an emptied text box clears the column
            }
            recordset.setValue(binding.column, value);
        }
    }
}

void BoundDataSource::UpdateRecord()
{
    if (!m_recordset || !m_recordset->isOpen() || m_writingBack || !anyModified()) {
        return;
    }
    const bool pending = m_recordset->editMode() != Recordset::EditMode::None;
    if (!pending && !m_recordset->hasCurrentRecord()) {
        return;
    }
    const QScopedValueRollback<bool> writing(m_writingBack, true);
    // When the write fails, the edit begun here is cancelled: the record stays as stored and the
    // edits stay in the controls for the user to mend.
    RecordSave save(*m_recordset, pending ? RecordSave::Start::Pending : RecordSave::Start::Edit);
    writeInto(*m_recordset, false);
    save.commit();
}

void BoundDataSource::beforeMove(Recordset &)
{
    // A failed write-back aborts the move: the edits stay in the controls and nothing is lost.
    UpdateRecord();
}

void BoundDataSource::afterMove(Recordset &)
{
    showCurrent();
}

void BoundDataSource::beforeUpdate(Recordset &recordset)
{
    if (m_writingBack) {
        return;
    }
    // The program saves a record it edited directly: bound controls' values go with it (all of
    // them for a new record, so a new row takes what the controls show).
    writeInto(recordset, recordset.editMode() == Recordset::EditMode::Adding);
}

void BoundDataSource::afterWrite(Recordset &recordset)
{
    const int row = recordset.rowOf(recordset.LastModified());
    if (row < 0 || !m_database) {
        return;
    }
    for (Binding &binding : m_bindings) {
        const int position = recordset.fieldPosition(binding.column);
        if (position >= 0) {
            binding.control->written(*m_database, recordset.valueAt(row, position));
        }
    }
}

QStringList BoundDataSource::recordChanged(Recordset &)
{
    // The controls show the record as it now stands; what was typed is named in the refusal.
    QStringList typed;
    for (const Binding &binding : m_bindings) {
        if (binding.control->writesColumn() && binding.control->isModified()) {
            typed.append(
                QStringLiteral("%1: %2").arg(binding.column, binding.control->value().toString()));
        }
    }
    showCurrent();
    return typed;
}

void BoundDataSource::Close()
{
    // Everything is closed even when writing the last edits back fails; the failure is
    // reported afterwards.
    std::exception_ptr failure;
    if (m_recordset && m_recordset->isOpen()) {
        try {
            UpdateRecord();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (m_recordset) {
        m_recordset->setMoveObserver(nullptr);
        m_recordset->Close();
        m_recordset.reset();
    }
    if (m_database) {
        m_database->Close();
        m_database.reset();
    }
    for (Binding &binding : m_bindings) {
        binding.control->show(QVariant(), false);
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace data
