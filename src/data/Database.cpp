/*
 * Opens, creates and closes a database and runs the statements that read or change its schema.
 * OpenDatabase and CreateDatabase check the file, build a Connection and wrap it in a Database;
 * recordsets share that connection, so closing it ends their use of it as well. The SQL methods of
 * Database are thin calls to free functions that work on a bare Connection, and what differs
 * between engines is asked of its Dialect. Field lists are cached on the connection and dropped by
 * executeOn after a schema change, so changes to tables have to go through it.
 */
#include "data/Database.h"

#include "data/EngineError.h"
#include "data/FileHolders.h"
#include "data/Recordset.h"
#include "data/ServerEngine.h"
#include "data/Statement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>

namespace data {

namespace {

QString shown(const QString &file)
{
    return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
}

// A file that another program keeps locked is not damaged: it is said so, with the program
// where the system tells which it is.
QString inUseMessage(const QString &file)
{
    const QStringList holders = processesHoldingOpen(file, false);
    if (holders.isEmpty()) {
        return QCoreApplication::translate("Database",
                                           "The database file '%1' is in use by another program. "
                                           "Close the file there and start Codework again.")
            .arg(shown(file));
    }
    // Both values go in through one arg call, so a path that itself contains %2 is not filled in a
    // second time.
    return QCoreApplication::translate("Database",
                                       "The database file '%1' is in use by another program: %2. "
                                       "Close the file there and start Codework again.")
        .arg(shown(file), holders.join(QStringLiteral(", ")));
}

} // namespace

Database::Database(std::shared_ptr<Connection> connection)
    : m_connection(std::move(connection))
{
}

// Closes the connection itself instead of just dropping a reference: recordsets may still hold the
// shared pointer, and their later statements then fail with the closed-connection error.
Database::~Database()
{
    Close();
}

std::unique_ptr<Database> Database::OpenDatabase(const QString &file, Mode mode)
{
    // Has to come before the file checks, which would report a server's URI as a missing file.
    if (namesServer(file)) {
        return openServer(file, mode);
    }
    const QFileInfo info(file);
    if (!info.exists()) {
        throw EngineError(
            QCoreApplication::translate("Database",
                                        "The database file '%1' was not found. Put the "
                                        "business's database there, or create a new one with "
                                        "codework-newdb.")
                .arg(shown(file)));
    }
    if (!info.isFile()) {
        throw EngineError(
            QCoreApplication::translate("Database", "'%1' is not a file.").arg(shown(file)));
    }
    // SQLite takes a file of zero bytes for a valid database without tables, so opening it would
    // succeed; it is refused here instead.
    if (info.size() == 0) {
        throw EngineError(
            QCoreApplication::translate("Database",
                                        "The database file '%1' is empty: it holds no tables. "
                                        "Restore it from a backup or create a new one with "
                                        "codework-newdb.")
                .arg(shown(file)));
    }
    // Opening for reading skips both permission checks below, so a write-protected file can still
    // be inspected.
    const bool writable = mode == Mode::ReadWrite;
    // The owner's write bit decides, also for a user (such as root) whom the file system
    // would let write anyway: a write-protected file is not written behind its owner's back.
    if (writable && (!info.isWritable() || !info.permission(QFile::WriteOwner))) {
        throw EngineError(
            QCoreApplication::translate("Database",
                                        "The database file '%1' is read-only. Codework writes "
                                        "to it: make it writable and start again.")
                .arg(shown(file)));
    }
    // The engine keeps the journal of every change beside the file: in a read-only folder no
    // change could be saved, though the file itself may be written.
    const QFileInfo folder(info.absolutePath());
    if (writable && (!folder.isWritable() || !folder.permission(QFile::WriteOwner))) {
        throw EngineError(
            QCoreApplication::translate("Database",
                                        "The folder '%1' that holds the database file '%2' is "
                                        "read-only. Codework keeps the journal of each change "
                                        "beside the file: make the folder writable (the file "
                                        "itself is) and start again.")
                .arg(QDir::toNativeSeparators(folder.absoluteFilePath()), info.fileName()));
    }
    // SQLite opens a file without reading its content, so a file of another format gets past this
    // line and fails only at the first read, in the try block below.
    auto connection = std::make_shared<Connection>(
        file, writable ? Connection::Access::ReadWrite : Connection::Access::ReadOnly);
    try {
        // Looking through the catalogue proves the file is a database and not damaged at its
        // start; nothing is written.
        connection->dialect().hasTable(*connection, QString());
    } catch (const EngineError &error) {
        // A lock held elsewhere also surfaces as a failed read. It is told apart first, so that a
        // sound file in use is not reported as unreadable; the engine's code is passed on with the
        // new text.
        if (failureKind(error) == Failure::Busy) {
            throw EngineError(inUseMessage(file), error.code());
        }
        throw EngineError(QCoreApplication::translate(
                              "Database", "The file '%1' cannot be read as a database: %2")
                              .arg(shown(file), error.description()));
    }
    // SQLite falls back to reading only when the system denies it write access, and still reports
    // a successful open. The permission bits checked above cannot show that, so the engine is
    // asked.
    if (writable && !connection->mayWrite()) {
        throw EngineError(
            QCoreApplication::translate("Database",
                                        "The database file '%1' can only be read, not "
                                        "written. Make it writable and start again.")
                .arg(shown(file)));
    }
    return std::unique_ptr<Database>(new Database(std::move(connection)));
}

// A server has no file to check beforehand, so a failure to connect comes straight from the
// Connection constructor.
std::unique_ptr<Database> Database::openServer(const QString &uri, Mode mode)
{
    auto connection = std::make_shared<Connection>(
        uri,
        mode == Mode::ReadWrite ? Connection::Access::ReadWrite : Connection::Access::ReadOnly);
    return std::unique_ptr<Database>(new Database(std::move(connection)));
}

// An empty result means either no problems or a cancelled check, so a caller that can cancel has
// to look at its flag to tell them apart. The connection is opened outside the try block: a file
// that cannot be opened throws instead of being listed as a problem.
QString Database::quickCheck(const QString &file, const std::atomic_bool &cancel)
{
    Connection connection(file, Connection::Access::ReadOnly);
    connection.setCancelFlag(&cancel);
    QStringList problems;
    if (cancel.load()) {
        return QString();
    }
    try {
        Statement check(connection, QStringLiteral("PRAGMA quick_check(20)"));
        while (check.step()) {
            const QString line = check.column(0).toString();
            if (line != u"ok") {
                problems.append(line);
            }
        }
    } catch (const EngineError &error) {
        // Cancelling makes the engine abort the running statement, which arrives here as an
        // ordinary failure; the flag shows that it says nothing about the file.
        if (cancel.load()) {
            return QString();
        }
        // A file too damaged for the check to run is damaged all the same.
        problems.append(error.description());
    }
    return cancel.load() ? QString() : problems.join(u'\n');
}

std::unique_ptr<Database> Database::CreateDatabase(const QString &file)
{
    QFile newFile(file);
    // NewOnly creates the file or fails when it exists, in one step. The file holds customers
    // and log-in notes: it is made readable and writable by its owner alone, and the engine
    // gives its journal the same mode.
    if (!newFile.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        // Looking for the file only after the failed open just selects the message. Looking before
        // it would leave a gap in which another program could create the file.
        if (QFileInfo::exists(file)) {
            throw EngineError(
                QCoreApplication::translate("Database",
                                            "'%1' exists already; a new database is never "
                                            "written over an existing file.")
                    .arg(shown(file)));
        }
        throw EngineError(QCoreApplication::translate("Database", "'%1' could not be created: %2")
                              .arg(shown(file), newFile.errorString()));
    }
    newFile.close();
    // Connection opens existing files only, which is why the file was created first. It can still
    // have zero bytes at this point, and OpenDatabase refuses it as empty until something such as
    // a first table has been written.
    auto connection = std::make_shared<Connection>(file, Connection::Access::ReadWrite);
    return std::unique_ptr<Database>(new Database(std::move(connection)));
}

QString Database::Name() const
{
    return m_connection->file();
}

bool Database::isOpen() const
{
    return m_connection && m_connection->isOpen();
}

bool Database::isReadOnly() const
{
    return m_connection->isReadOnly();
}

// May be called again, as the destructor does after an explicit Close: the connection has dropped
// its handle by then and nothing is closed twice.
void Database::Close()
{
    if (m_connection) {
        m_connection->close();
    }
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString &tableName)
{
    return OpenRecordset(RecordSource::wholeTable(tableName));
}

std::unique_ptr<Recordset> Database::OpenRecordset(const RecordSource &source)
{
    return std::make_unique<Recordset>(m_connection, source);
}

QStringList Database::tableNames() const
{
    return dialect().tableNames(*m_connection);
}

// Throws when the table does not exist, since the field lookup does.
TableDef Database::TableDefs(const QString &tableName) const
{
    TableDef table;
    table.Name = tableName;
    if (dialect().isSystemTable(tableName)) {
        table.Attributes = TableDef::SystemObject;
    }
    table.Fields = fieldsOf(tableName);
    return table;
}

QList<TableDef> Database::allTableDefs() const
{
    QList<TableDef> tables;
    for (const QString &name : tableNames()) {
        tables.append(TableDefs(name));
    }
    return tables;
}

// Builds the definition in memory only; the database changes when it is passed to appendTableDef.
TableDef Database::CreateTableDef(const QString &name)
{
    TableDef table;
    table.Name = name;
    return table;
}

FieldInfo Database::CreateField(const QString &name, FieldType type, int size)
{
    FieldInfo field;
    field.name = name;
    field.type = type;
    // Only a text field takes the caller's size, and zero or less means 255: Text with 40 gives
    // 40, Text with 0 gives 255. For other types the size passed in is ignored.
    field.size = type == FieldType::Text ? (size > 0 ? size : 255) : defaultSize(type);
    return field;
}

void Database::appendTableDef(const TableDef &table)
{
    if (table.Name.trimmed().isEmpty()) {
        throw EngineError(QStringLiteral("A table needs a name."));
    }
    if (table.Fields.isEmpty()) {
        throw EngineError(
            QStringLiteral("The table '%1' needs at least one field.").arg(table.Name));
    }
    QStringList columns;
    for (const FieldInfo &field : table.Fields) {
        columns.append(dialect().columnDefinition(field));
    }
    // Some engines need a column of their own to identify a row. It is added after the caller's
    // fields, so their order is kept; an empty text means there is nothing to add.
    if (const QString identity = dialect().rowIdentityDefinition(); !identity.isEmpty()) {
        columns.append(identity);
    }
    execute(QStringLiteral("CREATE TABLE %1 (%2)")
                .arg(dialect().quoteIdentifier(table.Name), columns.join(QStringLiteral(", "))));
    // Comes after the CREATE, when the table exists to be described.
    dialect().describeNames(*m_connection, table.Name, table.Fields);
}

// The ALTER run through execute also empties the field cache, so the next fieldsOf includes the
// new field.
void Database::appendField(const QString &tableName, const FieldInfo &field)
{
    execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                .arg(dialect().quoteIdentifier(tableName), dialect().columnDefinition(field)));
    dialect().describeNames(*m_connection, tableName, { field });
}

QList<FieldInfo> Database::fieldsOf(const QString &tableName) const
{
    return fieldsOfTable(*m_connection, tableName);
}

// The cache key is the name exactly as passed, so two spellings that differ in case are looked up
// separately. A missing table throws before anything is stored, and is therefore found once it has
// been created.
QList<FieldInfo> fieldsOfTable(Connection &connection, const QString &tableName)
{
    if (const auto cached = connection.fieldCache().constFind(tableName);
        cached != connection.fieldCache().constEnd()) {
        return cached.value();
    }
    const std::optional<QList<FieldInfo>> fields
        = connection.dialect().tableFields(connection, tableName);
    if (!fields) {
        throw EngineError(QStringLiteral("The table '%1' does not exist in the database '%2'.")
                              .arg(tableName, shown(connection.file())));
    }
    connection.fieldCache().insert(tableName, *fields);
    return *fields;
}

void executeOn(Connection &connection, const QString &sql, const QVariantList &parameters)
{
    Statement statement(connection, sql);
    statement.bindAll(parameters);
    // SQLite does its work while a statement is stepped, so it is run to its end; rows it may
    // return are discarded.
    while (statement.step()) { }
    // Recognises a schema change by the statement's first word, ignoring case and leading blanks,
    // and forgets the fields of all tables, not just the one changed. SQL that begins with
    // something else, such as a comment, leaves the cache as it was.
    if (sql.trimmed().startsWith(QStringLiteral("CREATE"), Qt::CaseInsensitive)
        || sql.trimmed().startsWith(QStringLiteral("ALTER"), Qt::CaseInsensitive)
        || sql.trimmed().startsWith(QStringLiteral("DROP"), Qt::CaseInsensitive)) {
        connection.fieldCache().clear();
    }
}

qint64 insertOn(Connection &connection, const QString &insertSql, const QVariantList &values)
{
    const Dialect &dialect = connection.dialect();
    // The dialect's clause is appended to the text, so insertSql must not end in a semicolon or a
    // returning clause of its own.
    Statement statement(connection, insertSql + dialect.returningRowIdentity());
    statement.bindAll(values);
    // The step performs the insert on either path. With a returning clause it yields a row holding
    // the identity; without one there is no row, and the engine is asked for the last identity on
    // this connection, before another insert can replace it.
    return statement.step() ? statement.columnInt64(0) : dialect.lastInsertId(connection);
}

void lockRows(Connection &connection, const QString &table)
{
    const Dialect &dialect = connection.dialect();
    // An empty text means the engine has no row locks to take. On a server the locks last until
    // the transaction ends, so a call outside one would hold nothing for the write that follows.
    if (const QString lock = dialect.lockingRead(); !lock.isEmpty()) {
        Statement(connection,
                  QStringLiteral("SELECT 1 FROM %1").arg(dialect.quoteIdentifier(table)) + lock)
            .step();
    }
}

void runTransaction(Connection &connection, const std::function<void()> &work)
{
    // Stands outside the try block: when the transaction cannot begin, there is none to roll back.
    // On SQLite a nested call fails here, before its own rollback could undo the outer
    // transaction's work.
    executeOn(connection, connection.dialect().beginWriting());
    try {
        work();
        // Part of the try block because a commit can fail as well, for instance while another
        // connection is reading the file, and the transaction would then stay open without the
        // rollback.
        executeOn(connection, QStringLiteral("COMMIT"));
    } catch (...) {
        try {
            executeOn(connection, QStringLiteral("ROLLBACK"));
        } catch (const EngineError &) {
            // The rollback failing means SQLite already rolled back.
        }
        // Passes on the failure that stopped the work, of whatever type, and not the one from a
        // failed rollback.
        throw;
    }
}

void Database::execute(const QString &sql, const QVariantList &parameters)
{
    executeOn(*m_connection, sql, parameters);
}

void Database::transaction(const std::function<void()> &work)
{
    runTransaction(*m_connection, work);
}

void closeAll(std::initializer_list<std::unique_ptr<Recordset> *> recordsets,
              std::unique_ptr<Database> &database)
{
    std::exception_ptr first;
    // Works only when called from a catch block, where there is a current exception to keep. Later
    // failures are dropped: if the second recordset and the connection both fail, the caller gets
    // the recordset's.
    const auto keepFirst = [&] {
        if (!first) {
            first = std::current_exception();
        }
    };
    for (std::unique_ptr<Recordset> *recordset : recordsets) {
        if (*recordset) {
            try {
                (*recordset)->Close();
            } catch (const std::exception &) {
                keepFirst();
            }
            // Reached after a failed Close too, so the pointer is empty either way and a second
            // closeAll passes over it.
            recordset->reset();
        }
    }
    // The connection goes last, because the recordsets work through it. The Database object is
    // closed but not released, so the caller's pointer stays set and isOpen then gives false.
    if (database) {
        try {
            database->Close();
        } catch (const std::exception &) {
            keepFirst();
        }
    }
    if (first) {
        std::rethrow_exception(first);
    }
}

} // namespace data
