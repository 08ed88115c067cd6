/*
 * Reads one customer's e-invoice settings with a single query on Customer and hands them back as
 * trimmed text.
 */
#include "data/CustomerEInvoice.h"

#include "data/Database.h"
#include "data/Statement.h"

namespace data {

CustomerEInvoice readCustomerEInvoice(Database &database, const QVariant &customerNo)
{
    CustomerEInvoice values;
    // In SQL a comparison with null matches no row, so the query can be spared.
    if (customerNo.isNull()) {
        return values;
    }
    Statement statement(*database.connection(),
                        QStringLiteral("SELECT EInvoiceFormat, ElectronicAddress, "
                                       "ElectronicAddressScheme FROM Customer WHERE AutoLine = ?"));
    statement.bind(1, customerNo);
    if (statement.step()) {
        // A null column turns into an empty text here.
        values.format = statement.column(0).toString().trimmed();
        values.electronicAddress = statement.column(1).toString().trimmed();
        values.addressScheme = statement.column(2).toString().trimmed();
    }
    return values;
}

} // namespace data
