#include "data/ProgramDatabase.h"

#include "data/Database.h"
#include "data/Recordset.h"
#include "data/SchemaVersion.h"

#include <exception>

namespace data {

ProgramDatabase::ProgramDatabase(const QString &file)
    : m_database(Database::OpenDatabase(file))
{
    // Brought up to the schema this program knows (after the day's backup), or refused when
    // a newer program wrote it.
    upgradeSchema(*m_database);
    m_company = m_database->OpenRecordset(QStringLiteral("User"));
}

ProgramDatabase::~ProgramDatabase()
{
    try {
        close();
    } catch (const std::exception &) {
        // Closing what failed already has nothing left to lose.
    }
}

void ProgramDatabase::close()
{
    std::exception_ptr first;
    if (m_company) {
        try {
            m_company->Close();
        } catch (const std::exception &) {
            first = std::current_exception();
        }
        m_company.reset();
    }
    if (m_database) {
        try {
            m_database->Close();
        } catch (const std::exception &) {
            if (!first) {
                first = std::current_exception();
            }
        }
        m_database.reset();
    }
    if (first) {
        std::rethrow_exception(first);
    }
}

} // namespace data
