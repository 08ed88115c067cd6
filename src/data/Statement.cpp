/*
 * Runs one SQL statement and hands out its rows, on either of two engines. The constructor asks
 * the connection for a server session: with one, the work is passed on to m_server; otherwise
 * SQLite compiles the text and m_statement is used. The order of calls is bind, step until it
 * returns false, then reset before binding and running again; columns are read only while a row is
 * current. Engine errors leave as EngineError, and a failed SQLite step is first sorted into a
 * Failure so that its message can be worded to suit.
 */
#include "data/Statement.h"

#include "data/Connection.h"
#include "data/EngineError.h"
#include "data/ServerEngine.h"

#include <QDate>
#include <QDateTime>

#include <sqlite3.h>

namespace data {

namespace {

sqlite3 *database(void *handle)
{
    return static_cast<sqlite3 *>(handle);
}

sqlite3_stmt *prepared(void *handle)
{
    return static_cast<sqlite3_stmt *>(handle);
}

QString engineText(sqlite3 *db)
{
    return QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
}

// Tries the whole extended code first, because only it tells the constraints apart, then its low
// byte, which is the primary code. SQLITE_CONSTRAINT_UNIQUE, 2067, gives Duplicate at once;
// SQLITE_CONSTRAINT_CHECK, 275, matches none of the first cases, and 275 & 0xff = 19,
// SQLITE_CONSTRAINT, gives OtherConstraint.
Failure failureOf(int code)
{
    switch (code) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return Failure::Duplicate;
    case SQLITE_CONSTRAINT_NOTNULL:
        return Failure::Empty;
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return Failure::Reference;
    default:
        break;
    }
    switch (code & 0xff) {
    case SQLITE_CONSTRAINT:
        return Failure::OtherConstraint;
    case SQLITE_FULL:
        return Failure::DiskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Failure::Busy;
    case SQLITE_READONLY:
        return Failure::ReadOnly;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Failure::Damaged;
    case SQLITE_IOERR:
        return Failure::InputOutput;
    case SQLITE_TOOBIG:
        return Failure::TooBig;
    case SQLITE_NOMEM:
        return Failure::OutOfMemory;
    default:
        return Failure::Other;
    }
}

// Returns a reference so that setBeforeWrite can replace the function; an empty one means that
// step gives no notice.
std::function<void(const QString &)> &beforeWrite()
{
    static std::function<void(const QString &)> notice;
    return notice;
}

} // namespace

Failure failureKind(const EngineError &error)
{
    return error.code() == 0 ? Failure::Other : failureOf(error.code());
}

void setBeforeWrite(std::function<void(const QString &file)> notice)
{
    beforeWrite() = std::move(notice);
}

Statement::Statement(const Connection &connection, const QString &sql)
    : m_db(connection.handle())
{
    if (ServerSession *session = connection.server()) {
        m_server = std::make_unique<ServerStatement>(*session, sql);
        return;
    }
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(database(m_db), text.constData(), int(text.size()), &statement, nullptr)
        != SQLITE_OK) {
        // The destructor does not run when a constructor throws, so the handle is let go here.
        // After a failed prepare it is null, and finalising null does nothing, which leaves the
        // connection's error for the message.
        sqlite3_finalize(statement);
        // Preparing reads the schema, so a file that another program keeps locked fails here.
        throw EngineError(asSentence(engineText(database(m_db))),
                          sqlite3_extended_errcode(database(m_db)));
    }
    m_statement = statement;
}

// On a server m_statement is still null, which sqlite3_finalize accepts, and m_server frees its
// own part. ServerStatement has to be a complete type here; Statement.h only declares it.
Statement::~Statement()
{
    sqlite3_finalize(prepared(m_statement));
}

// Serves the bind calls. SQLite refuses a position outside the statement's parameters, and also a
// bind after a step without a reset.
void Statement::fail() const
{
    throw EngineError(asSentence(engineText(database(m_db))));
}

void Statement::bindNull(int position)
{
    if (m_server) {
        m_server->bindNull(position);
        return;
    }
    if (sqlite3_bind_null(prepared(m_statement), position) != SQLITE_OK) {
        fail();
    }
}

void Statement::bindInt64(int position, qint64 value)
{
    if (m_server) {
        m_server->bindInt64(position, value);
        return;
    }
    if (sqlite3_bind_int64(prepared(m_statement), position, value) != SQLITE_OK) {
        fail();
    }
}

void Statement::bindDouble(int position, double value)
{
    if (m_server) {
        m_server->bindDouble(position, value);
        return;
    }
    if (sqlite3_bind_double(prepared(m_statement), position, value) != SQLITE_OK) {
        fail();
    }
}

void Statement::bindText(int position, QStringView text)
{
    if (m_server) {
        m_server->bindText(position, text);
        return;
    }
    // These bytes go when the method returns, so SQLITE_TRANSIENT has SQLite take its own copy.
    // constData() is not null even for empty text, which is therefore bound as text and not as
    // NULL.
    const QByteArray bytes = text.toUtf8();
    if (sqlite3_bind_text64(prepared(m_statement), position, bytes.constData(),
                            sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT, SQLITE_UTF8)
        != SQLITE_OK) {
        fail();
    }
}

void Statement::bindBlob(int position, QByteArrayView bytes)
{
    if (m_server) {
        m_server->bindBlob(position, bytes);
        return;
    }
    // An empty blob is still a blob, not a null.
    static const char none = 0;
    if (sqlite3_bind_blob64(prepared(m_statement), position,
                            bytes.isEmpty() ? &none : bytes.constData(),
                            sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT)
        != SQLITE_OK) {
        fail();
    }
}

// Chooses by the type the variant holds, not by what it could be converted to: the text "12" stays
// text. A date becomes ISO text such as 2024-03-05, which sorts in date order.
void Statement::bind(int position, const QVariant &value)
{
    if (!value.isValid() || value.isNull()) {
        bindNull(position);
        return;
    }
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        bindInt64(position, value.toBool() ? 1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
        bindInt64(position, value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        bindDouble(position, value.toDouble());
        break;
    case QMetaType::QByteArray:
        bindBlob(position, value.toByteArray());
        break;
    case QMetaType::QDate:
        bindText(position, value.toDate().toString(Qt::ISODate));
        break;
    default:
        bindText(position, value.toString());
        break;
    }
}

int Statement::parameterPosition(const QString &name) const
{
    const int position = m_server
        ? m_server->parameterPosition(name)
        : sqlite3_bind_parameter_index(prepared(m_statement), name.toUtf8().constData());
    // Positions start at 1, so 0 means that the name is unknown.
    if (position == 0) {
        throw EngineError(QStringLiteral("The statement has no parameter '%1'.").arg(name));
    }
    return position;
}

void Statement::bind(const QString &name, const QVariant &value)
{
    bind(parameterPosition(name), value);
}

// The first value goes to parameter 1. Parameters beyond the list keep what they had, or NULL if
// they were never bound.
void Statement::bindAll(const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i) {
        bind(i + 1, values.at(i));
    }
}

bool Statement::step(const WrittenValue &written)
{
    if (m_server) {
        return m_server->step(written);
    }
    sqlite3_stmt *statement = prepared(m_statement);
    // The notice has to come before sqlite3_step, while the file is still unchanged. It is given
    // at each step of a writing statement, so its receiver must cope with repeats. SQLite counts
    // BEGIN IMMEDIATE as writing too.
    if (beforeWrite() && !sqlite3_stmt_readonly(statement)) {
        beforeWrite()(QString::fromUtf8(sqlite3_db_filename(database(m_db), "main")));
    }
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    // Code and text describe the connection's latest failure, so both are taken before the reset.
    // The reset ends the failed run, and a caller that catches the error can step the statement
    // again.
    const int code = sqlite3_extended_errcode(database(m_db));
    const Failure failure = failureOf(code);
    const QString text = engineText(database(m_db));
    sqlite3_reset(statement);
    throw EngineError(describeFailure(failure, text, written), code, refusedColumn(failure, text));
}

void Statement::reset()
{
    if (m_server) {
        m_server->reset();
        return;
    }
    // The returned code only repeats a failure that step has already thrown, so it is not checked.
    sqlite3_reset(prepared(m_statement));
}

int Statement::columnCount() const
{
    if (m_server) {
        return m_server->columnCount();
    }
    return sqlite3_column_count(prepared(m_statement));
}

namespace {

// Asks for the type first, since SQLite leaves it undefined once a value has been converted, then
// reads with the call that matches it. NULL falls to the default and keeps the Null kind.
inline ColumnValue valueOf(sqlite3_stmt *statement, int column)
{
    ColumnValue value;
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        value.kind = ColumnKind::Integer;
        value.integer = sqlite3_column_int64(statement, column);
        break;
    case SQLITE_FLOAT:
        value.kind = ColumnKind::Real;
        value.real = sqlite3_column_double(statement, column);
        break;
    case SQLITE_TEXT: {
        value.kind = ColumnKind::Text;
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        value.bytes = QByteArrayView(text, sqlite3_column_bytes(statement, column));
        break;
    }
    case SQLITE_BLOB: {
        value.kind = ColumnKind::Blob;
        // An empty blob comes back as a null pointer of length 0; its kind stays Blob, which keeps
        // it apart from NULL.
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(statement, column));
        value.bytes = QByteArrayView(bytes, sqlite3_column_bytes(statement, column));
        break;
    }
    default:
        break;
    }
    return value;
}

} // namespace

ColumnValue Statement::columnValue(int column) const
{
    if (m_server) {
        return m_server->columnValue(column);
    }
    return valueOf(prepared(m_statement), column);
}

// The array must have room for count entries: first 2 and count 3 put columns 2, 3 and 4 into
// values[0] to values[2].
void Statement::columnValues(int first, int count, ColumnValue *values) const
{
    if (m_server) {
        for (int at = 0; at < count; ++at) {
            values[at] = m_server->columnValue(first + at);
        }
        return;
    }
    sqlite3_stmt *statement = prepared(m_statement);
    for (int at = 0; at < count; ++at) {
        values[at] = valueOf(statement, first + at);
    }
}

// Text and bytes are copied out of the row, so the result outlives the next step, unlike the view
// columnValue gives.
QVariant Statement::column(int column) const
{
    const ColumnValue value = columnValue(column);
    switch (value.kind) {
    case ColumnKind::Integer:
        return QVariant(value.integer);
    case ColumnKind::Real:
        return QVariant(value.real);
    case ColumnKind::Text:
        return QVariant(QString::fromUtf8(value.bytes));
    case ColumnKind::Blob:
        return QVariant(value.bytes.toByteArray());
    case ColumnKind::Null:
        break;
    }
    return QVariant();
}

bool Statement::isNull(int column) const
{
    if (m_server) {
        return m_server->columnValue(column).kind == ColumnKind::Null;
    }
    return sqlite3_column_type(prepared(m_statement), column) == SQLITE_NULL;
}

// SQLite converts by itself; for a server the conversion is spelt out by kind. A real loses its
// fraction (2.7 gives 2, -2.7 gives -2), and text that is not a whole number gives 0.
qint64 Statement::columnInt64(int column) const
{
    if (m_server) {
        const ColumnValue value = m_server->columnValue(column);
        return value.kind == ColumnKind::Real   ? qint64(value.real)
            : value.kind == ColumnKind::Integer ? value.integer
            : value.kind == ColumnKind::Null    ? 0
                                                : value.bytes.toByteArray().toLongLong();
    }
    return sqlite3_column_int64(prepared(m_statement), column);
}

double Statement::columnDouble(int column) const
{
    if (m_server) {
        const ColumnValue value = m_server->columnValue(column);
        return value.kind == ColumnKind::Real   ? value.real
            : value.kind == ColumnKind::Integer ? double(value.integer)
            : value.kind == ColumnKind::Null    ? 0.0
                                                : value.bytes.toByteArray().toDouble();
    }
    return sqlite3_column_double(prepared(m_statement), column);
}

QString Statement::columnText(int column) const
{
    if (m_server) {
        // Seventeen significant digits are enough to read the same double back, though 0.1 is then
        // written 0.10000000000000001. Null has no bytes and gives empty text; isNull tells the
        // two apart.
        const ColumnValue value = m_server->columnValue(column);
        return value.kind == ColumnKind::Integer ? QString::number(value.integer)
            : value.kind == ColumnKind::Real     ? QString::number(value.real, 'g', 17)
                                                 : QString::fromUtf8(value.bytes);
    }
    // The text is fetched before its length because this call may convert the value: the integer
    // 42 becomes "42", and the length then counts those 2 bytes. For NULL the pointer is null and
    // the length 0, which gives an empty QString.
    const auto *text
        = reinterpret_cast<const char *>(sqlite3_column_text(prepared(m_statement), column));
    return QString::fromUtf8(text, sqlite3_column_bytes(prepared(m_statement), column));
}

} // namespace data
