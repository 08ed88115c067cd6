#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace data {

// What a recordset reads: all columns of one table, optionally restricted by a condition and
// ordered. The condition and order are SQL written by the program with `?` placeholders; every
// value compared comes in `parameters`, so no outside text ever becomes SQL.
struct RecordSource
{
    QString table;
    QString condition;
    QVariantList parameters;
    QString order;
    // Columns that are read in the same pass as the rows (a list shows them at once); the
    // others are read on demand later, a block of rows around the one asked for first, then
    // the whole column. A query that names none reads every column with its rows; a whole
    // table that names none reads its row identities first. Names the table lacks are passed
    // over.
    QStringList readWithRows = {};
    // The row version column (rowVersionColumn) as a field like the others, for a copy of the
    // whole table; otherwise the recordset keeps it to itself and checks it on each save.
    bool rowVersionAsField = false;

    static RecordSource wholeTable(const QString &table) { return { table, {}, {}, {} }; }
    bool isWholeTable() const { return condition.isEmpty() && order.isEmpty(); }
    bool operator==(const RecordSource &other) const = default;
};

} // namespace data
