#pragma once

#include "data/Connection.h"
#include "data/Dialect.h"
#include "data/FieldTypes.h"
#include "data/RecordSource.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>

namespace data {

class Recordset;

// The fields of a table as the engine declares them (cached per connection).
QList<FieldInfo> fieldsOfTable(Connection &connection, const QString &tableName);

// Runs program-made SQL with bound values on the connection.
void executeOn(Connection &connection, const QString &sql, const QVariantList &parameters = {});
// Runs a program-made INSERT of one row with bound values and gives the new row's identity
// (its bookmark), on every engine.
qint64 insertOn(Connection &connection, const QString &insertSql, const QVariantList &values);
// Inside a writing transaction, keeps the table's rows from other writers until it ends (a
// server's row locks; a file's writing transaction holds the whole file already), so that a
// value read, raised and written back (a counter) is never read by two at once.
void lockRows(Connection &connection, const QString &table);
// Runs the function in one transaction on the connection: all of its writes land, or none.
void runTransaction(Connection &connection, const std::function<void()> &work);

// A table definition: its name, attributes (system objects flagged) and fields.
struct TableDef
{
    // Attribute bits of a system object (the engine's own tables).
    static constexpr quint32 SystemObject = 0x80000002u;

    QString Name;
    quint32 Attributes = 0;
    QList<FieldInfo> Fields;

    bool isSystemObject() const { return (Attributes & SystemObject) != 0; }
    void appendField(const FieldInfo &field) { Fields.append(field); }
};

// One connection to a database file: shared read-write for the program's own file, read-only
// for inspecting any other file.
class Database
{
public:
    enum class Mode { ReadWrite, ReadOnly };

    // Opens an existing database file, or the database on a PostgreSQL server that a
    // connection URI names ("postgresql://user@host/dbname"). Never creates one: a missing,
    // empty, damaged or (for read-write) write-protected file, or a server that cannot be
    // reached, fails with a description a person can act on.
    static std::unique_ptr<Database> OpenDatabase(const QString &file, Mode mode = Mode::ReadWrite);
    // Runs the engine's quick check of the file over a read-only connection of its own, so
    // that it may run on another thread. Returns the problems found, one per line, or an empty
    // text when the file is sound. Setting `cancel` stops the check soon (an empty text then).
    static QString quickCheck(const QString &file, const std::atomic_bool &cancel);
    // Creates a new, empty database file; refuses to overwrite an existing file.
    static std::unique_ptr<Database> CreateDatabase(const QString &file);

    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    QString Name() const;
    bool isOpen() const;
    bool isReadOnly() const;
    void Close();

    // An updatable recordset over all rows of a table, in the table's natural order.
    std::unique_ptr<Recordset> OpenRecordset(const QString &tableName);
    // A recordset over a one-table query.
    std::unique_ptr<Recordset> OpenRecordset(const RecordSource &source);

    // Table definitions.
    QStringList tableNames() const;
    TableDef TableDefs(const QString &tableName) const;
    QList<TableDef> allTableDefs() const;
    static TableDef CreateTableDef(const QString &name);
    static FieldInfo CreateField(const QString &name, FieldType type, int size = 0);
    // Creates the table in the file (the definition's fields in order).
    void appendTableDef(const TableDef &table);
    // Adds a field to an existing table.
    void appendField(const QString &tableName, const FieldInfo &field);

    // The fields of a table as the engine declares them (cached per connection).
    QList<FieldInfo> fieldsOf(const QString &tableName) const;

    // Runs program-made SQL with bound values.
    void execute(const QString &sql, const QVariantList &parameters = {});
    // Runs the function in one transaction: all of its writes land, or none.
    void transaction(const std::function<void()> &work);

    std::shared_ptr<Connection> connection() const { return m_connection; }
    const Dialect &dialect() const { return m_connection->dialect(); }

    // Whether the database is on a server rather than in a file (backups, compaction and the
    // integrity check are then the server's).
    bool isOnServer() const { return m_connection->isServer(); }

private:
    explicit Database(std::shared_ptr<Connection> connection);
    static std::unique_ptr<Database> openServer(const QString &uri, Mode mode);
    std::shared_ptr<Connection> m_connection;
};

// Closes a store's recordsets, then its connection, each even when one before it fails, and
// throws the first failure once all are closed; what was never opened is passed over.
void closeAll(std::initializer_list<std::unique_ptr<Recordset> *> recordsets,
              std::unique_ptr<Database> &database);

} // namespace data
