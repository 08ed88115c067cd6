/*
 * Reads the company record and the country list through one database connection, which stays open
 * from construction until close() or the destructor.
 */
#include "settings/CompanyStore.h"

#include "app/RecordWalk.h"
#include "data/EngineError.h"

CompanyStore::CompanyStore(const QString &databaseFile)
    : m_database(data::Database::OpenDatabase(databaseFile))
{
    m_countries = m_database->OpenRecordset(QStringLiteral("Country"));
}

// An exception leaving a destructor would end the program, so an engine error from closing is
// swallowed here; callers who need to know of it call close() themselves.
CompanyStore::~CompanyStore()
{
    try {
        close();
    } catch (const data::EngineError &) {
        // Closing a connection that failed already has nothing left to lose.
    }
}

data::RecordSource CompanyStore::record()
{
    return data::RecordSource::wholeTable(QString::fromLatin1(data::companyTable));
}

QList<LanguageChoice> CompanyStore::languages()
{
    // OnFailure::Stop is the choice made for a record that fails.
    QList<LanguageChoice> listed;
    forEachRecord(
        *m_countries,
        [&](const RecordRow &row) {
            listed.append({ row.value(QStringLiteral("Country")).toString(),
                            row.value(QStringLiteral("CountryFix")) });
        },
        OnFailure::Stop);
    return listed;
}

std::optional<Company> CompanyStore::company() const
{
    return data::readCompany(*m_database);
}

void CompanyStore::close()
{
    data::closeAll({ &m_countries }, m_database);
}
