#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <span>

namespace data {

struct Connection;
class Recordset;

// A column of another table that names a record by its key: a project's hours by ProjectID, a
// customer's invoices by its number, a snippet by its code type. Text keys are compared with
// the blanks around them removed, as the windows compare names.
struct ReferringColumn
{
    const char *table;
    const char *column;
    // What one and several of its rows are called, in English, marked with
    // QT_TRANSLATE_NOOP("ReferringRows", ...): the count names them in the program's language.
    const char *one; // "licence"
    const char *many; // "licences"
};

// The rows that refer to the key, in words ("12 hour rows, 3 wishes and 1 licence"), and
// how many they are; empty and 0 when none does.
struct ReferringCount
{
    QString listed;
    qint64 total = 0;
};
ReferringCount countReferringRows(Connection &connection, std::span<const ReferringColumn> columns,
                                  const QVariant &key);

// Gives every referring row the new key instead of the old one (a rename), through the
// connection, so that it runs in the transaction of the rename.
void carryKey(Connection &connection, std::span<const ReferringColumn> columns,
              const QVariant &oldKey, const QVariant &newKey);

// A grid's companion write for a table whose key other rows name: when a changed row's key is
// another than before (blanks around aside), the referring rows take the new one. A new row
// (nothing before) is named by none yet.
void carryRenamedKey(Recordset &recordset, const QString &keyColumn,
                     std::span<const ReferringColumn> columns, const QVariantList &before,
                     const QVariantList &after);

} // namespace data
