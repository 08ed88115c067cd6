/*
 * Finds the rows of other tables that hold a record's key, either to count them in words or to
 * give them a new key. Counting and updating build their condition and its bound value from the
 * same helpers, so both meet the same rows. Table and column names are quoted into the SQL text,
 * while keys are bound as values. No transaction is opened here; the statements run on the
 * connection passed in.
 */
#include "data/ReferringRows.h"

#include "data/Database.h"
#include "data/Dialect.h"
#include "data/Recordset.h"
#include "data/Statement.h"

#include <QCoreApplication>
#include <QStringList>

namespace data {

namespace {

bool isText(const QVariant &key)
{
    return key.metaType().id() == QMetaType::QString;
}

// The condition on the referring column: a text key is compared without the blanks around.
QString quoted(Connection &connection, const char *name)
{
    return connection.dialect().quoteIdentifier(QString::fromLatin1(name));
}

// The placeholder has to be bound to compared(key). trim() strips the column's side only, so a
// text key bound with blanks around it would match nothing.
QString matching(Connection &connection, const ReferringColumn &column, const QVariant &key)
{
    const QString name = quoted(connection, column.column);
    return isText(key) ? QStringLiteral("trim(%1) = ?").arg(name) : name + QStringLiteral(" = ?");
}

QVariant compared(const QVariant &key)
{
    return isText(key) ? QVariant(key.toString().trimmed()) : key;
}

} // namespace

ReferringCount countReferringRows(Connection &connection, std::span<const ReferringColumn> columns,
                                  const QVariant &key)
{
    ReferringCount count;
    QStringList counts;
    for (const ReferringColumn &column : columns) {
        Statement rows(
            connection,
            QStringLiteral("SELECT count(*) FROM %1 WHERE %2")
                .arg(quoted(connection, column.table), matching(connection, column, key)));
        rows.bind(1, compared(key));
        // A count(*) without grouping yields exactly one row, even when nothing matches, so the
        // result needs no check.
        rows.step();
        const qint64 found = rows.columnInt64(0);
        count.total += found;
        if (found > 0) {
            counts.append(QCoreApplication::translate("ReferringRows", "%1 %2")
                              .arg(found)
                              .arg(QCoreApplication::translate(
                                  "ReferringRows", found == 1 ? column.one : column.many)));
        }
    }
    // The last part is joined by "and", the ones before it by commas: parts A, B and C become "A,
    // B and C", A and B become "A and B".
    if (counts.size() > 1) {
        count.listed
            = QCoreApplication::translate("ReferringRows", "%1 and %2")
                  .arg(counts.mid(0, counts.size() - 1).join(QStringLiteral(", ")), counts.last());
    } else if (!counts.isEmpty()) {
        count.listed = counts.first();
    }
    return count;
}

void carryKey(Connection &connection, std::span<const ReferringColumn> columns,
              const QVariant &oldKey, const QVariant &newKey)
{
    for (const ReferringColumn &column : columns) {
        // The values follow the order of the placeholders: the new key for SET, as given, then the
        // old key for WHERE, trimmed if it is text.
        executeOn(connection,
                  QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3")
                      .arg(quoted(connection, column.table), quoted(connection, column.column),
                           matching(connection, column, oldKey)),
                  { newKey, compared(oldKey) });
    }
}

void carryRenamedKey(Recordset &recordset, const QString &keyColumn,
                     std::span<const ReferringColumn> columns, const QVariantList &before,
                     const QVariantList &after)
{
    const int key = recordset.fieldPosition(keyColumn);
    if (before.isEmpty() || key < 0) {
        return;
    }
    // The keys go on as strings, so carryKey() takes the trimming comparison whatever type the
    // field had.
    const QString oldName = before.value(key).toString();
    const QString newName = after.value(key).toString();
    if (oldName.trimmed() != newName.trimmed()) {
        carryKey(recordset.connection(), columns, oldName, newName);
    }
}

} // namespace data
