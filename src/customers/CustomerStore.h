#pragma once

#include "data/Database.h"
#include "data/RecordSource.h"
#include "data/Recordset.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// A country as the customer register offers it: its name for the Country box, and its short
// code, which is also the code of the language a customer's invoices are written in.
struct Country
{
    QString name;
    QString shortCode;
};

// A customer as invoices and licences know it: by its number (AutoLine), shown by its name.
struct Customer
{
    qint64 number = 0;
    QString name;
};

// The data of the customer register besides the customer rows its bound source shows, on a
// connection of the store's own: the projects a new customer is licensed for, the countries and
// payment terms its pick lists offer, the licence row a new customer gets, and what keeps a
// customer from being deleted. Every query of the register is here, bound by parameters, with
// the engine's own words taken from the connection's dialect. Failures throw data::EngineError
// with a sentence a person can act on.
class CustomerStore
{
public:
    // Opens the database file and reads the projects, the countries and the payment terms; a
    // file that lacks one of their tables, or the licences, is told here, as the register opens.
    explicit CustomerStore(const QString &databaseFile);
    ~CustomerStore();
    CustomerStore(const CustomerStore &) = delete;
    CustomerStore &operator=(const CustomerStore &) = delete;

    // What the register's bound source reads: every customer, in the table's order.
    static data::RecordSource allCustomers();
    // The customer current in the register's rows.
    static Customer currentCustomer(const data::Recordset &customers);

    // The lists as they were read when the store opened, each in its table's order.
    const QStringList &projects() const { return m_projects; }
    const QList<Country> &countries() const { return m_countries; }
    const QStringList &paymentTerms() const { return m_paymentTerms; }

    // Writes the licence row that licenses the customer for the project: the licence's first
    // three columns, by position, are the project, the customer's number and its name (files of
    // the older program name them differently; their order is what they share).
    void addLicence(const QString &project, const Customer &customer);

    // Why the customer may not be deleted ("… 2 invoices and 1 licence still refer to it …"),
    // or an empty text when no invoice or licence names it.
    QString refusalToDelete(const Customer &customer) const;
    // Deletes the customer current in the register's rows with the extra fields kept under its
    // number, in one transaction on the rows' own connection (so that the list they fill loses
    // it at once). While an invoice or licence names the customer nothing is written and the
    // refusal is thrown; this is asked again inside the transaction, so that one written since
    // the user was asked still keeps the customer.
    static void removeCurrent(data::Recordset &customers);

    // Closes the licence rows and the connection; the first failure is thrown.
    void close();

private:
    QStringList columnTexts(const QString &table, const QString &column) const;

    std::unique_ptr<data::Database> m_database;
    // Opened without rows, to add a new customer's licence to.
    std::unique_ptr<data::Recordset> m_newLicences;
    QStringList m_projects;
    QList<Country> m_countries;
    QStringList m_paymentTerms;
};
