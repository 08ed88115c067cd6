/*
 * Reads whole tables into memory and compares two databases through them, so a test can hold a
 * copy against its source. differences settles the list of tables first, then goes through each
 * table's fields and last its rows. It leaves a table early when the counts do not match, because
 * the rest is compared by position.
 */
#include "DatabaseContents.h"

#include "data/Database.h"
#include "data/Recordset.h"

TableContents tableContents(data::Database &database, const QString &table)
{
    TableContents contents;
    auto recordset = database.OpenRecordset(table);
    for (int position = 0; position < recordset->FieldCount(); ++position) {
        contents.fields.append(recordset->fieldInfo(position));
    }
    for (int row = 0; row < recordset->rowCount(); ++row) {
        QVariantList values;
        for (int position = 0; position < recordset->FieldCount(); ++position) {
            values.append(recordset->valueAt(row, position));
        }
        contents.rows.append(values);
    }
    return contents;
}

QStringList programTables(data::Database &database)
{
    QStringList tables;
    for (const QString &table : database.tableNames()) {
        // Each database is asked through its own dialect, so the two may run on different engines.
        if (!database.dialect().isSystemTable(table)) {
            tables.append(table);
        }
    }
    return tables;
}

QStringList differences(data::Database &expected, data::Database &actual)
{
    QStringList found;
    const QStringList tables = programTables(expected);
    // The order counts as well as the names. A mismatch ends the comparison, since the loop below
    // opens each expected table in both databases.
    if (programTables(actual) != tables) {
        return { QStringLiteral("tables %1 instead of %2")
                     .arg(programTables(actual).join(u','), tables.join(u',')) };
    }
    for (const QString &table : tables) {
        const TableContents wanted = tableContents(expected, table);
        const TableContents got = tableContents(actual, table);
        if (got.fields.size() != wanted.fields.size()) {
            found.append(QStringLiteral("%1: %2 fields instead of %3")
                             .arg(table)
                             .arg(got.fields.size())
                             .arg(wanted.fields.size()));
            // Going on would index the shorter field list or its rows out of range.
            continue;
        }
        for (int at = 0; at < wanted.fields.size(); ++at) {
            const data::FieldInfo &a = wanted.fields[at];
            const data::FieldInfo &b = got.fields[at];
            if (a.name != b.name || a.type != b.type || a.size != b.size
                || a.primaryKey != b.primaryKey || a.notNull != b.notNull
                || a.attributes != b.attributes) {
                found.append(
                    QStringLiteral("%1.%2: the field differs (%3)").arg(table, a.name, b.name));
            }
        }
        if (got.rows.size() != wanted.rows.size()) {
            found.append(QStringLiteral("%1: %2 rows instead of %3")
                             .arg(table)
                             .arg(got.rows.size())
                             .arg(wanted.rows.size()));
            continue;
        }
        // The limit is tested before each row, not each value: with 39 lines found, a row with 5
        // differing values still brings the list to 44.
        for (int row = 0; row < wanted.rows.size() && found.size() < 40; ++row) {
            for (int at = 0; at < wanted.fields.size(); ++at) {
                const QVariant &a = wanted.rows[row][at];
                const QVariant &b = got.rows[row][at];
                // A null text and an empty one can compare equal as variants, so being null is
                // compared separately.
                if (a != b || a.isNull() != b.isNull()) {
                    // The row number counts from 0. The name and values go in last, in one call,
                    // so a "%" in a value is not read as a marker.
                    found.append(QStringLiteral("%1 row %2 %3: %4 instead of %5")
                                     .arg(table)
                                     .arg(row)
                                     .arg(wanted.fields[at].name, b.toString(), a.toString()));
                }
            }
        }
    }
    return found;
}
