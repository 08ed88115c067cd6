#pragma once

#include "data/FieldTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace data {

class Connection;

// What differs from one database engine to the next in the SQL the program writes and in how a
// file describes itself: quoting, the table catalogue, column declarations, the row identity,
// the last inserted row, whole-number and date arithmetic, the start of a writing transaction
// and where the schema version is kept. Everything else the program writes is plain SQL that
// every engine it supports understands. Each connection has the dialect of its engine
// (Connection::dialect()); an engine is added as a class of its own beside SqliteDialect.
class Dialect
{
public:
    virtual ~Dialect() = default;

    // An identifier (table or column name) quoted for SQL, embedded quotes doubled.
    virtual QString quoteIdentifier(const QString &name) const = 0;
    // A column as CREATE TABLE and ADD COLUMN write it: name, declared type, constraints.
    virtual QString columnDefinition(const FieldInfo &field) const = 0;
    // The column that CREATE TABLE adds to every table to name its rows, where the engine has
    // no row identity of its own; empty when it has.
    virtual QString rowIdentityDefinition() const { return QString(); }
    // Keeps the names of a table made (or of columns added to it) as the program spells them,
    // where the engine would not.
    virtual void describeNames(Connection &, const QString &, const QList<FieldInfo> &) const { }
    // Makes what the program's tables and queries need besides the tables (types, functions)
    // in a new database; nothing for an engine that needs nothing.
    virtual void prepareDatabase(Connection &) const { }

    // The tables of the file, in the order they were made; the engine's own included.
    virtual QStringList tableNames(const Connection &connection) const = 0;
    virtual bool hasTable(const Connection &connection, const QString &table) const = 0;
    // Whether the table is one the engine keeps for itself.
    virtual bool isSystemTable(const QString &table) const = 0;
    // The table's columns as the file declares them; nothing when there is no such table.
    virtual std::optional<QList<FieldInfo>> tableFields(const Connection &connection,
                                                        const QString &table) const = 0;

    // The column that names a row for as long as it exists; recordsets keep it as the bookmark.
    virtual QString rowIdentity() const = 0;
    // How many columns `SELECT *` gives beyond the table's fields (the row identity column).
    virtual int hiddenColumnCount() const { return 0; }
    // Appended to an INSERT, makes it give the new row's identity as its one row; empty where
    // lastInsertId tells it instead.
    virtual QString returningRowIdentity() const { return QString(); }
    // The row identity of the row the connection's last INSERT made.
    virtual qint64 lastInsertId(const Connection &connection) const = 0;

    // SQL for the expression's value as a 32-bit whole number, rounded half to even, or null
    // when it has none (Clng, see EngineFunctions.h).
    virtual QString wholeNumber(const QString &expression) const = 0;
    // SQL for the calendar day ("YYYY-MM-DD") of a stored date, with or without a time.
    virtual QString dayOf(const QString &expression) const = 0;
    // SQL for the calendar day `days` (an SQL expression, whole days, negative for earlier)
    // after a stored date.
    virtual QString addDays(const QString &dateExpression, const QString &days) const = 0;

    // Begins a transaction that takes the right to write at once, so that it never fails half
    // way because another connection began writing first.
    virtual QString beginWriting() const = 0;
    // Appended to a SELECT inside a writing transaction, keeps the rows it reads from other
    // writers until the transaction ends; empty where the writing transaction holds the whole
    // database already (a file).
    virtual QString lockingRead() const { return QString(); }

    // The version of the program's schema the file holds; 0 for a file that has none.
    virtual int schemaVersion(const Connection &connection) const = 0;
    // Writes the version (inside the caller's transaction, so it lands with the changes).
    virtual void setSchemaVersion(Connection &connection, int version) const = 0;
};

} // namespace data
