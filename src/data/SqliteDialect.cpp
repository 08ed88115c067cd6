/*
 * Supplies the SQLite side of a dialect: some methods return a piece of SQL text for the caller to
 * build into a statement, others run a short Statement on the given connection and turn its rows
 * into names, fields or numbers. The object has no state, so one shared instance serves, and the
 * catalogue is read afresh at each call. A name put into SQL text goes through quoteIdentifier; a
 * name compared as a value is bound as a parameter.
 */
#include "data/SqliteDialect.h"

#include "data/Connection.h"
#include "data/Statement.h"

namespace data {

const Dialect &sqliteDialect()
{
    static const SqliteDialect dialect;
    return dialect;
}

// Doubles each quote inside the name before wrapping it: a"b becomes "a""b", so the quote cannot
// end the identifier early.
QString SqliteDialect::quoteIdentifier(const QString &name) const
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString SqliteDialect::columnDefinition(const FieldInfo &field) const
{
    QString sql = quoteIdentifier(field.name) + u' ' + declarationFor(field.type, field.size);
    // AUTOINCREMENT has to follow PRIMARY KEY, so this branch writes both and the next is skipped;
    // SQLite refuses a second PRIMARY KEY clause in a table.
    if (field.attributes & AutoIncrementField) {
        sql += QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
    } else if (field.primaryKey) {
        sql += QStringLiteral(" PRIMARY KEY");
    }
    if (field.notNull) {
        sql += QStringLiteral(" NOT NULL");
    }
    return sql;
}

QStringList SqliteDialect::tableNames(const Connection &connection) const
{
    Statement statement(connection,
                        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                       "ORDER BY rowid"));
    QStringList names;
    while (statement.step()) {
        names.append(statement.columnText(0));
    }
    return names;
}

bool SqliteDialect::hasTable(const Connection &connection, const QString &table) const
{
    Statement statement(connection,
                        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND "
                                       "name = ?"));
    statement.bindText(1, table);
    return statement.step();
}

bool SqliteDialect::isSystemTable(const QString &table) const
{
    return table.startsWith(QStringLiteral("sqlite_"), Qt::CaseInsensitive);
}

std::optional<QList<FieldInfo>> SqliteDialect::tableFields(const Connection &connection,
                                                           const QString &table) const
{
    QString tableSql;
    {
        Statement statement(connection,
                            QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' "
                                           "AND name = ?"));
        statement.bindText(1, table);
        if (!statement.step()) {
            return std::nullopt;
        }
        tableSql = statement.columnText(0);
    }
    // Only an INTEGER PRIMARY KEY column can be AUTOINCREMENT, and a table has one at most.
    const bool autoIncrement
        = tableSql.contains(QStringLiteral("AUTOINCREMENT"), Qt::CaseInsensitive);
    QList<FieldInfo> fields;
    Statement info(connection, QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(table)));
    while (info.step()) {
        FieldInfo field;
        field.name = info.columnText(1);
        const QString declared = info.columnText(2);
        field.type = typeFromDeclaration(declared, &field.size);
        field.notNull = info.columnInt64(3) != 0;
        field.primaryKey = info.columnInt64(5) != 0;
        if (field.primaryKey && autoIncrement
            && declared.compare(u"INTEGER", Qt::CaseInsensitive) == 0) {
            field.attributes |= AutoIncrementField;
        }
        fields.append(field);
    }
    return fields;
}

QString SqliteDialect::rowIdentity() const
{
    return QStringLiteral("rowid");
}

// The number belongs to the connection, so ask on the one that inserted, before its next insert;
// it is 0 when nothing was inserted yet.
qint64 SqliteDialect::lastInsertId(const Connection &connection) const
{
    Statement statement(connection, QStringLiteral("SELECT last_insert_rowid()"));
    statement.step();
    return statement.columnInt64(0);
}

QString SqliteDialect::wholeNumber(const QString &expression) const
{
    return QStringLiteral("Clng(%1)").arg(expression);
}

QString SqliteDialect::dayOf(const QString &expression) const
{
    return QStringLiteral("date(%1)").arg(expression);
}

// The parentheses matter because || binds tighter than arithmetic: with days as 7 * 2, SQLite
// would otherwise join ' days' to the 2 before multiplying.
QString SqliteDialect::addDays(const QString &dateExpression, const QString &days) const
{
    // A modifier such as "14 days" or "-3 days".
    return QStringLiteral("date(%1, (%2) || ' days')").arg(dateExpression, days);
}

// Takes the write lock at the start, so that another writer is met here and not at the first
// change halfway through.
QString SqliteDialect::beginWriting() const
{
    return QStringLiteral("BEGIN IMMEDIATE");
}

int SqliteDialect::schemaVersion(const Connection &connection) const
{
    Statement statement(connection, QStringLiteral("PRAGMA user_version"));
    return statement.step() ? int(statement.columnInt64(0)) : 0;
}

void SqliteDialect::setSchemaVersion(Connection &connection, int version) const
{
    // A pragma takes no parameters; the number is the program's own.
    Statement(connection, QStringLiteral("PRAGMA user_version = %1").arg(version)).step();
}

} // namespace data
