#pragma once

#include <QString>

#include <stdexcept>

namespace data {

// A failure of the database engine layer. `description()` is a sentence a person can act on;
// `code()` is the engine's extended result code when the failure came from SQLite (0 when the
// program itself refused), so that a caller can tell a refused value from a broken file;
// `column()` names the column whose value was refused, where one was.
class EngineError : public std::runtime_error
{
public:
    explicit EngineError(const QString &description, int code = 0,
                         const QString &column = QString())
        : std::runtime_error(description.toStdString())
        , m_description(description)
        , m_code(code)
        , m_column(column)
    {
    }

    QString description() const { return m_description; }
    int code() const { return m_code; }
    QString column() const { return m_column; }

private:
    QString m_description;
    int m_code;
    QString m_column;
};

} // namespace data
