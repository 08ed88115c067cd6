/*
 * Reads and writes the ExtraField table, whose rows hold an owner, the owner's key, a field name
 * and a value. Without the table, reading gives nothing and renaming or removing does nothing;
 * setExtraField is what creates it. Values are stored trimmed and blank ones not at all, so to a
 * reader a missing row and an empty value are the same. deleteWithExtraFields starts from a
 * Recordset instead of a Database and binds its steps into one transaction.
 */
#include "data/ExtraFields.h"

#include "data/Database.h"
#include "data/EngineError.h"
#include "data/Recordset.h"
#include "data/Schema.h"
#include "data/Statement.h"

#include <optional>

namespace data {

namespace {

const QString table = QStringLiteral("ExtraField");

bool hasTable(const Connection &connection)
{
    return connection.dialect().hasTable(connection, table);
}

bool hasTable(const Database &database)
{
    return hasTable(*database.connection());
}

// A file made before the table was part of the schema gets it from the same definition.
void addTable(Database &database)
{
    for (const TableDefinition &definition : codeworkSchema()) {
        if (QString::fromUtf8(definition.name) != table) {
            continue;
        }
        TableDef created = Database::CreateTableDef(table);
        for (const ColumnDefinition &column : definition.columns) {
            created.appendField(
                Database::CreateField(QString::fromUtf8(column.name), column.type, column.size));
        }
        database.appendTableDef(created);
    }
}

} // namespace

QString extraField(Database &database, const QString &owner, const QString &key,
                   const QString &field)
{
    if (!hasTable(database)) {
        return QString();
    }
    auto rows = database.OpenRecordset(
        RecordSource { table,
                       QStringLiteral("Owner = ? AND OwnerKey = ? AND Field = ?"),
                       { owner, key, field },
                       QString() });
    // Column 3 is the value, counted from 0 in the table's own order. The INSERT in setExtraField
    // names no columns and relies on that order too, so a change to the table's columns affects
    // both.
    return rows->rowCount() == 0 ? QString() : rows->valueAt(0, 3).toString();
}

QHash<QString, QString> extraFields(Database &database, const QString &owner, const QString &key)
{
    QHash<QString, QString> values;
    // Optional, so that only the preparing lies inside the try block while the statement lives on
    // for the loop below.
    std::optional<Statement> statement;
    try {
        statement.emplace(*database.connection(),
                          QStringLiteral("SELECT Field, Value FROM ExtraField WHERE Owner = ? AND "
                                         "OwnerKey = ?"));
    } catch (const EngineError &) {
        // Only a file without the table is asked first; it keeps no values.
        if (!hasTable(database)) {
            return values;
        }
        // The table exists, so this is a real failure; returning an empty result would make stored
        // values look absent.
        throw;
    }
    statement->bind(1, owner);
    statement->bind(2, key);
    while (statement->step()) {
        values.insert(statement->column(0).toString(), statement->column(1).toString());
    }
    return values;
}

void setExtraField(Database &database, const QString &owner, const QString &key,
                   const QString &field, const QString &value)
{
    if (!hasTable(database)) {
        addTable(database);
    }
    // Deleting first leaves at most one row for the field, and it makes clearing a value the same
    // path without the insert.
    database.execute(
        QStringLiteral("DELETE FROM ExtraField WHERE Owner = ? AND OwnerKey = ? AND Field = ?"),
        { owner, key, field });
    if (!value.trimmed().isEmpty()) {
        database.execute(QStringLiteral("INSERT INTO ExtraField VALUES (?, ?, ?, ?)"),
                         { owner, key, field, value.trimmed() });
    }
}

void renameExtraFields(Database &database, const QString &owner, const QString &oldKey,
                       const QString &newKey)
{
    // With equal keys the DELETE below would remove the very values to be kept, and the UPDATE
    // would find nothing to move.
    if (oldKey == newKey || !hasTable(database)) {
        return;
    }
    // Clears the new key first; otherwise a field kept under both keys would clash with the one
    // moved in.
    database.execute(QStringLiteral("DELETE FROM ExtraField WHERE Owner = ? AND OwnerKey = ?"),
                     { owner, newKey });
    database.execute(
        QStringLiteral("UPDATE ExtraField SET OwnerKey = ? WHERE Owner = ? AND OwnerKey = ?"),
        { newKey, owner, oldKey });
}

void removeExtraFields(Database &database, const QString &owner, const QString &key)
{
    if (hasTable(database)) {
        database.execute(QStringLiteral("DELETE FROM ExtraField WHERE Owner = ? AND OwnerKey = ?"),
                         { owner, key });
    }
}

void deleteWithExtraFields(Recordset &records, const QString &owner, const QString &keyColumn,
                           const std::function<void(Connection &)> &check)
{
    Connection &connection = records.connection();
    // Read before the transaction, while the record is still the current one; the values can only
    // be found by this key.
    const QString key = records.value(keyColumn).toString();
    runTransaction(connection, [&] {
        // An exception from the check leaves the lambda before either delete has run.
        if (check) {
            check(connection);
        }
        // The values go first: a refused row then rolls them back with it, and the recordset
        // marks its row deleted only once the file has let it go.
        if (hasTable(connection)) {
            executeOn(connection,
                      QStringLiteral("DELETE FROM ExtraField WHERE Owner = ? AND OwnerKey = ?"),
                      { owner, key });
        }
        records.Delete();
    });
}

} // namespace data
