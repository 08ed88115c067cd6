#pragma once

#include "data/CompanyRecord.h"
#include "data/Database.h"
#include "data/RecordSource.h"
#include "data/Recordset.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

using Company = data::Company;

// A country the company settings offer as the screen language: the name the list shows and
// the short code the record keeps (null when the country has none).
struct LanguageChoice
{
    QString country;
    QVariant code;
};

// The company settings' data, on a connection of the store's own: what the window's bound
// source reads (the company record), the countries it offers as languages, and the record as a
// value. Failures throw data::EngineError with a sentence a person can act on.
class CompanyStore
{
public:
    // Opens the database file and the table of countries, so that a file without one is told
    // when the window opens.
    explicit CompanyStore(const QString &databaseFile);
    ~CompanyStore();
    CompanyStore(const CompanyStore &) = delete;
    CompanyStore &operator=(const CompanyStore &) = delete;

    // What the window's bound source reads: the table of the company record.
    static data::RecordSource record();

    // The countries in the table's order. A row that cannot be read ends the list there: what
    // was read before it is kept.
    QList<LanguageChoice> languages();

    // The company record as stored; nothing when the file holds none yet.
    std::optional<Company> company() const;

    // Closes the countries, then the connection; the first failure is thrown once both are.
    void close();

private:
    std::unique_ptr<data::Database> m_database;
    std::unique_ptr<data::Recordset> m_countries;
};
