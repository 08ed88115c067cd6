// Matching a bank statement: a camt.053 statement of 5,000 credits matched against 20,000 open
// invoices, beside reading the statement's file. Matching looks each entry up by number and by
// amount and payer, so it grows with the entries and the invoices alike, not with their
// product: a quarter of each takes a quarter of the time. The medians, their spread and the
// ratios are printed at the end; matching should take at most 1.5 times the reading.

#include "MedianReporter.h"

#include "invoicing/BankStatement.h"

#include <QSet>
#include <QString>

#include <cstdio>

namespace {

constexpr int Entries = 5000;
constexpr int Invoices = 20000;
const QString Iban = QStringLiteral("DK5000400440116243");

// Only 3,000 names for 20,000 invoices, so each customer has six or seven open ones and the
// payer's name alone does not settle a match. Number 100000 gives customer 1000.
QString customerOf(int number)
{
    return QStringLiteral("Customer %1 Harbour Services").arg(number % 3000);
}

qint64 openOf(int number)
{
    // Spreads the amounts over 10000 to 509999 cents: number 100000 gives 410000, or 4,100.00. As
    // 7919 shares no factor with 500000, up to 500,000 consecutive numbers all get different
    // amounts. The product is taken in 64 bits so that larger numbers do not overflow.
    return 10000 + (qint64(number) * 7919) % 500000;
}

QList<OpenInvoice> invoices(int count)
{
    QList<OpenInvoice> open;
    open.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int number = 100000 + i;
        open.append({ number, customerOf(number), QStringLiteral("EUR"), openOf(number) });
    }
    return open;
}

// A statement of `count` credits: a third name an invoice's number, a third pay an invoice's
// exact open amount under the customer's name, a third match nothing.
QByteArray statement(int count, int invoiceCount)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document "
                     "xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.08\"><BkToCstmrStmt>"
                     "<GrpHdr><MsgId>M</MsgId><CreDtTm>2026-12-22T06:00:00</CreDtTm></GrpHdr>"
                     "<Stmt><Id>S</Id><Acct><Id><IBAN>"
        + Iban.toLatin1()
        + "</IBAN></Id></Acct><Bal><Tp><CdOrPrtry><Cd>CLBD</Cd></CdOrPrtry></Tp><Amt "
          "Ccy=\"EUR\">0.00</Amt><CdtDbtInd>CRDT</CdtDbtInd><Dt><Dt>2026-12-21</Dt></Dt></Bal>";
    for (int i = 0; i < count; ++i) {
        // Steps through every fourth invoice. With four times as many invoices as entries, as both
        // sizes here have, no invoice is used twice: entry 4999 reaches number 119996.
        const int number = 100000 + (i * 4) % invoiceCount;
        // The other two thirds get 1234 + i cents, at most 6233 here and so below the least open
        // amount of 10000. They cannot match by amount by chance, and those that name an invoice
        // have to be found by its number.
        const qint64 cents = i % 3 == 1 ? openOf(number) : 1234 + i;
        const QByteArray remittance
            = i % 3 == 0 ? "Invoice " + QByteArray::number(number) : QByteArray("Payment");
        const QByteArray payer = i % 3 == 2 ? "Unknown Payer" : customerOf(number).toUtf8();
        // The cents are padded to two digits: 1300 becomes 13.00, where the bare remainder would
        // give 13.0.
        xml += "<Ntry><Amt Ccy=\"EUR\">" + QByteArray::number(cents / 100) + '.'
            + QByteArray::number(cents % 100).rightJustified(2, '0')
            + "</Amt><CdtDbtInd>CRDT</CdtDbtInd><Sts><Cd>BOOK</Cd></Sts><BookgDt><Dt>2026-12-21</"
              "Dt>"
              "</BookgDt><AcctSvcrRef>R"
            + QByteArray::number(i)
            + "</AcctSvcrRef><BkTxCd><Domn><Cd>PMNT</Cd><Fmly><Cd>RCDT</Cd><SubFmlyCd>ESCT"
              "</SubFmlyCd></Fmly></Domn></BkTxCd><NtryDtls><TxDtls><RltdPties><Dbtr><Pty><Nm>"
            + payer + "</Nm></Pty></Dbtr></RltdPties><RmtInf><Ustrd>" + remittance
            + "</Ustrd></RmtInf></TxDtls></NtryDtls></Ntry>";
    }
    return xml + "</Stmt></BkToCstmrStmt></Document>\n";
}

struct Sample
{
    QByteArray xml;
    QList<StatementEntry> entries;
    QList<OpenInvoice> open;
};

// Makes the data for a pair of sizes at the first request and keeps it, so that repetitions work
// on the same input and do not build it again. Use the reference before asking for another pair,
// as a new entry in the hash may move the values.
const Sample &sample(int entries, int invoiceCount)
{
    static QHash<QPair<int, int>, Sample> samples;
    Sample &made = samples[{ entries, invoiceCount }];
    // An empty text marks an entry the hash has just created, since statement() returns at least
    // the header.
    if (made.xml.isEmpty()) {
        made.xml = statement(entries, invoiceCount);
        made.entries = readBankStatement(made.xml, QStringLiteral("bench.xml")).entries;
        made.open = invoices(invoiceCount);
    }
    return made;
}

// Parses the statement from memory, so no disk access is in the time that matching is compared
// with.
void BM_ReadStatement(benchmark::State &state)
{
    const Sample &made = sample(Entries, Invoices);
    for (auto _ : state) {
        benchmark::DoNotOptimize(readBankStatement(made.xml, QStringLiteral("bench.xml")));
    }
}

void BM_MatchStatement(benchmark::State &state)
{
    // Fetched before the loop, so that building and parsing the statement stay out of the timing.
    const Sample &made = sample(int(state.range(0)), int(state.range(1)));
    const QSet<QString> recorded;
    for (auto _ : state) {
        benchmark::DoNotOptimize(matchStatement(made.entries, made.open, recorded));
    }
}

BENCHMARK(BM_ReadStatement)->Unit(benchmark::kMillisecond)->Repetitions(10);
// The second size keeps the ratio of one entry to four invoices, so that only the scale differs
// between the two runs.
BENCHMARK(BM_MatchStatement)
    ->Args({ Entries, Invoices })
    ->Args({ Entries / 4, Invoices / 4 })
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10);

} // namespace

int main(int argc, char **argv)
{
    // Initialises the library itself instead of calling runInterleaved(), because the check of the
    // matches comes before the benchmarks run.
    std::vector<char *> arguments = withInterleaving(argc, argv);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    const Sample &made = sample(Entries, Invoices);
    const QList<MatchedEntry> matched = matchStatement(made.entries, made.open, {});
    int found = 0;
    for (const MatchedEntry &entry : matched) {
        // An invoice number above 0 counts as a match. Of 5,000 entries, 1,667 name a number and
        // 1,667 pay an exact amount, so 3,334 are meant to be found.
        found += entry.invoiceNo > 0 ? 1 : 0;
    }
    std::printf("%d entries read, %d matched to an invoice (two thirds are meant to be)\n",
                int(made.entries.size()), found);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The name with its arguments is needed here: under the bare name the reporter keeps the times
    // of both sizes together.
    const QString whole = QStringLiteral("BM_MatchStatement/%1/%2").arg(Entries).arg(Invoices);
    const QString quarter
        = QStringLiteral("BM_MatchStatement/%1/%2").arg(Entries / 4).arg(Invoices / 4);
    const Ratio overReading = reporter.ratio(whole, { QStringLiteral("BM_ReadStatement") });
    // Work that grew with the product of entries and invoices would give about 16 here instead of
    // 4.
    const Ratio growth = reporter.ratio(whole, { quarter });
    if (overReading.measured() && growth.measured()) {
        std::printf("\nreading a statement of %d entries: %.2f ms; matching it against %d open "
                    "invoices: %.2f ms; ratio of medians %s (limit 1.50)\n"
                    "matching a quarter of both: %.2f ms; the whole over the quarter %s (linear: "
                    "about 4)\n",
                    Entries, reporter.median("BM_ReadStatement") * 1e3, Invoices,
                    reporter.median(whole) * 1e3, overReading.text().c_str(),
                    reporter.median(quarter) * 1e3, growth.text().c_str());
    }
    // Matching nothing at all makes the program fail, since the times would then say little about
    // matching.
    return found == 0 ? 1 : 0;
}
