/*
 * Holds rows in memory as a list of rowids and a vector of cells per column, with the bytes of
 * texts and blobs in one shared buffer. A row keeps its position until reset(): deleting only
 * flags it, and a Fenwick tree translates between positions and ranks among the live rows. Cells
 * are filled while rows are appended, or later by block or whole column from a statement yielding
 * rowid and value. Rows added or reread singly keep their own values, which take precedence over
 * the cells. reset() sets the number of columns, so it comes before any row is appended.
 */
#include "data/RowStore.h"

#include "data/Statement.h"

#include <algorithm>
#include <cstring>

namespace data {

namespace {

// The lowest set bit: how many positions a count of the Fenwick tree covers.
qsizetype span(qsizetype index)
{
    // For example 12 is 1100 in binary, so its span is 4 and count 12 covers rows 9 to 12, counted
    // from 1.
    return index & -index;
}

} // namespace

void LiveRows::reset()
{
    m_size = 0;
    m_live = 0;
    // Empty counts mean that no row has been removed, so rank and position are the same number and
    // no tree is needed.
    m_counts = {};
}

void LiveRows::makeCounts()
{
    // Every row is live: each count covers as many live rows as positions.
    m_counts.resize(size_t(m_size) + 1);
    // The tree counts from 1, which leaves slot 0 unused and explains the extra element.
    for (qsizetype index = 1; index <= m_size; ++index) {
        m_counts[size_t(index)] = span(index);
    }
}

void LiveRows::append()
{
    ++m_size;
    ++m_live;
    if (!m_counts.empty()) {
        const qsizetype index = m_size;
        // The new count covers the new row and the live rows before it within its span. For the
        // 12th row that is 1 plus the live rows among the first 11, less those among the first 8.
        m_counts.push_back(1 + liveAmongFirst(index - 1) - liveAmongFirst(index - span(index)));
    }
}

void LiveRows::remove(qsizetype position)
{
    if (m_counts.empty()) {
        makeCounts();
    }
    // Lowers each count that covers the row. With 12 rows, removing position 4 (index 5) lowers
    // counts 5, 6 and 8; the next would be 16, beyond the end.
    for (qsizetype index = position + 1; index <= m_size; index += span(index)) {
        --m_counts[size_t(index)];
    }
    --m_live;
}

void LiveRows::recount(const std::vector<char> &deleted)
{
    // Each count, once complete, is added into the next count that covers it.
    m_size = qsizetype(deleted.size());
    m_live = 0;
    m_counts.assign(size_t(m_size) + 1, 0);
    for (qsizetype index = 1; index <= m_size; ++index) {
        if (!deleted[size_t(index - 1)]) {
            ++m_live;
            ++m_counts[size_t(index)];
        }
        const qsizetype covering = index + span(index);
        if (covering <= m_size) {
            m_counts[size_t(covering)] += m_counts[size_t(index)];
        }
    }
}

// Needs the counts to be built. The spans add up without overlap: for 11 positions it adds counts
// 11 (row 11), 10 (rows 9 and 10) and 8 (rows 1 to 8).
qsizetype LiveRows::liveAmongFirst(qsizetype positions) const
{
    qsizetype live = 0;
    for (qsizetype index = positions; index > 0; index -= span(index)) {
        live += m_counts[size_t(index)];
    }
    return live;
}

// The row itself is not counted, so a deleted position gets the rank of the next live row after
// it.
qsizetype LiveRows::rankOf(qsizetype position) const
{
    return m_counts.empty() ? position : liveAmongFirst(position);
}

// The inverse of rankOf() for live rows. With 4 rows and position 1 deleted, rank 1 wants the 2nd
// live row: count 4 holds 3, too many; count 2 holds 1, so it is skipped and 1 remains wanted;
// count 3 holds 1, which is enough, so the answer is position 2. A rank equal to the number of
// live rows gives the size, one past the last position.
qsizetype LiveRows::positionOf(qsizetype rank) const
{
    if (m_counts.empty()) {
        return rank;
    }
    // Walks down the tree to the last position before which fewer than rank + 1 rows live.
    qsizetype step = 1;
    // Starts from the largest power of two within the size, the widest count the tree has.
    while (step * 2 <= m_size) {
        step *= 2;
    }
    qsizetype before = 0;
    qsizetype wanted = rank + 1;
    for (; step > 0; step /= 2) {
        if (before + step <= m_size && m_counts[size_t(before + step)] < wanted) {
            before += step;
            wanted -= m_counts[size_t(before)];
        }
    }
    return before;
}

void RowStore::reset(int columns)
{
    // The memory of the rows goes with them: a recordset closed, or read again, holds none of
    // what it held before.
    m_rowids = {};
    m_ascending = true;
    m_deleted = {};
    m_live.reset();
    m_positions = {};
    m_columns.assign(size_t(std::max(columns, 0)), Column());
    m_bytes = {};
    m_ownValues = {};
}

void RowStore::appendRowid(qint64 rowid)
{
    // The map exists only once find() has built it; from then on it must follow every added row.
    // This runs before the push, while size() is still the new row's position.
    if (!m_positions.empty()) {
        m_positions[rowid] = size();
    }
    // An equal id breaks the order too, so that repeated ids are looked up in the map, where the
    // later row wins.
    if (!m_rowids.empty() && rowid <= m_rowids.back()) {
        m_ascending = false;
    }
    m_rowids.push_back(rowid);
    m_deleted.push_back(0);
    m_live.append();
}

void RowStore::setDeleted(qsizetype row)
{
    // Removing the same row twice would lower its counts twice and shift all later ranks.
    if (!isDeleted(row)) {
        m_deleted[size_t(row)] = 1;
        m_live.remove(row);
    }
}

void RowStore::setDeleted(const std::vector<qsizetype> &rows)
{
    // One row costs O(log n) in the counts; for more than a few, counting all rows again in
    // one pass is cheaper.
    if (qsizetype(rows.size()) * 32 < size()) {
        for (const qsizetype row : rows) {
            setDeleted(row);
        }
        return;
    }
    // Setting flags and recounting from them makes a row listed twice harmless here.
    for (const qsizetype row : rows) {
        m_deleted[size_t(row)] = 1;
    }
    m_live.recount(m_deleted);
}

// Each cell goes to the end of its column, so cells and rows stay in step only if the rows before
// this one were appended with values too. The values can be read once markAllLoaded() has been
// called.
void RowStore::appendRowWithValues(qint64 rowid, const Statement &statement, int first)
{
    appendRowid(rowid);
    m_row.resize(m_columns.size());
    statement.columnValues(first, int(m_row.size()), m_row.data());
    for (size_t column = 0; column < m_columns.size(); ++column) {
        m_columns[column].cells.push_back(cellFrom(m_row[column]));
    }
}

void RowStore::markAllLoaded()
{
    for (Column &column : m_columns) {
        column.complete = true;
        column.started = true;
    }
}

void RowStore::appendRowWithColumns(qint64 rowid, const Statement &statement, int first,
                                    const std::vector<int> &columns)
{
    appendRowid(rowid);
    if (columns.empty()) {
        return;
    }
    m_row.resize(columns.size());
    statement.columnValues(first, int(m_row.size()), m_row.data());
    for (size_t at = 0; at < columns.size(); ++at) {
        // Values come in the order of the list: with columns 2 and 5 and first 1, statement column
        // 1 goes to column 2 and statement column 2 to column 5. Columns not listed get no cells
        // and can be loaded later.
        m_columns[size_t(columns[at])].cells.push_back(cellFrom(m_row[at]));
    }
}

void RowStore::markLoaded(const std::vector<int> &columns)
{
    for (const int column : columns) {
        Column &target = m_columns[size_t(column)];
        target.complete = true;
        target.started = true;
        target.blocks.clear();
    }
}

// The row gets no cells, only values of its own, so it is readable at once whatever columns are
// loaded.
void RowStore::appendRow(qint64 rowid, const Statement &statement, int first)
{
    appendRowid(rowid);
    replaceRow(size() - 1, statement, first);
}

void RowStore::replaceRow(qsizetype row, const Statement &statement, int first)
{
    std::vector<QVariant> values(m_columns.size());
    for (size_t column = 0; column < m_columns.size(); ++column) {
        values[column] = statement.column(first + int(column));
    }
    // Replaces the values of all columns together; cells the row already had stay, but are hidden
    // from value().
    m_ownValues[row] = std::move(values);
}

RowStore::Cell RowStore::cellFrom(const ColumnValue &value)
{
    Cell cell;
    cell.kind = Kind(value.kind);
    if (cell.kind == Text || cell.kind == Blob) {
        cell.length = quint32(value.bytes.size());
        // An offset stays valid when the buffer moves as it grows, which a pointer would not.
        // Bytes of cells overwritten later stay in the buffer until reset().
        cell.offset = qint64(m_bytes.size());
        if (!value.bytes.isEmpty()) {
            m_bytes.insert(m_bytes.end(), value.bytes.begin(), value.bytes.end());
        }
    } else if (cell.kind == Real) {
        cell.real = value.real;
    } else {
        cell.integer = value.integer; // 0 for a null
    }
    return cell;
}

bool RowStore::isLoaded(qsizetype row, int column) const
{
    const Column &source = m_columns[size_t(column)];
    if (source.complete) {
        return true;
    }
    const size_t block = size_t(row / BlockRows);
    return block < source.blocks.size() && source.blocks[block];
}

// The row must exist, as an empty block would have no lowest id to return. With ids out of order
// the range can take in rows of other blocks, which fill() then places by rowid.
std::pair<qint64, qint64> RowStore::blockRowids(qsizetype row) const
{
    const size_t first = size_t(row / BlockRows * BlockRows);
    const size_t end = std::min(first + size_t(BlockRows), m_rowids.size());
    // Rows come in rowid order, but a row added later may have taken a lower id.
    const auto [lowest, highest] = std::minmax_element(m_rowids.begin() + qsizetype(first),
                                                       m_rowids.begin() + qsizetype(end));
    return { *lowest, *highest };
}

void RowStore::fill(Column &column, size_t next, Statement &statement)
{
    // Rows added since the column was first read have values of their own.
    if (column.cells.size() < m_rowids.size()) {
        column.cells.resize(m_rowids.size());
    }
    // The statement yields the rows in the order they were listed, so rows are matched in
    // step; should another connection have changed the table meanwhile, the rest is matched
    // by rowid.
    while (statement.step()) {
        const qint64 rowid = statement.columnInt64(0);
        size_t row = next;
        if (row < m_rowids.size() && m_rowids[row] == rowid) {
            ++next;
        } else {
            const qsizetype found = find(rowid);
            // A row that was not listed here, such as one inserted meanwhile, has no position and
            // is passed over.
            if (found < 0) {
                continue;
            }
            row = size_t(found);
        }
        column.cells[row] = cellFrom(statement.columnValue(1));
    }
}

void RowStore::loadBlock(int column, qsizetype row, Statement &statement)
{
    Column &target = m_columns[size_t(column)];
    const size_t block = size_t(row / BlockRows);
    fill(target, block * size_t(BlockRows), statement);
    // Blocks may be loaded in any order: loading block 5 first makes six flags, the first five
    // still 0 for unread.
    if (target.blocks.size() <= block) {
        target.blocks.resize(block + 1, 0);
    }
    target.blocks[block] = 1;
    target.started = true;
}

void RowStore::loadColumn(int column, Statement &statement)
{
    Column &target = m_columns[size_t(column)];
    // Starts over with fresh cells, so blocks read earlier are read again along with the rest.
    target.cells.assign(m_rowids.size(), Cell());
    fill(target, 0, statement);
    target.complete = true;
    target.started = true;
    target.blocks.clear();
}

QVariant RowStore::value(qsizetype row, int column) const
{
    if (!m_ownValues.empty()) {
        if (const auto own = m_ownValues.find(row); own != m_ownValues.end()) {
            return own->second[size_t(column)];
        }
    }
    const Column &source = m_columns[size_t(column)];
    // An unloaded value and a null both come back as an invalid QVariant; isLoaded() tells them
    // apart. The size is checked as well because appendRow() adds rows without adding cells.
    if (!isLoaded(row, column) || size_t(row) >= source.cells.size()) {
        return QVariant();
    }
    const Cell &cell = source.cells[size_t(row)];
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

// Gives texts and integers without building a QVariant. False means a null, real or blob, a row
// with its own values, or a cell not loaded; the outputs are then not to be used. On true, only
// the output that isText points to has been set.
bool RowStore::plainValue(qsizetype row, int column, bool &isText, QString &text,
                          qint64 &integer) const
{
    if (!m_ownValues.empty() && m_ownValues.count(row) != 0) {
        return false;
    }
    const Column &source = m_columns[size_t(column)];
    if (!isLoaded(row, column) || size_t(row) >= source.cells.size()) {
        return false;
    }
    const Cell &cell = source.cells[size_t(row)];
    isText = cell.kind == Text;
    if (isText) {
        text = QString::fromUtf8(m_bytes.data() + cell.offset, qsizetype(cell.length));
        return true;
    }
    if (cell.kind == Integer) {
        integer = cell.integer;
        return true;
    }
    return false;
}

bool RowStore::sameValue(qsizetype row, qsizetype otherRow, int column) const
{
    const Column &source = m_columns[size_t(column)];
    const auto hasCell = [&](qsizetype at) {
        return !hasOwnValues(at) && isLoaded(at, column) && size_t(at) < source.cells.size();
    };
    // Cells can be compared in place, without decoding text; if either row lacks a usable cell,
    // both go through value() instead.
    if (!hasCell(row) || !hasCell(otherRow)) {
        return value(row, column) == value(otherRow, column);
    }
    const Cell &one = source.cells[size_t(row)];
    const Cell &other = source.cells[size_t(otherRow)];
    if (one.kind != other.kind) {
        return false;
    }
    switch (one.kind) {
    case Integer:
        return one.integer == other.integer;
    case Real:
        return one.real == other.real;
    case Text:
    case Blob:
        return one.length == other.length
            && std::memcmp(m_bytes.data() + one.offset, m_bytes.data() + other.offset, one.length)
            == 0;
    case Null:
        break;
    }
    // Two nulls count as the same value, unlike in an SQL comparison.
    return true;
}

// Deleted rows are found as well, since the flags are not looked at; -1 means the id was never
// listed.
qsizetype RowStore::find(qint64 rowid) const
{
    if (m_ascending) {
        // Rows in rowid order (a table's natural order) are found by halving, without a map.
        const auto found = std::lower_bound(m_rowids.begin(), m_rowids.end(), rowid);
        return found != m_rowids.end() && *found == rowid ? qsizetype(found - m_rowids.begin())
                                                          : -1;
    }
    // Built on the first lookup after the order was broken, then kept up to date by appendRowid().
    if (m_positions.empty()) {
        // Later positions win: an added row may have taken the id of a deleted one.
        m_positions.reserve(m_rowids.size());
        for (size_t row = 0; row < m_rowids.size(); ++row) {
            m_positions[m_rowids[row]] = qsizetype(row);
        }
    }
    const auto found = m_positions.find(rowid);
    return found != m_positions.end() ? found->second : -1;
}

} // namespace data
