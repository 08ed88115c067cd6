#pragma once

#include "app/Skip.h"
#include "data/Recordset.h"

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

// How a walk over records handles a row whose step fails.
enum class OnFailure {
    SkipRecord, // skip the failing row and go on with the next
    Stop, // stop at the first failure and keep what was done so far
};

// The field positions of the names a walk reads, each looked up in the recordset once.
class FieldNames
{
public:
    explicit FieldNames(const data::Recordset &recordset)
        : m_recordset(recordset)
    {
    }
    // Throws EngineError when the recordset has no such field.
    int position(const QString &name);

private:
    const data::Recordset &m_recordset;
    std::vector<std::pair<QString, int>> m_positions;
};

// One row of a walk: its values by field position or by name, and its bookmark.
class RecordRow
{
public:
    RecordRow(const data::Recordset &recordset, FieldNames &names, int row)
        : m_recordset(recordset)
        , m_names(names)
        , m_row(row)
    {
    }
    QVariant value(int position) const { return m_recordset.valueAt(m_row, position); }
    QVariant value(const QString &name) const { return value(m_names.position(name)); }
    data::Bookmark bookmark() const { return m_recordset.bookmarkAt(m_row); }
    // Whether the row holds the same stored value in the field as the row given by number.
    bool sameValueAs(int otherRow, int position) const
    {
        return m_recordset.sameValueAt(m_row, otherRow, position);
    }
    int number() const { return m_row; }

private:
    const data::Recordset &m_recordset;
    FieldNames &m_names;
    int m_row;
};

// Puts a recordset past its last row, where a walk with MoveNext would leave it: bound
// controls write their edits back first and then show no record. Failures are skipped.
void standPastLastRow(data::Recordset &recordset);

// Hands every row of the recordset, in its order, to `function(const RecordRow &)`. The rows
// are read by position, so the current record and the recordset's observers are not moved
// row by row: the recordset is put past its last row once, before the walk, and no row is
// current afterwards. A row whose function throws is skipped, or ends the walk.
template<typename Function>
void forEachRecord(data::Recordset &recordset, Function &&function,
                   OnFailure onFailure = OnFailure::SkipRecord)
{
    standPastLastRow(recordset);
    FieldNames names(recordset);
    const int rows = recordset.RecordCount();
    for (int row = 0; row < rows; ++row) {
        const bool done = skip([&] { function(RecordRow(recordset, names, row)); });
        if (!done && onFailure == OnFailure::Stop) {
            return;
        }
    }
}
