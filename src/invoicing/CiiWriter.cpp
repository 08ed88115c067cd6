/*
 * Turns an EInvoice into a Cross Industry Invoice document, returned as UTF-8 text. CiiWriter::xml
 * builds the whole pugixml tree in memory and serialises it at the end; on the way it hands each
 * larger element to a write function as an XmlWriter, which appends children to it. Elements come
 * out in the order the statements run, and the CII schema prescribes that order, so moving a call
 * changes the format and can make the document invalid. The invoice is only read and no value is
 * refused here: many optional values are left out when empty, the others are written as they come.
 */
#include "invoicing/CiiWriter.h"

#include "invoicing/EInvoiceText.h"

#include <pugixml.hpp>

namespace {

using einvoicetext::xmlValue;

// Gives the form the callers declare with format 102: 5 March 2024 becomes 20240305. An invalid
// date gives an empty text, so optional dates are tested before they get here.
QByteArray dateText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyyMMdd")).toUtf8();
}

// Collects what pugixml writes in one string, without a stream between.
struct StringWriter : pugi::xml_writer
{
    // pugixml may hand over one document in several pieces, so each is appended. The piece is not
    // NUL-terminated, which is why the size has to be passed on.
    void write(const void *data, size_t size) override
    {
        text.append(static_cast<const char *>(data), size);
    }
    std::string text;
};

// Holds a pugixml node handle, not the element itself. Copies therefore write into the same
// document, which lets the functions below take it by value, and none may be used after the
// pugi::xml_document is gone.
class XmlWriter
{
public:
    explicit XmlWriter(pugi::xml_node node)
        : m_node(node)
    {
    }
    // Goes down one level: what is chained after it lands inside the new element. The functions
    // text, attributed and date return the current writer instead, so chaining them adds siblings.
    XmlWriter child(const char *name) { return XmlWriter(m_node.append_child(name)); }
    XmlWriter &text(const char *name, const QString &value)
    {
        // The converted bytes are a temporary that lives until the end of the statement; set
        // copies them into the document, so nothing is left pointing at them.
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
    // Wraps the date in a udt:DateTimeString, whose prefix is declared on the root element in
    // CiiWriter::xml. A date element of another namespace cannot use this function.
    XmlWriter &date(const char *name, const QDate &value)
    {
        pugi::xml_node string = m_node.append_child(name).append_child("udt:DateTimeString");
        string.append_attribute("format").set_value("102");
        string.text().set(dateText(value).constData());
        return *this;
    }
    pugi::xml_node node() const { return m_node; }

private:
    pugi::xml_node m_node;
};

void writeContact(XmlWriter party, const EInvoiceContact &contact)
{
    // Tested ahead of the child call, because that call alone would already put an empty contact
    // element into the document.
    if (contact.name.isEmpty() && contact.phone.isEmpty() && contact.email.isEmpty()) {
        return;
    }
    XmlWriter person = party.child("ram:DefinedTradeContact");
    if (!contact.name.isEmpty()) {
        person.text("ram:PersonName", contact.name);
    }
    if (!contact.phone.isEmpty()) {
        person.child("ram:TelephoneUniversalCommunication")
            .text("ram:CompleteNumber", contact.phone);
    }
    if (!contact.email.isEmpty()) {
        person.child("ram:EmailURIUniversalCommunication").text("ram:URIID", contact.email);
    }
}

// Serves the seller and the buyer alike. With withVatId false a VAT identifier is suppressed even
// if the party has one, and the tax number is written twice: as the party's ID and as its FC
// registration further down.
void writeParty(XmlWriter party, const EInvoiceParty &who, bool withVatId)
{
    if (!withVatId && !who.taxNumber.isEmpty()) {
        // Without a VAT identifier the national tax number is what identifies the seller.
        party.text("ram:ID", who.taxNumber);
    }
    party.text("ram:Name", who.name);
    if (!who.legalEntity.id.isEmpty()) {
        party.child("ram:SpecifiedLegalOrganization")
            .attributed("ram:ID", who.legalEntity.id, "schemeID", who.legalEntity.scheme);
    }
    writeContact(party, who.contact);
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
    // Written without a test for empty: writeEInvoice refuses an invoice whose country codes are
    // not two capital letters before any XML is made.
    address.text("ram:CountryID", who.countryCode);
    if (!who.electronicAddress.id.isEmpty()) {
        party.child("ram:URIUniversalCommunication")
            .attributed("ram:URIID", who.electronicAddress.id, "schemeID",
                        who.electronicAddress.scheme);
    }
    // The scheme tells the two registrations apart, VA for the VAT identifier and FC for the tax
    // number. A party that has both gets two elements, the VAT one first.
    if (withVatId && !who.vatId.isEmpty()) {
        party.child("ram:SpecifiedTaxRegistration")
            .attributed("ram:ID", who.vatId, "schemeID", QStringLiteral("VA"));
    }
    if (!who.taxNumber.isEmpty()) {
        party.child("ram:SpecifiedTaxRegistration")
            .attributed("ram:ID", who.taxNumber, "schemeID", QStringLiteral("FC"));
    }
}

// The tax of a line or of the breakdown: a line outside the scope of VAT has no rate, and
// its breakdown the rate 0 (XRechnung requires one there). `rate` is the invoice's rate as
// text, made once for all lines.
void writeTax(XmlWriter tax, const EInvoice &invoice, const QString &rate, bool breakdown)
{
    // The breakdown's own elements are interleaved with the common ones rather than written as one
    // block, because the schema fixes the sequence: calculated amount, type, exemption reason,
    // basis, category, rate.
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
    } else if (breakdown && invoice.profile == EInvoiceProfile::XRechnung) {
        tax.text("ram:RateApplicablePercent", QStringLiteral("0"));
    }
}

// The number is the line's position counted from 1, so the first line of the invoice gets LineID
// 1.
void writeLine(XmlWriter item, const EInvoice &invoice, const QString &rate,
               const EInvoiceLine &line, int number)
{
    item.child("ram:AssociatedDocumentLineDocument").text("ram:LineID", QString::number(number));
    XmlWriter product = item.child("ram:SpecifiedTradeProduct");
    if (!line.id.isEmpty()) {
        product.text("ram:SellerAssignedID", line.id);
    }
    // The name is required, so a line without text is named by its ID: an item A12 without text
    // has A12 both as SellerAssignedID and as Name. checkLines reports a line that has neither.
    product.text("ram:Name", line.text.isEmpty() ? line.id : line.text);
    // The 0.0 only keeps the expression defined. checkLines reports a line without a price, so
    // writeEInvoice does not get this far with one.
    item.child("ram:SpecifiedLineTradeAgreement")
        .child("ram:NetPriceProductTradePrice")
        .text("ram:ChargeAmount", einvoicetext::price(line.unitPrice.value_or(0.0)));
    item.child("ram:SpecifiedLineTradeDelivery")
        .attributed("ram:BilledQuantity", einvoicetext::quantity(line), "unitCode",
                    QString::fromLatin1(einvoicetext::unitCode));
    XmlWriter settlement = item.child("ram:SpecifiedLineTradeSettlement");
    writeTax(settlement.child("ram:ApplicableTradeTax"), invoice, rate, false);
    // The amount is taken as calculated, not multiplied again from price and quantity; a second
    // rounding could make the lines disagree with the header's total.
    settlement.child("ram:SpecifiedTradeSettlementLineMonetarySummation")
        .text("ram:LineTotalAmount", amountText(invoice, line.netCents));
}

// Chooses between two ways of stating the delivery. From 1 to 31 March is a period and goes into
// the settlement; an end that is missing or equal to the start makes it a single delivery date in
// the delivery element. Both places ask this function, so exactly one of the two is written.
bool hasPeriod(const EInvoice &invoice)
{
    return invoice.periodEnd.isValid() && invoice.periodEnd != invoice.periodStart;
}

void writeSettlement(XmlWriter settlement, const EInvoice &invoice)
{
    settlement.text("ram:PaymentReference", invoice.number);
    settlement.text("ram:InvoiceCurrencyCode", invoice.currencyCode);
    XmlWriter means = settlement.child("ram:SpecifiedTradeSettlementPaymentMeans");
    means.text("ram:TypeCode", QString::fromLatin1(einvoicetext::creditTransfer));
    means.child("ram:PayeePartyCreditorFinancialAccount").text("ram:IBANID", invoice.iban);
    if (!invoice.bic.isEmpty()) {
        means.child("ram:PayeeSpecifiedCreditorFinancialInstitution")
            .text("ram:BICID", invoice.bic);
    }
    writeTax(settlement.child("ram:ApplicableTradeTax"), invoice,
             einvoicetext::rate(invoice.vatRate), true);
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
    // Line total and tax basis are the same figure, as no charge or allowance on the whole invoice
    // is written, and likewise the whole grand total is due. With two minor digits, 10000, 2500
    // and 12500 stand for a sum of 100.00, VAT of 25.00 and 125.00 to pay.
    sums.text("ram:LineTotalAmount", amountText(invoice, invoice.lineTotalCents));
    sums.text("ram:TaxBasisTotalAmount", amountText(invoice, invoice.lineTotalCents));
    sums.attributed("ram:TaxTotalAmount", amountText(invoice, invoice.vatCents), "currencyID",
                    invoice.currencyCode);
    sums.text("ram:GrandTotalAmount", amountText(invoice, invoice.grandTotalCents));
    sums.text("ram:DuePayableAmount", amountText(invoice, invoice.grandTotalCents));
    if (!invoice.precedingInvoiceNumber.isEmpty()) {
        XmlWriter preceding = settlement.child("ram:InvoiceReferencedDocument");
        preceding.text("ram:IssuerAssignedID", invoice.precedingInvoiceNumber);
        if (invoice.precedingInvoiceDate.isValid()) {
            // Built on the bare node because XmlWriter::date would make a udt element, while this
            // one belongs to the qdt namespace. The prefix is not on the root, so it is declared
            // on the element that uses it.
            pugi::xml_node date = preceding.node().append_child("ram:FormattedIssueDateTime");
            pugi::xml_node string = date.append_child("qdt:DateTimeString");
            string.append_attribute("xmlns:qdt")
                .set_value("urn:un:unece:uncefact:data:standard:QualifiedDataType:100");
            string.append_attribute("format").set_value("102");
            string.text().set(dateText(invoice.precedingInvoiceDate).constData());
        }
    }
}

} // namespace

// Keeps its working state in local objects, so one writer can serve several invoices in turn.
// Checking is the caller's part: writeEInvoice runs eInvoiceProblems before it asks for the XML.
std::string CiiWriter::xml(const EInvoice &invoice) const
{
    pugi::xml_document document;
    // Has to be the document's first child. Without a declaration node pugixml would write a
    // default one, which names no encoding.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("UTF-8");
    pugi::xml_node root = document.append_child("rsm:CrossIndustryInvoice");
    // To pugixml a prefix is just part of the element's name and is not resolved. These
    // declarations are what makes the rsm, ram and udt names below valid for a reader.
    root.append_attribute("xmlns:rsm")
        .set_value("urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100");
    root.append_attribute("xmlns:ram")
        .set_value(
            "urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:100");
    root.append_attribute("xmlns:udt")
        .set_value("urn:un:unece:uncefact:data:standard:UnqualifiedDataType:100");
    XmlWriter top(root);
    XmlWriter context = top.child("rsm:ExchangedDocumentContext");
    const QString process = businessProcess(invoice.profile);
    // A profile without a business process gets no parameter at all, rather than one with an empty
    // ID.
    if (!process.isEmpty()) {
        context.child("ram:BusinessProcessSpecifiedDocumentContextParameter")
            .text("ram:ID", process);
    }
    context.child("ram:GuidelineSpecifiedDocumentContextParameter")
        .text("ram:ID", specificationIdentifier(invoice.profile));
    top.child("rsm:ExchangedDocument")
        .text("ram:ID", invoice.number)
        .text("ram:TypeCode",
              invoice.document == EInvoiceDocument::CreditNote ? QStringLiteral("381")
                                                               : QStringLiteral("380"))
        .date("ram:IssueDateTime", invoice.issueDate);

    XmlWriter transaction = top.child("rsm:SupplyChainTradeTransaction");
    const QString rate = einvoicetext::rate(invoice.vatRate);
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
    if (!invoice.orderReference.isEmpty()) {
        agreement.child("ram:BuyerOrderReferencedDocument")
            .text("ram:IssuerAssignedID", invoice.orderReference);
    }
    // The schema requires this element, so it is made even when a billing period leaves it empty.
    XmlWriter delivery = transaction.child("ram:ApplicableHeaderTradeDelivery");
    if (!hasPeriod(invoice)) {
        delivery.child("ram:ActualDeliverySupplyChainEvent")
            .date("ram:OccurrenceDateTime", invoice.periodStart);
    }
    writeSettlement(transaction.child("ram:ApplicableHeaderTradeSettlement"), invoice);

    StringWriter out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    // A member of a local object is not moved on return by itself; without std::move the whole
    // text would be copied.
    return std::move(out.text);
}
