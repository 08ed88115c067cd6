/*
 * Holds the database open for the customer window's work: it reads the lists of projects, payment
 * terms and countries once, adds licences and deletes customers. The constructor opens the
 * database and reads the lists, so they do not show later changes to those tables. Licences are
 * added through one recordset that stays open until close. The check for referring rows is shared
 * by refusalToDelete, which returns the reason, and removeCurrent, which throws it.
 */
#include "customers/CustomerStore.h"

#include "data/Dialect.h"
#include "data/EngineError.h"
#include "data/ExtraFields.h"
#include "data/RecordSave.h"
#include "data/ReferringRows.h"
#include "data/Statement.h"

#include <QCoreApplication>
#include <exception>

using data::EngineError;

namespace {

const QString customerTable = QStringLiteral("Customer");
const QString customerNumber = QStringLiteral("AutoLine");
const QString licenceTable = QStringLiteral("Licence");

// The rows of other tables that name a customer by its number.
constexpr data::ReferringColumn referringColumns[] = {
    { "Invoice", "CustomerAutoLineNo", QT_TRANSLATE_NOOP("ReferringRows", "invoice"),
      QT_TRANSLATE_NOOP("ReferringRows", "invoices") },
    { "Licence", "AutoLineCustomer", QT_TRANSLATE_NOOP("ReferringRows", "licence"),
      QT_TRANSLATE_NOOP("ReferringRows", "licences") },
};

// Takes the connection as a parameter so that removeCurrent can count on the one its delete hands
// over.
QString refusalOn(data::Connection &connection, const Customer &customer)
{
    const data::ReferringCount referring
        = data::countReferringRows(connection, referringColumns, QVariant(customer.number));
    if (referring.total == 0) {
        return QString();
    }
    // One sentence for a single referring row and one for several, so that a language can
    // bend the verb as it needs.
    const QString refusal = referring.total == 1
        ? QCoreApplication::translate("CustomerStore",
                                      "The customer '%1' was not deleted: %2 still refers to it. "
                                      "Delete those first, or keep the customer.")
        : QCoreApplication::translate("CustomerStore",
                                      "The customer '%1' was not deleted: %2 still refer to it. "
                                      "Delete those first, or keep the customer.");
    // Both texts go into one arg call, so a "%2" within the customer's name is not taken for a
    // place to fill.
    return refusal.arg(customer.name, referring.listed);
}

} // namespace

CustomerStore::CustomerStore(const QString &databaseFile)
    : m_database(data::Database::OpenDatabase(databaseFile))
{
    m_projects = columnTexts(QStringLiteral("Projects"), QStringLiteral("ProjectID"));
    m_paymentTerms = columnTexts(QStringLiteral("Payment"), QStringLiteral("Payment"));
    const data::Dialect &dialect = m_database->dialect();
    data::Statement countries(*m_database->connection(),
                              QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %4")
                                  .arg(dialect.quoteIdentifier(QStringLiteral("Country")),
                                       dialect.quoteIdentifier(QStringLiteral("CountryFix")),
                                       dialect.quoteIdentifier(QStringLiteral("Country")),
                                       dialect.rowIdentity()));
    while (countries.step()) {
        m_countries.append({ countries.column(0).toString(), countries.column(1).toString() });
    }
    // No licence is read: the rows are only added to.
    m_newLicences = m_database->OpenRecordset(data::RecordSource {
        licenceTable, dialect.rowIdentity() + QStringLiteral(" = ?"), { data::NoBookmark }, {} });
}

CustomerStore::~CustomerStore()
{
    // An exception leaving a destructor ends the program, so callers who need to know of a failure
    // call close themselves.
    try {
        close();
    } catch (const std::exception &) {
        // Closing what failed already has nothing left to lose.
    }
}

// Closes the recordset before the database it belongs to. A failure of the first does not keep the
// second from being closed; the first exception is kept and thrown at the end.
void CustomerStore::close()
{
    std::exception_ptr first;
    try {
        if (m_newLicences) {
            m_newLicences->Close();
        }
    } catch (...) {
        first = std::current_exception();
    }
    // Dropped even when its Close threw, so that a second call, such as the destructor's, does not
    // try it again.
    m_newLicences.reset();
    try {
        if (m_database) {
            m_database->Close();
        }
    } catch (...) {
        if (!first) {
            first = std::current_exception();
        }
    }
    if (first) {
        std::rethrow_exception(first);
    }
}

// Names cannot be bound as parameters, so the dialect quotes them into the statement. The texts
// come in row order, with duplicates kept.
QStringList CustomerStore::columnTexts(const QString &table, const QString &column) const
{
    const data::Dialect &dialect = m_database->dialect();
    data::Statement rows(*m_database->connection(),
                         QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                             .arg(dialect.quoteIdentifier(column), dialect.quoteIdentifier(table),
                                  dialect.rowIdentity()));
    QStringList texts;
    while (rows.step()) {
        texts.append(rows.column(0).toString());
    }
    return texts;
}

data::RecordSource CustomerStore::allCustomers()
{
    return data::RecordSource::wholeTable(customerTable);
}

// Reads the row the recordset stands on; a null number becomes 0.
Customer CustomerStore::currentCustomer(const data::Recordset &customers)
{
    return { customers.value(customerNumber).toLongLong(),
             customers.value(QStringLiteral("CustomerName")).toString() };
}

void CustomerStore::addLicence(const QString &project, const Customer &customer)
{
    // A refused row is cancelled by the scope, so no half-made licence stays behind.
    data::RecordSave licence(*m_newLicences, data::RecordSave::Start::AddNew);
    // The fields are addressed by position, so this relies on the Licence columns starting with
    // project, customer number and customer name.
    licence.setValue(0, project);
    licence.setValue(1, customer.number);
    licence.setValue(2, customer.name);
    licence.commit();
}

QString CustomerStore::refusalToDelete(const Customer &customer) const
{
    return refusalOn(*m_database->connection(), customer);
}

void CustomerStore::removeCurrent(data::Recordset &customers)
{
    // Read before the delete, while the recordset still stands on the customer's row.
    const Customer customer = currentCustomer(customers);
    data::deleteWithExtraFields(customers, data::extra::customer, customerNumber,
                                [&customer](data::Connection &connection) {
                                    // Counted here again, whatever refusalToDelete said earlier,
                                    // since an invoice or licence may have been added in between;
                                    // the throw carries the refusal to the caller as the error's
                                    // text.
                                    const QString refusal = refusalOn(connection, customer);
                                    if (!refusal.isEmpty()) {
                                        throw EngineError(refusal);
                                    }
                                });
}
