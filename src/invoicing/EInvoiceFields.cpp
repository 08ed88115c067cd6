#include "invoicing/EInvoiceFields.h"

#include "data/DateText.h"
#include "data/ExtraFields.h"

namespace {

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
    using data::extraField;
    EInvoiceExtras extras;
    const QString &company = data::extra::company;
    extras.sellerVatId = extraField(database, company, QString(), QStringLiteral("VatId"));
    extras.sellerTaxNumber = extraField(database, company, QString(), QStringLiteral("TaxNumber"));
    extras.currencyCode = extraField(database, company, QString(), QStringLiteral("CurrencyCode"));
    if (extras.currencyCode.isEmpty()) {
        // A company currency written as its code ("EUR") serves as the code.
        extras.currencyCode = input.company.currency.toString().trimmed();
    }
    extras.sellerCountryCode = countryCode(database, input.company.country.toString());
    extras.buyerCountryCode = countryCode(database, input.deliveryCountry);

    const QString customer = customerNo.isNull() ? QString() : customerNo.toString();
    const auto customerField = [&](const char *field) {
        return extraField(database, data::extra::customer, customer, QString::fromLatin1(field));
    };
    extras.buyerVatId = customerField("VatId");
    extras.buyerCategory
        = vatCategoryFromCode(customerField("VatCategory")).value_or(VatCategory::Exempt);
    if (extras.buyerCategory == VatCategory::Standard) {
        extras.buyerCategory = VatCategory::Exempt;
    }
    extras.exemptionText = customerField("ExemptionText");
    extras.buyerReference = customerField("BuyerReference");

    const ServicePeriod period = readServicePeriod(database, input.number.trimmed());
    extras.periodStart = data::dateFromShownText(period.first);
    extras.periodEnd = data::dateFromShownText(period.last);
    return extras;
}

ServicePeriod readServicePeriod(data::Database &database, const QString &invoiceNo)
{
    return { data::extraField(database, invoiceOwner, invoiceNo, QStringLiteral("PeriodStart")),
             data::extraField(database, invoiceOwner, invoiceNo, QStringLiteral("PeriodEnd")) };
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
    data::removeExtraFields(database, invoiceOwner, invoiceNo);
}
