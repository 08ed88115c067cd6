/*
 * Counts the rows that name a customer and words the refusal from the count, with the verb
 * agreeing: 1 gives "refers", 3 gives "refer".
 */
#include "customers/CustomerReferences.h"

#include "data/ReferringRows.h"

namespace CustomerReferences {

namespace {

constexpr data::ReferringColumn referringColumns[] = {
    { "Invoice", "CustomerAutoLineNo", "invoice", "invoices" },
    { "Licence", "AutoLineCustomer", "licence", "licences" },
};

} // namespace

QString refusalToDelete(data::Connection &connection, qint64 autoLine, const QString &name)
{
    const data::ReferringCount referring
        = data::countReferringRows(connection, referringColumns, QVariant(autoLine));
    if (referring.total == 0) {
        return QString();
    }
    // All three texts go into one arg call, which fills the places in a single pass, so a customer
    // name containing "%2" stays as it is.
    return QStringLiteral("The customer '%1' was not deleted: %2 still %3 to it. Delete those "
                          "first, or keep the customer.")
        .arg(name, referring.listed,
             referring.total == 1 ? QStringLiteral("refers") : QStringLiteral("refer"));
}

} // namespace CustomerReferences
