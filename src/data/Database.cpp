/*
 * Opens, creates and checks SQLite files, and reads and changes their table definitions. A
 * Database and the recordsets it opens share one Connection, which owns the handle and a cache of
 * field lists; closing the Database closes that handle for all of them, and handle() then throws.
 * SQL run through execute and transaction goes to executeOn, which also drops the cache after a
 * change of schema. Table and field definitions are first filled in as plain values and reach the
 * file when appended.
 */
#include "data/Database.h"

#include "data/EngineError.h"
#include "data/EngineFunctions.h"
#include "data/Recordset.h"
#include "data/Statement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace data {

Connection::~Connection()
{
    close();
}

// Can be called repeatedly: the pointer is cleared, so a second call finds nothing to close.
// sqlite3_close_v2 puts off the real closing while statements are still unfinalized.
void Connection::close()
{
    if (db) {
        sqlite3_close_v2(db);
        db = nullptr;
    }
    fieldCache.clear();
}

// Whoever still shares a closed connection gets an EngineError here instead of passing a null
// handle to SQLite.
sqlite3 *Connection::handle() const
{
    if (!db) {
        throw EngineError(QStringLiteral("The connection to the database is closed."));
    }
    return db;
}

namespace {

QString shown(const QString &file)
{
    return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
}

// The caller owns the returned handle; on failure it is closed here, after its message has been
// copied. A negative cache_size counts KiB, so -65536 means 65536 KiB, or 64 MiB.
sqlite3 *openHandle(const QString &file, int flags)
{
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = engineMessage(db);
        sqlite3_close_v2(db);
        throw EngineError(QStringLiteral("The database file '%1' could not be opened: %2")
                              .arg(shown(file), message));
    }
    sqlite3_extended_result_codes(db, 1);
    // Another window's connection may be writing; wait for it rather than fail at once.
    sqlite3_busy_timeout(db, 5000);
    // Recordsets read a table's rows and then, on demand, its columns: a page cache of up to
    // 64 MiB (taken only as pages are read) serves the later reads from memory.
    sqlite3_exec(db, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    registerEngineFunctions(db);
    return db;
}

} // namespace

Database::Database(std::shared_ptr<Connection> connection)
    : m_connection(std::move(connection))
{
}

Database::~Database()
{
    Close();
}

std::unique_ptr<Database> Database::OpenDatabase(const QString &file, Mode mode)
{
    const QFileInfo info(file);
    if (!info.exists()) {
        throw EngineError(QStringLiteral("The database file '%1' was not found. Put the "
                                         "business's database there, or create a new one with "
                                         "codework-newdb.")
                              .arg(shown(file)));
    }
    if (!info.isFile()) {
        throw EngineError(QStringLiteral("'%1' is not a file.").arg(shown(file)));
    }
    // SQLite accepts a file of zero bytes as a valid database without tables, so the schema probe
    // below would let it pass.
    if (info.size() == 0) {
        throw EngineError(QStringLiteral("The database file '%1' is empty: it holds no tables. "
                                         "Restore it from a backup or create a new one with "
                                         "codework-newdb.")
                              .arg(shown(file)));
    }
    const bool writable = mode == Mode::ReadWrite;
    // The owner's write bit decides, also for a user (such as root) whom the file system
    // would let write anyway: a write-protected file is not written behind its owner's back.
    if (writable && (!info.isWritable() || !info.permission(QFile::WriteOwner))) {
        throw EngineError(QStringLiteral("The database file '%1' is read-only. Codework writes "
                                         "to it: make it writable and start again.")
                              .arg(shown(file)));
    }
    // Without SQLITE_OPEN_CREATE, a file that disappears after the checks above gives an error
    // rather than a new empty database. NOMUTEX leaves out SQLite's own locking of the connection,
    // so two threads must not use it at once.
    const int flags
        = (writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX;
    // From here the Connection owns the handle, so each throw below closes it through the
    // destructor.
    auto connection = std::make_shared<Connection>();
    connection->file = info.absoluteFilePath();
    connection->readOnly = !writable;
    connection->db = openHandle(file, flags);
    try {
        // Reading the schema proves the file is an SQLite database and not damaged at its
        // start; nothing is written.
        Statement probe(connection->db, QStringLiteral("SELECT count(*) FROM sqlite_master"));
        probe.step();
    } catch (const EngineError &error) {
        throw EngineError(QStringLiteral("The file '%1' cannot be read as a database: %2")
                              .arg(shown(file), error.description()));
    }
    // SQLite may fall back to reading when a file asked for with READWRITE cannot be written, and
    // still report success; the connection itself has to be asked.
    if (writable && sqlite3_db_readonly(connection->db, "main") == 1) {
        throw EngineError(QStringLiteral("The database file '%1' can only be read, not "
                                         "written. Make it writable and start again.")
                              .arg(shown(file)));
    }
    return std::unique_ptr<Database>(new Database(std::move(connection)));
}

// Runs on a read-only connection of its own. An empty result means either no problem or a
// cancelled check, so the caller has to look at the flag to tell them apart; a file that cannot be
// opened throws.
QString Database::quickCheck(const QString &file, const std::atomic_bool &cancel)
{
    Connection connection;
    connection.file = file;
    connection.db = openHandle(file, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
    // The engine asks every few thousand steps whether to go on.
    sqlite3_progress_handler(
        connection.db, 10000,
        [](void *flag) { return static_cast<const std::atomic_bool *>(flag)->load() ? 1 : 0; },
        const_cast<std::atomic_bool *>(&cancel));
    QStringList problems;
    if (cancel.load()) {
        return QString();
    }
    try {
        // The check stops after 20 problems. An intact file yields the single row "ok", which
        // leaves the list empty; any other row is a problem.
        Statement check(connection.db, QStringLiteral("PRAGMA quick_check(20)"));
        while (check.step()) {
            const QString line = check.column(0).toString();
            if (line != u"ok") {
                problems.append(line);
            }
        }
    } catch (const EngineError &error) {
        // A cancelled check ends in an engine error too, which must not be counted as damage.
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
        if (QFileInfo::exists(file)) {
            throw EngineError(QStringLiteral("'%1' exists already; a new database is never "
                                             "written over an existing file.")
                                  .arg(shown(file)));
        }
        throw EngineError(QStringLiteral("'%1' could not be created: %2")
                              .arg(shown(file), newFile.errorString()));
    }
    // Closed before SQLite opens the file: under POSIX, closing any descriptor of a file drops the
    // process's locks on it, including those SQLite would hold by then. The file stays at zero
    // bytes until something is written, and until then OpenDatabase refuses it.
    newFile.close();
    auto connection = std::make_shared<Connection>();
    connection->file = QFileInfo(file).absoluteFilePath();
    connection->db = openHandle(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
    return std::unique_ptr<Database>(new Database(std::move(connection)));
}

QString Database::Name() const
{
    return m_connection->file;
}

bool Database::isOpen() const
{
    return m_connection && m_connection->db;
}

bool Database::isReadOnly() const
{
    return m_connection->readOnly;
}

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

// The recordset shares the connection object and keeps it alive, yet Close() or the end of this
// Database still closes the handle under it.
std::unique_ptr<Recordset> Database::OpenRecordset(const RecordSource &source)
{
    return std::make_unique<Recordset>(m_connection, source);
}

// Lists SQLite's own tables as well, such as sqlite_sequence once an AUTOINCREMENT table exists;
// TableDefs marks those as system objects by their prefix.
QStringList Database::tableNames() const
{
    Statement statement(m_connection->handle(),
                        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                       "ORDER BY rowid"));
    QStringList names;
    while (statement.step()) {
        names.append(statement.column(0).toString());
    }
    return names;
}

TableDef Database::TableDefs(const QString &tableName) const
{
    TableDef table;
    table.Name = tableName;
    if (tableName.startsWith(QStringLiteral("sqlite_"), Qt::CaseInsensitive)) {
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
    // The size counts for Text alone: 50 stays 50, while 0 or a negative size becomes 255. Other
    // types take their default size whatever was passed.
    field.size = type == FieldType::Text ? (size > 0 ? size : 255) : defaultSize(type);
    return field;
}

namespace {

// The column as CREATE TABLE and ADD COLUMN write it: name, declared type, constraints.
QString columnSql(const FieldInfo &field)
{
    // AUTOINCREMENT already brings PRIMARY KEY with it, hence the else, which keeps the clause
    // from being written twice. Since each key field writes its own clause, a table definition may
    // have one at most: SQLite refuses two.
    QString sql = quoteIdentifier(field.name) + u' ' + declarationFor(field.type, field.size);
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

} // namespace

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
        columns.append(columnSql(field));
    }
    execute(QStringLiteral("CREATE TABLE %1 (%2)")
                .arg(quoteIdentifier(table.Name), columns.join(QStringLiteral(", "))));
}

// SQLite's ADD COLUMN refuses a primary key, and can refuse a NOT NULL field because columnSql
// writes no default for the rows already there.
void Database::appendField(const QString &tableName, const FieldInfo &field)
{
    execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                .arg(quoteIdentifier(tableName), columnSql(field)));
}

QList<FieldInfo> Database::fieldsOf(const QString &tableName) const
{
    return fieldsOfTable(*m_connection, tableName);
}

QList<FieldInfo> fieldsOfTable(Connection &connection, const QString &tableName)
{
    // The cache is keyed by the name as spelled, and the query below compares names exactly too,
    // so a different case counts as another table.
    if (const auto cached = connection.fieldCache.constFind(tableName);
        cached != connection.fieldCache.constEnd()) {
        return cached.value();
    }
    QString tableSql;
    {
        Statement statement(connection.handle(),
                            QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' "
                                           "AND name = ?"));
        statement.bind(1, tableName);
        if (!statement.step()) {
            throw EngineError(QStringLiteral("The table '%1' does not exist in the database "
                                             "'%2'.")
                                  .arg(tableName, shown(connection.file)));
        }
        tableSql = statement.column(0).toString();
    }
    // table_info does not report AUTOINCREMENT, so it is looked for in the stored CREATE text. In
    // "id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT" the loop below then flags id, the key
    // declared INTEGER, and not name.
    const bool autoIncrement
        = tableSql.contains(QStringLiteral("AUTOINCREMENT"), Qt::CaseInsensitive);
    QList<FieldInfo> fields;
    Statement info(connection.handle(),
                   QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(tableName)));
    while (info.step()) {
        FieldInfo field;
        field.name = info.column(1).toString();
        const QString declared = info.column(2).toString();
        field.type = typeFromDeclaration(declared, &field.size);
        field.notNull = info.column(3).toLongLong() != 0;
        // Column 5 is the field's place in the primary key, counted from 1, and 0 outside it; a
        // key over two fields gives 1 and 2, and both are marked.
        field.primaryKey = info.column(5).toLongLong() != 0;
        if (field.primaryKey && autoIncrement
            && declared.compare(u"INTEGER", Qt::CaseInsensitive) == 0) {
            field.attributes |= AutoIncrementField;
        }
        fields.append(field);
    }
    connection.fieldCache.insert(tableName, fields);
    return fields;
}

void executeOn(Connection &connection, const QString &sql, const QVariantList &parameters)
{
    Statement statement(connection.handle(), sql);
    statement.bindAll(parameters);
    // Steps to the end because a statement that returns rows pauses at each one; the rows are
    // dropped.
    while (statement.step()) { }
    // A schema change can affect any cached table, so the whole cache goes. The first keyword
    // decides, whatever its case or leading spaces, and a statement that failed has thrown before
    // this point.
    if (sql.trimmed().startsWith(QStringLiteral("CREATE"), Qt::CaseInsensitive)
        || sql.trimmed().startsWith(QStringLiteral("ALTER"), Qt::CaseInsensitive)
        || sql.trimmed().startsWith(QStringLiteral("DROP"), Qt::CaseInsensitive)) {
        connection.fieldCache.clear();
    }
}

void runTransaction(Connection &connection, const std::function<void()> &work)
{
    // IMMEDIATE takes the write lock now, so waiting for another writer happens before any work is
    // done. It stands outside the try: SQLite refuses a BEGIN inside a transaction, and that
    // failure must not roll back the outer one.
    executeOn(connection, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        work();
        // Inside the try because a COMMIT that fails can leave the transaction open, and it then
        // has to be rolled back.
        executeOn(connection, QStringLiteral("COMMIT"));
    } catch (...) {
        try {
            executeOn(connection, QStringLiteral("ROLLBACK"));
        } catch (const EngineError &) {
            // The rollback failing means SQLite already rolled back.
        }
        // The caller gets the first failure, of whatever type, not one from the rollback.
        throw;
    }
}

void Database::execute(const QString &sql, const QVariantList &parameters)
{
    executeOn(*m_connection, sql, parameters);
}

// The work has to write through this same connection, for instance with execute; another
// connection would stand outside the transaction and run into its write lock.
void Database::transaction(const std::function<void()> &work)
{
    runTransaction(*m_connection, work);
}

} // namespace data
