#pragma once

#include <QString>
#include <QVariant>

namespace data {

class Database;

// What the customer record says of the e-invoices the customer takes: the format's code
// (empty for the default), and where it receives them, in which scheme.
struct CustomerEInvoice
{
    QString format;
    QString electronicAddress;
    QString addressScheme;
};

// The customer's, found by its number; empty values for none, or for no such customer.
CustomerEInvoice readCustomerEInvoice(Database &database, const QVariant &customerNo);

} // namespace data
