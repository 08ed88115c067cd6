#include "data/ExtraFields.h"

#include "data/Database.h"
#include "data/Recordset.h"
#include "data/Schema.h"

namespace data {

namespace {

const QString table = QStringLiteral("ExtraField");

bool hasTable(const Database &database)
{
    return database.tableNames().contains(table);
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
    return rows->rowCount() == 0 ? QString() : rows->valueAt(0, 3).toString();
}

void setExtraField(Database &database, const QString &owner, const QString &key,
                   const QString &field, const QString &value)
{
    if (!hasTable(database)) {
        addTable(database);
    }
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
    if (oldKey == newKey || !hasTable(database)) {
        return;
    }
    database.execute(QStringLiteral("DELETE FROM ExtraField WHERE Owner = ? AND OwnerKey = ?"),
                     { owner, newKey });
    database.execute(
        QStringLiteral("UPDATE ExtraField SET OwnerKey = ? WHERE Owner = ? AND OwnerKey = ?"),
        { newKey, owner, oldKey });
}

} // namespace data
