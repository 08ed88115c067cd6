#include "data/Connection.h"

#include "data/EngineError.h"
#include "data/EngineFunctions.h"
#include "data/EngineMessages.h"
#include "data/ServerDialect.h"
#include "data/ServerEngine.h"
#include "data/SqliteDialect.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <limits>

namespace data {

namespace {

sqlite3 *native(void *handle)
{
    return static_cast<sqlite3 *>(handle);
}

// Clng as an SQL function: a text that spells a number is read as that number; any other
// text, a null and a number without a 32-bit whole number give null.
void clng(sqlite3_context *context, int, sqlite3_value **arguments)
{
    sqlite3_value *argument = arguments[0];
    const int type = sqlite3_value_numeric_type(argument);
    if (type == SQLITE_INTEGER) {
        const sqlite3_int64 whole = sqlite3_value_int64(argument);
        if (whole < std::numeric_limits<qint32>::min()
            || whole > std::numeric_limits<qint32>::max()) {
            sqlite3_result_null(context);
            return;
        }
        sqlite3_result_int(context, int(whole));
        return;
    }
    int result = 0;
    if (type != SQLITE_FLOAT || !clngOf(sqlite3_value_double(argument), &result)) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_int(context, result);
}

} // namespace

Connection::Connection(const QString &file, Access access)
    : m_file(namesServer(file) ? shownServerName(file) : QFileInfo(file).absoluteFilePath())
    , m_readOnly(access == Access::ReadOnly)
    , m_dialect(&sqliteDialect())
{
    if (namesServer(file)) {
        m_server = std::make_unique<ServerSession>(file, m_readOnly);
        m_handle = m_server->handle();
        m_onServer = true;
        m_dialect = &serverDialect();
        return;
    }
    const int flags
        = (m_readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message
            = asSentence(QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory"));
        sqlite3_close_v2(db);
        throw EngineError(QCoreApplication::translate(
                              "Connection", "The database file '%1' could not be opened: %2")
                              .arg(QDir::toNativeSeparators(m_file), message));
    }
    m_handle = db;
    sqlite3_extended_result_codes(db, 1);
    // Another window's connection may be writing; wait for it rather than fail at once.
    sqlite3_busy_timeout(db, 5000);
    // Recordsets read a table's rows and then, on demand, its columns: a page cache of up to
    // 64 MiB (taken only as pages are read) serves the later reads from memory.
    sqlite3_exec(db, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "Clng", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                               nullptr, clng, nullptr, nullptr, nullptr);
}

Connection::~Connection()
{
    close();
}

void Connection::close()
{
    if (m_server) {
        m_server.reset();
        m_handle = nullptr;
    } else if (m_handle) {
        sqlite3_close_v2(native(m_handle));
        m_handle = nullptr;
    }
    m_fieldCache.clear();
}

void *Connection::handle() const
{
    if (!m_handle) {
        throw EngineError(QStringLiteral("The connection to the database is closed."));
    }
    return m_handle;
}

ServerSession *Connection::server() const
{
    handle();
    return m_server.get();
}

bool Connection::inTransaction() const
{
    if (m_server) {
        return m_server->inTransaction();
    }
    return sqlite3_get_autocommit(native(handle())) == 0;
}

void Connection::releaseCachedPages()
{
    if (!m_server && m_handle) {
        sqlite3_db_release_memory(native(m_handle));
    }
}

bool Connection::mayWrite() const
{
    if (m_server) {
        return !m_readOnly;
    }
    return !m_readOnly && sqlite3_db_readonly(native(handle()), "main") == 0;
}

void Connection::setCancelFlag(const std::atomic_bool *cancel)
{
    if (m_server) {
        // The checks that can be cancelled are those of a file.
        return;
    }
    if (!cancel) {
        sqlite3_progress_handler(native(handle()), 0, nullptr, nullptr);
        return;
    }
    sqlite3_progress_handler(
        native(handle()), 10000,
        [](void *flag) { return static_cast<const std::atomic_bool *>(flag)->load() ? 1 : 0; },
        const_cast<std::atomic_bool *>(cancel));
}

} // namespace data
