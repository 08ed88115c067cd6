#pragma once

#include <QByteArray>
#include <QVariant>

#include <vector>

namespace data {

class Statement;

// The rows a recordset read, kept compactly: one fixed-size cell per value, with the bytes of
// texts and blobs in one shared buffer, so that reading a large table allocates nothing per
// value and a value becomes a QVariant only when someone asks for it.
class RowStore
{
public:
    void reset(int columns);
    qsizetype size() const { return qsizetype(m_rowids.size()); }
    int columns() const { return m_columns; }

    // Appends the current row of the statement, whose columns from `first` on are the values.
    void append(qint64 rowid, const Statement &statement, int first);
    // Replaces the values of row `row` with the statement's current row.
    void replace(qsizetype row, const Statement &statement, int first);

    qint64 rowid(qsizetype row) const { return m_rowids[size_t(row)]; }
    bool isDeleted(qsizetype row) const { return m_deleted[size_t(row)] != 0; }
    void setDeleted(qsizetype row) { m_deleted[size_t(row)] = 1; }
    // The stored value: qint64, double, QString, QByteArray, or null.
    QVariant value(qsizetype row, int column) const;
    qsizetype find(qint64 rowid) const; // -1 when not present

private:
    enum Kind : quint8 { Null, Integer, Real, Text, Blob };
    struct Cell
    {
        Kind kind = Null;
        quint32 length = 0;
        union
        {
            qint64 integer;
            double real;
            qint64 offset;
        };
    };
    Cell cellFrom(const Statement &statement, int column);

    int m_columns = 0;
    std::vector<qint64> m_rowids;
    std::vector<char> m_deleted;
    std::vector<Cell> m_cells;
    std::vector<char> m_bytes;
};

} // namespace data
