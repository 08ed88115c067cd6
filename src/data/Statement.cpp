/*
 * Runs SQL on an SQLite connection and turns engine failures into EngineError. The constructor
 * compiles the text, bind fills the parameters, step runs the statement or moves to the next row,
 * and the column readers then look at the current row. To run a statement again, call reset before
 * binding new values. One process-wide notice is shared by all statements, and step calls it ahead
 * of anything that can write.
 */
#include "data/Statement.h"

#include "data/EngineError.h"

#include <QDate>
#include <QDateTime>

#include <sqlite3.h>

namespace data {

QString engineMessage(sqlite3 *db)
{
    // A null connection means none could be allocated. Otherwise "no such table: x" becomes "No
    // such table: x."
    QString text = QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    if (!text.endsWith(u'.')) {
        text += u'.';
    }
    return text;
}

QString quoteIdentifier(const QString &name)
{
    // The name a"b comes out as "a""b", which SQL reads as one identifier.
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

Statement::Statement(sqlite3 *db, const QString &sql)
    : m_db(db)
    , m_sql(sql)
{
    if (!db) {
        throw EngineError(QStringLiteral("The database is not open."));
    }
    const QByteArray text = sql.toUtf8();
    // The null tail argument means that only the first statement in the text is compiled; anything
    // after it is ignored.
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &m_statement, nullptr)
        != SQLITE_OK) {
        // The destructor does not run when a constructor throws, so cleanup happens here, after
        // the message has been copied.
        const QString message = engineMessage(db);
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        throw EngineError(message);
    }
}

Statement::~Statement()
{
    sqlite3_finalize(m_statement);
}

void Statement::bind(int position, const QVariant &value)
{
    int rc = SQLITE_OK;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(m_statement, position);
    } else {
        switch (value.metaType().id()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int(m_statement, position, value.toBool() ? 1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Long:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::UChar:
            rc = sqlite3_bind_int64(m_statement, position, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(m_statement, position, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob64(m_statement, position, bytes.constData(),
                                     sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDate:
            // The UTF-8 temporary dies at the end of this call, so SQLITE_TRANSIENT has SQLite
            // take its own copy. A date is stored as text such as 2024-03-05.
            rc = sqlite3_bind_text(m_statement, position,
                                   value.toDate().toString(Qt::ISODate).toUtf8().constData(), -1,
                                   SQLITE_TRANSIENT);
            break;
        default: {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text64(m_statement, position, text.constData(),
                                     sqlite3_uint64(text.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        }
    }
    if (rc != SQLITE_OK) {
        throw EngineError(engineMessage(m_db));
    }
}

void Statement::bindAll(const QVariantList &values)
{
    // List index 0 goes to parameter 1. Parameters beyond the list keep their earlier binding,
    // because a reset does not clear bindings.
    for (int i = 0; i < values.size(); ++i) {
        bind(i + 1, values.at(i));
    }
}

namespace {

std::function<void(const QString &)> &beforeWrite()
{
    static std::function<void(const QString &)> notice;
    return notice;
}

} // namespace

void setBeforeWrite(std::function<void(const QString &file)> notice)
{
    beforeWrite() = std::move(notice);
}

bool Statement::step(const WrittenValue &written)
{
    // The notice comes before the engine runs, so an exception from it prevents the change. It is
    // repeated on each step of a writing statement.
    if (beforeWrite() && !sqlite3_stmt_readonly(m_statement)) {
        beforeWrite()(QString::fromUtf8(sqlite3_db_filename(m_db, "main")));
    }
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    // Code, text and column are read before the reset, since later calls on the connection can
    // replace its last error.
    const int code = sqlite3_extended_errcode(m_db);
    const QString message = describeFailure(m_db, code, written);
    const QString column = refusedColumn(m_db, code);
    sqlite3_reset(m_statement);
    throw EngineError(message, code, column);
}

void Statement::reset()
{
    // The result is ignored because it only repeats a failure that step has already thrown.
    sqlite3_reset(m_statement);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_statement);
}

QVariant Statement::column(int column) const
{
    // Columns count from 0, unlike parameters. The stored value decides the type, so a bound date
    // returns as text and a bool as an integer.
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, column));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(
            reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column)),
            sqlite3_column_bytes(m_statement, column)));
    case SQLITE_BLOB:
        return QVariant(
            QByteArray(static_cast<const char *>(sqlite3_column_blob(m_statement, column)),
                       sqlite3_column_bytes(m_statement, column)));
    default:
        return QVariant();
    }
}

qint64 Statement::columnInt64(int column) const
{
    // SQLite converts here: NULL reads as 0.
    return sqlite3_column_int64(m_statement, column);
}

} // namespace data
