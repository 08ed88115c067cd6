/*
 * Holds the projects and customers open for the register and turns a recordset of licences into
 * list entries. The register opens the licences itself from the source licencesOf describes, then
 * passes that recordset to licencesListed, which matches it in memory with the customers by their
 * AutoLine number. The recordsets depend on the connection opened in the constructor and are
 * closed together with it.
 */
#include "licences/LicenceStore.h"

#include "app/OwnData.h"
#include "app/RecordWalk.h"
#include "data/Dialect.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// How a licence row without a (known) customer is listed, so that it can be mended or deleted.
QString noCustomer()
{
    return QCoreApplication::translate("LicenceStore", "(no customer)");
}

} // namespace

LicenceStore::LicenceStore(const QString &databaseFile)
    : m_database(data::Database::OpenDatabase(databaseFile))
{
    m_customers = m_database->OpenRecordset(QStringLiteral("Customer"));
    m_projects = m_database->OpenRecordset(QStringLiteral("Projects"));
}

LicenceStore::~LicenceStore()
{
    // The register calls close() before it drops the store, so this is then the second call and
    // has to find nothing left to do.
    close();
}

void LicenceStore::close()
{
    closeOwnData({ &m_customers, &m_projects }, m_database);
}

QString LicenceStore::licenceTable()
{
    return QStringLiteral("Licence");
}

data::RecordSource LicenceStore::licencesOf(const QString &project) const
{
    data::RecordSource source;
    source.table = licenceTable();
    source.condition = m_database->dialect().quoteIdentifier(QStringLiteral("ProjectID"))
        + QStringLiteral(" = ?");
    // The project travels as a parameter, so a quote in its name cannot break the condition.
    source.parameters = { project };
    return source;
}

QList<Licence> LicenceStore::licencesListed(const data::Recordset &licences) const
{
    // The customers by AutoLine, read once: name lookups for every licence without walking the
    // whole customer table for each.
    struct Customer
    {
        QVariant address;
        bool onMailList = false;
    };
    QHash<qint64, Customer> customers;
    const data::Recordset &customerRows = *m_customers;
    const int autoLine = customerRows.fieldPosition(QStringLiteral("AutoLine"));
    const int address = customerRows.fieldPosition(QStringLiteral("CustomerEMail"));
    const int onList = customerRows.fieldPosition(QStringLiteral("CustomerOnMailList"));
    for (int row = 0; row < customerRows.rowCount(); ++row) {
        customers.insert(
            customerRows.valueAt(row, autoLine).toLongLong(),
            { customerRows.valueAt(row, address), customerRows.valueAt(row, onList).toBool() });
    }
    // A clone walks the licences, so the shown licence does not move.
    const std::unique_ptr<data::Recordset> walk = licences.Clone();
    QList<Licence> listed;
    listed.reserve(walk->RecordCount());
    forEachRecord(*walk, [&](const RecordRow &row) {
        const QVariant customer = row.value(QStringLiteral("AutoLineCustomer"));
        // A null number would convert to 0 and could match a customer numbered 0, so it goes
        // straight to "not found".
        const auto found
            = customer.isNull() ? customers.constEnd() : customers.constFind(customer.toLongLong());
        const bool known = found != customers.constEnd();
        Licence licence;
        licence.row = row.bookmark();
        licence.listedName = row.value(QStringLiteral("CustomerName")).toString();
        if (!known) {
            // A licence that still holds the name "Miller" but whose customer is gone is listed as
            // "Miller (no customer)"; one with a blank name is listed by the mark alone.
            licence.listedName = licence.listedName.trimmed().isEmpty()
                ? noCustomer()
                : licence.listedName + QLatin1Char(' ') + noCustomer();
        } else if (!found->address.isNull() && found->onMailList) {
            licence.mailAddress = found->address.toString();
        }
        listed.append(licence);
    });
    return listed;
}
