#pragma once

#include <QByteArray>
#include <QVariant>

#include <unordered_map>
#include <vector>

namespace data {

class Statement;

// The rows of a recordset, their values kept column by column. A recordset may read the row
// identities (rowids) first and a column only when something first asks for one of its
// values, so listing one column of a large table reads just that column; or read every value
// at once. A row
// that this recordset wrote (added or updated) keeps all its values of its own, read back from
// the file. Cells have a fixed size; the bytes of texts and blobs sit in one shared buffer, so
// reading a column allocates nothing per value.
class RowStore
{
public:
    void reset(int columns);
    qsizetype size() const { return qsizetype(m_rowids.size()); }

    void appendRowid(qint64 rowid);
    // Appends a row with all its values from the statement's columns `first` on; after the
    // last such row, markAllLoaded() says every column is complete.
    void appendRowWithValues(qint64 rowid, const Statement &statement, int first);
    void markAllLoaded();
    // A row this recordset wrote: all values from the statement's current row, from `first` on.
    void appendRow(qint64 rowid, const Statement &statement, int first);
    void replaceRow(qsizetype row, const Statement &statement, int first);

    bool isColumnLoaded(int column) const { return m_columns[size_t(column)].loaded; }
    // Fills columns from a statement that yields (rowid, value of each column) in the rows'
    // order; rows the statement does not yield stay null.
    void loadColumns(const std::vector<int> &columns, Statement &statement);

    qint64 rowid(qsizetype row) const { return m_rowids[size_t(row)]; }
    bool isDeleted(qsizetype row) const { return m_deleted[size_t(row)] != 0; }
    void setDeleted(qsizetype row) { m_deleted[size_t(row)] = 1; }
    // The stored value (qint64, double, QString, QByteArray or null); the column must be
    // loaded unless the row was written by this recordset.
    QVariant value(qsizetype row, int column) const;
    bool hasOwnValues(qsizetype row) const { return m_ownValues.count(row) != 0; }
    qsizetype find(qint64 rowid) const; // -1 when not present

private:
    enum Kind : quint8 { Null, Integer, Real, Text, Blob };
    struct Cell
    {
        Kind kind = Null;
        quint32 length = 0;
        union
        {
            qint64 integer = 0;
            double real;
            qint64 offset;
        };
    };
    struct Column
    {
        bool loaded = false;
        std::vector<Cell> cells;
    };
    Cell cellFrom(const Statement &statement, int column);

    std::vector<qint64> m_rowids;
    std::vector<char> m_deleted;
    std::vector<Column> m_columns;
    std::vector<char> m_bytes;
    std::unordered_map<qsizetype, std::vector<QVariant>> m_ownValues;
};

} // namespace data
