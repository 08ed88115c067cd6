#include "invoicing/EInvoice.h"

#include "data/DateText.h"
#include "data/Money.h"
#include "data/XmlCharacters.h"

#include <QRegularExpression>
#include <QSaveFile>

#include <pugixml.hpp>

#include <cmath>

namespace {

const QString companyWindow = QStringLiteral("the company window");
const QString countryWindow = QStringLiteral("the country window");
const QString customerWindow = QStringLiteral("the customer window");
const QString invoiceWindow = QStringLiteral("the invoice window");

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

// A typed text as the file holds it: what XML cannot carry is left out as the printed invoice
// leaves it out (a NUL among it, which would otherwise end the text where it stands), then
// the blanks around are trimmed.
QString typed(const QString &text)
{
    return data::xmlText(text).trimmed();
}

QString trimmed(const QVariant &value)
{
    return value.isNull() ? QString() : typed(value.toString());
}

// Writes a text as an element's or attribute's value. The values of an invoice are made by
// eInvoiceOf, which filters them; one made otherwise is filtered here, so that the file is
// well-formed whatever it was given.
QByteArray xmlValue(const QString &value)
{
    return utf8(data::isXmlText(value) ? value : data::xmlText(value));
}

// A price with the two decimals of money, or up to four when the price has them.
QString priceText(double price)
{
    QString text = QString::number(price, 'f', 4);
    while (text.endsWith(QLatin1Char('0')) && text.indexOf(QLatin1Char('.')) < text.size() - 3) {
        text.chop(1);
    }
    return text;
}

QString rateText(double rate)
{
    QString text = QString::number(rate, 'f', 2);
    while (text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    return text;
}

QByteArray dateText(const QDate &date)
{
    return utf8(date.toString(QStringLiteral("yyyyMMdd")));
}

bool isCountryCode(const QString &code)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Z]{2}$"));
    return pattern.match(code).hasMatch();
}

// A VAT identifier begins with the two letters of its country (Greece's EL and Northern
// Ireland's XI among them) and goes on with letters and digits.
bool isVatId(const QString &vatId)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Z]{2}[0-9A-Za-z+*.]{2,}$"));
    return pattern.match(vatId).hasMatch();
}

// Collects what pugixml writes in one string, without a stream between.
struct StringWriter : pugi::xml_writer
{
    void write(const void *data, size_t size) override
    {
        text.append(static_cast<const char *>(data), size);
    }
    std::string text;
};

class XmlWriter
{
public:
    explicit XmlWriter(pugi::xml_node node)
        : m_node(node)
    {
    }
    XmlWriter child(const char *name) { return XmlWriter(m_node.append_child(name)); }
    XmlWriter &text(const char *name, const QString &value)
    {
        m_node.append_child(name).text().set(xmlValue(value).constData());
        return *this;
    }
    XmlWriter &attributed(const char *name, const QString &value, const char *attribute,
                          const QString &attributeValue)
    {
        pugi::xml_node node = m_node.append_child(name);
        node.append_attribute(attribute).set_value(xmlValue(attributeValue).constData());
        node.text().set(xmlValue(value).constData());
        return *this;
    }
    XmlWriter &date(const char *name, const QDate &value)
    {
        pugi::xml_node string = m_node.append_child(name).append_child("udt:DateTimeString");
        string.append_attribute("format").set_value("102");
        string.text().set(dateText(value).constData());
        return *this;
    }

private:
    pugi::xml_node m_node;
};

void writeParty(XmlWriter party, const EInvoiceParty &who, bool withVatId)
{
    if (!withVatId && !who.taxNumber.isEmpty()) {
        // Without a VAT identifier the national tax number is what identifies the seller.
        party.text("ram:ID", who.taxNumber);
    }
    party.text("ram:Name", who.name);
    XmlWriter address = party.child("ram:PostalTradeAddress");
    if (!who.zip.isEmpty()) {
        address.text("ram:PostcodeCode", who.zip);
    }
    if (!who.address1.isEmpty()) {
        address.text("ram:LineOne", who.address1);
    }
    if (!who.address2.isEmpty()) {
        address.text("ram:LineTwo", who.address2);
    }
    if (!who.town.isEmpty()) {
        address.text("ram:CityName", who.town);
    }
    address.text("ram:CountryID", who.countryCode);
    if (withVatId && !who.vatId.isEmpty()) {
        party.child("ram:SpecifiedTaxRegistration")
            .attributed("ram:ID", who.vatId, "schemeID", QStringLiteral("VA"));
    }
    if (!who.taxNumber.isEmpty()) {
        party.child("ram:SpecifiedTaxRegistration")
            .attributed("ram:ID", who.taxNumber, "schemeID", QStringLiteral("FC"));
    }
}

// The tax of a line or of the breakdown: a category outside the scope of VAT has no rate.
// `rate` is the invoice's rate as text, made once for all lines.
void writeTax(XmlWriter tax, const EInvoice &invoice, const QString &rate, bool breakdown)
{
    if (breakdown) {
        tax.text("ram:CalculatedAmount", amountText(invoice, invoice.vatCents));
    }
    tax.text("ram:TypeCode", QStringLiteral("VAT"));
    if (breakdown && invoice.category != VatCategory::Standard) {
        tax.text("ram:ExemptionReason", invoice.exemptionText);
    }
    if (breakdown) {
        tax.text("ram:BasisAmount", amountText(invoice, invoice.lineTotalCents));
    }
    tax.text("ram:CategoryCode", vatCategoryCode(invoice.category));
    if (invoice.category != VatCategory::OutsideScope) {
        tax.text("ram:RateApplicablePercent", rate);
    }
}

void writeLine(XmlWriter item, const EInvoice &invoice, const QString &rate,
               const EInvoiceLine &line, int number)
{
    item.child("ram:AssociatedDocumentLineDocument").text("ram:LineID", QString::number(number));
    XmlWriter product = item.child("ram:SpecifiedTradeProduct");
    if (!line.id.isEmpty()) {
        product.text("ram:SellerAssignedID", line.id);
    }
    product.text("ram:Name", line.text.isEmpty() ? line.id : line.text);
    item.child("ram:SpecifiedLineTradeAgreement")
        .child("ram:NetPriceProductTradePrice")
        .text("ram:ChargeAmount", priceText(line.unitPrice.value_or(0.0)));
    item.child("ram:SpecifiedLineTradeDelivery")
        .attributed("ram:BilledQuantity", quantityText(line.quantity.value_or(0.0)), "unitCode",
                    QStringLiteral("C62"));
    XmlWriter settlement = item.child("ram:SpecifiedLineTradeSettlement");
    writeTax(settlement.child("ram:ApplicableTradeTax"), invoice, rate, false);
    settlement.child("ram:SpecifiedTradeSettlementLineMonetarySummation")
        .text("ram:LineTotalAmount", amountText(invoice, line.netCents));
}

bool hasPeriod(const EInvoice &invoice)
{
    return invoice.periodEnd.isValid() && invoice.periodEnd != invoice.periodStart;
}

void writeSettlement(XmlWriter settlement, const EInvoice &invoice)
{
    settlement.text("ram:PaymentReference", invoice.number);
    settlement.text("ram:InvoiceCurrencyCode", invoice.currencyCode);
    XmlWriter means = settlement.child("ram:SpecifiedTradeSettlementPaymentMeans");
    means.text("ram:TypeCode", QStringLiteral("58"));
    means.child("ram:PayeePartyCreditorFinancialAccount").text("ram:IBANID", invoice.iban);
    writeTax(settlement.child("ram:ApplicableTradeTax"), invoice, rateText(invoice.vatRate), true);
    if (hasPeriod(invoice)) {
        settlement.child("ram:BillingSpecifiedPeriod")
            .date("ram:StartDateTime", invoice.periodStart)
            .date("ram:EndDateTime", invoice.periodEnd);
    }
    XmlWriter terms = settlement.child("ram:SpecifiedTradePaymentTerms");
    if (!invoice.paymentTerms.isEmpty()) {
        terms.text("ram:Description", invoice.paymentTerms);
    }
    if (invoice.dueDate.isValid()) {
        terms.date("ram:DueDateDateTime", invoice.dueDate);
    }
    XmlWriter sums = settlement.child("ram:SpecifiedTradeSettlementHeaderMonetarySummation");
    sums.text("ram:LineTotalAmount", amountText(invoice, invoice.lineTotalCents));
    sums.text("ram:TaxBasisTotalAmount", amountText(invoice, invoice.lineTotalCents));
    sums.attributed("ram:TaxTotalAmount", amountText(invoice, invoice.vatCents), "currencyID",
                    invoice.currencyCode);
    sums.text("ram:GrandTotalAmount", amountText(invoice, invoice.grandTotalCents));
    sums.text("ram:DuePayableAmount", amountText(invoice, invoice.grandTotalCents));
}

void checkParty(QList<EInvoiceProblem> &problems, const EInvoiceParty &who, const QString &role,
                const QString &nameWindow, const QString &countryWindowName)
{
    if (who.name.isEmpty()) {
        problems.append({ QStringLiteral("The %1 has no name.").arg(role), nameWindow });
    }
    if (!isCountryCode(who.countryCode)) {
        problems.append({ QStringLiteral("The %1's country has no ISO 3166 code (two capital "
                                         "letters, such as DK).")
                              .arg(role),
                          QStringLiteral("ISO Code in ") + countryWindowName });
    }
}

void checkVatIds(QList<EInvoiceProblem> &problems, const EInvoice &invoice)
{
    const bool sellerNeedsVatId = invoice.category != VatCategory::OutsideScope;
    if (sellerNeedsVatId && !isVatId(invoice.seller.vatId)) {
        problems.append({ invoice.seller.vatId.isEmpty()
                              ? QStringLiteral("The seller has no VAT identifier.")
                              : QStringLiteral("The seller's VAT identifier '%1' does not begin "
                                               "with its country's two letters.")
                                    .arg(invoice.seller.vatId),
                          QStringLiteral("VAT ID in ") + companyWindow });
    }
    if (!sellerNeedsVatId && invoice.seller.taxNumber.isEmpty()) {
        problems.append({ QStringLiteral("An invoice outside the scope of VAT names the seller "
                                         "by the tax number, and there is none."),
                          QStringLiteral("Tax Number in ") + companyWindow });
    }
    if (invoice.category == VatCategory::ReverseCharge && !isVatId(invoice.buyer.vatId)) {
        problems.append({ QStringLiteral("Reverse charge needs the customer's VAT identifier, "
                                         "beginning with its country's two letters."),
                          QStringLiteral("VAT ID in ") + customerWindow });
    }
}

void checkVat(QList<EInvoiceProblem> &problems, const EInvoice &invoice)
{
    if (invoice.category == VatCategory::Standard) {
        if (!(invoice.vatRate > 0.0)) {
            problems.append({ QStringLiteral("The invoice carries VAT, but the company's VAT "
                                             "rate is not above 0 %."),
                              QStringLiteral("VAT in ") + companyWindow });
        }
    } else if (invoice.exemptionText.trimmed().isEmpty()) {
        problems.append({ QStringLiteral("An invoice without VAT must say why (the exemption "
                                         "text of the customer's VAT category)."),
                          QStringLiteral("Exemption Text in ") + customerWindow });
    }
}

void checkLines(QList<EInvoiceProblem> &problems, const EInvoice &invoice)
{
    if (invoice.lines.isEmpty()) {
        problems.append({ QStringLiteral("The invoice has no lines."),
                          QStringLiteral("the invoice lines in ") + invoiceWindow });
    }
    qint64 sum = 0;
    for (qsizetype index = 0; index < invoice.lines.size(); ++index) {
        const EInvoiceLine &line = invoice.lines[index];
        const QString where = QStringLiteral("line %1 of the invoice lines in %2")
                                  .arg(index + 1)
                                  .arg(invoiceWindow);
        if (!line.quantity) {
            problems.append({ QStringLiteral("Line %1 has no quantity.").arg(index + 1),
                              QStringLiteral("Quantity, ") + where });
        }
        if (!line.unitPrice) {
            problems.append({ QStringLiteral("Line %1 has no price.").arg(index + 1),
                              QStringLiteral("Item Price, ") + where });
        } else if (*line.unitPrice < 0.0) {
            problems.append({ QStringLiteral("Line %1 has a negative price; a reduction is a "
                                             "negative quantity at a positive price.")
                                  .arg(index + 1),
                              QStringLiteral("Item Price, ") + where });
        }
        if (line.text.isEmpty() && line.id.isEmpty()) {
            problems.append({ QStringLiteral("Line %1 names no item.").arg(index + 1),
                              QStringLiteral("Item Text, ") + where });
        }
        sum += line.netCents;
    }
    if (sum != invoice.lineTotalCents) {
        problems.append(
            { QStringLiteral("The lines add up to %1, but the invoice's sum is %2.")
                  .arg(amountText(invoice, sum), amountText(invoice, invoice.lineTotalCents)),
              QStringLiteral("the invoice lines in ") + invoiceWindow });
    }
    if (invoice.lineTotalCents + invoice.vatCents != invoice.grandTotalCents) {
        problems.append({ QStringLiteral("The sum %1 and the VAT %2 do not add up to the total "
                                         "%3.")
                              .arg(amountText(invoice, invoice.lineTotalCents),
                                   amountText(invoice, invoice.vatCents),
                                   amountText(invoice, invoice.grandTotalCents)),
                          QStringLiteral("the invoice lines in ") + invoiceWindow });
    }
    // The VAT may differ from the exact rate by its rounding at the minor unit, never by more.
    const double exactVat = double(invoice.lineTotalCents) * invoice.vatRate / 100.0;
    if (std::fabs(double(invoice.vatCents) - exactVat) >= 1.0) {
        problems.append({ QStringLiteral("The VAT %1 is not %2 % of the sum %3.")
                              .arg(amountText(invoice, invoice.vatCents), rateText(invoice.vatRate),
                                   amountText(invoice, invoice.lineTotalCents)),
                          QStringLiteral("VAT in ") + companyWindow });
    }
}

} // namespace

QString amountText(const EInvoice &invoice, qint64 amount)
{
    return data::plainDecimalText(amount, invoice.minorDigits);
}

QString quantityText(double quantity)
{
    const std::optional<qint64> units = data::decimalUnits(quantity, data::QuantityDecimals);
    return units ? data::shortDecimalText(*units, data::QuantityDecimals) : QStringLiteral("0");
}

QString vatCategoryCode(VatCategory category)
{
    switch (category) {
    case VatCategory::Standard:
        return QStringLiteral("S");
    case VatCategory::Exempt:
        return QStringLiteral("E");
    case VatCategory::ReverseCharge:
        return QStringLiteral("AE");
    case VatCategory::OutsideScope:
        return QStringLiteral("O");
    }
    return QString();
}

std::optional<VatCategory> vatCategoryFromCode(const QString &code)
{
    for (VatCategory category : { VatCategory::Standard, VatCategory::Exempt,
                                  VatCategory::ReverseCharge, VatCategory::OutsideScope }) {
        if (vatCategoryCode(category) == code.trimmed().toUpper()) {
            return category;
        }
    }
    return std::nullopt;
}

EInvoice eInvoiceOf(const InvoicePrintInput &input, const InvoiceAmounts &amounts,
                    const EInvoiceExtras &extras)
{
    EInvoice invoice;
    invoice.number = typed(input.number);
    invoice.issueDate = data::dateFromShownText(input.date);
    invoice.dueDate = amounts.dueDate;
    invoice.paymentTerms = trimmed(input.payment);
    invoice.currencyCode = typed(extras.currencyCode).toUpper();
    invoice.minorDigits = amounts.minorDigits;

    const InvoiceCompany &company = input.company;
    invoice.seller = { trimmed(company.name),     trimmed(company.address1),
                       trimmed(company.address2), trimmed(company.zip),
                       trimmed(company.town),     typed(extras.sellerCountryCode).toUpper(),
                       typed(extras.sellerVatId), typed(extras.sellerTaxNumber) };
    invoice.buyer = { typed(input.customer),         typed(input.deliveryAddress1),
                      typed(input.deliveryAddress2), typed(input.deliveryZip),
                      typed(input.deliveryTown),     typed(extras.buyerCountryCode).toUpper(),
                      typed(extras.buyerVatId),      QString() };
    invoice.buyerReference = typed(extras.buyerReference);
    invoice.iban = trimmed(company.bankAccount).remove(QLatin1Char(' ')).toUpper();
    invoice.periodStart = extras.periodStart;
    invoice.periodEnd = extras.periodEnd;

    for (qsizetype index = 0; index < input.lines.size(); ++index) {
        const InvoicePrintLine &printed = input.lines[index];
        EInvoiceLine line;
        line.id = trimmed(printed.itemId);
        line.text = trimmed(printed.itemText);
        if (index < amounts.lines.size()) {
            const PricedLine &priced = amounts.lines[index];
            line.quantity = priced.quantity;
            line.unitPrice = priced.price;
            line.netCents = priced.amount;
        }
        invoice.lines.append(line);
    }

    invoice.category = input.vat ? VatCategory::Standard : extras.buyerCategory;
    if (invoice.category == VatCategory::Standard) {
        invoice.vatRate = company.vat.isNull() ? 0.0 : company.vat.toDouble();
    } else {
        invoice.exemptionText = typed(extras.exemptionText);
    }
    invoice.vatCents = amounts.vatAmount;
    invoice.grandTotalCents = amounts.invoiceSum;
    invoice.lineTotalCents = invoice.grandTotalCents - invoice.vatCents;
    return invoice;
}

QList<EInvoiceProblem> eInvoiceProblems(const EInvoice &invoice)
{
    QList<EInvoiceProblem> problems;
    if (invoice.number.isEmpty()) {
        problems.append({ QStringLiteral("The invoice has no number."),
                          QStringLiteral("Invoice No. in ") + invoiceWindow });
    }
    if (!invoice.issueDate.isValid()) {
        problems.append({ QStringLiteral("The invoice has no date."),
                          QStringLiteral("Invoice Date in ") + invoiceWindow });
    }
    static const QRegularExpression currency(QStringLiteral("^[A-Z]{3}$"));
    if (!currency.match(invoice.currencyCode).hasMatch()) {
        problems.append({ QStringLiteral("The currency has no ISO 4217 code (three capital "
                                         "letters, such as EUR)."),
                          QStringLiteral("ISO Currency in ") + companyWindow });
    }
    checkParty(problems, invoice.seller, QStringLiteral("seller"), companyWindow, companyWindow);
    checkParty(problems, invoice.buyer, QStringLiteral("customer"), invoiceWindow, countryWindow);
    checkVatIds(problems, invoice);
    checkVat(problems, invoice);
    checkLines(problems, invoice);
    if (invoice.iban.isEmpty()) {
        problems.append({ QStringLiteral("The company has no bank account (IBAN) for the "
                                         "payment."),
                          QStringLiteral("Bank Account in ") + companyWindow });
    }
    if (!invoice.periodStart.isValid()) {
        problems.append({ QStringLiteral("The invoice has no delivery date or service period."),
                          QStringLiteral("the service period asked for when writing") });
    } else if (invoice.periodEnd.isValid() && invoice.periodEnd < invoice.periodStart) {
        problems.append({ QStringLiteral("The service period ends before it begins."),
                          QStringLiteral("the service period asked for when writing") });
    }
    return problems;
}

QString problemsText(const QList<EInvoiceProblem> &problems)
{
    QStringList lines;
    for (const EInvoiceProblem &problem : problems) {
        lines.append(problem.what + QStringLiteral(" (") + problem.where + QLatin1Char(')'));
    }
    return lines.join(QLatin1Char('\n'));
}

std::string eInvoiceXml(const EInvoice &invoice)
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("UTF-8");
    pugi::xml_node root = document.append_child("rsm:CrossIndustryInvoice");
    root.append_attribute("xmlns:rsm")
        .set_value("urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100");
    root.append_attribute("xmlns:ram")
        .set_value(
            "urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:100");
    root.append_attribute("xmlns:udt")
        .set_value("urn:un:unece:uncefact:data:standard:UnqualifiedDataType:100");
    XmlWriter top(root);
    top.child("rsm:ExchangedDocumentContext")
        .child("ram:GuidelineSpecifiedDocumentContextParameter")
        .text("ram:ID", QStringLiteral("urn:cen.eu:en16931:2017"));
    top.child("rsm:ExchangedDocument")
        .text("ram:ID", invoice.number)
        .text("ram:TypeCode", QStringLiteral("380"))
        .date("ram:IssueDateTime", invoice.issueDate);

    XmlWriter transaction = top.child("rsm:SupplyChainTradeTransaction");
    const QString rate = rateText(invoice.vatRate);
    for (qsizetype index = 0; index < invoice.lines.size(); ++index) {
        writeLine(transaction.child("ram:IncludedSupplyChainTradeLineItem"), invoice, rate,
                  invoice.lines[index], int(index + 1));
    }
    XmlWriter agreement = transaction.child("ram:ApplicableHeaderTradeAgreement");
    if (!invoice.buyerReference.isEmpty()) {
        agreement.text("ram:BuyerReference", invoice.buyerReference);
    }
    // Outside the scope of VAT no VAT identifier may be given, the seller's nor the buyer's.
    const bool withVatIds = invoice.category != VatCategory::OutsideScope;
    writeParty(agreement.child("ram:SellerTradeParty"), invoice.seller, withVatIds);
    writeParty(agreement.child("ram:BuyerTradeParty"), invoice.buyer, withVatIds);
    XmlWriter delivery = transaction.child("ram:ApplicableHeaderTradeDelivery");
    if (!hasPeriod(invoice)) {
        delivery.child("ram:ActualDeliverySupplyChainEvent")
            .date("ram:OccurrenceDateTime", invoice.periodStart);
    }
    writeSettlement(transaction.child("ram:ApplicableHeaderTradeSettlement"), invoice);

    StringWriter out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return std::move(out.text);
}

QString writeEInvoice(const EInvoice &invoice, const QString &path)
{
    const QList<EInvoiceProblem> problems = eInvoiceProblems(invoice);
    if (!problems.isEmpty()) {
        return problemsText(problems);
    }
    const std::string xml = eInvoiceXml(invoice);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return QStringLiteral("%1 could not be written: %2").arg(path, file.errorString());
    }
    // An invoice names its customer and its figures: the file is its owner's alone, like the
    // printed document beside it.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(xml.data(), qint64(xml.size())) != qint64(xml.size()) || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return QStringLiteral("%1 could not be written: %2").arg(path, reason);
    }
    return QString();
}
