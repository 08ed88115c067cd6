// The invoice window on 20,000 invoices with 200,000 lines. Opening it until the first invoice
// and its lines show is set against a baseline of the same run: the engine's own reads of the
// rows the window shows (sqlite3_step over the invoice numbers, the customer names, the first
// invoice and its lines) plus the same list insertions done alone; the window should cost at
// most 1.5 times that. Choosing another invoice is measured on a file with 2,000 lines and on
// one with 200,000: the lines are found through the index on the invoice number, so the two
// figures should be alike.

#include "MedianReporter.h"
#include "PaintCount.h"
#include "QuietServices.h"
#include "ShownWindow.h"

#include "app/WindowRegistry.h"
#include "app/frmMDI.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "invoicing/InvoicingWindows.h"
#include "invoicing/frmInvoice.h"

#include <benchmark/benchmark.h>

#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QListView>
#include <QListWidget>
#include <QMap>
#include <QTableView>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

// BM_OpenWindow and BM_ChooseInvoice compare the window's line count with this same constant, so
// the data and the checks change together.
constexpr int LinesPerInvoice = 10;
constexpr int Customers = 200;
// Invoice numbers run without gaps from here: the small file ends at 10200 and the big one at
// 30000.
constexpr int FirstInvoiceNo = 10001;
constexpr int BigFile = 20000; // invoices; 200,000 lines
constexpr int SmallFile = 200; // invoices; 2,000 lines

// The program folder of a file with that many invoices, each with its lines, and the
// customers they were written to; made once per count.
QString folderWith(int invoices)
{
    // Both objects live until the program ends. The temporary folder with its databases is removed
    // when the first is destroyed, so paths returned from here stay valid for the whole run.
    static QTemporaryDir top;
    static std::map<int, QString> made;
    // Each benchmark function asks for its folder again on every repetition; only the first call
    // per count pays for the filling.
    if (auto found = made.find(invoices); found != made.end()) {
        return found->second;
    }
    const QString folder = top.filePath(QString::number(invoices));
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/Codework.mdb");
    data::writeNewDatabase(file, false, QDate(2026, 12, 22));
    auto database = data::Database::OpenDatabase(file);
    // One transaction holds all inserts. With a commit for each of the 220,000 or so rows of the
    // big file, filling it would take far longer.
    database->transaction([&] {
        // The next free number follows the last one written: 10001 + 20000 = 30001 for the big
        // file.
        database->execute(QStringLiteral("INSERT INTO User (CompanyName, CompanyCurrency, "
                                         "NextInvoiceNo) VALUES ('Bench', 'EUR', ?)"),
                          { FirstInvoiceNo + invoices });
        for (int customer = 1; customer <= Customers; ++customer) {
            database->execute(QStringLiteral("INSERT INTO Customer (CustomerName, "
                                             "CustomerAdress1, CustomerZip, CustomerTown, "
                                             "Payment, Language) VALUES (?, ?, ?, ?, ?, 'ENG')"),
                              { QStringLiteral("Customer %1").arg(customer),
                                QStringLiteral("Street %1").arg(customer),
                                QString::number(1000 + customer), QStringLiteral("Town"),
                                QStringLiteral("Net 14 days") });
        }
        const QDate first(2010, 1, 1);
        for (int invoice = 0; invoice < invoices; ++invoice) {
            const int number = FirstInvoiceNo + invoice;
            // The customers are dealt out in turn and stay within 1 to 200: invoice 0 gets
            // customer 1, invoice 199 gets 200 and invoice 200 starts again at 1.
            const int customer = 1 + invoice % Customers;
            // Eight invoices share a day through the integer division, so the last of 20,000 lies
            // 19999 / 8 = 2499 days after the first, in November 2016.
            database->execute(
                QStringLiteral("INSERT INTO Invoice (InvoiceNo, InvoiceDate, CustomerAutoLineNo, "
                               "CustomerName, CustmerDeliveryAddress1, CustmerDeliveryZip, "
                               "CustmerDeliveryTown, Language, PaymentDays, Payment, CalcVAT) "
                               "VALUES (?, ?, ?, ?, ?, ?, 'Town', 'ENG', 14, 'Net 14 days', 1)"),
                { number, first.addDays(invoice / 8).toString(Qt::ISODate), customer,
                  QStringLiteral("Customer %1").arg(customer),
                  QStringLiteral("Street %1").arg(customer), QString::number(1000 + customer) });
            for (int line = 1; line <= LinesPerInvoice; ++line) {
                database->execute(QStringLiteral("INSERT INTO InvoiceLine (InvoiceNo, LineNo, "
                                                 "\"Item ID\", \"Item Text\", \"Item "
                                                 "Price\", LineCurrency, Quantity) VALUES "
                                                 "(?, ?, ?, ?, ?, 'EUR', ?)"),
                                  { number, line, QStringLiteral("ITEM-%1").arg(line),
                                    QStringLiteral("Licence or service number %1").arg(line),
                                    12.5 * line, line % 3 + 1 });
            }
        }
    });
    // The count is entered only after the transaction has returned, so an exception during the
    // filling leaves no entry that points to a half-made file.
    made[invoices] = folder;
    return folder;
}

// Runs one query to its end and reads the first `columns` values of each row as text. A `bound` of
// 0 means the query has no parameter, so 0 itself cannot be passed as a value to look for.
void stepAll(sqlite3 *db, const char *sql, int columns, int bound = 0)
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (bound != 0) {
        sqlite3_bind_int(statement, 1, bound);
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < columns; ++column) {
            // The text is thrown away; without this call the compiler would be free to treat the
            // result as unused.
            benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
        }
    }
    sqlite3_finalize(statement);
}

// The rows the opened window shows, read with the engine's C interface.
void BM_RawReads(benchmark::State &state)
{
    const QString file = folderWith(BigFile) + QStringLiteral("/Codework.mdb");
    for (auto _ : state) {
        sqlite3 *db = nullptr;
        // The connection is opened inside the timed loop, so every pass pays for opening the file
        // and reading its schema, and none profits from the page cache of an earlier connection.
        sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        stepAll(db, "SELECT rowid, InvoiceNo FROM Invoice", 2);
        stepAll(db, "SELECT rowid, CustomerName FROM Customer", 2);
        stepAll(db, "SELECT * FROM User", 1);
        // Only this query and the next bind a number, that of the first invoice; the three before
        // them walk through whole tables.
        stepAll(db, "SELECT * FROM Invoice WHERE InvoiceNo = ?", 14, FirstInvoiceNo);
        stepAll(db, "SELECT rowid, * FROM InvoiceLine WHERE InvoiceNo = ?", 8, FirstInvoiceNo);
        sqlite3_close(db);
    }
}

// The same insertions as the window makes, into a shown list and combo box, done alone.
void BM_ListInsertions(benchmark::State &state)
{
    QWidget window;
    auto *invoices = new QListWidget(&window);
    // With uniform sizes the view may measure one item and use its size for all 20,000.
    invoices->setUniformItemSizes(true);
    invoices->setGeometry(0, 0, 120, 600);
    auto *customers = new QComboBox(&window);
    customers->setGeometry(130, 0, 200, 24);
    window.resize(400, 600);
    window.show();
    QApplication::processEvents();
    // Counting starts after the window has been shown and its events handled, so the paints of
    // that first showing are not mistaken for those of the timed passes.
    const PaintCount painted(invoices);
    QStringList numbers;
    // The texts are made before the timed loop, so that the passes measure insertions and not the
    // formatting of numbers.
    for (int invoice = 0; invoice < BigFile; ++invoice) {
        numbers.append(QString::number(FirstInvoiceNo + invoice));
    }
    QStringList names;
    for (int customer = 1; customer <= Customers; ++customer) {
        names.append(QStringLiteral("Customer %1").arg(customer));
    }
    for (auto _ : state) {
        // Each pass begins with empty widgets; otherwise the second would end with 40,000 invoices
        // in the list.
        invoices->clear();
        customers->clear();
        // While updates are off the list is not repainted for the items added; switching them on
        // again below asks for one repaint of the whole.
        invoices->setUpdatesEnabled(false);
        invoices->addItems(numbers);
        for (int slot = 0; slot < invoices->count(); ++slot) {
            invoices->item(slot)->setData(Qt::UserRole, slot);
        }
        invoices->setUpdatesEnabled(true);
        for (int slot = 0; slot < names.size(); ++slot) {
            customers->addItem(names[slot], slot);
        }
        invoices->setCurrentRow(0);
        // Layout work and paints that the view has put off run here, so they fall inside the timed
        // pass.
        QApplication::processEvents();
        invoices->repaint();
    }
    // There must be at least as many paints as passes: 5 passes with 4 paints are reported as an
    // error instead of a time.
    if (painted.paints() < int(state.iterations())) {
        state.SkipWithError("the baseline's list was not painted");
    }
}

// From choosing "Invoice" in the main window until the first invoice and its lines show.
void BM_OpenWindow(benchmark::State &state)
{
    // The main window is given both the services and the registry, so it is declared last and thus
    // destroyed first.
    QuietServices services(folderWith(BigFile));
    WindowRegistry windows;
    registerInvoicingWindows(windows);
    frmMDI main(services, windows);
    main.load();
    main.resize(1200, 800);
    main.show();
    QApplication::processEvents();
    int lines = 0;
    int unpainted = 0;
    for (auto _ : state) {
        // The lookup on the next line needs the invoice window to exist, as a descendant of the
        // main window, as soon as this call returns.
        main.onMenuItemClick(2, 6);
        auto *window = main.findChild<frmInvoice *>();
        auto *grid = window->findChild<QTableView *>(QStringLiteral("Grid1"));
        auto *list = window->findChild<QListView *>(QStringLiteral("List1"));
        // The window is new in each pass, so its list needs a new counter; the passes without a
        // paint are added up in `unpainted`.
        const PaintCount painted(list);
        QApplication::processEvents();
        list->repaint();
        grid->repaint();
        lines = window->LineCount();
        unpainted += painted.paints() == 0 ? 1 : 0;
        // Closing the window is not part of opening it, so the clock stands still until it is
        // gone.
        state.PauseTiming();
        main.UnloadOtherForms();
        // Deletions put off with deleteLater are carried out now, as processEvents outside a
        // running event loop need not do it. A window left over could be the one findChild returns
        // in the next pass.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    // These checks come after the loop, so they cost no measured time; `lines` holds the count of
    // the last pass.
    if (lines != LinesPerInvoice) {
        state.SkipWithError("the first invoice's lines are not shown");
    } else if (unpainted > 0) {
        state.SkipWithError("the window's list was not painted");
    }
}

// Choosing one invoice, then another, in a window on a file of that many invoices.
void BM_ChooseInvoice(benchmark::State &state)
{
    const int invoices = int(state.range(0));
    QuietServices services(folderWith(invoices));
    const ShownWindow<frmInvoice> shown(services);
    // This must come before the window is used; the error ends this run without a figure.
    if (!shown.isLoaded()) {
        state.SkipWithError("the window could not open its data");
        return;
    }
    frmInvoice &window = *shown;
    auto *list = window.findChild<QListView *>(QStringLiteral("List1"));
    auto *grid = window.findChild<QTableView *>(QStringLiteral("Grid1"));
    // Two invoices from the middle of the file.
    const QModelIndex choices[]
        = { list->model()->index(invoices / 2, 0), list->model()->index(invoices / 2 + 7, 0) };
    // The turn goes 0, 1, 0 and so on, because setting the index that is already current changes
    // nothing and would measure nothing. In the big file the rows are 10000 and 10007, in the
    // small one 100 and 107.
    int turn = 0;
    for (auto _ : state) {
        list->setCurrentIndex(choices[turn]);
        // The grid is painted at once, so that showing the new lines is counted along with finding
        // them.
        grid->repaint();
        turn = 1 - turn;
    }
    if (window.LineCount() != LinesPerInvoice) {
        state.SkipWithError("the chosen invoice's lines are not shown");
    }
    state.counters["lines_in_file"] = double(invoices * LinesPerInvoice);
}

// With nine repetitions the median is a measured figure, the fifth in order, and not the mean of
// two.
BENCHMARK(BM_RawReads)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(BM_ListInsertions)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond)->Repetitions(9);
// The argument arrives as state.range(0) and becomes part of the name, as in
// "BM_ChooseInvoice/200", which main uses to look up the medians.
BENCHMARK(BM_ChooseInvoice)
    ->Arg(SmallFile)
    ->Arg(BigFile)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9);

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin when the QApplication is made, so this has to be set before it;
    // the run then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Both files are made before the first benchmark starts, so no repetition includes the
    // filling.
    folderWith(SmallFile);
    folderWith(BigFile);
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);
    // The opening is compared with the sum of the two baselines, as it both reads the rows and
    // fills the lists.
    const Ratio opening
        = reporter.ratio(QStringLiteral("BM_OpenWindow"),
                         { QStringLiteral("BM_RawReads"), QStringLiteral("BM_ListInsertions") });
    // A run limited to some of the benchmarks may lack one of the three; then no line is printed.
    if (opening.measured()) {
        // The medians are in seconds, and the factor 1e3 below turns them into milliseconds: 0.05
        // prints as 50.0.
        const double raw = reporter.median("BM_RawReads");
        const double lists = reporter.median("BM_ListInsertions");
        std::printf("\nopening on %d invoices / %d lines: %.1f ms; raw reads %.1f ms + list "
                    "insertions %.1f ms = %.1f ms; ratio %s (limit 1.20)\n",
                    BigFile, BigFile * LinesPerInvoice, reporter.median("BM_OpenWindow") * 1e3,
                    raw * 1e3, lists * 1e3, (raw + lists) * 1e3, opening.text().c_str());
    }
    // These names contain the values of BigFile and SmallFile and must be changed along with them.
    const Ratio choosing = reporter.ratio("BM_ChooseInvoice/20000", "BM_ChooseInvoice/200");
    if (choosing.measured()) {
        std::printf("choosing another invoice: %.3f ms with %d lines in the file, %.3f ms with "
                    "%d; ratio %s\n",
                    reporter.median("BM_ChooseInvoice/200") * 1e3, SmallFile * LinesPerInvoice,
                    reporter.median("BM_ChooseInvoice/20000") * 1e3, BigFile * LinesPerInvoice,
                    choosing.text().c_str());
    }
    benchmark::Shutdown();
    return 0;
}
