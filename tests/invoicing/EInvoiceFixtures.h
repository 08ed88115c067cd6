#pragma once

// Invoices for the e-invoice tests, made as the invoice window makes them: a print's input, its
// amounts as the print computes them, and the extra fields of the company and customer.

#include "invoicing/EInvoice.h"
#include "invoicing/InvoicePrint.h"

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

Q_DECLARE_METATYPE(VatCategory)

namespace einvoicefixture {

struct Line
{
    const char *id;
    const char *text;
    QVariant price;
    QVariant quantity;
};

inline InvoicePrintInput printInput(bool vat, const QList<Line> &lines, const QString &customer)
{
    InvoicePrintInput input;
    input.company.name = QStringLiteral("Nordlys Software");
    input.company.address1 = QStringLiteral("Havnegade 12");
    input.company.zip = QStringLiteral("1058");
    input.company.town = QStringLiteral("Copenhagen");
    input.company.country = QStringLiteral("Denmark");
    input.company.currency = QStringLiteral("EUR");
    input.company.vat = 25.0;
    input.company.iban = QStringLiteral("DK5000400440116243");
    input.company.bic = QStringLiteral("DABADKKK");
    input.payment = QStringLiteral("Net 14 days");
    input.paymentDays = 14;
    input.customer = customer;
    input.number = QStringLiteral("1001");
    input.date = QStringLiteral("15.03.2026");
    input.deliveryAddress1 = QStringLiteral("Hauptstraße 9");
    input.deliveryZip = QStringLiteral("20095");
    input.deliveryTown = QStringLiteral("Hamburg");
    input.deliveryCountry = QStringLiteral("Germany");
    input.vat = vat;
    for (const Line &line : lines) {
        input.lines.append({ QString::fromUtf8(line.id), QString::fromUtf8(line.text), line.price,
                             line.quantity });
    }
    return input;
}

inline EInvoiceExtras extras(VatCategory category)
{
    EInvoiceExtras values;
    values.sellerVatId = QStringLiteral("DK12345678");
    values.sellerTaxNumber = QStringLiteral("12345678");
    values.sellerCountryCode = QStringLiteral("DK");
    values.currencyCode = QStringLiteral("EUR");
    values.buyerCountryCode = QStringLiteral("DE");
    values.buyerVatId = QStringLiteral("DE123456789");
    values.buyerCategory = category;
    values.exemptionText = category == VatCategory::ReverseCharge
        ? QStringLiteral("Reverse charge")
        : QStringLiteral("Exempt from VAT");
    values.periodStart = QDate(2026, 3, 1);
    values.periodEnd = QDate(2026, 3, 14);
    return values;
}

inline EInvoice eInvoice(const InvoicePrintInput &input, const EInvoiceExtras &values)
{
    return eInvoiceOf(input, computeAmounts(input), values);
}

// The same with what XRechnung and Peppol add: both electronic addresses, the seller's CVR
// number as its legal entity, its contact (the phone is the company record's) and the buyer
// reference (a Leitweg-ID).
inline EInvoiceExtras profileExtras(VatCategory category, EInvoiceProfile profile)
{
    EInvoiceExtras values = extras(category);
    values.format.profile = profile;
    values.sellerElectronicAddress = { QStringLiteral("12345678"), QStringLiteral("0184") };
    values.sellerLegalEntity = { QStringLiteral("12345678"), QStringLiteral("0184") };
    values.sellerContact
        = { QStringLiteral("Karen Lund"), QString(), QStringLiteral("karen@nordlys.example") };
    values.buyerElectronicAddress = { QStringLiteral("DE123456789"), QStringLiteral("9930") };
    values.buyerReference = QStringLiteral("04011000-12345-34");
    return values;
}

// The company's phone as its record holds it, which the seller's contact offers.
inline void withCompanyPhone(InvoicePrintInput &input)
{
    input.company.phonePrefix = QStringLiteral("+45");
    input.company.phone = QStringLiteral("33 12 34 56");
    input.company.email = QStringLiteral("office@nordlys.example");
}

} // namespace einvoicefixture
