// Peak memory (the resident set's high-water mark) of the hours window choosing a project of
// 1,000,000 hour rows, and of the projects grid opened on 1,000,000 projects, against sqlite3
// reading the same rows in a process with the same libraries loaded. Each measurement runs in a
// process of its own (this program, started again for one measurement), so that one peak does
// not hide another; the repetitions are interleaved. Reported: the medians, the ratios with
// their spread, and whether choosing the project (or opening the grid) again grows the peak.
// The hours window should stay at 250 MB at most and not grow when the project is chosen again.

#include "MedianReporter.h"
#include "QuietServices.h"
#include "ShownWindow.h"

#include "app/WindowRegistry.h"
#include "app/frmMDI.h"
#include "data/Schema.h"
#include "time/TimeWindows.h"
#include "time/frmCodework.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <map>

namespace {

// Used both for the hour rows of the big project and for the projects of the grid, and as the
// divisor for the memory per row in printPeaks.
constexpr int Rows = 1000000;
// The same text stands as a literal in the INSERT statements of MemoryData. If the two differ, the
// hours measurement does not find the project and fails.
const QString bigProject = QStringLiteral("Big Project");

// The resident set's high-water mark and its present size of this process, in MiB.
std::pair<double, double> residentMiB()
{
    // Linux lists these figures in kB, so a line "VmHWM: 256000 kB" gives 256000 / 1024 = 250 MiB.
    // A figure whose line is not found stays 0.
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    double peak = 0;
    double now = 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() >= 2 && words[0] == "VmHWM:") {
            peak = words[1].toDouble() / 1024;
        } else if (words.size() >= 2 && words[0] == "VmRSS:") {
            now = words[1].toDouble() / 1024;
        }
    }
    return { peak, now };
}

// Reads every value of every row and keeps none, so the memory used is that of SQLite itself. A
// null `bound` means that the query has no parameter.
void runAll(sqlite3 *db, const char *sql, const QByteArray &bound = {})
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (!bound.isNull()) {
        // SQLITE_STATIC makes no copy; that is allowed here because `bound` outlives the
        // statement, which is finalized before the function returns.
        sqlite3_bind_text(statement, 1, bound.constData(), int(bound.size()), SQLITE_STATIC);
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
        }
    }
    sqlite3_finalize(statement);
}

// Writes `rows` rows through one prepared statement in one transaction; `bind` binds row i.
template<typename Bind> void insertRows(sqlite3 *db, const char *sql, int rows, Bind bind)
{
    // Without the surrounding transaction each of the million rows would be committed by itself.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    for (int row = 0; row < rows; ++row) {
        bind(statement, row);
        sqlite3_step(statement);
        // A statement has to be reset before it can be bound and run again. Reset keeps the old
        // bindings, so `bind` must set every parameter for each row.
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

void bindText(sqlite3_stmt *statement, int column, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // The bytes are gone when this function returns, before the statement is stepped, so SQLite is
    // told to make its own copy.
    sqlite3_bind_text(statement, column, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// Two program folders, made once: one whose database holds a big project with its hour rows
// and a small one, one whose database holds as many projects.
class MemoryData
{
public:
    MemoryData()
    {
        // The folders must exist before the databases are written into them.
        QDir().mkpath(hoursFolder());
        QDir().mkpath(gridFolder());
        data::writeNewDatabase(hoursFile(), false, QDate(2026, 12, 22));
        data::writeNewDatabase(gridFile(), false, QDate(2026, 12, 22));
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(hoursFile()).constData(), &db, SQLITE_OPEN_READWRITE,
                        nullptr);
        sqlite3_exec(db,
                     "INSERT INTO Projects (ProjectID) VALUES ('Big Project'), ('Small Project');"
                     "INSERT INTO ProjectTime (ProjectID, Date, TimeFrom, TimeTo) VALUES "
                     "('Small Project', '2026-12-01', '08:00', '09:00')",
                     nullptr, nullptr, nullptr);
        // Thirty rows share a day, so the last row lies 999999 / 30 = 33333 days after the first,
        // in 2081.
        const QDate first(1990, 1, 1);
        insertRows(db,
                   "INSERT INTO ProjectTime (ProjectID, Date, TimeFrom, TimeTo, DoneWhat) "
                   "VALUES ('Big Project', ?, '08:00', '12:30', ?)",
                   Rows, [&](sqlite3_stmt *statement, int row) {
                       bindText(statement, 1, first.addDays(row / 30).toString(Qt::ISODate));
                       bindText(statement, 2, QStringLiteral("Worked on wish number %1").arg(row));
                   });
        sqlite3_close(db);
        sqlite3_open_v2(QFile::encodeName(gridFile()).constData(), &db, SQLITE_OPEN_READWRITE,
                        nullptr);
        insertRows(
            db, "INSERT INTO Projects (ProjectID, ProjectText) VALUES (?, ?)", Rows, [&](sqlite3_stmt *statement, int row) {
                // Padding to seven digits gives all names the same length and makes text order
                // equal number order: row 42 becomes "Project 0000042".
                bindText(statement, 1, QStringLiteral("Project %1").arg(row, 7, 10, QChar(u'0')));
                bindText(statement, 2, QStringLiteral("Project text %1").arg(row));
            });
        sqlite3_close(db);
    }
    QString hoursFolder() const { return m_top.filePath(QStringLiteral("hours")); }
    QString gridFolder() const { return m_top.filePath(QStringLiteral("grid")); }
    QString hoursFile() const { return hoursFolder() + QStringLiteral("/Codework.mdb"); }
    QString gridFile() const { return gridFolder() + QStringLiteral("/Codework.mdb"); }

private:
    // Removes both folders with their databases when the object is destroyed at the end of the
    // program, after the children reading them have finished.
    QTemporaryDir m_top;
};

MemoryData &memoryData()
{
    // Filled on the first call, which main makes before the benchmarks. A measuring child never
    // gets here, as it is handed its folder on the command line.
    static MemoryData instance;
    return instance;
}

// One measurement in this process; prints "<peak after the first time> <peak after the second
// time> <resident at the end>" in MiB, or nothing when the window failed.
int measureHere(const QString &kind, const QString &folder)
{
    const QString file = folder + QStringLiteral("/Codework.mdb");
    std::pair<double, double> first;
    if (kind == QLatin1String("hours")) {
        QuietServices services(folder);
        const ShownWindow<frmCodework> shown(services);
        auto *projects = shown->findChild<QListWidget *>(QStringLiteral("List1"));
        auto *dates = shown->findChild<QListView *>(QStringLiteral("List2(0)"));
        const QList<QListWidgetItem *> big = projects->findItems(bigProject, Qt::MatchExactly);
        const QList<QListWidgetItem *> small
            = projects->findItems(QStringLiteral("Small Project"), Qt::MatchExactly);
        if (!shown.isLoaded() || big.isEmpty() || small.isEmpty()) {
            return 1;
        }
        // Emitting the list's signal runs what is connected to it, as a click on the project
        // would, without mouse events.
        emit projects->itemClicked(big.first());
        QApplication::processEvents();
        first = residentMiB();
        // Too few rows would make the peak look better than it is, so the process ends with 1,
        // which measureInChild reports as a failed measurement.
        if (dates->model()->rowCount() != Rows) {
            return 1;
        }
        // Choosing the small project in between makes the window leave the big one, so the next
        // choice has to load the rows anew. If the old rows were still held, the peak would rise.
        emit projects->itemClicked(small.first());
        QApplication::processEvents();
        emit projects->itemClicked(big.first());
        QApplication::processEvents();
    } else if (kind == QLatin1String("grid")) {
        QuietServices services(folder);
        WindowRegistry windows;
        registerTimeWindows(windows);
        frmMDI main(services, windows);
        main.load();
        main.resize(1200, 800);
        main.show();
        // The grid is opened twice from the same main window; the first peak is taken before the
        // first grid is closed.
        for (int time = 0; time < 2; ++time) {
            main.onMenuItemClick(2, 2);
            auto *grid = main.findChild<QTableView *>(QStringLiteral("DBGrid1"));
            if (!grid || grid->model()->rowCount() < 1) {
                return 1;
            }
            grid->repaint();
            QApplication::processEvents();
            if (time == 0) {
                first = residentMiB();
            }
            main.UnloadOtherForms();
            // Carries out deletions put off with deleteLater. A grid that survived could be found
            // again in the second round, and its memory would be added to that of the new one.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
        }
    } else {
        // sqlite3 reading the same rows as the window shows them, keeping none.
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        for (int time = 0; time < 2; ++time) {
            if (kind == QLatin1String("rawhours")) {
                // The trim around the column keeps SQLite from using a plain index on ProjectID
                // for the search, so the whole table is visited. Memory needed to sort by date
                // counts towards this baseline.
                runAll(db,
                       "SELECT rowid, * FROM ProjectTime WHERE trim(ProjectID) = trim(?) "
                       "ORDER BY Date",
                       bigProject.toUtf8());
            } else {
                // Reached for any kind other than the three tested above; the parent passes
                // "rawgrid".
                runAll(db, "SELECT rowid, * FROM Projects");
            }
            if (time == 0) {
                first = residentMiB();
            }
        }
        sqlite3_close(db);
    }
    // By now the windows are destroyed or the database is closed, so the present size tells what
    // the process still holds. The peak cannot fall, so it is at least as high as the first one.
    const std::pair<double, double> second = residentMiB();
    // measureInChild splits this line at single spaces and expects exactly three figures.
    std::printf("%.1f %.1f %.1f\n", first.first, second.first, second.second);
    return 0;
}

// One entry per finished child in each vector, in MiB; the same index in all three belongs to the
// same process.
struct Peaks
{
    std::vector<double> first;
    std::vector<double> again;
    std::vector<double> atEnd;
};

// Collects the figures over all repetitions by kind: measureInChild appends, printPeaks reads
// after the benchmarks have run. Asking for a kind that was not measured creates an empty entry.
std::map<QString, Peaks> &peaksOf()
{
    static std::map<QString, Peaks> kept;
    return kept;
}

// Starts this program for one measurement and keeps its figures.
void measureInChild(benchmark::State &state, const QString &kind, const QString &folder)
{
    for (auto _ : state) {
        QProcess child;
        // Program name, switch, kind and folder make argc 4, which is what main tests for.
        child.start(QCoreApplication::applicationFilePath(),
                    { QStringLiteral("--measure"), kind, folder });
        // The wait is limited to 600,000 ms, ten minutes. The child prints one short line, so its
        // output can be read after it has ended.
        const bool ended = child.waitForFinished(600000);
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        // Nothing is stored for a failed child, so the medians rest on complete measurements
        // alone.
        if (!ended || child.exitCode() != 0 || figures.size() != 3) {
            state.SkipWithError("the measurement did not finish");
            return;
        }
        Peaks &peaks = peaksOf()[kind];
        peaks.first.push_back(figures[0].toDouble());
        peaks.again.push_back(figures[1].toDouble());
        peaks.atEnd.push_back(figures[2].toDouble());
        // The counters show the latest child's figures; the medians are worked out later from the
        // stored ones.
        state.counters["peak_MiB"] = peaks.first.back();
        state.counters["peak_again_MiB"] = peaks.again.back();
    }
}

void hoursWindow(benchmark::State &state)
{
    measureInChild(state, QStringLiteral("hours"), memoryData().hoursFolder());
}
void rawHours(benchmark::State &state)
{
    measureInChild(state, QStringLiteral("rawhours"), memoryData().hoursFolder());
}
void projectsGrid(benchmark::State &state)
{
    measureInChild(state, QStringLiteral("grid"), memoryData().gridFolder());
}
void rawProjects(benchmark::State &state)
{
    measureInChild(state, QStringLiteral("rawgrid"), memoryData().gridFolder());
}

// One iteration starts one child, so five repetitions give five peaks per kind, with the third in
// order as the median. The time shown covers the child's whole run, including its start.
BENCHMARK(hoursWindow)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(rawHours)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(projectsGrid)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(rawProjects)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void printPeaks(const char *what, const QString &kind, const QString &rawKind, const char *limit)
{
    // Both references stay valid although the second lookup may add an entry, since a std::map
    // does not move its elements.
    const Peaks &path = peaksOf()[kind];
    const Peaks &raw = peaksOf()[rawKind];
    // A kind left out of the run, or failed each time, has no figures to take a median of.
    if (path.first.empty() || raw.first.empty()) {
        return;
    }
    // The last figure spreads what lies beyond the baseline over the rows: peaks of 250 and 50 MiB
    // give 200 * 1024 / 1000000 = 0.20 KiB a row.
    std::printf("%s of %d rows: peak %.0f MiB, %.0f MiB after the second time (growth %s), "
                "%.0f MiB at the end; sqlite3 reading the same rows %.0f MiB; ratio %s; beyond "
                "it %.2f KiB a row%s\n",
                what, Rows, medianOf(path.first), medianOf(path.again),
                ratioOf(path.again, path.first).text().c_str(), medianOf(path.atEnd),
                medianOf(raw.first), ratioOf(path.first, raw.first).text().c_str(),
                (medianOf(path.first) - medianOf(raw.first)) * 1024 / Rows, limit);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // This has to come before memoryData(), or every child would write two databases of a million
    // rows and its peak would include that work. It comes after the QApplication, so the raw
    // readings carry the memory of Qt as well.
    if (argc == 4 && QByteArray(argv[1]) == "--measure") {
        return measureHere(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    memoryData();
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);
    // The report follows the last repetition, when peaksOf() holds the figures of all children.
    std::printf("\nMedians of peak resident memory, each in a process of its own:\n");
    printPeaks("the hours window choosing a project", QStringLiteral("hours"),
               QStringLiteral("rawhours"), " (limit 250 MB, no growth)");
    printPeaks("the projects grid", QStringLiteral("grid"), QStringLiteral("rawgrid"), "");
    benchmark::Shutdown();
    return 0;
}
