/*
 * Turns one EInvoice into the text of a UBL document. xml() writes the declaration and the root
 * element itself, then passes one XmlStream through the header, the two parties, the payment, the
 * totals and the lines. The stream appends at once, so the order of the calls is the order of the
 * elements, and the UBL schema prescribes that order: moving a call can make the document invalid.
 * Invoice and credit note share these functions; a Names table supplies the element names in which
 * they differ.
 */
#include "invoicing/UblWriter.h"

#include "invoicing/EInvoiceText.h"

namespace {

// Appends the document to one string as it is written, element by element, indented by two
// blanks a level: an invoice of many lines is written in one pass without a tree in between.
class XmlStream
{
public:
    explicit XmlStream(std::string &text)
        : m_text(text)
    {
    }
    // The depth rises after the start tag is written, so the children stand one level deeper. Each
    // open() needs a close() of the same name; the stream keeps no list of open elements.
    void open(const char *name)
    {
        indent();
        m_text += '<';
        m_text += name;
        m_text += ">\n";
        ++m_depth;
    }
    void close(const char *name)
    {
        // Lowered before the indent, so the end tag lines up with its start tag.
        --m_depth;
        indent();
        m_text += "</";
        m_text += name;
        m_text += ">\n";
    }
    void leaf(const char *name, const QString &value) { leaf(name, value, nullptr, QString()); }
    void leaf(const char *name, const QString &value, const char *attribute,
              const QString &attributeValue)
    {
        indent();
        m_text += '<';
        m_text += name;
        // A null attribute means an element without one. Names are written as they stand and only
        // values are escaped, so names have to be valid XML already.
        if (attribute) {
            m_text += ' ';
            m_text += attribute;
            m_text += "=\"";
            escaped(attributeValue, true);
            m_text += '"';
        }
        m_text += '>';
        escaped(value, false);
        m_text += "</";
        m_text += name;
        m_text += ">\n";
    }
    // A leaf only where there is a value: the receivers' rules refuse empty elements.
    void optional(const char *name, const QString &value)
    {
        if (!value.isEmpty()) {
            leaf(name, value);
        }
    }

private:
    void indent() { m_text.append(std::size_t(m_depth) * 2, ' '); }
    void escaped(const QString &value, bool attribute)
    {
        const QByteArray bytes = einvoicetext::xmlValue(value);
        // One pass over the bytes, so the ampersand of a replacement is not escaped again: A & <B>
        // becomes A &amp; &lt;B&gt;.
        for (const char c : bytes) {
            switch (c) {
            case '&':
                m_text += "&amp;";
                break;
            case '<':
                m_text += "&lt;";
                break;
            case '>':
                m_text += "&gt;";
                break;
            case '"':
                // Attribute values are enclosed in double quotes, so a quote must be escaped
                // there; in an element's text it may stand as it is.
                m_text += attribute ? "&quot;" : "\"";
                break;
            case '\t':
            case '\n':
            case '\r':
                // A parser turns these into blanks in an attribute; a reference keeps them.
                if (attribute) {
                    // A tab becomes &#9; and a line feed &#10;.
                    m_text += "&#";
                    m_text += std::to_string(int(c));
                    m_text += ';';
                } else {
                    m_text += c;
                }
                break;
            default:
                m_text += c;
            }
        }
    }

    // Held by reference: the string has to outlive the stream, and xml() goes on appending to the
    // same string once the elements are written.
    std::string &m_text;
    int m_depth = 1; // inside the document element
};

QString dateText(const QDate &date)
{
    // Gives the yyyy-MM-dd form that XML Schema dates have. An invalid date would give an empty
    // text, which is why due dates and the preceding invoice's date are tested before they are
    // written.
    return date.toString(Qt::ISODate);
}

bool hasPeriod(const EInvoice &invoice)
{
    // A missing last day, or one equal to the first, is no period but a single delivery date.
    // writeHeader() and writePayment() both ask here, so a document gets either InvoicePeriod or
    // Delivery, not both.
    return invoice.periodEnd.isValid() && invoice.periodEnd != invoice.periodStart;
}

void writeIdentifier(XmlStream &out, const char *name, const EInvoiceIdentifier &identifier)
{
    // An identifier without a scheme is written without the attribute rather than with an empty
    // schemeID.
    if (identifier.scheme.isEmpty()) {
        out.leaf(name, identifier.id);
    } else {
        out.leaf(name, identifier.id, "schemeID", identifier.scheme);
    }
}

void writeTaxScheme(XmlStream &out, const char *element, const QString &companyId,
                    const QString &scheme)
{
    out.open(element);
    out.leaf("cbc:CompanyID", companyId);
    out.open("cac:TaxScheme");
    out.leaf("cbc:ID", scheme);
    out.close("cac:TaxScheme");
    out.close(element);
}

void writeContact(XmlStream &out, const EInvoiceContact &contact)
{
    // optional() drops the single values, but the element around them would remain and be empty,
    // so a contact without any value is left out as a whole.
    if (contact.name.isEmpty() && contact.phone.isEmpty() && contact.email.isEmpty()) {
        return;
    }
    out.open("cac:Contact");
    out.optional("cbc:Name", contact.name);
    out.optional("cbc:Telephone", contact.phone);
    out.optional("cbc:ElectronicMail", contact.email);
    out.close("cac:Contact");
}

// Writes the seller or the buyer, as the role's element says. The country code and the name are
// written without a test, so they should be filled in before the invoice comes here.
void writeParty(XmlStream &out, const char *role, const EInvoiceParty &who, bool withVatId)
{
    out.open(role);
    out.open("cac:Party");
    if (!who.electronicAddress.id.isEmpty()) {
        writeIdentifier(out, "cbc:EndpointID", who.electronicAddress);
    }
    if (!withVatId && !who.taxNumber.isEmpty()) {
        // Without a VAT identifier the national tax number is what identifies the seller.
        out.open("cac:PartyIdentification");
        out.leaf("cbc:ID", who.taxNumber);
        out.close("cac:PartyIdentification");
    }
    out.open("cac:PostalAddress");
    out.optional("cbc:StreetName", who.address1);
    out.optional("cbc:AdditionalStreetName", who.address2);
    out.optional("cbc:CityName", who.town);
    out.optional("cbc:PostalZone", who.zip);
    out.open("cac:Country");
    out.leaf("cbc:IdentificationCode", who.countryCode);
    out.close("cac:Country");
    out.close("cac:PostalAddress");
    if (withVatId && !who.vatId.isEmpty()) {
        writeTaxScheme(out, "cac:PartyTaxScheme", who.vatId, QStringLiteral("VAT"));
    }
    // FC marks a tax registration other than the VAT identifier, so this entry does not depend on
    // withVatId.
    if (!who.taxNumber.isEmpty()) {
        writeTaxScheme(out, "cac:PartyTaxScheme", who.taxNumber, QStringLiteral("FC"));
    }
    out.open("cac:PartyLegalEntity");
    out.leaf("cbc:RegistrationName", who.name);
    if (!who.legalEntity.id.isEmpty()) {
        writeIdentifier(out, "cbc:CompanyID", who.legalEntity);
    }
    out.close("cac:PartyLegalEntity");
    writeContact(out, who.contact);
    out.close("cac:Party");
    out.close(role);
}

// A tax category of a line (ClassifiedTaxCategory) or of the breakdown (TaxCategory): a line
// outside the scope of VAT has no rate, the breakdown the rate 0 (XRechnung requires one).
void writeCategory(XmlStream &out, const char *element, const EInvoice &invoice,
                   const QString &rate, bool breakdown)
{
    out.open(element);
    out.leaf("cbc:ID", vatCategoryCode(invoice.category));
    // An XRechnung outside the scope of VAT gets the rate 0 in its breakdown and no rate on its
    // lines; in another profile neither has one. For the other categories both carry the invoice's
    // rate.
    if (invoice.category != VatCategory::OutsideScope) {
        out.leaf("cbc:Percent", rate);
    } else if (breakdown && invoice.profile == EInvoiceProfile::XRechnung) {
        out.leaf("cbc:Percent", QStringLiteral("0"));
    }
    // The reason is stated once, in the breakdown, and not for the standard category.
    if (breakdown && invoice.category != VatCategory::Standard) {
        out.leaf("cbc:TaxExemptionReason", invoice.exemptionText);
    }
    out.open("cac:TaxScheme");
    out.leaf("cbc:ID", QStringLiteral("VAT"));
    out.close("cac:TaxScheme");
    out.close(element);
}

// The element names that depend on the kind of document. The root's name also ends up in the
// default namespace, so it must be spelled as UBL spells it.
struct Names
{
    const char *root;
    const char *typeCode;
    const char *line;
    const char *quantity;
};

// The values are matched to the fields by position: root, type code, line, quantity.
const Names invoiceNames
    = { "Invoice", "cbc:InvoiceTypeCode", "cac:InvoiceLine", "cbc:InvoicedQuantity" };
const Names creditNoteNames
    = { "CreditNote", "cbc:CreditNoteTypeCode", "cac:CreditNoteLine", "cbc:CreditedQuantity" };

void writeLine(XmlStream &out, const Names &names, const EInvoice &invoice, const QString &rate,
               const EInvoiceLine &line, int number)
{
    out.open(names.line);
    out.leaf("cbc:ID", QString::number(number));
    out.leaf(names.quantity, einvoicetext::quantity(line), "unitCode",
             QString::fromLatin1(einvoicetext::unitCode));
    out.leaf("cbc:LineExtensionAmount", amountText(invoice, line.netCents), "currencyID",
             invoice.currencyCode);
    out.open("cac:Item");
    // The item needs a name, so a line without a text is named by its item number.
    out.leaf("cbc:Name", line.text.isEmpty() ? line.id : line.text);
    if (!line.id.isEmpty()) {
        out.open("cac:SellersItemIdentification");
        out.leaf("cbc:ID", line.id);
        out.close("cac:SellersItemIdentification");
    }
    // The category and the rate belong to the whole invoice, so each line repeats the same ones.
    writeCategory(out, "cac:ClassifiedTaxCategory", invoice, rate, false);
    out.close("cac:Item");
    out.open("cac:Price");
    // A line without a unit price is written with the price 0, as the element is written in any
    // case.
    out.leaf("cbc:PriceAmount", einvoicetext::price(line.unitPrice.value_or(0.0)), "currencyID",
             invoice.currencyCode);
    out.close("cac:Price");
    out.close(names.line);
}

void writeHeader(XmlStream &out, const Names &names, const EInvoice &invoice)
{
    const bool creditNote = invoice.document == EInvoiceDocument::CreditNote;
    out.leaf("cbc:CustomizationID", specificationIdentifier(invoice.profile));
    out.optional("cbc:ProfileID", businessProcess(invoice.profile));
    out.leaf("cbc:ID", invoice.number);
    out.leaf("cbc:IssueDate", dateText(invoice.issueDate));
    // The UBL credit note has no DueDate element at this place; writePayment() puts the date into
    // the payment means instead.
    if (!creditNote && invoice.dueDate.isValid()) {
        out.leaf("cbc:DueDate", dateText(invoice.dueDate));
    }
    // The codes come from the UNTDID 1001 list: 380 is a commercial invoice, 381 a credit note.
    out.leaf(names.typeCode, creditNote ? QStringLiteral("381") : QStringLiteral("380"));
    out.leaf("cbc:DocumentCurrencyCode", invoice.currencyCode);
    out.optional("cbc:BuyerReference", invoice.buyerReference);
    if (hasPeriod(invoice)) {
        out.open("cac:InvoicePeriod");
        out.leaf("cbc:StartDate", dateText(invoice.periodStart));
        out.leaf("cbc:EndDate", dateText(invoice.periodEnd));
        out.close("cac:InvoicePeriod");
    }
    if (!invoice.orderReference.isEmpty()) {
        out.open("cac:OrderReference");
        out.leaf("cbc:ID", invoice.orderReference);
        out.close("cac:OrderReference");
    }
    // The number decides whether the reference is written; a date without a number is left out.
    if (!invoice.precedingInvoiceNumber.isEmpty()) {
        out.open("cac:BillingReference");
        out.open("cac:InvoiceDocumentReference");
        out.leaf("cbc:ID", invoice.precedingInvoiceNumber);
        if (invoice.precedingInvoiceDate.isValid()) {
            out.leaf("cbc:IssueDate", dateText(invoice.precedingInvoiceDate));
        }
        out.close("cac:InvoiceDocumentReference");
        out.close("cac:BillingReference");
    }
}

void writePayment(XmlStream &out, const EInvoice &invoice)
{
    const bool creditNote = invoice.document == EInvoiceDocument::CreditNote;
    // The counterpart of InvoicePeriod in the header: without a period the first day is given as
    // the delivery date.
    if (!hasPeriod(invoice)) {
        out.open("cac:Delivery");
        out.leaf("cbc:ActualDeliveryDate", dateText(invoice.periodStart));
        out.close("cac:Delivery");
    }
    out.open("cac:PaymentMeans");
    out.leaf("cbc:PaymentMeansCode", QString::fromLatin1(einvoicetext::creditTransfer));
    if (creditNote && invoice.dueDate.isValid()) {
        // A credit note has no due date of its own; its payment means carries it.
        out.leaf("cbc:PaymentDueDate", dateText(invoice.dueDate));
    }
    // The invoice's number serves as the payment reference, by which the payee can match the
    // transfer to the invoice.
    out.leaf("cbc:PaymentID", invoice.number);
    out.open("cac:PayeeFinancialAccount");
    out.leaf("cbc:ID", invoice.iban);
    if (!invoice.bic.isEmpty()) {
        out.open("cac:FinancialInstitutionBranch");
        out.leaf("cbc:ID", invoice.bic);
        out.close("cac:FinancialInstitutionBranch");
    }
    out.close("cac:PayeeFinancialAccount");
    out.close("cac:PaymentMeans");
    if (!invoice.paymentTerms.isEmpty()) {
        out.open("cac:PaymentTerms");
        out.leaf("cbc:Note", invoice.paymentTerms);
        out.close("cac:PaymentTerms");
    }
}

void writeTotals(XmlStream &out, const EInvoice &invoice)
{
    const QString &currency = invoice.currencyCode;
    out.open("cac:TaxTotal");
    out.leaf("cbc:TaxAmount", amountText(invoice, invoice.vatCents), "currencyID", currency);
    // One category and one rate hold for the whole invoice, so there is a single subtotal, and its
    // tax amount equals the total above it.
    out.open("cac:TaxSubtotal");
    out.leaf("cbc:TaxableAmount", amountText(invoice, invoice.lineTotalCents), "currencyID",
             currency);
    out.leaf("cbc:TaxAmount", amountText(invoice, invoice.vatCents), "currencyID", currency);
    writeCategory(out, "cac:TaxCategory", invoice, einvoicetext::rate(invoice.vatRate), true);
    out.close("cac:TaxSubtotal");
    out.close("cac:TaxTotal");
    out.open("cac:LegalMonetaryTotal");
    out.leaf("cbc:LineExtensionAmount", amountText(invoice, invoice.lineTotalCents), "currencyID",
             currency);
    // No allowances or charges are written at document level, so the amount without VAT is the
    // line total again. Lines of 10000 and VAT of 1900 in minor units go with a grand total of
    // 11900, which is also the payable amount, as no prepayment is written.
    out.leaf("cbc:TaxExclusiveAmount", amountText(invoice, invoice.lineTotalCents), "currencyID",
             currency);
    out.leaf("cbc:TaxInclusiveAmount", amountText(invoice, invoice.grandTotalCents), "currencyID",
             currency);
    out.leaf("cbc:PayableAmount", amountText(invoice, invoice.grandTotalCents), "currencyID",
             currency);
    out.close("cac:LegalMonetaryTotal");
}

} // namespace

std::string UblWriter::xml(const EInvoice &invoice) const
{
    const Names &names
        = invoice.document == EInvoiceDocument::CreditNote ? creditNoteNames : invoiceNames;
    std::string text;
    // Only an estimate to spare reallocations: ten lines reserve 4096 + 9000 = 13096 bytes, and a
    // longer text still grows as needed.
    text.reserve(4096 + std::size_t(invoice.lines.size()) * 900);
    text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<";
    text += names.root;
    // The namespace is put together around the root's name and ends in "Invoice-2" or
    // "CreditNote-2".
    text += " xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:";
    text += names.root;
    text += "-2\" xmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:"
            "CommonAggregateComponents-2\" xmlns:cbc=\"urn:oasis:names:specification:ubl:"
            "schema:xsd:CommonBasicComponents-2\">\n";
    // The root's start tag is already written, which is why the stream begins at depth 1 and the
    // root's end tag is appended by hand below.
    XmlStream out(text);
    writeHeader(out, names, invoice);
    // Outside the scope of VAT no VAT identifier may be given, the seller's nor the buyer's.
    const bool withVatIds = invoice.category != VatCategory::OutsideScope;
    writeParty(out, "cac:AccountingSupplierParty", invoice.seller, withVatIds);
    writeParty(out, "cac:AccountingCustomerParty", invoice.buyer, withVatIds);
    writePayment(out, invoice);
    writeTotals(out, invoice);
    const QString rate = einvoicetext::rate(invoice.vatRate);
    for (qsizetype index = 0; index < invoice.lines.size(); ++index) {
        // Lines are numbered from 1 in the order of the list.
        writeLine(out, names, invoice, rate, invoice.lines[index], int(index + 1));
    }
    text += "</";
    text += names.root;
    text += ">\n";
    return text;
}
