/*
 * Presents a recordset to Qt's item views as an editable grid. Reads go through storedValue(),
 * which lays the typed but unsaved values of the one pending row over what the recordset holds, so
 * views show edits before they are written. setData() opens or extends that pending row, and
 * commitPendingRow() writes it in one transaction, or leaves it pending and reports the refusal.
 * The number of records is cached in m_recordRows and has to change between the model's begin and
 * end signals, since the new-row line's position is derived from it.
 */
#include "data/RecordsetTableModel.h"

#include "data/Database.h"
#include "data/DateText.h"
#include "data/EngineError.h"
#include "data/RecordSave.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <algorithm>

namespace data {

namespace {

// Dates are typed as "dd.mm.yyyy" in grids; anything else goes to the engine as typed, which
// refuses what is not a date.
QVariant typedValue(const FieldInfo &field, const QVariant &value)
{
    // A text that is empty or blank becomes null, whatever the field's type, so clearing a cell
    // clears the stored value.
    if (value.metaType().id() == QMetaType::QString && value.toString().trimmed().isEmpty()) {
        return QVariant();
    }
    // Text that does not read as a date stays a string, so data() can show it again as typed after
    // the engine refuses it.
    if (field.type == FieldType::Date && value.metaType().id() == QMetaType::QString) {
        const QDate date = dateFromShownText(value.toString().trimmed());
        if (date.isValid()) {
            return QVariant(date);
        }
    }
    return value;
}

bool isWholeNumberField(FieldType type)
{
    return type == FieldType::Byte || type == FieldType::Integer || type == FieldType::Long;
}

bool isNumberField(FieldType type)
{
    return isWholeNumberField(type) || type == FieldType::Currency || type == FieldType::Single
        || type == FieldType::Double;
}

// A number typed into a cell stays a string until it is saved, so this tells a pending typed
// number from one read out of the recordset.
bool isTextValue(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QString;
}

} // namespace

RecordsetTableModel::RecordsetTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

// Pending edits of the previous recordset are dropped here without being saved; a caller that
// wants them written calls commitPendingRow() first. A closed recordset counts as having no
// records.
void RecordsetTableModel::setRecordset(Recordset *recordset)
{
    beginResetModel();
    m_recordset = recordset;
    m_recordRows = recordset && recordset->isOpen() ? recordset->rowCount() : 0;
    m_pendingRow = -1;
    m_pendingValues.clear();
    m_pendingChanged.clear();
    endResetModel();
}

// Rows count from 0, so with 5 records the new-row line is row 5. The test uses the cached count,
// which keeps it in step with what the views have been told.
bool RecordsetTableModel::isNewRowLine(int row) const
{
    return m_mayAddRows && m_recordset && row == m_recordRows;
}

int RecordsetTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_recordset || !m_recordset->isOpen()) {
        return 0;
    }
    return m_recordRows + (m_mayAddRows ? 1 : 0);
}

int RecordsetTableModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_recordset) {
        return 0;
    }
    return m_recordset->FieldCount();
}

// The value a cell has now: the pending one if this column of the pending row was changed, nothing
// for the rest of the new-row line, otherwise the recordset's. An engine error while reading gives
// an empty cell, so it does not escape into the view that is painting.
QVariant RecordsetTableModel::storedValue(int row, int column) const
{
    if (row == m_pendingRow && m_pendingChanged.value(column)) {
        return m_pendingValues.value(column);
    }
    if (isNewRowLine(row)) {
        return QVariant();
    }
    try {
        return m_recordset->valueAt(row, column);
    } catch (const EngineError &) {
        return QVariant();
    }
}

QVariant RecordsetTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_recordset) {
        return QVariant();
    }
    const FieldInfo &field = m_recordset->fieldInfo(index.column());
    const QVariant value = storedValue(index.row(), index.column());
    // A Boolean shows as a check box and nothing else; without the empty result for the other
    // roles a view would write the value's text beside the box. Null counts as unchecked.
    if (field.type == FieldType::Boolean) {
        if (role == Qt::CheckStateRole) {
            return value.toBool() ? Qt::Checked : Qt::Unchecked;
        }
        return QVariant();
    }
    if (role == Qt::TextAlignmentRole && isNumberField(field.type)) {
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) {
        return QVariant();
    }
    // A pending text that is no date fails the conversion and is shown as it was typed.
    if (field.type == FieldType::Date) {
        const QDateTime dateTime = dateTimeFromStored(value);
        return dateTime.isValid() ? shownDateText(dateTime) : value.toString();
    }
    // The picture's bytes never reach the view, just a marker that there is one.
    if (field.type == FieldType::LongBinary) {
        return value.isNull() ? QVariant() : QVariant(QStringLiteral("(picture)"));
    }
    if (role == Qt::EditRole && isNumberField(field.type) && !value.isNull()
        && !isTextValue(value)) {
        // Numbers are edited as text, so that what is no number can be typed, refused with
        // the column named, and corrected where it stands.
        return isWholeNumberField(field.type)
            ? QVariant(QString::number(value.toLongLong()))
            : QVariant(QLocale().toString(value.toDouble(), 'g', 15));
    }
    return value;
}

// Keeps the value in the pending row and writes nothing of that row to the file. False means the
// cell took no value: the field numbers itself, the role is not one that edits, or another row was
// pending and the engine refused it.
bool RecordsetTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || !m_recordset || (role != Qt::EditRole && role != Qt::CheckStateRole)) {
        return false;
    }
    const FieldInfo &field = m_recordset->fieldInfo(index.column());
    if (field.attributes & AutoIncrementField) {
        return false;
    }
    // There is room for one pending row. If the engine refuses the other row, that one stays
    // pending with its values, and this edit is turned down.
    if (m_pendingRow >= 0 && m_pendingRow != index.row() && !commitPendingRow()) {
        return false;
    }
    QVariant newValue = role == Qt::CheckStateRole ? QVariant(value.toInt() == Qt::Checked)
                                                   : typedValue(field, value);
    // The pending arrays are sized to the recordset's fields here, and the indexing below relies
    // on it. The starting values go in before the typed value is compared and stored.
    if (m_pendingRow < 0) {
        m_pendingRow = index.row();
        m_pendingValues = QVector<QVariant>(m_recordset->FieldCount());
        m_pendingChanged = QVector<bool>(m_recordset->FieldCount(), false);
        if (m_newRowStart && isNewRowLine(index.row())) {
            startNewRow(index.column());
        }
    }
    // Typing what the cell already holds is no change. When nothing else in the row was changed
    // either, the row stops being pending, so leaving it causes no write. A new row that got
    // starting values stays pending, as those are marked changed.
    if (!m_pendingChanged[index.column()] && storedValue(index.row(), index.column()) == newValue) {
        if (!m_pendingChanged.contains(true)) {
            m_pendingRow = -1;
        }
        return true;
    }
    m_pendingValues[index.column()] = newValue;
    m_pendingChanged[index.column()] = true;
    emit dataChanged(index, index);
    // The row header shows the pencil for a pending row, so it has to be redrawn with the cell.
    emit headerDataChanged(Qt::Vertical, index.row(), index.row());
    return true;
}

// Starting values are marked as changed, exactly like typed ones, so commitPendingRow() saves
// them. A null leaves its column unmarked, and the typed column is skipped so that the user's own
// value is not overwritten.
void RecordsetTableModel::startNewRow(int typedColumn)
{
    QVariantList start;
    try {
        start = m_newRowStart(*m_recordset);
    } catch (const EngineError &) {
        // Without its starting values the row starts empty, as any new row does.
        return;
    }
    // The list may be shorter or longer than the fields; what has no counterpart is passed over.
    for (int column = 0; column < std::min<int>(int(start.size()), m_pendingValues.size());
         ++column) {
        if (column != typedColumn && !start[column].isNull()) {
            m_pendingValues[column] = start[column];
            m_pendingChanged[column] = true;
        }
    }
    emit dataChanged(index(m_pendingRow, 0), index(m_pendingRow, columnCount() - 1));
}

// Forgets the pending row first and signals afterwards, because views answer the signal by reading
// the cells again and should then find the recordset's values.
void RecordsetTableModel::dropPending()
{
    const int row = m_pendingRow;
    m_pendingRow = -1;
    m_pendingValues.clear();
    m_pendingChanged.clear();
    if (row >= 0 && row < rowCount()) {
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        emit headerDataChanged(Qt::Vertical, row, row);
    }
}

// Writes the pending row and is harmless to call when there is none, which counts as success. On a
// refusal the pending row and its values are left untouched, so the same call can be made again
// after a correction.
bool RecordsetTableModel::commitPendingRow()
{
    if (m_pendingRow < 0 || !m_recordset) {
        return true;
    }
    const int row = m_pendingRow;
    const bool adding = isNewRowLine(row);
    try {
        QVariantList before;
        QVariantList after;
        // The full rows are put together only when a companion asks for them. For a changed column
        // `after` has the pending value, for an untouched one the stored value, or null in a new
        // row.
        if (m_companionWrite) {
            for (int column = 0; column < m_pendingChanged.size(); ++column) {
                const QVariant stored = adding ? QVariant() : m_recordset->valueAt(row, column);
                if (!adding) {
                    before.append(stored);
                }
                after.append(m_pendingChanged[column] ? m_pendingValues[column] : stored);
            }
        }
        // The companion's writes and the row's own go in one transaction: all or none.
        runTransaction(m_recordset->connection(), [&] {
            if (m_companionWrite) {
                m_companionWrite(*m_recordset, before, after);
            }
            // An edit works on the current record, so the row is made current first. This happens
            // inside the transaction and after the companion's writes.
            if (!adding) {
                m_recordset->setBookmark(m_recordset->bookmarkAt(row));
            }
            RecordSave save(*m_recordset,
                            adding ? RecordSave::Start::AddNew : RecordSave::Start::Edit);
            // Untouched columns are not handed to the save, so it is given just what was typed or
            // started with.
            for (int column = 0; column < m_pendingChanged.size(); ++column) {
                if (m_pendingChanged[column]) {
                    save.setValue(column, m_pendingValues[column]);
                }
            }
            save.commit();
        });
    } catch (const EngineError &error) {
        // The error may name no column, or one that is no field of this recordset, as a companion
        // writing to another table can cause. Both fall back to the first changed column, and to 0
        // if there is none. The column is set before the signal, so that a slot can already ask
        // refusedColumn().
        const int named
            = error.column().isEmpty() ? -1 : m_recordset->fieldPosition(error.column());
        m_refusedColumn = named >= 0 ? named : std::max<int>(0, m_pendingChanged.indexOf(true));
        emit rowRefused(error.description());
        return false;
    }
    // With 5 records the new-row line was row 5. After the save row 5 is the sixth record, so row
    // 6 is announced as inserted and the count goes from 5 to 6 between the two signals.
    if (adding) {
        // The saved row took the new-row line's place; a fresh new-row line follows it.
        beginInsertRows(QModelIndex(), row + 1, row + 1);
        m_recordRows = m_recordset->rowCount();
        endInsertRows();
    }
    dropPending();
    return true;
}

// Gives up the typed values of the whole pending row, not just those of the cell being edited.
void RecordsetTableModel::revert()
{
    dropPending();
}

QVariant RecordsetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !m_recordset) {
        return QVariant();
    }
    if (orientation == Qt::Horizontal) {
        // A column is captioned by its name, in the program's language where a catalogue
        // names it in the context "Columns" (the grid's window marks its columns so).
        return section < m_recordset->FieldCount()
            ? QCoreApplication::translate("Columns",
                                          m_recordset->fieldInfo(section).name.toUtf8().constData())
            : QString();
    }
    // Tested before the new-row line, so a new row that is being filled shows the pencil instead
    // of the star.
    if (section == m_pendingRow) {
        return QStringLiteral("✎");
    }
    if (isNewRowLine(section)) {
        return QStringLiteral("*");
    }
    return QString();
}

Qt::ItemFlags RecordsetTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !m_recordset) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const FieldInfo &field = m_recordset->fieldInfo(index.column());
    if (field.attributes & AutoIncrementField) {
        return flags;
    }
    // A check box is toggled through Qt::CheckStateRole and needs no editor, so the cell is
    // checkable but not editable.
    if (field.type == FieldType::Boolean) {
        return flags | Qt::ItemIsUserCheckable;
    }
    if (field.type == FieldType::LongBinary) {
        return flags;
    }
    return flags | Qt::ItemIsEditable;
}

// Goes through removeRowSet(), so views see a model reset rather than a removal of rows, and row
// numbers outside the records are passed over.
bool RecordsetTableModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || count <= 0) {
        return false;
    }
    QList<int> rows;
    rows.reserve(count);
    for (int current = row; current < row + count; ++current) {
        rows.append(current);
    }
    return removeRowSet(rows);
}

// True also when no record was among the rows, for example when just the new-row line was
// selected: its pending values are then dropped and nothing is deleted.
bool RecordsetTableModel::removeRowSet(const QList<int> &rows)
{
    if (!m_recordset || !m_recordset->isOpen()) {
        return false;
    }
    const int records = m_recordRows;
    std::vector<int> recordRows;
    recordRows.reserve(size_t(rows.size()));
    bool pendingRowGoes = false;
    for (const int row : rows) {
        pendingRowGoes = pendingRowGoes || row == m_pendingRow;
        if (row >= 0 && row < records) {
            recordRows.push_back(row);
        }
    }
    // The edits go before the deletion is tried, so they are gone even if the engine then refuses
    // it.
    if (pendingRowGoes) {
        dropPending();
    }
    if (recordRows.empty()) {
        return true;
    }
    // One reset for the whole set: a view lays its rows out once, not once per row removed,
    // and nothing is left half announced should the engine refuse.
    bool refused = false;
    QString refusal;
    beginResetModel();
    try {
        const std::vector<int> deleted = m_recordset->deleteRows(recordRows);
        // The deleted rows come back ascending, so the search gives the number of them above the
        // pending row. With 2, 5 and 9 deleted, pending row 7 has two above it and becomes row 5.
        // The same shift keeps a pending new row on the new-row line.
        if (m_pendingRow >= 0) {
            // The pending row moves up by the rows deleted above it.
            m_pendingRow -= int(std::lower_bound(deleted.begin(), deleted.end(), m_pendingRow)
                                - deleted.begin());
        }
    } catch (const EngineError &error) {
        refused = true;
        refusal = error.description();
    }
    m_recordRows = m_recordset->rowCount();
    endResetModel();
    // Reported after the reset has ended, so that a slot finds the model in a consistent state.
    if (refused) {
        emit rowRefused(refusal);
        return false;
    }
    return true;
}

} // namespace data
