// The invoice list on 20,000 invoices with 200,000 lines and 30,000 payments: opening it, with
// every invoice's state and open amount, until the view is painted, is set against a baseline
// of the same run: one raw pass of the engine's C interface over the same rows (the invoices,
// what they were issued with, every line, the payments, the reminders), each value of each row
// read. The list
// should cost at most 1.5 times that. Nine in ten invoices are issued; the rest are drafts,
// whose totals the list computes from their lines.

#include "MedianReporter.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "data/Statement.h"
#include "invoicing/InvoiceListDialog.h"
#include "invoicing/InvoiceStore.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QTableView>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

namespace {

constexpr int Invoices = 20000;
constexpr int LinesPerInvoice = 10;
constexpr int Customers = 200;
constexpr int FirstInvoiceNo = 10001;
// A fixed day keeps the invoices' states the same whenever the benchmark is run. The last invoice
// is dated November 2021, so every due date lies before it.
const QDate today(2027, 1, 20);

QString benchFile()
{
    static QTemporaryDir folder;
    static QString file;
    // A path that is already set marks the file as made, so later calls return at once.
    if (!file.isEmpty()) {
        return file;
    }
    file = folder.filePath(QStringLiteral("Codework.mdb"));
    data::writeNewDatabase(file, false, QDate(2026, 12, 22));
    auto database = data::Database::OpenDatabase(file);
    // All rows go into one transaction, which spares a commit for each of more than 250,000
    // inserts.
    database->transaction([&] {
        database->execute(QStringLiteral("INSERT INTO User (CompanyName, CompanyCurrency, "
                                         "CompanyVAT, NextInvoiceNo) VALUES ('Bench', 'EUR', 25, "
                                         "?)"),
                          { FirstInvoiceNo + Invoices });
        const QDate first(2015, 1, 1);
        for (int invoice = 0; invoice < Invoices; ++invoice) {
            const int number = FirstInvoiceNo + invoice;
            const int customer = 1 + invoice % Customers;
            // Eight invoices share each day, so the dates rise with the invoice numbers.
            const QDate date = first.addDays(invoice / 8);
            database->execute(
                QStringLiteral("INSERT INTO Invoice (InvoiceNo, InvoiceDate, CustomerAutoLineNo, "
                               "CustomerName, CustmerDeliveryAddress1, CustmerDeliveryZip, "
                               "CustmerDeliveryTown, Language, PaymentDays, Payment, CalcVAT) "
                               "VALUES (?, ?, ?, ?, 'Street', '1000', 'Town', 'ENG', 14, "
                               "'Net 14 days', 1)"),
                { number, date.toString(Qt::ISODate), customer,
                  QStringLiteral("Customer %1").arg(customer) });
            for (int line = 1; line <= LinesPerInvoice; ++line) {
                database->execute(QStringLiteral("INSERT INTO InvoiceLine (InvoiceNo, LineNo, "
                                                 "\"Item ID\", \"Item Text\", \"Item "
                                                 "Price\", LineCurrency, Quantity) VALUES "
                                                 "(?, ?, ?, ?, ?, 'EUR', ?)"),
                                  { number, line, QStringLiteral("ITEM-%1").arg(line),
                                    QStringLiteral("Licence or service number %1").arg(line),
                                    12.5 * line, line % 3 + 1 });
            }
            // Indexes ending in 9 stay drafts, 2,000 of the 20,000. Their lines are already
            // written above; what is skipped is the issue, the payments and the reminder.
            if (invoice % 10 == 9) {
                continue; // a draft
            }
            // The total is stored in cents and runs from 1500.00 to 1509.76; it is not derived
            // from the lines. Every third index has a sent date, the others store null.
            database->execute(QStringLiteral("INSERT INTO IssuedInvoice (InvoiceNo, IssuedDate, "
                                             "DueDate, TotalCents, VatRate, Currency, SentDate) "
                                             "VALUES (?, ?, ?, ?, 25, 'EUR', ?)"),
                              { number, date, date.addDays(14), qint64(150000 + invoice % 977),
                                invoice % 3 == 0 ? QVariant(date) : QVariant() });
            // Some thirty thousand payments: part of the total, the total, the total in two
            // parts, or two small parts.
            const qint64 total = 150000 + invoice % 977;
            // Taking the second part as total - total / 2 keeps odd totals exact: 150001 is paid
            // as 75000 and 75001.
            const QList<QList<qint64>> kinds = {
                { total / 2, 1000 }, { total }, { total / 2, total - total / 2 }, { 1000, 2000 }
            };
            // The drafts all have odd indexes, so kinds 0 and 2 occur 5,000 times each and kinds 1
            // and 3 only 4,000 times. That makes 10,000 + 4,000 + 10,000 + 8,000 = 32,000
            // payments.
            const QList<qint64> &payments = kinds[invoice % 4];
            for (const qint64 amount : payments) {
                database->execute(QStringLiteral("INSERT INTO InvoicePayment (InvoiceNo, "
                                                 "PaymentDate, AmountCents, PaidBy) VALUES (?, "
                                                 "?, ?, 'bank transfer')"),
                                  { number, date.addDays(10), amount });
            }
            // No multiple of 50 is a draft, so this gives 400 reminders. They fall in turn on
            // kinds 0 and 2, so half of them belong to invoices that are paid in full.
            if (invoice % 50 == 0) {
                database->execute(QStringLiteral("INSERT INTO InvoiceReminder VALUES (?, 1, ?, "
                                                 "0)"),
                                  { number, date.addDays(30) });
            }
        }
    });
    return file;
}

// Counts the payments in the file itself, so the figure main prints follows the data when the
// kinds above are changed.
int paymentCount()
{
    auto database = data::Database::OpenDatabase(benchFile(), data::Database::Mode::ReadOnly);
    data::Statement count(*database->connection(),
                          QStringLiteral("SELECT count(*) FROM InvoicePayment"));
    return count.step() ? int(count.columnInt64(0)) : 0;
}

void stepAll(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    // The number of columns is known once the statement is prepared, so each query's own column
    // list decides how many values are read.
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < columns; ++column) {
            benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
        }
    }
    sqlite3_finalize(statement);
}

// The rows the list is made of, each value read once, with nothing made of them.
void BM_RawPass(benchmark::State &state)
{
    // The path is converted once, outside the timed loop.
    const QByteArray file = benchFile().toUtf8();
    for (auto _ : state) {
        sqlite3 *db = nullptr;
        // Each pass opens its own connection, as each pass of BM_OpenList makes its own
        // InvoiceStore.
        sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        stepAll(db,
                "SELECT InvoiceNo, InvoiceDate, CustomerName, PaymentDays, CalcVAT FROM "
                "Invoice");
        stepAll(db,
                "SELECT InvoiceNo, IssuedDate, DueDate, TotalCents, SentDate, CreditFor FROM "
                "IssuedInvoice");
        // This is the largest part of the pass, 200,000 rows against 20,000 or fewer for the
        // invoices and what they were issued with.
        stepAll(db, "SELECT InvoiceNo, \"Item Price\", Quantity FROM InvoiceLine");
        stepAll(db, "SELECT InvoiceNo, AmountCents FROM InvoicePayment");
        stepAll(db, "SELECT InvoiceNo, Level FROM InvoiceReminder");
        sqlite3_close(db);
    }
}

// Reading the list with its states and open amounts into a shown list, until it is painted.
void BM_OpenList(benchmark::State &state)
{
    const QString file = benchFile();
    // The dialog is made and shown once, before the timing; a pass covers reading the rows,
    // handing them over and painting.
    InvoiceListDialog dialog;
    dialog.resize(1000, 700);
    dialog.show();
    QApplication::processEvents();
    int shown = 0;
    for (auto _ : state) {
        InvoiceStore store(file);
        dialog.setRows(store.invoiceList(today), 2);
        QApplication::processEvents();
        // An item view draws its rows on its viewport, so that is the widget to repaint; repaint
        // works at once and does not wait for the event loop.
        dialog.view()->viewport()->repaint();
        // The count is taken behind the filter, so rows that it hides are missed in the check
        // below.
        shown = dialog.filter().rowCount();
    }
    // Kinds 1 and 2 pay the total in full, so a list that takes the payments into account must
    // hold paid invoices. Finding none means they were not counted and the time is worthless.
    int paid = 0;
    for (const InvoiceListRow &row : dialog.model().rows()) {
        paid += row.state == InvoiceState::Paid ? 1 : 0;
    }
    if (shown != Invoices) {
        state.SkipWithError("the list does not show every invoice");
    } else if (paid == 0) {
        state.SkipWithError("the list counts no payment");
    }
}

// Nine repetitions give a median that is one of the measured times.
BENCHMARK(BM_RawPass)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(BM_OpenList)->Unit(benchmark::kMillisecond)->Repetitions(9);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The file is filled here, before any benchmark runs, so that the first repetition is not
    // charged for it.
    benchFile();
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);
    const Ratio opening = reporter.ratio("BM_OpenList", "BM_RawPass");
    // Without figures for both benchmarks there is no ratio, and nothing is printed or counted.
    if (opening.measured()) {
        std::printf("\nthe invoice list on %d invoices / %d lines / %d payments: %.1f ms; one raw "
                    "pass %.1f ms; ratio %s (limit 1.50)\n",
                    Invoices, Invoices * LinesPerInvoice, paymentCount(),
                    reporter.median("BM_OpenList") * 1e3, reporter.median("BM_RawPass") * 1e3,
                    opening.text().c_str());
    }
    benchmark::Shutdown();
    return 0;
}
