#pragma once

#include "data/EngineMessages.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <functional>
#include <memory>

namespace data {

class Connection;
class EngineError;
class ServerStatement;

// What a column of a statement's current row holds.
enum class ColumnKind : quint8 { Null, Integer, Real, Text, Blob };

// A column of the current row as the engine holds it, read without a copy: the bytes of a
// text (UTF-8) or a blob stay valid until the statement steps, is reset or goes. Only the
// member of its kind holds a value.
struct ColumnValue
{
    ColumnKind kind = ColumnKind::Null;
    union
    {
        qint64 integer = 0;
        double real;
    };
    QByteArrayView bytes;
};

// One prepared statement on a connection, finalised when it goes out of scope. Values are
// always bound as parameters; the SQL text itself comes from the program, never from outside
// input. Parameters are `?` (numbered from 1 in order) or named (`:name`, numbered too).
class Statement
{
public:
    Statement(const Connection &connection, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // A value of any kind the program stores: null, yes/no, whole number, number, date, bytes
    // or text (anything else as its text).
    void bind(int position, const QVariant &value); // 1-based
    // By the parameter's name as the SQL text writes it (":invoice").
    void bind(const QString &name, const QVariant &value);
    void bindNull(int position);
    void bindInt64(int position, qint64 value);
    void bindDouble(int position, double value);
    void bindText(int position, QStringView text);
    void bindBlob(int position, QByteArrayView bytes);
    // The values to the parameters 1, 2, … in order.
    void bindAll(const QVariantList &values);
    // The position of a named parameter; throws when the statement has none of that name.
    int parameterPosition(const QString &name) const;

    // Steps once; true while a row is available, false when done. Throws on failure, in
    // plain words; a writer passes the values it wrote so that a refusal can name the value.
    bool step(const WrittenValue &written = {});
    // Makes a stepped statement ready to run again, so that one prepared statement serves a
    // series of rows; bind the next values after it (the values bound before stay).
    void reset();

    int columnCount() const;
    // The column's value as null, qint64, double, QString or QByteArray.
    QVariant column(int column) const;
    // The column's value without making a QVariant or copying its bytes.
    ColumnValue columnValue(int column) const;
    // The values of `count` columns from `first` on, into `values`, in one call for a row.
    void columnValues(int first, int count, ColumnValue *values) const;
    bool isNull(int column) const;
    qint64 columnInt64(int column) const;
    double columnDouble(int column) const;
    QString columnText(int column) const;

private:
    [[noreturn]] void fail() const;

    void *m_db; // the engine's handles
    void *m_statement = nullptr;
    // The statement on a server, for a connection to one (m_statement is then unused).
    std::unique_ptr<ServerStatement> m_server;
};

// What kind of failure of the engine an error of a statement is; Failure::Other for one the
// program raised itself.
Failure failureKind(const EngineError &error);

// Called before a statement that changes a database file runs, with that file's full name; the
// program copies its database there before the first change of a day. One for the process:
// set it before any window opens and clear it before its owner goes (an empty function).
void setBeforeWrite(std::function<void(const QString &file)> notice);

} // namespace data
