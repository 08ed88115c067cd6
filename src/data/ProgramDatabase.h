#pragma once

#include <QString>

#include <memory>

namespace data {

class Database;
class Recordset;

// The main window's hold on the program's database file for the whole session: opened at
// start and brought up to the schema this program knows before any window reads it (a file a
// newer program wrote is refused), with the company record read, as every window expects.
// Failures throw data::EngineError with a sentence a person can act on.
class ProgramDatabase
{
public:
    explicit ProgramDatabase(const QString &file);
    ~ProgramDatabase();
    ProgramDatabase(const ProgramDatabase &) = delete;
    ProgramDatabase &operator=(const ProgramDatabase &) = delete;

    // Closes the company record and the connection; both are closed even when the first
    // fails, and the first failure is thrown.
    void close();

private:
    std::unique_ptr<Database> m_database;
    std::unique_ptr<Recordset> m_company;
};

} // namespace data
