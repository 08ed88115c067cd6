/*
 * Runs the program's SQL on a PostgreSQL server through libpq while keeping SQLite's placeholders,
 * value kinds and result codes. A session opens and owns one connection, asks for a password when
 * the server wants one, and remembers it under the server's shown name in a book all sessions
 * share. A statement rewrites its SQL once, collects values by position, sends them on the first
 * step and then walks the rows already fetched, which columnValue reads one column at a time. A
 * refused statement goes through throwFailure, which turns the server's state into an EngineError.
 * A statement hands its prepared name back to its session when it ends, so the session must
 * outlive its statements.
 */
#include "data/ServerEngine.h"

#include "data/EngineError.h"
#include "data/EngineMessages.h"
#include "data/ServerDialect.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUrl>
#include <QUrlQuery>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>

namespace data {

namespace {

// The type numbers of the server's built-in types that the program reads as numbers or bytes.
constexpr Oid BoolType = 16;
constexpr Oid ByteaType = 17;
constexpr Oid Int8Type = 20;
constexpr Oid Int2Type = 21;
constexpr Oid Int4Type = 23;
constexpr Oid OidType = 26;
constexpr Oid Float4Type = 700;
constexpr Oid Float8Type = 701;
constexpr Oid NumericType = 1700;

PGconn *native(void *handle)
{
    return static_cast<PGconn *>(handle);
}

PGresult *result(void *handle)
{
    return static_cast<PGresult *>(handle);
}

// The mutex guards both other members; every access takes it, since sessions may be opened on
// several threads. The keys of `known` come from shownServerName and so carry no password
// themselves.
struct PasswordBook
{
    QMutex mutex;
    std::function<QString(const QString &)> source;
    QHash<QString, QString> known; // by shown server name, for this session only
};

PasswordBook &passwords()
{
    static PasswordBook book;
    return book;
}

// Null gives an empty string. The text is trimmed before the search, so a line break can no longer
// stand at index 0 and the first line kept is not an empty one.
QString serverText(const char *text)
{
    QString message = QString::fromUtf8(text ? text : "").trimmed();
    // libpq's messages may run over lines ("ERROR: …\nDETAIL: …"); the first says it.
    const qsizetype newline = message.indexOf(u'\n');
    if (newline > 0) {
        message.truncate(newline);
    }
    return message;
}

// The failure as SQLite's result code of the same kind, so that the program tells a refused
// value from a lost connection the same way on either engine (see failureKind).
int codeOfState(const QByteArray &state)
{
    // The three constraints with a code of their own must be tested before the class prefix "23",
    // which would swallow them. Any other state of that class, such as 23514 for a failed check,
    // becomes the plain SQLITE_CONSTRAINT.
    if (state == "23505") {
        return SQLITE_CONSTRAINT_UNIQUE;
    }
    if (state == "23502") {
        return SQLITE_CONSTRAINT_NOTNULL;
    }
    if (state == "23503") {
        return SQLITE_CONSTRAINT_FOREIGNKEY;
    }
    if (state.startsWith("23")) {
        return SQLITE_CONSTRAINT;
    }
    if (state == "53100") {
        return SQLITE_FULL;
    }
    if (state == "40001" || state == "40P01" || state == "55P03" || state == "57014") {
        return SQLITE_BUSY;
    }
    if (state == "25006") {
        return SQLITE_READONLY;
    }
    if (state == "XX001" || state == "XX002") {
        return SQLITE_CORRUPT;
    }
    if (state == "58030" || state.startsWith("08")) {
        return SQLITE_IOERR;
    }
    if (state == "54000") {
        return SQLITE_TOOBIG;
    }
    if (state == "53200") {
        return SQLITE_NOMEM;
    }
    return SQLITE_ERROR;
}

QString field(const PGresult *failed, int code)
{
    return QString::fromUtf8(PQresultErrorField(failed, code));
}

// A constraint failure worded as SQLite words it ("UNIQUE constraint failed: Table.Column"),
// so that the program's plainer message names the same table and column on either engine.
QString constraintText(const PGresult *failed, int code, const QString &message)
{
    // The server reports its own lower-case names. They are turned into the program's spelling
    // here, while the column lookup below still needs the table's name as the server gave it.
    const QString serverTable = field(failed, PG_DIAG_TABLE_NAME);
    const QString table = programTableName(serverTable);
    if (code == SQLITE_CONSTRAINT_NOTNULL) {
        return QStringLiteral("NOT NULL constraint failed: %1.%2")
            .arg(table, programColumnName(serverTable, field(failed, PG_DIAG_COLUMN_NAME)));
    }
    if (code == SQLITE_CONSTRAINT_UNIQUE) {
        // "Key (a, b)=(1, 2) already exists."
        static const QRegularExpression key(QStringLiteral("^Key \\((.*?)\\)="));
        // The column names stand only in the detail text: "Key (a, b)=(1, 2) already exists."
        // captures "a, b", which becomes "Table.a, Table.b" in the program's spelling. When the
        // detail is worded otherwise or no table is named, the server's own message is returned.
        const auto match = key.match(field(failed, PG_DIAG_MESSAGE_DETAIL));
        if (match.hasMatch() && !table.isEmpty()) {
            QStringList columns;
            for (const QString &column : match.captured(1).split(QStringLiteral(", "))) {
                QString name = column;
                // The server quotes a name that is not plain lower case and doubles any quote
                // inside it; both are undone so that the name can be looked up.
                if (name.startsWith(u'"') && name.endsWith(u'"')) {
                    name = name.mid(1, name.size() - 2)
                               .replace(QStringLiteral("\"\""), QStringLiteral("\""));
                }
                columns.append(table + u'.' + programColumnName(serverTable, name));
            }
            return QStringLiteral("UNIQUE constraint failed: ")
                + columns.join(QStringLiteral(", "));
        }
    }
    return message;
}

// Turns a failed result into an EngineError and does not return. `failed` may be null, as libpq
// gives no result when it could not send or ran out of memory; that counts as a connection
// failure, and the text then comes from the connection. The result is not freed here: callers hold
// it in a scope guard, so it lives while its fields are read and is cleared as the exception
// leaves.
[[noreturn]] void throwFailure(void *connection, const PGresult *failed,
                               const WrittenValue &written)
{
    const QByteArray state
        = failed ? QByteArray(PQresultErrorField(failed, PG_DIAG_SQLSTATE)) : QByteArray("08000");
    const int code = codeOfState(state);
    QString message = failed ? field(failed, PG_DIAG_MESSAGE_PRIMARY)
                             : serverText(PQerrorMessage(native(connection)));
    if (message.isEmpty()) {
        message = serverText(PQerrorMessage(native(connection)));
    }
    // With the connection gone no value or column is to blame, so this failure skips
    // describeFailure and names no refused column.
    if (code == SQLITE_IOERR) {
        throw EngineError(QCoreApplication::translate(
                              "ServerEngine", "The connection to the database server failed: %1")
                              .arg(asSentence(message)),
                          code);
    }
    const QString text = failed ? constraintText(failed, code, message) : message;
    // SQLite keeps the primary code in the low byte: SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 &
    // 0xff is 19, SQLITE_CONSTRAINT. The three named constraints are therefore compared by their
    // whole code first; tested by `kind` they would all end as OtherConstraint.
    const int kind = code & 0xff;
    const Failure failure = code == SQLITE_CONSTRAINT_UNIQUE ? Failure::Duplicate
        : code == SQLITE_CONSTRAINT_NOTNULL                  ? Failure::Empty
        : code == SQLITE_CONSTRAINT_FOREIGNKEY               ? Failure::Reference
        : kind == SQLITE_CONSTRAINT                          ? Failure::OtherConstraint
        : kind == SQLITE_BUSY                                ? Failure::Busy
        : kind == SQLITE_FULL                                ? Failure::DiskFull
        : kind == SQLITE_READONLY                            ? Failure::ReadOnly
        : kind == SQLITE_CORRUPT                             ? Failure::Damaged
        : kind == SQLITE_TOOBIG                              ? Failure::TooBig
        : kind == SQLITE_NOMEM                               ? Failure::OutOfMemory
                                                             : Failure::Other;
    QString described = describeFailure(failure, text, written);
    if (failure == Failure::Busy) {
        described = QCoreApplication::translate(
            "ServerEngine",
            "Another user of the database server holds what this change "
            "needs; the change was not saved. Try again in a moment.");
    }
    throw EngineError(described, code, refusedColumn(failure, text));
}

void ignoreNotice(void *, const char *) { }

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace

// Looks at the scheme only, in any case of letters; whether the rest is a usable URI shows when a
// session is opened.
bool namesServer(const QString &name)
{
    return name.startsWith(QStringLiteral("postgresql://"), Qt::CaseInsensitive)
        || name.startsWith(QStringLiteral("postgres://"), Qt::CaseInsensitive);
}

// The result is both shown to the user and used as the key of the password book, so URIs that
// differ only in their password share one entry. The password is removed from both places a URI
// can carry it, the user part and the query.
QString shownServerName(const QString &uri)
{
    QUrl url(uri, QUrl::StrictMode);
    if (!url.isValid()) {
        // A URI that does not parse is shown up to its user part, which may hold a password.
        const qsizetype at = uri.lastIndexOf(u'@');
        const qsizetype scheme = uri.indexOf(QStringLiteral("://"));
        return at > scheme && scheme > 0 ? uri.left(scheme + 3) + uri.mid(at + 1) : uri;
    }
    url.setPassword(QString());
    QUrlQuery query(url);
    query.removeAllQueryItems(QStringLiteral("password"));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

// Replaces the earlier source. An empty function means that nobody is asked. The source is called
// on whichever thread opens the session.
void setServerPasswordSource(std::function<QString(const QString &server)> source)
{
    QMutexLocker lock(&passwords().mutex);
    passwords().source = std::move(source);
}

namespace {

// The final 1 makes libpq expand the URI given as dbname; entries after it override what the URI
// says, so the encoding is always UTF-8, which the text conversions here depend on. A null
// password ends the keyword list early and leaves the password to the URI or libpq's own sources.
// The caller must pass the returned connection to PQfinish even when connecting failed.
PGconn *connectTo(const QByteArray &uri, const QByteArray &password)
{
    const char *keywords[] = { "dbname", "client_encoding", "application_name",
                               password.isNull() ? nullptr : "password", nullptr };
    const char *values[] = { uri.constData(), "UTF8", "Codework",
                             password.isNull() ? nullptr : password.constData(), nullptr };
    return PQconnectdbParams(keywords, values, 1);
}

} // namespace

ServerSession::ServerSession(const QString &uri, bool readOnly)
    : m_shownName(shownServerName(uri))
{
    // Tries without asking first: with the password remembered for this server, else with whatever
    // libpq finds by itself.
    const QByteArray address = uri.toUtf8();
    QString password;
    {
        QMutexLocker lock(&passwords().mutex);
        password = passwords().known.value(m_shownName);
    }
    PGconn *connection = connectTo(address, password.isNull() ? QByteArray() : password.toUtf8());
    if (PQstatus(connection) != CONNECTION_OK && PQconnectionNeedsPassword(connection)) {
        // The source is copied under the lock but called after it is released. It may wait for a
        // user, and the mutex is not recursive, so a source that itself came back to the password
        // book would otherwise block for good.
        std::function<QString(const QString &)> source;
        {
            QMutexLocker lock(&passwords().mutex);
            source = passwords().source;
        }
        const QString asked = source ? source(m_shownName) : QString();
        // The first connection is closed only once there is a password to try; without one it is
        // kept, since the failure below takes its message from it.
        if (!asked.isEmpty()) {
            PQfinish(connection);
            connection = connectTo(address, asked.toUtf8());
            // Only a password the server accepted is remembered, so a mistyped one is not used
            // again for the next session.
            if (PQstatus(connection) == CONNECTION_OK) {
                QMutexLocker lock(&passwords().mutex);
                passwords().known.insert(m_shownName, asked);
            }
        }
    }
    if (PQstatus(connection) != CONNECTION_OK) {
        // Both answers are read before PQfinish, which frees the connection and its message. The
        // connection is closed by hand because the destructor does not run for an object whose
        // constructor throws.
        const QString reason = asSentence(serverText(PQerrorMessage(connection)));
        const bool needsPassword = PQconnectionNeedsPassword(connection);
        PQfinish(connection);
        throw EngineError(QCoreApplication::translate(
                              "ServerEngine", "The database server '%1' could not be reached: %2%3")
                              .arg(m_shownName, reason,
                                   needsPassword ? QCoreApplication::translate(
                                       "ServerEngine",
                                       " Put its password into ~/.pgpass, or give "
                                       "it when Codework asks.")
                                                 : QString()),
                          SQLITE_CANTOPEN);
    }
    m_handle = connection;
    // Without a processor of its own libpq prints the server's notices to the standard error
    // stream.
    PQsetNoticeProcessor(connection, ignoreNotice, nullptr);
    if (readOnly) {
        PGresult *set = PQexec(connection, "SET default_transaction_read_only = on");
        PQclear(set);
    }
}

ServerSession::~ServerSession()
{
    PQfinish(native(m_handle));
}

// Gives a name not used before in this session ("codework_1", "codework_2" and so on), so a new
// statement can be prepared while older ones still wait to be dropped. Dropping is put off until
// 32 names have gathered and then done in one exchange.
QByteArray ServerSession::nextStatementName()
{
    // Inside a transaction nothing is dropped: a failing DEALLOCATE would abort the caller's
    // transaction, and in an already failed one the server would refuse it. The list is emptied
    // only when the server confirms; otherwise the next call tries again.
    if (m_forgotten.size() >= 32 && !inTransaction()) {
        QByteArray sql;
        for (const QByteArray &name : std::as_const(m_forgotten)) {
            sql += "DEALLOCATE " + name + ';';
        }
        PGresult *done = PQexec(native(m_handle), sql.constData());
        if (PQresultStatus(done) == PGRES_COMMAND_OK) {
            m_forgotten.clear();
        }
        PQclear(done);
    }
    return "codework_" + QByteArray::number(++m_statements);
}

// Only notes the name and sends nothing, so it can be called from a statement's destructor, even
// in the middle of a transaction.
void ServerSession::forget(const QByteArray &statementName)
{
    m_forgotten.append(statementName);
}

// Anything but idle counts as a transaction, including one that has failed and waits for its
// rollback, and a connection that is lost.
bool ServerSession::inTransaction() const
{
    return PQtransactionStatus(native(m_handle)) != PQTRANS_IDLE;
}

// Rewrites SQLite's placeholders as $1, $2 and so on, and fills `names` so that the entry at index
// n - 1 belongs to $n. A repeated name shares one number: "a = :x OR b = :x OR c = ?" becomes "a =
// $1 OR b = $1 OR c = $2", with ":x" and an empty name. Names keep their leading sign. Quoted
// text, line comments and $$ bodies are copied untouched, so a question mark in them is no
// parameter.
QString serverParameters(const QString &sql, QStringList *names)
{
    QString out;
    out.reserve(sql.size() + 16);
    names->clear();
    const qsizetype size = sql.size();
    qsizetype at = 0;
    // Starts on the opening quote and stops after the closing one. A doubled quote is an escaped
    // one and does not end the text: 'it''s' is copied as a whole.
    const auto copyQuoted = [&](QChar quote) {
        out += sql[at++];
        while (at < size) {
            const QChar c = sql[at++];
            out += c;
            if (c == quote) {
                if (at < size && sql[at] == quote) {
                    out += sql[at++];
                } else {
                    return;
                }
            }
        }
    };
    while (at < size) {
        const QChar c = sql[at];
        if (c == u'\'' || c == u'"') {
            copyQuoted(c);
        } else if (c == u'-' && at + 1 < size && sql[at + 1] == u'-') {
            const qsizetype end = sql.indexOf(u'\n', at);
            const qsizetype stop = end < 0 ? size : end;
            out += QStringView(sql).mid(at, stop - at);
            at = stop;
        } else if (c == u'$' && at + 1 < size && sql[at + 1] == u'$') {
            // A dollar-quoted body, as a function's text is written.
            const qsizetype end = sql.indexOf(QStringLiteral("$$"), at + 2);
            const qsizetype stop = end < 0 ? size : end + 2;
            out += QStringView(sql).mid(at, stop - at);
            at = stop;
        } else if (c == u':' && at + 1 < size && sql[at + 1] == u':') {
            // Both colons of a cast are taken together; otherwise the second one in "x::int" would
            // start a parameter named ":int".
            out += QStringLiteral("::");
            at += 2;
        } else if (c == u'?') {
            ++at;
            qsizetype digits = at;
            while (digits < size && sql[digits].isDigit()) {
                ++digits;
            }
            int number = 0;
            if (digits > at) {
                number = QStringView(sql).mid(at, digits - at).toInt();
                at = digits;
                // A numbered placeholder keeps its number, and the list is padded with empty names
                // up to it. After "?3" as the first placeholder the list holds three entries, so a
                // following plain "?" becomes $4, as SQLite counts.
                while (names->size() < number) {
                    names->append(QString());
                }
            } else {
                names->append(QString());
                number = int(names->size());
            }
            out += u'$' + QString::number(number);
        } else if ((c == u':' || c == u'@') && at + 1 < size && isWordCharacter(sql[at + 1])
                   && !sql[at + 1].isDigit()) {
            qsizetype end = at + 1;
            while (end < size && isWordCharacter(sql[end])) {
                ++end;
            }
            const QString name = sql.mid(at, end - at);
            qsizetype number = names->indexOf(name);
            if (number < 0) {
                names->append(name);
                number = names->size() - 1;
            }
            out += u'$' + QString::number(number + 1);
            at = end;
        } else if (isWordCharacter(c)) {
            // The whole word is read before it is compared, so only LIKE standing alone is changed
            // and a longer name that contains it is copied as it is.
            qsizetype end = at;
            while (end < size && isWordCharacter(sql[end])) {
                ++end;
            }
            const QStringView word = QStringView(sql).mid(at, end - at);
            // SQLite's LIKE ignores the case of ASCII letters; the server's ILIKE does so.
            if (word.compare(u"LIKE", Qt::CaseInsensitive) == 0) {
                out += QStringLiteral("ILIKE");
            } else {
                out += word;
            }
            at = end;
        } else {
            out += c;
            ++at;
        }
    }
    return out;
}

ServerStatement::ServerStatement(ServerSession &session, const QString &sql)
    : m_session(session)
{
    // The number of names found sets the number of values. Each starts without a value and with
    // type 0, so a parameter that is never bound goes to the server as NULL.
    m_sql = serverParameters(sql, &m_names).toUtf8();
    m_values.resize(m_names.size());
    m_binary.assign(m_names.size(), 0);
    m_types.assign(m_names.size(), 0);
}

ServerStatement::~ServerStatement()
{
    PQclear(result(m_result));
    if (!m_prepared.isEmpty()) {
        m_session.forget(m_prepared);
    }
}

// Positions count from 1, as in SQLite. parameterPosition gives 0 for an unknown name, which is
// refused here. Type 0 leaves it to the server to work out the parameter's type from the
// statement.
void ServerStatement::value(int position, std::optional<QByteArray> bytes, unsigned type,
                            bool binary)
{
    if (position < 1 || position > int(m_values.size())) {
        throw EngineError(QStringLiteral("The statement has no parameter %1.").arg(position));
    }
    m_values[position - 1] = std::move(bytes);
    m_binary[position - 1] = binary ? 1 : 0;
    m_types[position - 1] = type;
}

void ServerStatement::bindNull(int position)
{
    value(position, std::nullopt, 0, false);
}

void ServerStatement::bindInt64(int position, qint64 number)
{
    // Sent as text without a type, so the same number suits an integer, a numeric or a text
    // column.
    value(position, QByteArray::number(number), 0, false);
}

void ServerStatement::bindDouble(int position, double number)
{
    // Seventeen significant digits are enough for every double to be read back as exactly the same
    // value.
    value(position, QByteArray::number(number, 'g', 17), Float8Type, false);
}

void ServerStatement::bindText(int position, QStringView text)
{
    // An empty text is bound as a value of length zero; NULL is bound only through bindNull.
    QByteArray bytes = text.toUtf8();
    if (bytes.isNull()) {
        bytes = QByteArray("");
    }
    value(position, std::move(bytes), 0, false);
}

void ServerStatement::bindBlob(int position, QByteArrayView bytes)
{
    // The bytes are copied, so the caller's buffer may go once this returns. They are sent in
    // binary form, where the length counts; in text form libpq would stop at the first zero byte.
    QByteArray copy = bytes.toByteArray();
    if (copy.isNull()) {
        copy = QByteArray("");
    }
    value(position, std::move(copy), ByteaType, true);
}

// The name must include its sign, as in ":x", since that is how serverParameters stores it.
int ServerStatement::parameterPosition(const QString &name) const
{
    const qsizetype at = m_names.indexOf(name);
    return at < 0 ? 0 : int(at + 1);
}

// Makes sure the server holds this statement for the types bound now, and does nothing when it
// already does. Types are fixed when a statement is prepared, so binding a double where a NULL
// stood (type 0, then Float8Type) needs a new one. The new name is stored only after success, so a
// failed attempt leaves nothing to forget.
void ServerStatement::prepare()
{
    if (!m_prepared.isEmpty() && m_preparedTypes == m_types) {
        return;
    }
    if (!m_prepared.isEmpty()) {
        // Values of other types than before: prepared anew for them.
        m_session.forget(m_prepared);
        m_prepared.clear();
    }
    const QByteArray name = m_session.nextStatementName();
    std::vector<Oid> types(m_types.begin(), m_types.end());
    PGresult *prepared = PQprepare(native(m_session.handle()), name.constData(), m_sql.constData(),
                                   int(types.size()), types.data());
    if (PQresultStatus(prepared) != PGRES_COMMAND_OK) {
        const auto cleared = qScopeGuard([&] { PQclear(prepared); });
        throwFailure(m_session.handle(), prepared, {});
    }
    PQclear(prepared);
    m_prepared = name;
    m_preparedTypes = m_types;
}

// Sends the statement with the values bound now and takes in the whole result, leaving the cursor
// before the first row. The old result is freed first, which ends any text views columnValue gave
// out from it.
void ServerStatement::run(const WrittenValue &written)
{
    PQclear(result(m_result));
    m_result = nullptr;
    const int count = int(m_values.size());
    // The pointers lead into m_values, which stays unchanged until the call returns. A null
    // pointer means NULL; the lengths matter only for binary values.
    std::vector<const char *> values(count);
    std::vector<int> lengths(count);
    for (int i = 0; i < count; ++i) {
        values[i] = m_values[i] ? m_values[i]->constData() : nullptr;
        lengths[i] = m_values[i] ? int(m_values[i]->size()) : 0;
    }
    std::vector<int> formats(m_binary.begin(), m_binary.end());
    PGresult *ran = nullptr;
    PGconn *connection = native(m_session.handle());
    // A statement already prepared, as after columnCount, goes the prepared way even on its first
    // run.
    if (m_runs == 0 && m_prepared.isEmpty()) {
        // Run once, a statement is sent with its values in one exchange.
        std::vector<Oid> types(m_types.begin(), m_types.end());
        // The last argument, 0 here and below, asks for results in text form, which columnValue
        // relies on.
        ran = PQexecParams(connection, m_sql.constData(), count, types.data(), values.data(),
                           lengths.data(), formats.data(), 0);
    } else {
        // Run again (a series of rows), it is prepared on the server once.
        prepare();
        ran = PQexecPrepared(connection, m_prepared.constData(), count, values.data(),
                             lengths.data(), formats.data(), 0);
    }
    // Counted before the status is checked, so a failed first run counts too and the next attempt
    // is prepared.
    ++m_runs;
    const ExecStatusType status = PQresultStatus(ran);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        const auto cleared = qScopeGuard([&] { PQclear(ran); });
        throwFailure(m_session.handle(), ran, written);
    }
    m_result = ran;
    m_rows = PQntuples(ran);
    m_row = -1;
    const int columns = PQnfields(ran);
    m_kinds.assign(columns, ColumnKind::Text);
    m_blobs.assign(columns, QByteArray());
    for (int column = 0; column < columns; ++column) {
        switch (PQftype(ran, column)) {
        case BoolType:
        case Int2Type:
        case Int4Type:
        case Int8Type:
        case OidType:
            m_kinds[column] = ColumnKind::Integer;
            break;
        case Float4Type:
        case Float8Type:
        case NumericType:
            m_kinds[column] = ColumnKind::Real;
            break;
        case ByteaType:
            m_kinds[column] = ColumnKind::Blob;
            break;
        default:
            break;
        }
    }
}

// Moves to the next row, running the statement first when there is no result or the last one was
// used up. With two rows the calls give true, true, false, and a fourth call runs the statement
// afresh with the values still bound. A command without rows gives false at once, having been
// carried out.
bool ServerStatement::step(const WrittenValue &written)
{
    if (!m_result || m_done) {
        m_done = false;
        run(written);
    }
    if (++m_row < m_rows) {
        return true;
    }
    m_done = true;
    return false;
}

// Drops the result but keeps the bound values and the prepared statement, so the next step runs
// again with whatever has been bound since.
void ServerStatement::reset()
{
    PQclear(result(m_result));
    m_result = nullptr;
    m_done = false;
    m_row = -1;
    m_rows = 0;
}

// Works before the statement has run: it is then prepared and described, but not carried out.
int ServerStatement::columnCount()
{
    if (m_result) {
        return PQnfields(result(m_result));
    }
    prepare();
    PGresult *described = PQdescribePrepared(native(m_session.handle()), m_prepared.constData());
    const auto cleared = qScopeGuard([&] { PQclear(described); });
    if (PQresultStatus(described) != PGRES_COMMAND_OK) {
        throwFailure(m_session.handle(), described, {});
    }
    return PQnfields(described);
}

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return 0;
}

// A whole number as the server writes it; false when the text holds anything else.
bool wholeNumberOf(const char *text, int length, qint64 *number)
{
    int at = 0;
    bool negative = false;
    if (at < length && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    if (at == length || length - at > 18) {
        return false;
    }
    qint64 value = 0;
    for (; at < length; ++at) {
        if (text[at] < '0' || text[at] > '9') {
            return false;
        }
        value = value * 10 + (text[at] - '0');
    }
    *number = negative ? -value : value;
    return true;
}

} // namespace

// Before the first step, after the last row, for a column out of range and for NULL, the default
// ColumnValue is returned. The bytes are views, not copies: a text points into the result and
// lasts until the next run or reset, a blob into m_blobs until the same column is read again or
// the statement runs again.
ColumnValue ServerStatement::columnValue(int column) const
{
    ColumnValue value;
    const PGresult *rows = result(m_result);
    if (!rows || m_row < 0 || m_row >= m_rows || column < 0 || column >= int(m_kinds.size())
        || PQgetisnull(rows, m_row, column)) {
        return value;
    }
    const char *text = PQgetvalue(rows, m_row, column);
    const int length = PQgetlength(rows, m_row, column);
    switch (m_kinds[column]) {
    case ColumnKind::Integer:
        value.kind = ColumnKind::Integer;
        // The server writes booleans as "t" and "f"; they become 1 and 0, and no number can be
        // mistaken for them.
        if (length == 1 && (text[0] == 't' || text[0] == 'f')) {
            value.integer = text[0] == 't' ? 1 : 0;
        } else {
            wholeNumberOf(text, length, &value.integer);
        }
        break;
    case ColumnKind::Real:
        // A sum of whole numbers comes back as a numeric without a fraction: a whole number,
        // as the file's engine gives it.
        if (wholeNumberOf(text, length, &value.integer)) {
            // The kind goes by the value and not by the column alone: "12" in a numeric column
            // gives Integer 12, while "12.50" gives Real 12.5.
            value.kind = ColumnKind::Integer;
        } else {
            value.kind = ColumnKind::Real;
            value.real = std::strtod(text, nullptr);
        }
        break;
    case ColumnKind::Blob: {
        value.kind = ColumnKind::Blob;
        QByteArray &bytes = m_blobs[column];
        bytes.clear();
        // In text form bytes come as \x and two hex digits each: \x4a6f has length 6, so (6 - 2) /
        // 2 = 2 bytes, the first being 4 << 4 | 10 = 74.
        if (length >= 2 && text[0] == '\\' && text[1] == 'x') {
            bytes.resize((length - 2) / 2);
            char *into = bytes.data();
            for (int at = 2; at + 1 < length; at += 2) {
                *into++ = char((hexDigit(text[at]) << 4) | hexDigit(text[at + 1]));
            }
        }
        value.bytes = QByteArrayView(bytes.constData(), bytes.size());
        break;
    }
    default:
        value.kind = ColumnKind::Text;
        value.bytes = QByteArrayView(text, length);
        break;
    }
    return value;
}

} // namespace data
