// Writing the electronic invoice of an invoice of 1,000 lines as UBL 2.1 XML (Peppol BIS
// Billing 3.0), against a plain string builder that appends the same text (the same
// elements, indentation and escaping) in the same run, repetitions interleaved. The builder's
// text is compared with the writer's before timing; the medians, their spread and their ratio
// are printed at the end, and the ratio should be at most 2.

#include "LargeEInvoice.h"
#include "MedianReporter.h"
#include "PlainXmlBuilder.h"
#include "invoicing/EInvoiceWriter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// Times the application's UBL writer against a hand-written sequence of string appends that yields
// the same document for one large invoice. Both sides read the shared object returned by
// invoice(), which is built on first use and never changed afterwards. main() first compares the
// two texts, which also builds that object outside the timing, then runs the benchmarks and prints
// their ratio. A difference between the texts does not stop the run but makes the exit code 1,
// while the limit of 2.00 is only printed.
const EInvoice &invoice()
{
    static const EInvoice instance = [] {
        EInvoice peppol = largeInvoice();
        peppol.profile = EInvoiceProfile::Peppol;
        peppol.buyerReference = QStringLiteral("04011000-12345-34");
        peppol.seller.electronicAddress = { QStringLiteral("12345678"), QStringLiteral("0184") };
        peppol.seller.legalEntity = { QStringLiteral("12345678"), QStringLiteral("0184") };
        peppol.seller.contact = { QStringLiteral("Karen Lund"), QStringLiteral("+45 33 12 34 56"),
                                  QStringLiteral("karen@nordlys.example") };
        peppol.buyer.electronicAddress = { QStringLiteral("DE123456789"), QStringLiteral("9930") };
        return peppol;
    }();
    return instance;
}

// Formats whole cents with integer arithmetic, so no floating-point rounding enters: 12345 becomes
// "123.45", and 1205 becomes "12.05" because the remainder is padded to two digits. Amounts are
// expected to be zero or more, as the remainder of a negative value carries a sign of its own.
QString cents(qint64 value)
{
    return QStringLiteral("%1.%2").arg(value / 100).arg(value % 100, 2, 10, QLatin1Char('0'));
}

QString day(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

// Writes the VAT registration block; party() calls it only for a party with a VAT ID.
void taxScheme(PlainXmlBuilder &b, const QString &companyId, const char *scheme)
{
    b.open("cac:PartyTaxScheme");
    b.leaf("cbc:CompanyID", companyId);
    b.open("cac:TaxScheme");
    b.leaf("cbc:ID", QString::fromLatin1(scheme));
    b.close("cac:TaxScheme");
    b.close("cac:PartyTaxScheme");
}

// Writes seller and buyer alike, with role as the outer element. The order of the calls is the
// order in the text, so moving one breaks the match with the writer's output.
void party(PlainXmlBuilder &b, const char *role, const EInvoiceParty &who)
{
    b.open(role);
    b.open("cac:Party");
    b.leaf("cbc:EndpointID", who.electronicAddress.id, "schemeID", who.electronicAddress.scheme);
    b.open("cac:PostalAddress");
    b.leaf("cbc:StreetName", who.address1);
    b.leaf("cbc:CityName", who.town);
    b.leaf("cbc:PostalZone", who.zip);
    b.open("cac:Country");
    b.leaf("cbc:IdentificationCode", who.countryCode);
    b.close("cac:Country");
    b.close("cac:PostalAddress");
    if (!who.vatId.isEmpty()) {
        taxScheme(b, who.vatId, "VAT");
    }
    b.open("cac:PartyLegalEntity");
    b.leaf("cbc:RegistrationName", who.name);
    // The company ID is left out when empty, while the legal entity element and its name are
    // written regardless.
    if (!who.legalEntity.id.isEmpty()) {
        b.leaf("cbc:CompanyID", who.legalEntity.id, "schemeID", who.legalEntity.scheme);
    }
    b.close("cac:PartyLegalEntity");
    // The contact's name decides for the whole block: with a name, phone and email are written
    // too, without a test of their own.
    if (!who.contact.name.isEmpty()) {
        b.open("cac:Contact");
        b.leaf("cbc:Name", who.contact.name);
        b.leaf("cbc:Telephone", who.contact.phone);
        b.leaf("cbc:ElectronicMail", who.contact.email);
        b.close("cac:Contact");
    }
    b.close("cac:Party");
    b.close(role);
}

// Serves both the tax subtotal and the invoice lines, which differ only in the element's name.
// Category and rate are fixed, so the text can match the writer's only for an invoice with this
// one rate on all its lines.
void category(PlainXmlBuilder &b, const char *element)
{
    b.open(element);
    b.leaf("cbc:ID", QStringLiteral("S"));
    b.leaf("cbc:Percent", QStringLiteral("25"));
    b.open("cac:TaxScheme");
    b.leaf("cbc:ID", QStringLiteral("VAT"));
    b.close("cac:TaxScheme");
    b.close(element);
}

std::string builtText(const EInvoice &in)
{
    PlainXmlBuilder b;
    // The XML declaration and the root's start tag go straight into the buffer, because the root
    // carries namespace declarations. The matching end tag is appended by hand at the end, so the
    // two must be kept in step.
    b.text() = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Invoice "
               "xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\" "
               "xmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:"
               "CommonAggregateComponents-2\" "
               "xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:"
               "CommonBasicComponents-2\">\n";
    const QString &currency = in.currencyCode;
    b.leaf("cbc:CustomizationID",
           QStringLiteral(
               "urn:cen.eu:en16931:2017#compliant#urn:fdc:peppol.eu:2017:poacc:billing:3.0"));
    b.leaf("cbc:ProfileID", QStringLiteral("urn:fdc:peppol.eu:2017:poacc:billing:01:1.0"));
    b.leaf("cbc:ID", in.number);
    b.leaf("cbc:IssueDate", day(in.issueDate));
    b.leaf("cbc:DueDate", day(in.dueDate));
    b.leaf("cbc:InvoiceTypeCode", QStringLiteral("380"));
    b.leaf("cbc:DocumentCurrencyCode", currency);
    b.leaf("cbc:BuyerReference", in.buyerReference);
    b.open("cac:InvoicePeriod");
    b.leaf("cbc:StartDate", day(in.periodStart));
    b.leaf("cbc:EndDate", day(in.periodEnd));
    b.close("cac:InvoicePeriod");
    party(b, "cac:AccountingSupplierParty", in.seller);
    party(b, "cac:AccountingCustomerParty", in.buyer);
    b.open("cac:PaymentMeans");
    b.leaf("cbc:PaymentMeansCode", QStringLiteral("58"));
    b.leaf("cbc:PaymentID", in.number);
    b.open("cac:PayeeFinancialAccount");
    b.leaf("cbc:ID", in.iban);
    b.close("cac:PayeeFinancialAccount");
    b.close("cac:PaymentMeans");
    b.open("cac:PaymentTerms");
    b.leaf("cbc:Note", in.paymentTerms);
    b.close("cac:PaymentTerms");
    b.open("cac:TaxTotal");
    // The VAT amount appears twice, as the total and in the single subtotal, which again rests on
    // there being just one rate.
    b.leaf("cbc:TaxAmount", cents(in.vatCents), "currencyID", currency);
    b.open("cac:TaxSubtotal");
    b.leaf("cbc:TaxableAmount", cents(in.lineTotalCents), "currencyID", currency);
    b.leaf("cbc:TaxAmount", cents(in.vatCents), "currencyID", currency);
    category(b, "cac:TaxCategory");
    b.close("cac:TaxSubtotal");
    b.close("cac:TaxTotal");
    b.open("cac:LegalMonetaryTotal");
    // The line total also serves as the amount without tax, and the grand total also as the amount
    // payable. That holds only for an invoice without charges, allowances or prepayments.
    b.leaf("cbc:LineExtensionAmount", cents(in.lineTotalCents), "currencyID", currency);
    b.leaf("cbc:TaxExclusiveAmount", cents(in.lineTotalCents), "currencyID", currency);
    b.leaf("cbc:TaxInclusiveAmount", cents(in.grandTotalCents), "currencyID", currency);
    b.leaf("cbc:PayableAmount", cents(in.grandTotalCents), "currencyID", currency);
    b.close("cac:LegalMonetaryTotal");
    for (qsizetype index = 0; index < in.lines.size(); ++index) {
        const EInvoiceLine &line = in.lines[index];
        b.open("cac:InvoiceLine");
        // Line IDs count from 1, while the index starts at 0.
        b.leaf("cbc:ID", QString::number(index + 1));
        // Quantity and unit price are dereferenced without a test, so they must be set on each
        // line of the invoice used here.
        b.leaf("cbc:InvoicedQuantity", QString::number(*line.quantity), "unitCode",
               QStringLiteral("C62"));
        b.leaf("cbc:LineExtensionAmount", cents(line.netCents), "currencyID", currency);
        b.open("cac:Item");
        b.leaf("cbc:Name", line.text);
        b.open("cac:SellersItemIdentification");
        b.leaf("cbc:ID", line.id);
        b.close("cac:SellersItemIdentification");
        category(b, "cac:ClassifiedTaxCategory");
        b.close("cac:Item");
        b.open("cac:Price");
        // Prices have two fixed decimals, so 12.5 is written as "12.50"; the quantity above uses
        // QString::number's default format instead.
        b.leaf("cbc:PriceAmount", QString::number(*line.unitPrice, 'f', 2), "currencyID", currency);
        b.close("cac:Price");
        b.close("cac:InvoiceLine");
    }
    b.text() += "</Invoice>\n";
    return b.text();
}

const EInvoiceWriter &writer()
{
    return eInvoiceWriter(EInvoiceSyntax::Ubl);
}

void BM_UblXml(benchmark::State &state)
{
    for (auto _ : state) {
        // A new string is made in each round and handed to DoNotOptimize, so the work cannot be
        // optimised away. The invoice itself exists already and adds only the access to a static.
        std::string xml = writer().xml(invoice());
        benchmark::DoNotOptimize(xml);
    }
}

void BM_PlainStringBuilder(benchmark::State &state)
{
    for (auto _ : state) {
        // The same loop as for the writer, so the two times differ only by how the text is made.
        std::string xml = builtText(invoice());
        benchmark::DoNotOptimize(xml);
    }
}

// The reporter finds the results by these function names, so they must agree with the strings in
// main().
BENCHMARK(BM_UblXml)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(BM_PlainStringBuilder)->Unit(benchmark::kMillisecond)->Repetitions(10);

} // namespace

int main(int argc, char **argv)
{
    std::vector<char *> arguments = withInterleaving(argc, argv);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    // Compared before the benchmarks start, since the ratio means something only if both sides
    // produce the same bytes.
    const bool same = writer().xml(invoice()) == builtText(invoice());
    std::printf("the builder writes the same text as the UBL writer: %s\n", same ? "yes" : "NO");
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ubl = reporter.median("BM_UblXml");
    const double builder = reporter.median("BM_PlainStringBuilder");
    const Ratio ratio = reporter.ratio("BM_UblXml", "BM_PlainStringBuilder");
    // Nothing is printed unless the ratio was measured; the comparison's result still decides the
    // exit code.
    if (ratio.measured()) {
        std::printf("\nwriting the UBL of an invoice of %d lines: %.2f ms; plain string builder "
                    "%.2f ms; ratio of medians %s (limit 2.00)\n",
                    InvoiceLines, ubl * 1e3, builder * 1e3, ratio.text().c_str());
    }
    return same ? 0 : 1;
}
