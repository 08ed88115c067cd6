#pragma once

#include "data/Statement.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace data {

// A database on a PostgreSQL server, reached through libpq; Connection and Statement hand
// their work to these when the database they open is named by a connection URI. Nothing
// outside data/ sees them, and no header names a libpq type.

// Whether `name` is a PostgreSQL connection URI ("postgresql://…" or "postgres://…") rather
// than a file.
bool namesServer(const QString &name);
// The URI as it may be shown and kept: a password written into it is left out.
QString shownServerName(const QString &uri);

// Asked for the password of a server that wants one and found none in ~/.pgpass or the
// environment, with the URI as shownServerName gives it; an empty text gives up. The program
// asks the keyring or the user; the password is kept in memory for further connections of the
// session, never written anywhere.
void setServerPasswordSource(std::function<QString(const QString &server)> source);

class ServerSession
{
public:
    // Connects; throws EngineError with the server's reason when it cannot.
    ServerSession(const QString &uri, bool readOnly);
    ~ServerSession();
    ServerSession(const ServerSession &) = delete;
    ServerSession &operator=(const ServerSession &) = delete;

    const QString &shownName() const { return m_shownName; }
    void *handle() const { return m_handle; }
    // A name for a statement prepared on the server, new on this connection.
    QByteArray nextStatementName();
    // A prepared statement that is no longer needed, deallocated with the next batch.
    void forget(const QByteArray &statementName);
    // Whether a transaction is open (the server's own account of it).
    bool inTransaction() const;

private:
    void *m_handle = nullptr;
    QString m_shownName;
    quint64 m_statements = 0;
    QList<QByteArray> m_forgotten;
};

// One statement on a server: its `?` and `:name` parameters become `$n`, values are sent as
// text (blobs as bytes), and the rows come back whole when it runs.
class ServerStatement
{
public:
    ServerStatement(ServerSession &session, const QString &sql);
    ~ServerStatement();
    ServerStatement(const ServerStatement &) = delete;
    ServerStatement &operator=(const ServerStatement &) = delete;

    void bindNull(int position);
    void bindInt64(int position, qint64 value);
    void bindDouble(int position, double value);
    void bindText(int position, QStringView text);
    void bindBlob(int position, QByteArrayView bytes);
    int parameterPosition(const QString &name) const; // 0 when there is none of that name

    bool step(const WrittenValue &written);
    void reset();
    int columnCount();
    ColumnValue columnValue(int column) const;

private:
    void value(int position, std::optional<QByteArray> bytes, unsigned type, bool binary);
    void run(const WrittenValue &written);
    void prepare();

    ServerSession &m_session;
    QByteArray m_sql;
    QStringList m_names; // the named parameters, by position - 1 (empty for `?`)
    std::vector<std::optional<QByteArray>> m_values;
    std::vector<char> m_binary;
    // The values' types as sent: 0 lets the server take the type the SQL gives the parameter
    // (a whole number, a text), a number is always sent as one (a fraction compared with a
    // whole-number column), bytes as bytes.
    std::vector<unsigned> m_types;
    std::vector<unsigned> m_preparedTypes;
    QByteArray m_prepared; // the name on the server once prepared
    int m_runs = 0;
    void *m_result = nullptr;
    int m_row = -1;
    int m_rows = 0;
    bool m_done = false;
    std::vector<ColumnKind> m_kinds;
    mutable std::vector<QByteArray> m_blobs; // decoded bytea of the current row
};

// The SQL text with `?`, `?NNN` and `:name` parameters written as `$n` for the server, and
// the names of the named parameters in order of their numbers (empty for a `?`). Quoted texts,
// identifiers, comments and `::` casts are left as they are.
QString serverParameters(const QString &sql, QStringList *names);

} // namespace data
