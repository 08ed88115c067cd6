// The windows on a PostgreSQL server over its Unix socket, each against a raw libpq walk of the
// same rows in the same run: opening the projects window on 100,000 projects, choosing a project
// with 20,000 hour rows, and opening the invoice window on 20,000 invoices (200,000 lines). The
// databases are made as files and brought to a server of the benchmark's own (the tests'
// TempServer) as a user brings a file across. Each window should cost at most 1.3 times its
// walk.

#include "MedianReporter.h"
#include "QuietServices.h"
#include "ShownWindow.h"
#include "TempServer.h"

#include "app/WindowRegistry.h"
#include "app/frmMDI.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "data/ServerCopy.h"
#include "invoicing/InvoicingWindows.h"
#include "invoicing/frmInvoice.h"
#include "time/TimeWindows.h"
#include "time/frmCodework.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QDate>
#include <QListView>
#include <QListWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include <cstdio>

namespace {

// Builds three databases once, copies them to a temporary PostgreSQL server and times a window on
// each against a plain libpq read of the same database. serverData() holds the three URIs and the
// folder; the raw walks connect to a URI directly, while the window benchmarks hand it to the
// application through ServerServices. main() fills the databases before the benchmarks run, so
// making them is not timed, and afterwards pairs window and walk by benchmark name to print the
// ratios. The limit of 1.30 is only printed: the exit code does not depend on it.
constexpr int Projects = 100000;
constexpr int HourRows = 20000;
constexpr int Invoices = 20000;
constexpr int LinesPerInvoice = 10;
constexpr int Customers = 200;
// Invoices are numbered from here without gaps, so the last is 10001 + 20000 - 1 = 30000.
// BM_RawInvoiceWalk asks for this same number as its first invoice.
constexpr int FirstInvoiceNo = 10001;
const QString bigProject = QStringLiteral("Big Project");

// Services whose database is on the server; documents and templates stay in the folder.
class ServerServices : public QuietServices
{
public:
    ServerServices(const QString &folder, const QString &uri)
        : QuietServices(folder)
        , m_folder(folder)
        , m_uri(uri)
    {
    }
    DataLocation dataLocation() const override
    {
        // Only the database entry is replaced by the server's URI; the other entries keep what
        // inFolder() gave them.
        DataLocation location = DataLocation::inFolder(m_folder);
        location.databaseFile = m_uri;
        return location;
    }

private:
    QString m_folder;
    QString m_uri;
};

// The benchmark's databases, each made once as a file and copied to the server.
class ServerData
{
public:
    ServerData()
    {
        // Without a server nothing is filled: the reason goes to stderr and the three URIs stay
        // empty.
        if (!TempServer::shared().isRunning()) {
            std::fprintf(stderr, "%s\n", qPrintable(TempServer::shared().error()));
            return;
        }
        projects = copied(QStringLiteral("projects.mdb"), [](data::Database &database) {
            for (int i = 0; i < Projects; ++i) {
                database.execute(
                    QStringLiteral("INSERT INTO Projects (ProjectID, ProjectText) VALUES (?, ?)"),
                    { QStringLiteral("Project %1").arg((i * 7919) % Projects, 7, 10, QChar(u'0')),
                      QStringLiteral("Project text %1").arg(i) });
            }
        });
        hours = copied(QStringLiteral("hours.mdb"), [](data::Database &database) {
            database.execute(QStringLiteral("INSERT INTO Projects (ProjectID) VALUES (?), (?)"),
                             { bigProject, QStringLiteral("Small Project") });
            const QDate first(2000, 1, 1);
            for (int row = 0; row < HourRows; ++row) {
                // The integer division puts three rows on a date: rows 0 to 2 fall on 2000-01-01,
                // rows 3 to 5 on the next day. Sorting by date alone would therefore leave ties.
                database.execute(QStringLiteral("INSERT INTO ProjectTime (ProjectID, Date, "
                                                "TimeFrom, TimeTo, DoneWhat) VALUES (?, ?, ?, "
                                                "?, ?)"),
                                 { bigProject, first.addDays(row / 3).toString(Qt::ISODate),
                                   QStringLiteral("08:00"), QStringLiteral("12:30"),
                                   QStringLiteral("Work done") });
            }
        });
        invoices = copied(QStringLiteral("invoices.mdb"), [](data::Database &database) {
            // Set to 30001, one past the last invoice inserted below, so that the stored counter
            // agrees with the rows.
            database.execute(QStringLiteral("UPDATE User SET NextInvoiceNo = ?"),
                             { FirstInvoiceNo + Invoices });
            for (int customer = 1; customer <= Customers; ++customer) {
                database.execute(QStringLiteral("INSERT INTO Customer (CustomerName, Payment, "
                                                "Language) VALUES (?, 'Net 14 days', 'ENG')"),
                                 { QStringLiteral("Customer %1").arg(customer) });
            }
            const QDate first(2010, 1, 1);
            for (int invoice = 0; invoice < Invoices; ++invoice) {
                const int number = FirstInvoiceNo + invoice;
                // Customers take turns: invoices 0 and 200 both go to customer 1, which gives each
                // of the 200 customers 100 invoices. The name written into the invoice is built
                // from the same number as in the customer loop above, so the two must be changed
                // together.
                const int customer = 1 + invoice % Customers;
                database.execute(
                    QStringLiteral("INSERT INTO Invoice (InvoiceNo, InvoiceDate, "
                                   "CustomerAutoLineNo, CustomerName, Language, PaymentDays, "
                                   "Payment, CalcVAT) VALUES (?, ?, ?, ?, 'ENG', 14, "
                                   "'Net 14 days', 1)"),
                    { number, first.addDays(invoice / 8).toString(Qt::ISODate), customer,
                      QStringLiteral("Customer %1").arg(customer) });
                for (int line = 1; line <= LinesPerInvoice; ++line) {
                    database.execute(QStringLiteral("INSERT INTO InvoiceLine (InvoiceNo, LineNo, "
                                                    "\"Item ID\", \"Item Text\", \"Item "
                                                    "Price\", LineCurrency, Quantity) VALUES "
                                                    "(?, ?, ?, ?, ?, 'EUR', ?)"),
                                     { number, line, QStringLiteral("ITEM-%1").arg(line),
                                       QStringLiteral("Service number %1").arg(line),
                                       12.5 * line, line % 3 + 1 });
                }
            }
        });
    }

    QString folder() const { return m_folder.path(); }
    QString projects;
    QString hours;
    QString invoices;

private:
    // Makes an empty database file, lets fill insert its rows, then copies the file into a new
    // server database and returns that database's URI. The name must differ between calls, as the
    // files share one folder.
    template<typename Fill> QString copied(const QString &name, Fill fill)
    {
        const QString file = m_folder.filePath(name);
        data::writeNewDatabase(file, false, QDate(2026, 12, 22));
        {
            // The inner block ends the local handle before copyToServer() is given the file.
            auto database = data::Database::OpenDatabase(file);
            // One transaction spans the whole fill, so the inserts (over 220,000 for the invoices)
            // are not committed one by one.
            database->transaction([&] { fill(*database); });
        }
        const QString uri = TempServer::shared().newDatabase();
        data::copyToServer(file, uri, {});
        return uri;
    }

    // The folder is removed when the static ServerData is destroyed at exit, so its path holds
    // good for all the benchmarks.
    QTemporaryDir m_folder;
};

ServerData &serverData()
{
    // Built on the first call, which main() makes before running the benchmarks; later calls only
    // return the reference.
    static ServerData instance;
    return instance;
}

// A libpq connection to the database the URI names, as libpq itself takes the URI.
PGconn *connect(const QString &uri)
{
    // PQconnectdb blocks until the attempt is over, so the temporary UTF-8 bytes live long enough.
    // The caller owns the connection and ends it with PQfinish.
    return PQconnectdb(uri.toUtf8().constData());
}

// Runs the query and reads every column of every row as text, as a walk over the rows does.
qint64 walk(PGconn *connection, const char *sql, const QByteArray &parameter = QByteArray())
{
    // A null parameter, not merely an empty one, means that the query has no $1. The explicit
    // isNull() tests are needed because constData() gives a valid pointer even for a null
    // QByteArray.
    const char *values[] = { parameter.constData() };
    PGresult *result
        = PQexecParams(connection, sql, parameter.isNull() ? 0 : 1, nullptr,
                       parameter.isNull() ? nullptr : values, nullptr, nullptr, 0);
    qint64 read = 0;
    const int rows = PQntuples(result);
    const int columns = PQnfields(result);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Adding up the lengths and passing the value pointers to DoNotOptimize keeps the
            // compiler from dropping the reads, even where a caller ignores the sum. The rows are
            // already in client memory here, as PQexecParams fetches the whole result first.
            read += PQgetlength(result, row, column);
            benchmark::DoNotOptimize(PQgetvalue(result, row, column));
        }
    }
    PQclear(result);
    return read;
}

void BM_RawProjectsWalk(benchmark::State &state)
{
    // Connecting is done outside the timed loop, so the walk is charged for query and reading
    // alone.
    PGconn *connection = connect(serverData().projects);
    for (auto _ : state) {
        benchmark::DoNotOptimize(walk(connection, "SELECT codework_row, projectid, projecttext "
                                                  "FROM projects ORDER BY codework_row"));
    }
    PQfinish(connection);
}

// From choosing "Projects" until the grid shows its first record.
void BM_OpenProjectsWindow(benchmark::State &state)
{
    // Services and registry are declared before the main window and so are destroyed after it,
    // since it is constructed from them.
    ServerServices services(serverData().folder(), serverData().projects);
    WindowRegistry windows;
    registerTimeWindows(windows);
    frmMDI main(services, windows);
    if (!main.load()) {
        state.SkipWithError("the main window could not open the database");
        return;
    }
    main.resize(1200, 800);
    main.show();
    for (auto _ : state) {
        main.onMenuItemClick(2, 2);
        // The lookup is by object name through all descendants, so it relies on the previous
        // round's window being gone already.
        auto *grid = main.findChild<QTableView *>(QStringLiteral("DBGrid1"));
        // repaint() draws at once, where update() would only post an event and leave the drawing
        // out of the time.
        grid->repaint();
        benchmark::DoNotOptimize(grid->model()->data(grid->model()->index(0, 0)));
        state.PauseTiming();
        main.UnloadOtherForms();
        // Deferred deletions are delivered here because no event loop is running to do it. An old
        // window left alive could be found by the next round's findChild, and its deletion could
        // fall into the timed part.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void BM_RawHoursWalk(benchmark::State &state)
{
    PGconn *connection = connect(serverData().hours);
    const QByteArray project = bigProject.toUtf8();
    for (auto _ : state) {
        // The row number breaks the ties between the three rows of a date, giving a fixed order.
        // Both sides of the comparison are trimmed, so padding around an ID makes no difference.
        benchmark::DoNotOptimize(walk(connection,
                                      "SELECT codework_row, projectid, date, timefrom, timeto, "
                                      "donewhat FROM projecttime WHERE trim(projectid) = "
                                      "trim($1) ORDER BY date, codework_row",
                                      project));
    }
    PQfinish(connection);
}

// Choosing the big project in the hours window, until its dates, start times and total show.
void BM_ChooseProject(benchmark::State &state)
{
    ServerServices services(serverData().folder(), serverData().hours);
    const ShownWindow<frmCodework> shown(services);
    if (!shown.isLoaded()) {
        state.SkipWithError("the window could not open its data");
        return;
    }
    frmCodework &window = *shown;
    auto *projects = window.findChild<QListWidget *>(QStringLiteral("List1"));
    // The item is looked up once before the loop, so that finding it is not timed.
    const QList<QListWidgetItem *> big = projects->findItems(bigProject, Qt::MatchExactly);
    auto *dates = window.findChild<QListWidget *>(QStringLiteral("List2(0)"));
    if (big.isEmpty()) {
        state.SkipWithError("the big project is not listed");
        return;
    }
    for (auto _ : state) {
        // Emitting the signal runs the connected slots without a simulated mouse click;
        // processEvents() then handles the events they posted, within the timed part.
        emit projects->itemClicked(big.first());
        QApplication::processEvents();
    }
    // Checked after the loop so that it costs no measured time; a short list turns the run into an
    // error instead of a flattering figure.
    if (dates->count() != HourRows) {
        state.SkipWithError("the date list does not show every row");
    }
}

void BM_RawInvoiceWalk(benchmark::State &state)
{
    PGconn *connection = connect(serverData().invoices);
    const QByteArray first = QByteArray::number(FirstInvoiceNo);
    for (auto _ : state) {
        walk(connection, "SELECT codework_row, invoiceno FROM invoice ORDER BY codework_row");
        walk(connection, "SELECT codework_row, customername FROM customer ORDER BY codework_row");
        // The quotes are required: user is a reserved word in PostgreSQL, and unquoted it would
        // not name the table.
        walk(connection, "SELECT * FROM \"user\"");
        walk(connection, "SELECT * FROM invoice WHERE invoiceno = $1", first);
        walk(connection, "SELECT * FROM invoiceline WHERE invoiceno = $1 ORDER BY codework_row",
             first);
    }
    PQfinish(connection);
}

// From choosing "Invoice" in the main window until the first invoice and its lines show.
void BM_OpenInvoiceWindow(benchmark::State &state)
{
    ServerServices services(serverData().folder(), serverData().invoices);
    WindowRegistry windows;
    registerInvoicingWindows(windows);
    frmMDI main(services, windows);
    if (!main.load()) {
        state.SkipWithError("the main window could not open the database");
        return;
    }
    main.resize(1200, 800);
    main.show();
    // The main window's own pending show and paint events are handled here, so that the first
    // round is not charged for them.
    QApplication::processEvents();
    int lines = 0;
    for (auto _ : state) {
        main.onMenuItemClick(2, 6);
        auto *window = main.findChild<frmInvoice *>();
        auto *grid = window->findChild<QTableView *>(QStringLiteral("Grid1"));
        auto *list = window->findChild<QListView *>(QStringLiteral("List1"));
        QApplication::processEvents();
        list->repaint();
        grid->repaint();
        // Kept outside the loop because the window is unloaded before the count is checked.
        lines = window->LineCount();
        state.PauseTiming();
        main.UnloadOtherForms();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    if (lines != LinesPerInvoice) {
        state.SkipWithError("the first invoice's lines are not shown");
    }
}

// The function names registered here are the keys by which main() looks up the medians, so
// renaming one means changing the table there too.
BENCHMARK(BM_RawProjectsWalk)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(BM_OpenProjectsWindow)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(BM_RawHoursWalk)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(BM_ChooseProject)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(BM_RawInvoiceWalk)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(BM_OpenInvoiceWindow)->Unit(benchmark::kMillisecond)->Repetitions(9);

} // namespace

int main(int argc, char **argv)
{
    // Must come before the QApplication, which chooses its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::vector<char *> arguments = withInterleaving(argc, argv);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    // Makes the databases now, after the application object exists and before any timing starts.
    serverData();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const struct
    {
        const char *what;
        const char *window;
        const char *walk;
    } figures[] = {
        { "opening the projects window on 100,000 projects", "BM_OpenProjectsWindow",
          "BM_RawProjectsWalk" },
        { "choosing a project with 20,000 hour rows", "BM_ChooseProject", "BM_RawHoursWalk" },
        { "opening the invoice window on 20,000 invoices", "BM_OpenInvoiceWindow",
          "BM_RawInvoiceWalk" },
    };
    std::printf("\n");
    for (const auto &figure : figures) {
        const Ratio ratio = reporter.ratio(QString::fromLatin1(figure.window),
                                           { QString::fromLatin1(figure.walk) });
        // A pair without a measured ratio is left out of the report.
        if (ratio.measured()) {
            std::printf("%s on the server: %.1f ms; raw libpq walk %.1f ms; ratio of medians %s "
                        "(limit 1.30)\n",
                        figure.what, reporter.median(QString::fromLatin1(figure.window)) * 1e3,
                        reporter.median(QString::fromLatin1(figure.walk)) * 1e3,
                        ratio.text().c_str());
        }
    }
    benchmark::Shutdown();
    return 0;
}
