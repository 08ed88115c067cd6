#pragma once

#include "data/FieldTypes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace data {
class Database;
}

// A table's fields and every row's values as the program's recordsets read them, in the
// table's natural order: for holding two databases (a file and its copy on a server) to the same
// contents.
struct TableContents
{
    QList<data::FieldInfo> fields;
    QList<QVariantList> rows;
};

TableContents tableContents(data::Database &database, const QString &table);
// The tables of the database, the engine's own left out.
QStringList programTables(data::Database &database);
// Where the two databases differ in their tables, fields (name, type, size, keys, counters) or
// values, one line each (at most a few dozen); empty when they hold the same.
QStringList differences(data::Database &expected, data::Database &actual);
