#pragma once

#include "data/Statement.h"

#include <QByteArray>
#include <QVariant>

#include <unordered_map>
#include <utility>
#include <vector>

namespace data {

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
// identities (rowids) first and the values of a column only when something first asks for
// them: the block of rows around the one asked for, then the whole column. A grid opened on a
// large table so reads just a screenful, and listing one column reads just that column. Or it
// reads every value at once. A row that this recordset wrote (added or updated) keeps all its
// values of its own, read back from the file. Cells have a fixed size; the bytes of texts and
// blobs sit in one shared buffer, so reading a column allocates nothing per value. A deleted
// row keeps its position, marked deleted.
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
    // Appends a row with the values of some columns, from the statement's columns `first` on
    // in the order given; after the last such row, markLoaded() says those are complete.
    void appendRowWithColumns(qint64 rowid, const Statement &statement, int first,
                              const std::vector<int> &columns);
    void markLoaded(const std::vector<int> &columns);
    // A row this recordset wrote: all values from the statement's current row, from `first` on.
    void appendRow(qint64 rowid, const Statement &statement, int first);
    void replaceRow(qsizetype row, const Statement &statement, int first);

    // The rows of a block: a column's values are read a block at a time at first.
    static constexpr qsizetype BlockRows = 2048;
    // Whether the value of the row in the column was read.
    bool isLoaded(qsizetype row, int column) const;
    // Whether any block of the column was read; a column read whole counts too.
    bool isColumnStarted(int column) const { return m_columns[size_t(column)].started; }
    // The lowest and highest row id among the rows of the block that holds the row.
    std::pair<qint64, qint64> blockRowids(qsizetype row) const;
    // Fills the column's values of the block that holds the row from a statement that yields
    // (rowid, value) for the rows of blockRowids(row), in the rows' order; rows the
    // statement does not yield stay null.
    void loadBlock(int column, qsizetype row, Statement &statement);
    // Fills a whole column from a statement that yields (rowid, value) in the rows' order.
    void loadColumn(int column, Statement &statement);

    qint64 rowid(qsizetype row) const { return m_rowids[size_t(row)]; }
    bool isDeleted(qsizetype row) const { return m_deleted[size_t(row)] != 0; }
    void setDeleted(qsizetype row);
    void setDeleted(const std::vector<qsizetype> &rows); // many at once, in O(k + n)
    const LiveRows &liveRows() const { return m_live; }
    // The stored value (qint64, double, QString, QByteArray or null); the column must be
    // loaded unless the row was written by this recordset.
    QVariant value(qsizetype row, int column) const;
    // Whether two rows hold the same stored value in the column, compared without making
    // values; the column must be loaded for both, as for value().
    bool sameValue(qsizetype row, qsizetype otherRow, int column) const;
    bool hasOwnValues(qsizetype row) const
    {
        return !m_ownValues.empty() && m_ownValues.count(row) != 0;
    }
    // The position of the row, deleted or not, in O(log n) for rows in rowid order and in
    // constant time otherwise; -1 when not present. A row id that an added row took over from
    // a deleted one finds the added row.
    qsizetype find(qint64 rowid) const;

    // A loaded text or integer value without a QVariant, for walks over a whole column:
    // true with `isText` and `text` set for text, true with `integer` set for an integer;
    // false for anything else, which value() then gives.
    bool plainValue(qsizetype row, int column, bool &isText, QString &text, qint64 &integer) const;

private:
    // In the order of ColumnKind, so that a cell takes a column's kind as it is.
    enum Kind : quint8 { Null, Integer, Real, Text, Blob };
    static_assert(Kind(ColumnKind::Blob) == Blob && Kind(ColumnKind::Real) == Real);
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
        bool complete = false; // every row's value was read
        bool started = false; // some block was read
        std::vector<char> blocks; // which blocks were read, while not complete
        std::vector<Cell> cells;
    };
    Cell cellFrom(const ColumnValue &value);
    // Reads the statement's rows into the column from position `next` on, matching the rest
    // by rowid when they do not come in step.
    void fill(Column &column, size_t next, Statement &statement);

    std::vector<qint64> m_rowids;
    bool m_ascending = true; // every row id is larger than the one before
    std::vector<char> m_deleted;
    LiveRows m_live;
    // Row id to position, made at the first find after a read of rows out of rowid order,
    // then kept as rows are added.
    mutable std::unordered_map<qint64, qsizetype> m_positions;
    std::vector<Column> m_columns;
    std::vector<char> m_bytes;
    std::unordered_map<qsizetype, std::vector<QVariant>> m_ownValues;
    std::vector<ColumnValue> m_row; // a statement's row as read, before it becomes cells
};

} // namespace data
