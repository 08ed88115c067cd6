// Making the invoices of recurring plans: 1,000 plans due on one day, each making its invoice
// in a transaction of its own through the invoice store (the plan read again, the customer's
// address and terms, the number from the counter, the header, lines and service period, the
// period's record and the plan's next date), beside writing the same rows with SQLite itself,
// one transaction per invoice. Each repetition starts from the same file. The medians, their
// spread and the ratio are printed at the end; the store should take at most 1.5 times the
// raw writes.
#include "MedianReporter.h"

#include "data/RecurringPlans.h"
#include "data/Schema.h"
#include "invoicing/InvoiceStore.h"
#include "invoicing/RecurringInvoicing.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

namespace {

constexpr int Plans = 1000;
const QDate Today(2027, 3, 1);

QTemporaryDir &folder()
{
    static QTemporaryDir made;
    return made;
}

QString templateFile()
{
    return folder().filePath(QStringLiteral("plans.mdb"));
}

QString workFile()
{
    return folder().filePath(QStringLiteral("work.mdb"));
}

// A demo database with 1,000 monthly plans of two lines for its customers, all due today.
void makeTemplate()
{
    data::writeNewDatabase(templateFile(), true, QDate(2026, 12, 22));
    data::RecurringPlanStore plans(templateFile());
    for (int plan = 0; plan < Plans; ++plan) {
        data::RecurringPlan made;
        made.customerNo = 1 + plan % 5;
        made.customerName = QStringLiteral("Customer %1").arg(1 + plan % 5);
        made.title = QStringLiteral("Support %1").arg(plan);
        made.period = data::PlanPeriod::Monthly;
        made.firstDate = Today;
        made.lines = { { QStringLiteral("SUP"), QStringLiteral("Support and updates"), 120.0, 1 },
                       { QStringLiteral("HOST"), QStringLiteral("Hosting"), 40.25, 2 } };
        plans.save(made);
    }
}

void freshCopy()
{
    QFile::remove(workFile());
    QFile::copy(templateFile(), workFile());
}

int madeByStore()
{
    InvoiceStore store(workFile());
    const data::RecurringPlanStore plans(workFile());
    return int(makeDueInvoices(store, plans, Today).size());
}

// The same rows, written with SQLite's own statements, one transaction per invoice.
int writtenRaw()
{
    sqlite3 *db = nullptr;
    sqlite3_open(workFile().toUtf8().constData(), &db);
    const auto prepare = [&](const char *sql) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        return statement;
    };
    sqlite3_stmt *counter = prepare("UPDATE User SET NextInvoiceNo = NextInvoiceNo + 1 "
                                    "RETURNING NextInvoiceNo - 1");
    sqlite3_stmt *invoice = prepare(
        "INSERT INTO Invoice (InvoiceNo, InvoiceDate, CustomerAutoLineNo, CustomerName, "
        "CustmerDeliveryAddress1, CustmerDeliveryAddress2, CustmerDeliveryAddress3, "
        "CustmerDeliveryZip, CustmerDeliveryTown, CustmerDeliveryCountry, Language, PaymentDays, "
        "Payment, CalcVAT) VALUES (?, '2027-03-01', ?, 'Aarhus Marina', 'Marinavej 4', ' ', ' ', "
        "'8000', 'Aarhus', 'Denmark', 'ENG', 14, 'Net 14 days', 1)");
    sqlite3_stmt *line = prepare("INSERT INTO InvoiceLine VALUES (?, ?, ?, ?, ?, 'EUR', ?)");
    sqlite3_stmt *period = prepare("INSERT INTO ExtraField (Owner, OwnerKey, Field, Value) "
                                   "VALUES ('Invoice', ?, ?, ?)");
    sqlite3_stmt *record = prepare("INSERT INTO RecurringInvoice VALUES (?, '2027-03-01', "
                                   "'2027-03-31', ?, '2027-03-01')");
    sqlite3_stmt *next = prepare("UPDATE RecurringPlan SET PeriodsMade = 1, NextDate = "
                                 "'2027-04-01' WHERE PlanID = ?");
    const auto run = [](sqlite3_stmt *statement) {
        sqlite3_step(statement);
        sqlite3_reset(statement);
    };
    int made = 0;
    for (int plan = 1; plan <= Plans; ++plan) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_step(counter);
        const int number = sqlite3_column_int(counter, 0);
        sqlite3_reset(counter);
        sqlite3_bind_int(invoice, 1, number);
        sqlite3_bind_int(invoice, 2, 1 + plan % 5);
        run(invoice);
        const char *items[2][2] = { { "SUP", "Support and updates" }, { "HOST", "Hosting" } };
        const double prices[2] = { 120.0, 40.25 };
        for (int at = 0; at < 2; ++at) {
            sqlite3_bind_int(line, 1, number);
            sqlite3_bind_int(line, 2, at + 1);
            sqlite3_bind_text(line, 3, items[at][0], -1, SQLITE_STATIC);
            sqlite3_bind_text(line, 4, items[at][1], -1, SQLITE_STATIC);
            sqlite3_bind_double(line, 5, prices[at]);
            sqlite3_bind_double(line, 6, at + 1);
            run(line);
        }
        const QByteArray key = QByteArray::number(number);
        for (const auto &[field, value] : { std::pair { "PeriodStart", "01.03.2027" },
                                            std::pair { "PeriodEnd", "31.03.2027" } }) {
            sqlite3_bind_text(period, 1, key.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(period, 2, field, -1, SQLITE_STATIC);
            sqlite3_bind_text(period, 3, value, -1, SQLITE_STATIC);
            run(period);
        }
        sqlite3_bind_int(record, 1, plan);
        sqlite3_bind_int(record, 2, number);
        run(record);
        sqlite3_bind_int(next, 1, plan);
        run(next);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        ++made;
    }
    for (sqlite3_stmt *statement : { counter, invoice, line, period, record, next }) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return made;
}

void BM_RawInserts(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        freshCopy();
        state.ResumeTiming();
        benchmark::DoNotOptimize(writtenRaw());
    }
}

void BM_MakeDueInvoices(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        freshCopy();
        state.ResumeTiming();
        benchmark::DoNotOptimize(madeByStore());
    }
}

BENCHMARK(BM_RawInserts)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);
BENCHMARK(BM_MakeDueInvoices)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

} // namespace

int main(int argc, char **argv)
{
    std::vector<char *> arguments = withInterleaving(argc, argv);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    makeTemplate();
    // Both ways make the same invoices: a thousand, one per plan.
    freshCopy();
    const int byStore = madeByStore();
    freshCopy();
    const int raw = writtenRaw();
    std::printf("%d invoices made by the plans, %d written raw\n", byStore, raw);
    if (byStore != Plans || raw != Plans) {
        return 1;
    }
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const Ratio ratio = reporter.ratio("BM_MakeDueInvoices", "BM_RawInserts");
    if (ratio.measured()) {
        std::printf("\nwriting %d invoices raw, a transaction each: %.1f ms; making them from "
                    "their plans: %.1f ms; ratio of medians %s (limit 1.50)\n",
                    Plans, reporter.median("BM_RawInserts") * 1e3,
                    reporter.median("BM_MakeDueInvoices") * 1e3, ratio.text().c_str());
    }
    return 0;
}
