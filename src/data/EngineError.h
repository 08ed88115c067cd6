#pragma once

#include <QString>

#include <stdexcept>

namespace data {

// A failure of the database engine layer. `description()` is a sentence a person can act on;
// where SQLite has its own text, that text is part of it.
class EngineError : public std::runtime_error
{
public:
    explicit EngineError(const QString &description)
        : std::runtime_error(description.toStdString())
        , m_description(description)
    {
    }

    QString description() const { return m_description; }

private:
    QString m_description;
};

} // namespace data
