/*
 * Gathers what an electronic invoice needs beyond the print's figures into one EInvoiceExtras. The
 * values come from the print input, from the extra fields stored for the company, the countries,
 * the customer and the invoice, and from the customer's e-invoice record. A service period is
 * stored as two texts under its invoice number; keepServicePeriod has to have stored them before
 * readEInvoiceExtras can turn them into dates.
 */
#include "invoicing/EInvoiceFields.h"

#include "data/CustomerEInvoice.h"
#include "data/DateText.h"
#include "data/ExtraFields.h"

namespace {

// Reading, keeping and forgetting a period share this owner name; periods stored under another one
// would not be found.
const QString invoiceOwner = QStringLiteral("Invoice");

QString countryCode(data::Database &database, const QString &country)
{
    return data::extraField(database, data::extra::country, country.trimmed(),
                            QStringLiteral("IsoCode"));
}

} // namespace

EInvoiceExtras readEInvoiceExtras(data::Database &database, const InvoicePrintInput &input,
                                  const QVariant &customerNo)
{
    // Each record's values are read with one statement: the company's, the customer's, the
    // invoice's period; a country's code is the one value asked for it.
    EInvoiceExtras extras;
    const QHash<QString, QString> company
        = data::extraFields(database, data::extra::company, QString());
    extras.sellerVatId = company.value(QStringLiteral("VatId"));
    extras.sellerTaxNumber = company.value(QStringLiteral("TaxNumber"));
    // The one currency of the invoice, which its print and payment code show too.
    extras.currencyCode = input.company.currency.toString().trimmed();
    extras.sellerCountryCode = countryCode(database, input.company.country.toString());
    const auto text = [](const QVariant &value) {
        return value.isNull() ? QString() : value.toString();
    };
    // These pairs come from the company record in the print input, not from the extra fields read
    // above.
    const data::Company &seller = input.company;
    extras.sellerElectronicAddress = { text(seller.electronicAddress), text(seller.addressScheme) };
    extras.sellerLegalEntity = { text(seller.legalEntityId), text(seller.legalEntityScheme) };
    extras.sellerContact
        = { text(seller.contactName), text(seller.contactPhone), text(seller.contactEmail) };
    // The buyer's country follows the invoice's delivery country, not a value of the customer's.
    extras.buyerCountryCode = countryCode(database, input.deliveryCountry);

    const QHash<QString, QString> customer = data::extraFields(
        database, data::extra::customer, customerNo.isNull() ? QString() : customerNo.toString());
    extras.buyerVatId = customer.value(QStringLiteral("VatId"));
    extras.buyerCategory = vatCategoryFromCode(customer.value(QStringLiteral("VatCategory")))
                               .value_or(VatCategory::Exempt);
    // This category is for an invoice without VAT, so Standard cannot stand here: a stored S ends
    // as Exempt, while AE stays ReverseCharge.
    if (extras.buyerCategory == VatCategory::Standard) {
        extras.buyerCategory = VatCategory::Exempt;
    }
    extras.exemptionText = customer.value(QStringLiteral("ExemptionText"));
    extras.buyerReference = customer.value(QStringLiteral("BuyerReference"));
    const data::CustomerEInvoice takes = data::readCustomerEInvoice(database, customerNo);
    // A format this program does not know (a newer one's) is written as the default.
    extras.format = eInvoiceFormatFromCode(takes.format).value_or(EInvoiceFormat());
    extras.buyerElectronicAddress = { takes.electronicAddress, takes.addressScheme };

    // The number is trimmed here, whereas keepServicePeriod uses it as given, so a period has to
    // be kept under the trimmed number to be found.
    const ServicePeriod period = readServicePeriod(database, input.number.trimmed());
    extras.periodStart = data::dateFromShownText(period.first);
    extras.periodEnd = data::dateFromShownText(period.last);
    return extras;
}

ServicePeriod readServicePeriod(data::Database &database, const QString &invoiceNo)
{
    const QHash<QString, QString> invoice = data::extraFields(database, invoiceOwner, invoiceNo);
    return { invoice.value(QStringLiteral("PeriodStart")),
             invoice.value(QStringLiteral("PeriodEnd")) };
}

void keepServicePeriod(data::Database &database, const QString &invoiceNo,
                       const ServicePeriod &period)
{
    data::setExtraField(database, invoiceOwner, invoiceNo, QStringLiteral("PeriodStart"),
                        period.first);
    data::setExtraField(database, invoiceOwner, invoiceNo, QStringLiteral("PeriodEnd"),
                        period.last);
}

void forgetServicePeriod(data::Database &database, const QString &invoiceNo)
{
    // No field name is passed: the call covers the invoice's extra fields as a whole, not just the
    // two dates.
    data::removeExtraFields(database, invoiceOwner, invoiceNo);
}
