/*
 * Builds the same invoice in memory on each call, with fixed dates and parties, and derives the
 * totals from the line count so that they agree with the lines.
 */
#pragma once

// The invoice of 1,000 lines whose e-invoice the writer benchmarks write.

#include "invoicing/EInvoice.h"

// Sets both the number of lines and the totals, so changing it here keeps the invoice consistent.
inline constexpr int InvoiceLines = 1000;

inline EInvoice largeInvoice()
{
    EInvoice invoice;
    invoice.number = QStringLiteral("1001");
    invoice.issueDate = QDate(2026, 12, 22);
    invoice.dueDate = QDate(2027, 1, 5);
    invoice.paymentTerms = QStringLiteral("Net 14 days");
    invoice.currencyCode = QStringLiteral("EUR");
    invoice.seller.name = QStringLiteral("Nordlys Software");
    invoice.seller.address1 = QStringLiteral("Havnegade 12");
    invoice.seller.zip = QStringLiteral("1058");
    invoice.seller.town = QStringLiteral("Copenhagen");
    invoice.seller.countryCode = QStringLiteral("DK");
    invoice.seller.vatId = QStringLiteral("DK12345678");
    // The umlauts and the ampersand make the writer handle both multi-byte characters and
    // escaping.
    invoice.buyer.name = QStringLiteral("Bäckerei Brot & Söhne");
    invoice.buyer.address1 = QStringLiteral("Hauptstraße 9");
    invoice.buyer.zip = QStringLiteral("20095");
    invoice.buyer.town = QStringLiteral("Hamburg");
    invoice.buyer.countryCode = QStringLiteral("DE");
    invoice.iban = QStringLiteral("DK5000400440116243");
    invoice.periodStart = QDate(2026, 12, 1);
    invoice.periodEnd = QDate(2026, 12, 21);
    invoice.vatRate = 25.0;
    for (int line = 0; line < InvoiceLines; ++line) {
        invoice.lines.append(
            { QStringLiteral("HOUR"),
              QStringLiteral("Work on the invoice window & <grid>, day %1").arg(line), 1, 95.0,
              9500 });
    }
    // The factor repeats the 9500 cents of each line, so the two must change together. 1,000 lines
    // make 9,500,000 cents.
    invoice.lineTotalCents = qint64(InvoiceLines) * 9500;
    // A quarter is the 25 percent of vatRate: 2,375,000 cents, which brings the grand total to
    // 11,875,000.
    invoice.vatCents = invoice.lineTotalCents / 4;
    invoice.grandTotalCents = invoice.lineTotalCents + invoice.vatCents;
    return invoice;
}
