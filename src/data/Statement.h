#pragma once

#include "data/EngineMessages.h"

#include <QString>
#include <QVariant>

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

namespace data {

// One prepared SQLite statement, finalised when it goes out of scope. Values are always bound
// as parameters; the SQL text itself comes from the program, never from outside input.
class Statement
{
public:
    Statement(sqlite3 *db, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(int position, const QVariant &value); // 1-based
    void bindAll(const QVariantList &values);
    // Steps once; true while a row is available, false when done. Throws on failure, in
    // plain words; a writer passes the values it wrote so that a refusal can name the value.
    bool step(const WrittenValue &written = {});
    // Makes a stepped statement ready to run again, so that one prepared statement serves a
    // series of rows; bind the next values after it.
    void reset();
    int columnCount() const;
    QVariant column(int column) const;
    qint64 columnInt64(int column) const;
    sqlite3_stmt *handle() const { return m_statement; }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
    QString m_sql;
};

// Called before a statement that changes a database file runs, with that file's full name; the
// program copies its database there before the first change of a day. One for the process:
// set it before any window opens and clear it before its owner goes (an empty function).
void setBeforeWrite(std::function<void(const QString &file)> notice);

// Quotes an identifier (table or column name) for SQL, doubling embedded quotes.
QString quoteIdentifier(const QString &name);
// The engine's last error text for the connection, as a sentence.
QString engineMessage(sqlite3 *db);

} // namespace data
