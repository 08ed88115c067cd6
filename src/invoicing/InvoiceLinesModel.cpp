#include "invoicing/InvoiceLinesModel.h"

#include "data/EngineError.h"
#include "data/TypedNumber.h"

#include <QLocale>

#include <algorithm>

using data::FieldType;

InvoiceLinesModel::InvoiceLinesModel(QObject *parent)
    : RecordsetTableModel(parent)
{
    // A saved new row takes the new-row line's place; that line is no longer being begun.
    connect(this, &QAbstractItemModel::rowsInserted, this, [this] { m_lineBegun = false; });
    // The begun line is dropped before the signal goes out, so a receiver that asks for LineCount
    // already gets the lowered number.
    connect(this, &RecordsetTableModel::rowRefused, this, [this](const QString &description) {
        dropBegunLine();
        emit lineRefused(description);
    });
}

void InvoiceLinesModel::showLines(data::Recordset *lines)
{
    m_lineBegun = false;
    setRecordset(lines);
    m_lineCount = lines && lines->isOpen() ? lines->RecordCount() : 0;
}

void InvoiceLinesModel::setColumnCaptions(const QStringList &captions)
{
    m_captions = captions;
    emit headerDataChanged(Qt::Horizontal, 0, int(captions.size()) - 1);
}

bool InvoiceLinesModel::isNumberColumn(int column) const
{
    if (!recordset() || column < 0 || column >= recordset()->FieldCount()) {
        return false;
    }
    switch (recordset()->fieldInfo(column).type) {
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long:
    case FieldType::Currency:
    case FieldType::Single:
    case FieldType::Double:
        return true;
    default:
        return false;
    }
}

QVariant InvoiceLinesModel::data(const QModelIndex &index, int role) const
{
    const QVariant value = RecordsetTableModel::data(index, role);
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || value.isNull()
        || !isNumberColumn(index.column())) {
        return value;
    }
    // Numbers are shown as text in the locale's form, so the cell editor is a plain text box
    // that takes what the user types, numbers or not, and the grid judges it.
    if (recordset()->fieldInfo(index.column()).type == FieldType::Currency) {
        return QLocale().toString(value.toDouble(), 'f', 2);
    }
    // Fifteen significant digits show a stored double without binary noise, so 0.1 stays 0.1.
    // Group separators are removed, which makes a quantity of 1000 read as plain digits.
    return QLocale().toString(value.toDouble(), 'g', 15).remove(QLocale().groupSeparator());
}

void InvoiceLinesModel::setLocked(bool locked)
{
    m_locked = locked;
    setMayAddRows(!locked);
}

Qt::ItemFlags InvoiceLinesModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = RecordsetTableModel::flags(index);
    return m_locked ? flags & ~(Qt::ItemIsEditable | Qt::ItemIsUserCheckable) : flags;
}

bool InvoiceLinesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (m_locked) {
        return false;
    }
    if (!index.isValid() || !recordset() || role != Qt::EditRole) {
        return RecordsetTableModel::setData(index, value, role);
    }
    QVariant stored = value;
    if (isNumberColumn(index.column()) && !value.toString().trimmed().isEmpty()) {
        const std::optional<double> number
            = data::typedNumber(value.toString().trimmed(), data::GroupSeparators::Accepted);
        if (!number) {
            const QString caption = headerData(index.column(), Qt::Horizontal).toString();
            // The whole row is refused, so a line without its price or quantity is not saved.
            revert();
            emit lineRefused(QStringLiteral("%1: '%2' is not a number, so the line was not "
                                            "saved. Type a number such as %3.")
                                 .arg(caption, value.toString(), QLocale().toString(12.5, 'f', 2)));
            return false;
        }
        stored = *number;
    }
    if (isNewRowLine(index.row())) {
        // The first value typed into the new-row line begins a row; edits pending in another
        // row are written first, as leaving that row writes them.
        if (!m_lineBegun && ((hasPendingEdits() && !commitLine()) || !beginNewLine(index.row()))) {
            return false;
        }
    } else if (m_lineBegun && !commitLine()) {
        return false;
    }
    return RecordsetTableModel::setData(index, stored, role);
}

// Asks the source before touching any state, so a failure there leaves the count and the flag as
// they were. With three lines present, the count becomes 4 and the new row gets line number 4.
bool InvoiceLinesModel::beginNewLine(int row)
{
    NewLineValues values;
    try {
        values = m_newLineSource ? m_newLineSource() : NewLineValues {};
    } catch (const data::EngineError &error) {
        emit lineRefused(error.description());
        return false;
    }
    ++m_lineCount;
    m_lineBegun = true;
    // The base class is called directly: these values need no parsing, and the model's own setData
    // is the method that called this one.
    RecordsetTableModel::setData(index(row, InvoiceNo), values.invoiceNo);
    RecordsetTableModel::setData(index(row, LineNo), m_lineCount);
    RecordsetTableModel::setData(index(row, LineCurrency), values.currency);
    return true;
}

void InvoiceLinesModel::dropBegunLine()
{
    // The flag makes a second call harmless: a refused row may be followed by a revert, and the
    // count must go down only once.
    if (m_lineBegun) {
        m_lineBegun = false;
        --m_lineCount;
    }
}

bool InvoiceLinesModel::commitLine()
{
    return commitPendingRow();
}

void InvoiceLinesModel::revert()
{
    dropBegunLine();
    RecordsetTableModel::revert();
}

QVariant InvoiceLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < m_captions.size()) {
        return m_captions[section];
    }
    return RecordsetTableModel::headerData(section, orientation, role);
}

bool InvoiceLinesModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (m_locked) {
        return false;
    }
    const int before = recordset() ? recordset()->rowCount() : 0;
    // The numbers of the lines that go, read while they are there.
    QList<int> lineNumbers;
    for (int current = std::max(row, 0); current < std::min(row + count, before); ++current) {
        try {
            lineNumbers.append(recordset()->valueAt(current, LineNo).toInt());
        } catch (const data::EngineError &) {
            // A line whose number cannot be read bills no hours that could be named.
        }
    }
    const bool removed = RecordsetTableModel::removeRows(row, count, parent);
    const int after = recordset() ? recordset()->rowCount() : 0;
    m_lineCount -= before - after;
    if (removed && before > after) {
        emit linesRemoved(lineNumbers);
    }
    return removed;
}
