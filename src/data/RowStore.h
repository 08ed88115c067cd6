#pragma once

#include <QByteArray>
#include <QVariant>

#include <unordered_map>
#include <vector>

namespace data {

class Statement;

// Which rows of a row store are not deleted, so that a grid's row number (the rank among the
// rows not deleted) and a row's position translate both ways in O(log n) however rows are
// deleted, one at a time or many at once. Until the first deletion every row is live and both
// ways are the identity; the counts (a Fenwick tree over the positions) are made then, once.
class LiveRows
{
public:
    void reset();
    void append();
    void remove(qsizetype position); // the row must be live
    // Counts again, in one pass, after many rows were marked deleted at once.
    void recount(const std::vector<char> &deleted);
    qsizetype count() const { return m_live; }
    // The position of the live row of this rank (0 for the first live row).
    qsizetype positionOf(qsizetype rank) const;
    // How many live rows come before the position.
    qsizetype rankOf(qsizetype position) const;

private:
    void makeCounts();
    qsizetype liveAmongFirst(qsizetype positions) const;

    qsizetype m_size = 0; // rows, live or not
    qsizetype m_live = 0;
    // m_counts[i] holds the live rows among positions i - (i & -i) to i - 1; empty while
    // every row is live.
    std::vector<qsizetype> m_counts;
};

// The rows of a recordset, their values kept column by column. A recordset may read the row
// identities (rowids) first and a column only when something first asks for one of its
// values, so listing one column of a large table reads just that column; or read every value
// at once. A row that this recordset wrote (added or updated) keeps all its values of its
// own, read back from the file. Cells have a fixed size; the bytes of texts and blobs sit in
// one shared buffer, so reading a column allocates nothing per value. A deleted row keeps its
// position, marked deleted.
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
    void setDeleted(qsizetype row);
    void setDeleted(const std::vector<qsizetype> &rows); // many at once, in O(k + n)
    const LiveRows &liveRows() const { return m_live; }
    // The stored value (qint64, double, QString, QByteArray or null); the column must be
    // loaded unless the row was written by this recordset.
    QVariant value(qsizetype row, int column) const;
    bool hasOwnValues(qsizetype row) const { return m_ownValues.count(row) != 0; }
    // The position of the row, deleted or not, in constant time; -1 when not present. A row
    // id that an added row took over from a deleted one finds the added row.
    qsizetype find(qint64 rowid) const;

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
    LiveRows m_live;
    // Row id to position, made at the first find after a read, then kept as rows are added.
    mutable std::unordered_map<qint64, qsizetype> m_positions;
    std::vector<Column> m_columns;
    std::vector<char> m_bytes;
    std::unordered_map<qsizetype, std::vector<QVariant>> m_ownValues;
};

} // namespace data
