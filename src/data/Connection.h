#pragma once

#include "data/FieldTypes.h"

#include <QHash>
#include <QList>
#include <QString>

#include <atomic>
#include <memory>

namespace data {

class Dialect;
class ServerSession;

// One open connection to a database, shared by a Database and the recordsets opened on it. The
// engine behind it is SQLite for a file, or a PostgreSQL server for a connection URI
// ("postgresql://user@host/dbname"); the rest of the program reaches it only through
// Statement and the connection's Dialect, so that no file outside data/ knows the engine.
// Closing the connection makes every statement prepared later on it fail with a clear text
// instead of touching a closed engine handle.
class Connection
{
public:
    enum class Access { ReadWrite, ReadOnly };

    // Opens an existing file, or connects to the server a URI names; throws EngineError with
    // the engine's reason when it cannot. Another connection writing the file is waited for a
    // few seconds before a statement fails.
    Connection(const QString &file, Access access);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    void close();
    bool isOpen() const { return m_handle != nullptr; }
    // Whether the database is on a server rather than in a file.
    bool isServer() const { return m_onServer; }
    // The file's full name, or the server's URI without a password.
    const QString &file() const { return m_file; }
    // Opened for reading only.
    bool isReadOnly() const { return m_readOnly; }
    // Whether the engine may write the file: false for a file opened to be written that the
    // file system keeps read-only.
    bool mayWrite() const;
    const Dialect &dialect() const { return *m_dialect; }
    // Whether a transaction is open on the connection.
    bool inTransaction() const;
    // Gives back the memory of the pages the engine keeps from earlier reads: after one large
    // read of rows that are now held elsewhere, those pages would only sit in memory. Later
    // reads read the file again. A server keeps its own pages; nothing happens then.
    void releaseCachedPages();
    // Asks the engine every few thousand steps of a statement whether to go on, and ends the
    // statement with a failure once `cancel` is set; for long checks on another thread.
    void setCancelFlag(const std::atomic_bool *cancel);

    // The fields of the tables read so far (see fieldsOfTable), forgotten when the schema
    // changes.
    QHash<QString, QList<FieldInfo>> &fieldCache() { return m_fieldCache; }

private:
    friend class Statement;
    // The engine's handle; throws when the connection is closed.
    void *handle() const;

    // The server's connection, for a database on a server (m_handle is then its handle).
    ServerSession *server() const;

    void *m_handle = nullptr;
    std::unique_ptr<ServerSession> m_server;
    QString m_file;
    bool m_onServer = false;
    bool m_readOnly = false;
    const Dialect *m_dialect = nullptr;
    QHash<QString, QList<FieldInfo>> m_fieldCache;
};

} // namespace data
