// The four reports on 20,000 invoices (with credit notes, reverse charge and sales outside
// the scope of VAT) with 200,000 lines, some 30,000 payments and 200,000 hour rows, half of
// them billed: each report read from the report store is set against a baseline of the same
// run, one raw pass of the engine's C interface over the rows the report is made of that
// computes the same sums in plain loops and hashes. Each report should cost at most 1.5 times
// its pass. Revenue and VAT are read over every year the invoices span, receivables on the
// day after the last invoice.

#include "MedianReporter.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "data/Statement.h"
#include "reports/ReportStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

// The raw passes depend on these sizes. Customers sizes their arrays, and a line number must stay
// below 1000 to fit the key that BM_RawUnbilled builds. At eight invoices a day, 20,000 invoices
// cover 2,500 days, so the last is dated 4 November 2021. More invoices or an earlier firstDay
// need a longer period and more than the 84 months that BM_RawRevenue has room for.
constexpr int Invoices = 20000;
constexpr int LinesPerInvoice = 10;
constexpr int Customers = 200;
constexpr int Projects = 50;
constexpr int HourRows = 200000;
constexpr int FirstInvoiceNo = 10001;
const QDate firstDay(2015, 1, 1);
const ReportPeriod everything { firstDay, QDate(2021, 12, 31) };
const QDate asOf(2022, 1, 1);

// Builds the database on the first call and returns the same path on later ones. The folder is
// static because the file has to outlive the benchmarks; QTemporaryDir removes it when the program
// ends.
QString benchFile()
{
    static QTemporaryDir folder;
    static QString file;
    if (!file.isEmpty()) {
        return file;
    }
    file = folder.filePath(QStringLiteral("Codework.mdb"));
    data::writeNewDatabase(file, false, QDate(2026, 12, 22));
    auto database = data::Database::OpenDatabase(file);
    // Some 470,000 rows go in under one transaction, as a commit for each insert would make the
    // setup very slow.
    database->transaction([&] {
        // The row inserted next is then the only one in User. Its hourly wage of 95 is repeated as
        // a constant in BM_RawUnbilled, so the two have to change together. NextInvoiceNo becomes
        // 30001, one past the highest number used below.
        database->execute(QStringLiteral("DELETE FROM User"));
        database->execute(QStringLiteral("INSERT INTO User (CompanyName, CompanyCurrency, "
                                         "CompanyVAT, CompanyHourWage, NextInvoiceNo) VALUES "
                                         "('Bench', 'EUR', 25, 95, ?)"),
                          { FirstInvoiceNo + Invoices });
        for (int customer = 1; customer <= Customers; ++customer) {
            database->execute(QStringLiteral("INSERT INTO Customer (AutoLine, CustomerName) "
                                             "VALUES (?, ?)"),
                              { customer, QStringLiteral("Customer %1").arg(customer) });
        }
        for (int invoice = 0; invoice < Invoices; ++invoice) {
            const int number = FirstInvoiceNo + invoice;
            // Customer numbers start at 1 and repeat every 200 invoices, so the raw passes can use
            // them directly as array indexes.
            const int customer = 1 + invoice % Customers;
            const QDate date = firstDay.addDays(invoice / 8);
            // One in twenty is a credit note for the invoice before it; customers of the
            // fourth kind are invoiced under reverse charge, of the seventh outside the scope.
            const bool creditNote = invoice % 20 == 19;
            // 0 is ordinary VAT, 1 reverse charge and 2 outside the scope. The test for seven
            // comes first, so customer 28, divisible by both, gets 2. The value decides CalcVAT
            // here and the buyer's VAT ID, country and category in IssuedInvoice.
            const int kind = customer % 7 == 0 ? 2 : customer % 4 == 0 ? 1 : 0;
            database->execute(
                QStringLiteral("INSERT INTO Invoice (InvoiceNo, InvoiceDate, CustomerAutoLineNo, "
                               "CustomerName, CustmerDeliveryAddress1, CustmerDeliveryZip, "
                               "CustmerDeliveryTown, Language, PaymentDays, Payment, CalcVAT) "
                               "VALUES (?, ?, ?, ?, 'Street', '1000', 'Town', 'ENG', 14, "
                               "'Net 14 days', ?)"),
                { number, date.toString(Qt::ISODate), customer,
                  QStringLiteral("Customer %1").arg(customer), kind == 0 ? 1 : 0 });
            for (int line = 1; line <= LinesPerInvoice; ++line) {
                // The last line of each invoice bills hours of a project.
                const QString item = line == LinesPerInvoice
                    ? QStringLiteral("Project %1").arg(invoice % Projects)
                    : QStringLiteral("ITEM-%1").arg(line);
                database->execute(QStringLiteral("INSERT INTO InvoiceLine VALUES (?, ?, ?, ?, ?, "
                                                 "'EUR', ?)"),
                                  { number, line, item,
                                    QStringLiteral("Licence or service number %1").arg(line),
                                    12.5 * line, line % 3 + 1 });
            }
            // A draft keeps its header and lines but gets no IssuedInvoice row and no payment.
            // Invoices 9, 29, 49 and so on are drafts, while 19, 39 and so on are credit notes.
            // The invoice a credit note refers to ends in 8, so it is always an issued one.
            if (invoice % 10 == 9 && !creditNote) {
                continue; // a draft
            }
            // Totals are in cents and include VAT. The remainder by 977 varies them from 150000 to
            // 150976, so that the net amounts do not all divide evenly.
            const qint64 total = creditNote ? 25000 : 150000 + invoice % 977;
            // VatRate is 25 even for sales without VAT; for those it is CalcVAT = 0 in Invoice
            // that makes the raw passes use a rate of 0.
            database->execute(
                QStringLiteral("INSERT INTO IssuedInvoice (InvoiceNo, IssuedDate, DueDate, "
                               "TotalCents, VatRate, Currency, SentDate, CreditFor, BuyerVatId, "
                               "BuyerCountryCode, VatCategory) VALUES (?, ?, ?, ?, 25, 'EUR', "
                               "?, ?, ?, ?, ?)"),
                { number, date, date.addDays(14), total,
                  invoice % 3 == 0 ? QVariant(date) : QVariant(),
                  creditNote ? QVariant(number - 1) : QVariant(),
                  kind == 1 ? QVariant(QStringLiteral("DE%1").arg(100000000 + customer))
                            : QVariant(),
                  kind == 1 ? QStringLiteral("DE") : QStringLiteral("DK"),
                  kind == 1       ? QStringLiteral("AE")
                      : kind == 2 ? QStringLiteral("O")
                                  : QStringLiteral("S") });
            if (creditNote) {
                continue;
            }
            // Some thirty thousand payments: part of the total, the total, the total in two
            // parts, or two small parts.
            const QList<QList<qint64>> kinds = {
                { total / 2, 1000 }, { total }, { total / 2, total - total / 2 }, { 1000, 2000 }
            };
            // Taking the second part as the total less the first loses no cent on odd totals:
            // 150001 is paid as 75000 and 75001. Per 20 invoices this makes 32 payments, 32,000 in
            // all.
            for (const qint64 amount : kinds[invoice % 4]) {
                database->execute(QStringLiteral("INSERT INTO InvoicePayment (InvoiceNo, "
                                                 "PaymentDate, AmountCents, PaidBy) VALUES (?, "
                                                 "?, ?, 'bank transfer')"),
                                  { number, date.addDays(10), amount });
            }
        }
        // Every other hour row billed by the last line of an invoice; every tenth of those
        // marked with a line that is gone, so that it is to be billed again.
        for (int row = 0; row < HourRows; ++row) {
            const bool marked = row % 2 == 0;
            const bool lineGone = marked && row % 20 == 0;
            database->execute(
                QStringLiteral("INSERT INTO ProjectTime (ProjectID, Date, TimeFrom, TimeTo, "
                               "DoneWhat, BilledInvoiceNo, BilledLineNo) VALUES (?, ?, ?, ?, "
                               "'Work', ?, ?)"),
                { QStringLiteral("Project %1").arg(row % Projects),
                  firstDay.addDays(row / 80).toString(Qt::ISODate),
                  QStringLiteral("%1:00").arg(8 + row % 4, 2, 10, QLatin1Char('0')),
                  QStringLiteral("%1:%2")
                      .arg(10 + row % 5, 2, 10, QLatin1Char('0'))
                      .arg(row % 4 * 15, 2, 10, QLatin1Char('0')),
                  marked ? QVariant(FirstInvoiceNo + row % Invoices) : QVariant(),
                  marked ? QVariant(lineGone ? LinesPerInvoice + 1 : LinesPerInvoice)
                         : QVariant() });
        }
    });
    return file;
}

// The table name is pasted into the SQL because a bound parameter cannot stand for a table. It
// must therefore be a fixed name from the code, as in main().
int countOf(const char *table)
{
    auto database = data::Database::OpenDatabase(benchFile(), data::Database::Mode::ReadOnly);
    data::Statement count(*database->connection(),
                          QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)));
    return count.step() ? int(count.columnInt64(0)) : 0;
}

// A statement of the raw pass, stepped row by row.
class Raw
{
public:
    // If the SQL does not prepare, the statement stays null and step() returns false at once, so a
    // mistyped query shows up as a pass over no rows.
    Raw(sqlite3 *db, const char *sql) { sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr); }
    ~Raw() { sqlite3_finalize(m_statement); }
    // False means the end of the rows or an error alike; the passes do not tell them apart.
    bool step() { return sqlite3_step(m_statement) == SQLITE_ROW; }
    // A NULL column reads as 0, so isNull() has to be asked where the two differ, as for
    // CreditFor.
    qint64 integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    double real(int column) const { return sqlite3_column_double(m_statement, column); }
    bool isNull(int column) const
    {
        return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
    }
    // The text belongs to SQLite and holds only until the next step() or the end of the statement;
    // copy it to keep it longer. NULL becomes an empty string, so callers can hand the result to
    // atoi or strlen.
    const char *text(int column) const
    {
        const unsigned char *value = sqlite3_column_text(m_statement, column);
        return value ? reinterpret_cast<const char *>(value) : "";
    }

private:
    sqlite3_stmt *m_statement = nullptr;
};

// Opens a new connection on each call, which the caller closes. The raw passes call it inside
// their timed loops, just as the report benchmarks create their ReportStore there, so both sides
// pay for opening the file. The path is converted only once.
sqlite3 *openRaw()
{
    static const QByteArray file = benchFile().toUtf8();
    sqlite3 *db = nullptr;
    sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    return db;
}

// "2016-03-04" as days since the first day, month and year without a date type.
int monthIndex(const char *date)
{
    // atoi stops at the dash, so the year and month are read in place without copying the text.
    const int year = std::atoi(date);
    const int month = std::atoi(date + 5);
    // "2016-03-04" gives 1 * 12 + 3 - 1 = 14, and December 2021 gives 83, the last of the 84
    // slots. A date before 2015 would give a negative index.
    return (year - firstDay.year()) * 12 + month - 1;
}

// Gives the Julian day, so that two results can be subtracted and compared with asOf, and one can
// serve as an integer hash key.
int dayNumber(const char *date)
{
    return int(QDate(std::atoi(date), std::atoi(date + 5), std::atoi(date + 8)).toJulianDay());
}

// Takes the VAT out of a total that includes it, rounded to the cent: 150001 at 25 percent is
// 120000.8 and becomes 120001. With a rate of 0 the total is already net.
qint64 netOf(qint64 total, double rate)
{
    return rate > 0 ? std::llround(double(total) * 100.0 / (100.0 + rate)) : total;
}

int minutesOf(const char *from, const char *to)
{
    // Minutes are read from the fourth character on, so a shorter text, including the empty one
    // for NULL, counts as no time. "09:00" to "11:15" gives 675 - 540 = 135.
    if (std::strlen(from) < 5 || std::strlen(to) < 5) {
        return 0;
    }
    return std::atoi(to) * 60 + std::atoi(to + 3) - std::atoi(from) * 60 - std::atoi(from + 3);
}

// Revenue: the documents of the period with their customers, net per customer and month, and
// the payments per customer and month.
void BM_RawRevenue(benchmark::State &state)
{
    for (auto _ : state) {
        sqlite3 *db = openRaw();
        // One flat array with 84 months per customer. The extra customer is slot 0, unused by the
        // numbers from 1 on, where a row with a NULL customer would land.
        std::vector<qint64> net(size_t(Customers + 1) * 84);
        std::vector<qint64> paid(size_t(Customers + 1) * 84);
        {
            // The braces around each query finalize its statement before sqlite3_close() below,
            // which refuses to close a connection that still has statements.
            Raw rows(db,
                     "SELECT i.InvoiceDate, i.CustomerAutoLineNo, c.CustomerName, i.CalcVAT, "
                     "s.TotalCents, s.VatRate, s.CreditFor FROM IssuedInvoice s JOIN Invoice "
                     "i ON i.InvoiceNo = s.InvoiceNo LEFT JOIN Customer c ON c.AutoLine = "
                     "i.CustomerAutoLineNo");
            while (rows.step()) {
                const qint64 cents = netOf(rows.integer(4), rows.integer(3) ? rows.real(5) : 0);
                // The name plays no part in the sums. It is read so that the pass pays for
                // fetching it, and DoNotOptimize keeps the read from being dropped.
                benchmark::DoNotOptimize(rows.text(2));
                // A row with CreditFor set is a credit note. Its total is stored as a positive
                // amount, so it has to be subtracted here.
                net[size_t(rows.integer(1)) * 84 + size_t(monthIndex(rows.text(0)))]
                    += rows.isNull(6) ? cents : -cents;
            }
        }
        {
            Raw rows(db,
                     "SELECT p.PaymentDate, i.CustomerAutoLineNo, c.CustomerName, "
                     "p.AmountCents FROM InvoicePayment p JOIN Invoice i ON i.InvoiceNo = "
                     "p.InvoiceNo LEFT JOIN Customer c ON c.AutoLine = i.CustomerAutoLineNo");
            while (rows.step()) {
                benchmark::DoNotOptimize(rows.text(2));
                // Payments count in the month they were made, not the month of their invoice.
                paid[size_t(rows.integer(1)) * 84 + size_t(monthIndex(rows.text(0)))]
                    += rows.integer(3);
            }
        }
        benchmark::DoNotOptimize(net.data());
        benchmark::DoNotOptimize(paid.data());
        sqlite3_close(db);
    }
}

// VAT: taxable amount and VAT per category and rate, and the reverse-charge sales per VAT ID.
void BM_RawVat(benchmark::State &state)
{
    for (auto _ : state) {
        sqlite3 *db = openRaw();
        QHash<QString, qint64> perKind;
        QHash<QString, qint64> perVatId;
        Raw rows(db,
                 "SELECT i.InvoiceDate, c.CustomerName, i.CalcVAT, s.TotalCents, s.VatRate, "
                 "s.VatCategory, s.CreditFor, s.BuyerVatId, s.BuyerCountryCode FROM "
                 "IssuedInvoice s JOIN Invoice i ON i.InvoiceNo = s.InvoiceNo LEFT JOIN "
                 "Customer c ON c.AutoLine = i.CustomerAutoLineNo");
        while (rows.step()) {
            const double rate = rows.integer(2) ? rows.real(4) : 0;
            // Credit notes lower both the taxable amount and the VAT.
            const qint64 sign = rows.isNull(6) ? 1 : -1;
            const qint64 total = rows.integer(3);
            const qint64 net = netOf(total, rate);
            const QString category = QString::fromUtf8(rows.text(5));
            // Two kinds of key share this hash: "S25" holds the net amount of a category at a
            // rate, "SVAT" the VAT of the category.
            perKind[category + QString::number(rate)] += sign * net;
            // VAT is what remains of the total after the net, not a rounding of its own, so the
            // two always add up to the total.
            perKind[category + QStringLiteral("VAT")] += sign * (total - net);
            benchmark::DoNotOptimize(rows.text(1));
            benchmark::DoNotOptimize(rows.text(8));
            if (category == QLatin1String("AE")) {
                perVatId[QString::fromUtf8(rows.text(7)).toUpper()] += sign * net;
            }
        }
        benchmark::DoNotOptimize(perKind.size() + perVatId.size());
        sqlite3_close(db);
    }
}

// Receivables: each issued invoice's total less its credit notes and payments, summed per
// customer in the column of its days past due.
void BM_RawReceivables(benchmark::State &state)
{
    const int day = int(asOf.toJulianDay());
    for (auto _ : state) {
        sqlite3 *db = openRaw();
        // Credits and payments together, by the number of the invoice they reduce. Both have to be
        // summed before the invoices are read below.
        std::unordered_map<qint64, qint64> less;
        {
            Raw rows(db,
                     "SELECT CreditFor, TotalCents FROM IssuedInvoice WHERE CreditFor IS NOT "
                     "NULL");
            while (rows.step()) {
                // Keyed by the credited invoice, not by the credit note's own number.
                less[rows.integer(0)] += rows.integer(1);
            }
        }
        {
            Raw rows(db, "SELECT InvoiceNo, AmountCents FROM InvoicePayment");
            while (rows.step()) {
                less[rows.integer(0)] += rows.integer(1);
            }
        }
        std::vector<qint64> ages(size_t(Customers + 1) * 5);
        // Credit notes are left out as rows because their amounts have already gone into the map
        // above.
        Raw rows(db,
                 "SELECT s.InvoiceNo, s.DueDate, i.CustomerAutoLineNo, c.CustomerName, "
                 "s.TotalCents FROM IssuedInvoice s JOIN Invoice i ON i.InvoiceNo = "
                 "s.InvoiceNo LEFT JOIN Customer c ON c.AutoLine = i.CustomerAutoLineNo "
                 "WHERE s.CreditFor IS NULL");
        while (rows.step()) {
            const auto found = less.find(rows.integer(0));
            const qint64 open = rows.integer(4) - (found == less.end() ? 0 : found->second);
            benchmark::DoNotOptimize(rows.text(3));
            // Settled and overpaid invoices owe nothing, and an overpayment must not reduce what
            // others owe. Invoice 10019 is paid in full at 150018 and also credited 25000, so it
            // stands at -25000 and is skipped.
            if (open <= 0) {
                continue;
            }
            const int late = day - dayNumber(rows.text(1));
            // The columns are not yet due, 1 to 30, 31 to 60, 61 to 90 and over 90 days late.
            // Invoice 29997 of 4 November 2021 is due on 18 November, 44 days before asOf, and
            // falls in column 2.
            const int age = late <= 0 ? 0 : late <= 30 ? 1 : late <= 60 ? 2 : late <= 90 ? 3 : 4;
            ages[size_t(rows.integer(2)) * 5 + size_t(age)] += open;
        }
        benchmark::DoNotOptimize(ages.data());
        sqlite3_close(db);
    }
}

// Unbilled hours: the lines that bill hours and each project's latest invoice from the lines,
// then the hour rows with no line of their mark, their minutes per project and day, and the
// value of each day's line.
void BM_RawUnbilled(benchmark::State &state)
{
    for (auto _ : state) {
        sqlite3 *db = openRaw();
        QSet<qint64> lines;
        QHash<QString, qint64> latest;
        {
            Raw rows(db, "SELECT InvoiceNo, LineNo, \"Item ID\" FROM InvoiceLine");
            while (rows.step()) {
                lines.insert(rows.integer(0) * 1000 + rows.integer(1));
                // A new item starts at 0, so the maximum works from its first line on. Plain items
                // get an entry too; only project names are looked up later.
                qint64 &last = latest[QString::fromUtf8(rows.text(2)).trimmed()];
                last = std::max(last, rows.integer(0));
            }
        }
        QHash<QString, QHash<int, int>> minutes;
        {
            Raw rows(db,
                     "SELECT ProjectID, Date, TimeFrom, TimeTo, BilledInvoiceNo, "
                     "BilledLineNo FROM ProjectTime");
            while (rows.step()) {
                if (!rows.isNull(4) && lines.contains(rows.integer(4) * 1000 + rows.integer(5))) {
                    continue;
                }
                // Minutes are gathered per project and day first, because the value is rounded per
                // day below.
                minutes[QString::fromUtf8(rows.text(0)).trimmed()][dayNumber(rows.text(1))]
                    += minutesOf(rows.text(2), rows.text(3));
            }
        }
        qint64 value = 0;
        for (const QHash<int, int> &days : std::as_const(minutes)) {
            for (const int day : days) {
                // Here day is the minutes of one project on one day, not a date. At 95 an hour,
                // 135 minutes make 21375 cents. Rounding happens before adding, so summing all
                // minutes first could give a different total.
                value += std::llround(day * 95.0 * 100.0 / 60.0);
            }
        }
        // Stands for the report's work of putting the latest invoice beside each project that has
        // unbilled hours.
        for (auto each = minutes.cbegin(); each != minutes.cend(); ++each) {
            benchmark::DoNotOptimize(latest.value(each.key()));
        }
        benchmark::DoNotOptimize(value);
        sqlite3_close(db);
    }
}

void BM_Revenue(benchmark::State &state)
{
    // Kept outside the loop so that it can be checked after the timing. A report that found no
    // payments would look fast without having done the work, so it ends in an error instead of a
    // time.
    qint64 paid = 0;
    for (auto _ : state) {
        const ReportStore store(benchFile());
        const RevenueReport report = store.revenue(everything, RevenueStep::Month);
        paid = report.totalPaidCents();
        benchmark::DoNotOptimize(report.totalNetCents());
    }
    if (paid == 0) {
        state.SkipWithError("the revenue counts no payment");
    }
}

void BM_Vat(benchmark::State &state)
{
    // Counts the reverse-charge sales listed; the data has plenty, so none means the report missed
    // them.
    qsizetype sales = 0;
    for (auto _ : state) {
        const ReportStore store(benchFile());
        const VatReport report = store.vat(everything);
        sales = report.salesList().size();
        benchmark::DoNotOptimize(report.totalVatCents());
    }
    if (sales == 0) {
        state.SkipWithError("the VAT report lists no reverse-charge sale");
    }
}

void BM_Receivables(benchmark::State &state)
{
    qint64 open = 0;
    for (auto _ : state) {
        const ReportStore store(benchFile());
        open = store.receivables(asOf).totalCents();
    }
    if (open == 0) {
        state.SkipWithError("nothing is open");
    }
}

void BM_Unbilled(benchmark::State &state)
{
    qint64 value = 0;
    for (auto _ : state) {
        const ReportStore store(benchFile());
        value = store.unbilledHours().totalValueCents();
    }
    if (value == 0) {
        state.SkipWithError("no hours are unbilled");
    }
}

// Each report is registered next to its raw pass. The names are repeated as strings in main(),
// which looks up the medians by them.
BENCHMARK(BM_RawRevenue)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(BM_Revenue)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(BM_RawVat)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(BM_Vat)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(BM_RawReceivables)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(BM_Receivables)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(BM_RawUnbilled)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(BM_Unbilled)->Unit(benchmark::kMillisecond)->Repetitions(9);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Builds the database before any benchmark starts; otherwise the first one to ask for the file
    // would have the whole setup in its time.
    benchFile();
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);
    std::printf("\n%d invoices / %d lines / %d payments / %d hour rows\n", countOf("Invoice"),
                countOf("InvoiceLine"), countOf("InvoicePayment"), countOf("ProjectTime"));
    // Label, report and baseline, in that order: the ratio divides the second by the third. A new
    // pair of benchmarks needs a row here to be printed.
    const char *reports[][3] = { { "revenue", "BM_Revenue", "BM_RawRevenue" },
                                 { "VAT", "BM_Vat", "BM_RawVat" },
                                 { "receivables", "BM_Receivables", "BM_RawReceivables" },
                                 { "unbilled hours", "BM_Unbilled", "BM_RawUnbilled" } };
    for (const auto &report : reports) {
        const Ratio ratio = reporter.ratio(report[1], report[2]);
        // A pair without a measured ratio is passed over, so no line is printed for it.
        if (ratio.measured()) {
            std::printf("%s: %.1f ms; one raw pass %.1f ms; ratio %s (limit 1.50)\n", report[0],
                        reporter.median(report[1]) * 1e3, reporter.median(report[2]) * 1e3,
                        ratio.text().c_str());
        }
    }
    benchmark::Shutdown();
    return 0;
}
