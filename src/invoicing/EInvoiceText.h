#pragma once

// The texts both e-invoice writers write the same way besides amounts and quantities
// (amountText, quantityText): prices, rates, codes, and a value made safe for XML.

#include "invoicing/EInvoice.h"

#include <QByteArray>
#include <QString>

namespace einvoicetext {

// A price with the two decimals of money, or up to four when the price has them.
QString price(double price);
// A VAT rate in per cent without trailing zeros, e.g. 25 or 7.5.
QString rate(double rate);
// The line's invoiced quantity.
inline QString quantity(const EInvoiceLine &line)
{
    return quantityText(line.quantity.value_or(0.0));
}
// The unit the quantities are counted in (UN/ECE Recommendation 20): one piece.
inline constexpr char unitCode[] = "C62";
// The payment means: a SEPA credit transfer to the seller's account (UNTDID 4461).
inline constexpr char creditTransfer[] = "58";

// The value as UTF-8 for an element or attribute. The values of an invoice are made by
// eInvoiceOf, which filters them; one made otherwise is filtered here, so that the file is
// well-formed whatever it was given.
QByteArray xmlValue(const QString &value);

} // namespace einvoicetext
