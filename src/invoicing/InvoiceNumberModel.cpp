/*
 * Shows one column of a data source as a list, reading each text when the view asks for it.
 * reload() fixes the column's position and the row count, while later reads go to the recordset as
 * it is then, so they check a row against both counts. Reads inside skip() leave an empty or -1
 * result on failure, whereas bookmarkAt() throws to its caller.
 */
#include "invoicing/InvoiceNumberModel.h"

#include "app/Skip.h"
#include "data/BoundDataSource.h"
#include "data/DateText.h"

InvoiceNumberModel::InvoiceNumberModel(data::BoundDataSource &invoices, const QString &column,
                                       QObject *parent)
    : QAbstractListModel(parent)
    , m_invoices(invoices)
    , m_column(column)
{
}

const data::Recordset *InvoiceNumberModel::rows() const
{
    return m_invoices.isOpen() ? &m_invoices.recordset() : nullptr;
}

void InvoiceNumberModel::reload()
{
    beginResetModel();
    // Cleared before the read, so that a failure leaves an empty list and not the old count.
    m_rowCount = 0;
    m_position = -1;
    skip([this] {
        if (const data::Recordset *records = rows()) {
            m_position = records->fieldPosition(m_column);
            if (m_position < 0) {
                throw data::EngineError(
                    QStringLiteral("The invoices have no field '%1'.").arg(m_column));
            }
            m_rowCount = records->rowCount();
        }
    });
    endResetModel();
}

int InvoiceNumberModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

QVariant InvoiceNumberModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rowCount) {
        return QVariant();
    }
    QVariant shown;
    // A row the file no longer yields shows nothing; the view is never told of a failure.
    skip([&] {
        if (const data::Recordset *records = rows(); records && index.row() < records->rowCount()) {
            shown = data::shownDateText(records->valueAt(index.row(), m_position));
        }
    });
    return shown;
}

data::Bookmark InvoiceNumberModel::bookmarkAt(int row) const
{
    const data::Recordset *records = rows();
    // With 10 rows at the last reload and 8 now, row 9 is refused here.
    if (!records || row < 0 || row >= m_rowCount || row >= records->rowCount()) {
        throw data::EngineError(QStringLiteral("No invoice is chosen in the list."));
    }
    return records->bookmarkAt(row);
}

int InvoiceNumberModel::rowOf(data::Bookmark bookmark) const
{
    int row = -1;
    skip([&] {
        if (const data::Recordset *records = rows()) {
            row = records->rowOf(bookmark);
        }
    });
    // A record added beyond the reloaded count has no row in this list yet.
    return row < m_rowCount ? row : -1;
}

int InvoiceNumberModel::rowShowing(const QString &text) const
{
    // Reads row by row up to the first match, so a text near the end costs a read of nearly all
    // rows.
    for (int row = 0; row < m_rowCount; ++row) {
        if (data(index(row), Qt::DisplayRole).toString() == text) {
            return row;
        }
    }
    return -1;
}
