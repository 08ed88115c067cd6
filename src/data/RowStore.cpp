#include "data/RowStore.h"

#include "data/Statement.h"

#include <sqlite3.h>

#include <cstring>

namespace data {

void RowStore::reset(int columns)
{
    m_columns = columns;
    m_rowids.clear();
    m_deleted.clear();
    m_cells.clear();
    m_bytes.clear();
}

RowStore::Cell RowStore::cellFrom(const Statement &statement, int column)
{
    sqlite3_stmt *handle = statement.handle();
    Cell cell;
    cell.integer = 0;
    switch (sqlite3_column_type(handle, column)) {
    case SQLITE_INTEGER:
        cell.kind = Integer;
        cell.integer = sqlite3_column_int64(handle, column);
        break;
    case SQLITE_FLOAT:
        cell.kind = Real;
        cell.real = sqlite3_column_double(handle, column);
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        const bool text = sqlite3_column_type(handle, column) == SQLITE_TEXT;
        const void *bytes = text ? static_cast<const void *>(sqlite3_column_text(handle, column))
                                 : sqlite3_column_blob(handle, column);
        const int length = sqlite3_column_bytes(handle, column);
        cell.kind = text ? Text : Blob;
        cell.length = quint32(length);
        cell.offset = qint64(m_bytes.size());
        if (length > 0) {
            m_bytes.insert(m_bytes.end(), static_cast<const char *>(bytes),
                           static_cast<const char *>(bytes) + length);
        }
        break;
    }
    default:
        cell.kind = Null;
        break;
    }
    return cell;
}

void RowStore::append(qint64 rowid, const Statement &statement, int first)
{
    m_rowids.push_back(rowid);
    m_deleted.push_back(0);
    for (int column = 0; column < m_columns; ++column) {
        m_cells.push_back(cellFrom(statement, first + column));
    }
}

void RowStore::replace(qsizetype row, const Statement &statement, int first)
{
    // The old bytes stay unused in the buffer; rows are replaced rarely (one per update).
    for (int column = 0; column < m_columns; ++column) {
        m_cells[size_t(row) * size_t(m_columns) + size_t(column)]
            = cellFrom(statement, first + column);
    }
}

QVariant RowStore::value(qsizetype row, int column) const
{
    const Cell &cell = m_cells[size_t(row) * size_t(m_columns) + size_t(column)];
    switch (cell.kind) {
    case Integer:
        return QVariant(cell.integer);
    case Real:
        return QVariant(cell.real);
    case Text:
        return QVariant(QString::fromUtf8(m_bytes.data() + cell.offset, qsizetype(cell.length)));
    case Blob:
        return QVariant(QByteArray(m_bytes.data() + cell.offset, qsizetype(cell.length)));
    case Null:
        break;
    }
    return QVariant();
}

qsizetype RowStore::find(qint64 rowid) const
{
    for (size_t i = 0; i < m_rowids.size(); ++i) {
        if (m_rowids[i] == rowid) {
            return qsizetype(i);
        }
    }
    return -1;
}

} // namespace data
