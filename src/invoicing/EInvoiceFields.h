#pragma once

#include "invoicing/EInvoice.h"

#include <QVariant>

namespace data {
class Database;
}

// The extra fields an electronic invoice reads: the company's identifiers, electronic address,
// legal entity and contact, the ISO codes of its country and of the delivery country, and the
// customer's (found by its number) identifier, VAT category, exemption text, buyer reference,
// e-invoice format and electronic address. A category that is not one of
// E, AE or O reads as exempt, whose missing exemption text the checks then name.
EInvoiceExtras readEInvoiceExtras(data::Database &database, const InvoicePrintInput &input,
                                  const QVariant &customerNo);

// The service period kept for an invoice, as shown dates (dd.mm.yyyy); empty texts for none.
struct ServicePeriod
{
    QString first;
    QString last;
};
ServicePeriod readServicePeriod(data::Database &database, const QString &invoiceNo);
void keepServicePeriod(data::Database &database, const QString &invoiceNo,
                       const ServicePeriod &period);
// Forgets the period of a deleted invoice, so that no later invoice of the same number finds it.
void forgetServicePeriod(data::Database &database, const QString &invoiceNo);
