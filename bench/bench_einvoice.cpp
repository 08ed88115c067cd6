// Writing the electronic invoice of an invoice of 1,000 lines as CII XML, against a plain
// string builder that appends the same text (the same elements, indentation and escaping) in
// the same run. The builder's text is compared with the writer's before timing; the ratio of
// the medians is printed at the end and should be at most 2.

#include "LargeEInvoice.h"
#include "MedianReporter.h"
#include "PlainXmlBuilder.h"
#include "invoicing/EInvoice.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// Built on the first call and then shared. That first call is the comparison in main, before the
// benchmarks run, so making the invoice never counts in a timing.
const EInvoice &invoice()
{
    static const EInvoice instance = largeInvoice();
    return instance;
}

// Adds the one composite element that the invoice text needs in several places, a date, to the
// open, leaf and close calls of the base class.
class Builder : public PlainXmlBuilder
{
public:
    // Writes the date as eight digits inside a nested element, so 22 December 2026 becomes
    // 20261222. The format attribute tells the reader how those digits are laid out and must
    // change if the pattern does.
    void date(const char *name, const QDate &value)
    {
        open(name);
        leaf("udt:DateTimeString", value.toString(QStringLiteral("yyyyMMdd")), "format",
             QStringLiteral("102"));
        close(name);
    }
};

// Turns whole cents into an amount with two decimals, using integers only so that nothing is
// rounded: 123456 gives 1234.56, and 5 gives 0.05 because the remainder is padded to two digits.
// The value must not be negative, as division and remainder both keep the sign and -150 would come
// out as -1.-50.
QString cents(qint64 value)
{
    return QStringLiteral("%1.%2").arg(value / 100).arg(value % 100, 2, 10, QLatin1Char('0'));
}

// Used for seller and buyer alike, with only the outer element's name differing. The tax
// registration is left out as a whole when there is no VAT number, so no empty element is written.
// The order of the address parts is part of the text that main compares.
void party(Builder &out, const char *name, const EInvoiceParty &who)
{
    out.open(name);
    out.leaf("ram:Name", who.name);
    out.open("ram:PostalTradeAddress");
    out.leaf("ram:PostcodeCode", who.zip);
    out.leaf("ram:LineOne", who.address1);
    out.leaf("ram:CityName", who.town);
    out.leaf("ram:CountryID", who.countryCode);
    out.close("ram:PostalTradeAddress");
    if (!who.vatId.isEmpty()) {
        out.open("ram:SpecifiedTaxRegistration");
        out.leaf("ram:ID", who.vatId, "schemeID", QStringLiteral("VA"));
        out.close("ram:SpecifiedTaxRegistration");
    }
    out.close(name);
}

// Writes the invoice from top to bottom in one pass, with each open matched by a close of the same
// name. Every element, its position and its format must equal what eInvoiceXml produces, so a
// change to that writer has to be repeated here. The VAT category S and the rate 25 are fixed
// text, which fits only an invoice whose lines all have them.
std::string builtText(const EInvoice &in)
{
    Builder out;
    // The root's start tag is put in as plain text because it carries the namespace declarations.
    // It never goes through open, so its end tag is appended by hand at the bottom as well.
    out.text() = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rsm:CrossIndustryInvoice "
                 "xmlns:rsm=\"urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100\" "
                 "xmlns:ram=\"urn:un:unece:uncefact:data:standard:"
                 "ReusableAggregateBusinessInformationEntity:100\" "
                 "xmlns:udt=\"urn:un:unece:uncefact:data:standard:UnqualifiedDataType:100\">\n";
    Builder &b = out;
    b.open("rsm:ExchangedDocumentContext");
    b.open("ram:GuidelineSpecifiedDocumentContextParameter");
    b.leaf("ram:ID", QStringLiteral("urn:cen.eu:en16931:2017"));
    b.close("ram:GuidelineSpecifiedDocumentContextParameter");
    b.close("rsm:ExchangedDocumentContext");
    b.open("rsm:ExchangedDocument");
    b.leaf("ram:ID", in.number);
    b.leaf("ram:TypeCode", QStringLiteral("380"));
    b.date("ram:IssueDateTime", in.issueDate);
    b.close("rsm:ExchangedDocument");
    b.open("rsm:SupplyChainTradeTransaction");
    for (qsizetype index = 0; index < in.lines.size(); ++index) {
        const EInvoiceLine &line = in.lines[index];
        b.open("ram:IncludedSupplyChainTradeLineItem");
        b.open("ram:AssociatedDocumentLineDocument");
        // Line numbers start at 1 while the index starts at 0, so the first line is written as 1.
        b.leaf("ram:LineID", QString::number(index + 1));
        b.close("ram:AssociatedDocumentLineDocument");
        b.open("ram:SpecifiedTradeProduct");
        b.leaf("ram:SellerAssignedID", line.id);
        b.leaf("ram:Name", line.text);
        b.close("ram:SpecifiedTradeProduct");
        b.open("ram:SpecifiedLineTradeAgreement");
        b.open("ram:NetPriceProductTradePrice");
        // Price and quantity are dereferenced without a check, so every line must carry both. The
        // price always has two decimals, so 85 becomes 85.00, while the quantity below gets no
        // fixed decimals and 8 stays 8.
        b.leaf("ram:ChargeAmount", QString::number(*line.unitPrice, 'f', 2));
        b.close("ram:NetPriceProductTradePrice");
        b.close("ram:SpecifiedLineTradeAgreement");
        b.open("ram:SpecifiedLineTradeDelivery");
        b.leaf("ram:BilledQuantity", QString::number(*line.quantity), "unitCode",
               QStringLiteral("C62"));
        b.close("ram:SpecifiedLineTradeDelivery");
        b.open("ram:SpecifiedLineTradeSettlement");
        b.open("ram:ApplicableTradeTax");
        b.leaf("ram:TypeCode", QStringLiteral("VAT"));
        b.leaf("ram:CategoryCode", QStringLiteral("S"));
        b.leaf("ram:RateApplicablePercent", QStringLiteral("25"));
        b.close("ram:ApplicableTradeTax");
        b.open("ram:SpecifiedTradeSettlementLineMonetarySummation");
        // The line total is the invoice's stored amount, not price times quantity worked out
        // again, so no second rounding can make it differ from the writer's.
        b.leaf("ram:LineTotalAmount", cents(line.netCents));
        b.close("ram:SpecifiedTradeSettlementLineMonetarySummation");
        b.close("ram:SpecifiedLineTradeSettlement");
        b.close("ram:IncludedSupplyChainTradeLineItem");
    }
    b.open("ram:ApplicableHeaderTradeAgreement");
    party(b, "ram:SellerTradeParty", in.seller);
    party(b, "ram:BuyerTradeParty", in.buyer);
    b.close("ram:ApplicableHeaderTradeAgreement");
    b.empty("ram:ApplicableHeaderTradeDelivery");
    b.open("ram:ApplicableHeaderTradeSettlement");
    b.leaf("ram:PaymentReference", in.number);
    b.leaf("ram:InvoiceCurrencyCode", in.currencyCode);
    b.open("ram:SpecifiedTradeSettlementPaymentMeans");
    b.leaf("ram:TypeCode", QStringLiteral("58"));
    b.open("ram:PayeePartyCreditorFinancialAccount");
    b.leaf("ram:IBANID", in.iban);
    b.close("ram:PayeePartyCreditorFinancialAccount");
    b.close("ram:SpecifiedTradeSettlementPaymentMeans");
    b.open("ram:ApplicableTradeTax");
    // The tax amount and its basis come ready from the invoice; nothing is added up here.
    b.leaf("ram:CalculatedAmount", cents(in.vatCents));
    b.leaf("ram:TypeCode", QStringLiteral("VAT"));
    b.leaf("ram:BasisAmount", cents(in.lineTotalCents));
    b.leaf("ram:CategoryCode", QStringLiteral("S"));
    b.leaf("ram:RateApplicablePercent", QStringLiteral("25"));
    b.close("ram:ApplicableTradeTax");
    b.open("ram:BillingSpecifiedPeriod");
    b.date("ram:StartDateTime", in.periodStart);
    b.date("ram:EndDateTime", in.periodEnd);
    b.close("ram:BillingSpecifiedPeriod");
    b.open("ram:SpecifiedTradePaymentTerms");
    b.leaf("ram:Description", in.paymentTerms);
    b.date("ram:DueDateDateTime", in.dueDate);
    b.close("ram:SpecifiedTradePaymentTerms");
    // There are no surcharges, deductions or prepayments, so the line total is also the tax basis
    // and the grand total is also the amount due. With 10000 cents in lines and 2500 in VAT, the
    // invoice should hold a grand total of 12500, written as 100.00, 100.00, 25.00, 125.00 and
    // 125.00.
    b.open("ram:SpecifiedTradeSettlementHeaderMonetarySummation");
    b.leaf("ram:LineTotalAmount", cents(in.lineTotalCents));
    b.leaf("ram:TaxBasisTotalAmount", cents(in.lineTotalCents));
    b.leaf("ram:TaxTotalAmount", cents(in.vatCents), "currencyID", in.currencyCode);
    b.leaf("ram:GrandTotalAmount", cents(in.grandTotalCents));
    b.leaf("ram:DuePayableAmount", cents(in.grandTotalCents));
    b.close("ram:SpecifiedTradeSettlementHeaderMonetarySummation");
    b.close("ram:ApplicableHeaderTradeSettlement");
    b.close("rsm:SupplyChainTradeTransaction");
    b.text() += "</rsm:CrossIndustryInvoice>\n";
    return out.text();
}

// The string is created and destroyed inside the loop, so allocating and freeing it count here
// just as in the builder's benchmark. DoNotOptimize keeps the compiler from dropping the unused
// result.
void BM_EInvoiceXml(benchmark::State &state)
{
    for (auto _ : state) {
        std::string xml = eInvoiceXml(invoice());
        benchmark::DoNotOptimize(xml);
    }
}

void BM_PlainStringBuilder(benchmark::State &state)
{
    for (auto _ : state) {
        std::string xml = builtText(invoice());
        benchmark::DoNotOptimize(xml);
    }
}

BENCHMARK(BM_EInvoiceXml)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(BM_PlainStringBuilder)->Unit(benchmark::kMillisecond)->Repetitions(10);

} // namespace

int main(int argc, char **argv)
{
    // Initialize removes the flags it recognizes and lowers the count, so it gets the vector's own
    // array and a separate count instead of argc and argv.
    std::vector<char *> arguments = withInterleaving(argc, argv);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    // Runs once, outside any timing. A difference is only reported as NO and the benchmarks still
    // run, so the ratio is meaningful only when the answer is yes.
    const bool same = eInvoiceXml(invoice()) == builtText(invoice());
    // Only when the texts differ and the variable is set are both written out, so that they can be
    // compared with a diff tool.
    if (!same && qEnvironmentVariableIsSet("EINVOICE_BENCH_DUMP")) {
        std::FILE *a = std::fopen("/tmp/einv_a.xml", "w");
        std::fputs(eInvoiceXml(invoice()).c_str(), a);
        std::fclose(a);
        std::FILE *b = std::fopen("/tmp/einv_b.xml", "w");
        std::fputs(builtText(invoice()).c_str(), b);
        std::fclose(b);
    }
    std::printf("the builder writes the same text as the e-invoice writer: %s\n",
                same ? "yes" : "NO");
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Looked up by the function names registered above, so the two must stay in step. The medians
    // are in seconds and are multiplied by 1e3 for printing.
    const double writer = reporter.median("BM_EInvoiceXml");
    const double builder = reporter.median("BM_PlainStringBuilder");
    const Ratio ratio = reporter.ratio("BM_EInvoiceXml", "BM_PlainStringBuilder");
    if (ratio.measured()) {
        std::printf("\nwriting the XML of an invoice of %d lines: %.2f ms; plain string builder "
                    "%.2f ms; ratio of medians %s (limit 2.00)\n",
                    InvoiceLines, writer * 1e3, builder * 1e3, ratio.text().c_str());
    }
    return 0;
}
