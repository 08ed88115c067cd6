// The database tools against their peers, same run, medians of interleaved repetitions:
// - compacting a folder of ten 50 MB databases (backup, compacted copy, swap) against the
//   sqlite3 shell's VACUUM INTO of the same files, each run's copy removed before the next as
//   each compaction replaces the backup of the run before;
// - listing the fields of a 200-column table in the table definition window ("Open") against
//   a raw read of the engine's table_info of that table.

#include "MedianReporter.h"
#include "QuietServices.h"

#include "app/ChildWindow.h"
#include "dbtools/DriveFolderFiles.h"
#include "dbtools/FolderCompaction.h"
#include "dbtools/frmPrintDB.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>

namespace {

// Both folder benchmarks work on these ten files, and the closing line in main prints the count,
// so changing it changes the work and the report together.
constexpr int Databases = 10;
constexpr int RowsPerDatabase = 6000; // 8 KiB each: about 50 MB a file
constexpr int Columns = 200;

// Runs SQL that returns no rows of interest. A failure is printed to stderr and the caller is not
// told, so the setup carries on with the next statement.
void run(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", error);
        // sqlite3_exec allocates the message with SQLite's own allocator, so it has to go back
        // through sqlite3_free and not through free or delete.
        sqlite3_free(error);
    }
}

// Ten databases with every tenth row deleted again, so that compacting has work to do.
const QTemporaryDir &compactionFolder()
{
    // Static, so the folder outlives each benchmark call and is removed when the program ends. The
    // benchmark functions are entered again for each repetition; the flag makes sure the databases
    // are built once, and both callers ask for the folder before their timed loop starts.
    static QTemporaryDir folder;
    static bool made = false;
    if (!made) {
        made = true;
        for (int i = 0; i < Databases; ++i) {
            sqlite3 *db = nullptr;
            const QByteArray name
                = QFile::encodeName(folder.filePath(QStringLiteral("Base%1.mdb").arg(i)));
            sqlite3_open(name.constData(), &db);
            run(db, "CREATE TABLE Notes (Id INTEGER PRIMARY KEY, Body BLOB)");
            // The recursive query counts from 1 to 6000 and inserts one 8192-byte blob per number,
            // 49,152,000 bytes of content. As a single statement it is also a single transaction,
            // so there is one commit instead of 6000.
            run(db,
                QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                               "WHERE i < %1) INSERT INTO Notes (Body) SELECT randomblob(8192) "
                               "FROM n")
                    .arg(RowsPerDatabase)
                    .toUtf8()
                    .constData());
            // The ids run from 1 to 6000, so 600 rows go, about 4.9 MB of blobs. By default SQLite
            // keeps the freed pages inside the file, which is what a compaction can then win back.
            run(db, "DELETE FROM Notes WHERE Id % 10 = 0");
            sqlite3_close(db);
        }
    }
    return folder;
}

void compactFolder(benchmark::State &state)
{
    const QTemporaryDir &folder = compactionFolder();
    const QStringList files = DriveFolderFiles::databaseFilesIn(folder.path());
    FolderCompaction compaction;
    int errors = 0;
    // Connected before the first run so that its result is not missed. The slot only stores the
    // error count, and the loop's outcome is judged after the timing.
    QObject::connect(&compaction, &FolderCompaction::finished,
                     [&](int count, const QString &, const QString &) { errors = count; });
    for (auto _ : state) {
        compaction.run(folder.path(), files);
    }
    if (errors != 0) {
        state.SkipWithError("the compaction failed");
    }
}

// Starts one shell process for each file, so ten process starts are part of the measured time. The
// copies share one target name, and each is removed before the next file is handled.
void shellVacuumInto(benchmark::State &state)
{
    const QTemporaryDir &folder = compactionFolder();
    const QStringList files = DriveFolderFiles::databaseFilesIn(folder.path());
    const QString target = folder.filePath(QStringLiteral("shell-copy.tmp"));
    for (auto _ : state) {
        for (const QString &file : files) {
            QProcess shell;
            shell.start(QStringLiteral("sqlite3"),
                        { QDir(folder.path()).filePath(file),
                          QStringLiteral("VACUUM INTO '%1'").arg(target) });
            // -1 waits without a limit. The default of 30 seconds could run out on a slow disk,
            // and the copy would then be removed while the shell was still writing it.
            shell.waitForFinished(-1);
            // The shell refuses to write over a file: the copy of the last run goes, as a
            // compaction's older backup goes when the new one takes its name.
            QFile::remove(target);
        }
    }
}

// Makes a database with one empty table, Field0 to Field199, on the first call and returns the
// same path afterwards. The path doubles as the flag: it is empty only until the file is made. No
// rows are needed, as both listings read only the table's definition.
QString wideDatabase()
{
    static QTemporaryDir folder;
    static QString file;
    if (file.isEmpty()) {
        file = folder.filePath(QStringLiteral("Wide.mdb"));
        QStringList columns;
        for (int i = 0; i < Columns; ++i) {
            columns.append(QStringLiteral("Field%1 VARCHAR(50)").arg(i));
        }
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(file).constData(), &db);
        run(db,
            (QStringLiteral("CREATE TABLE Wide (") + columns.join(QStringLiteral(", ")) + u')')
                .toUtf8()
                .constData());
        sqlite3_close(db);
    }
    return file;
}

void listWideTable(benchmark::State &state)
{
    const QString file = wideDatabase();
    QuietServices services(QFileInfo(file).absolutePath());
    frmPrintDB *window = ChildWindow::create<frmPrintDB>(services);
    window->load();
    window->openFile(file);
    // The widgets are looked up by object name once, outside the loop, so the search is not timed.
    // The names must match the window's own, since findChild returns null otherwise and the loop
    // uses both pointers directly.
    auto *open = window->findChild<QPushButton *>(QStringLiteral("btnOpen"));
    auto *names = window->findChild<QListWidget *>(QStringLiteral("lstFields"));
    for (auto _ : state) {
        open->click();
        benchmark::DoNotOptimize(names->count());
    }
    // QWidget's destructor is virtual, so deleting through the base class destroys the whole
    // window. It has to happen here, before services, which the window was created with, goes out
    // of scope.
    delete static_cast<QWidget *>(window);
}

void rawTableInfo(benchmark::State &state)
{
    const QString file = wideDatabase();
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state) {
        // Preparing, stepping and finalizing are all inside the loop, so each pass pays for a full
        // query; only opening the connection is left out.
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA table_info(\"Wide\")", -1, &statement, nullptr);
        QStringList names;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // Column 1 of table_info is the field's name, column 0 its number. SQLite's text
            // pointer is valid only until the next step, so the name is copied into a QString at
            // once.
            names.append(QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(statement, 1))));
        }
        // Needed on each pass: sqlite3_close refuses to close a connection that still has
        // unfinalized statements.
        sqlite3_finalize(statement);
        benchmark::DoNotOptimize(names.size());
    }
    sqlite3_close(db);
}

} // namespace

// One iteration per repetition, so each of the five samples is one whole folder. The two listings
// below are short, so the library picks their iteration count itself.
BENCHMARK(compactFolder)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(shellVacuumInto)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(listWideTable)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(rawTableInfo)->Unit(benchmark::kMillisecond)->Repetitions(10);

int main(int argc, char **argv)
{
    // Qt chooses its platform plugin while QApplication is constructed, so this must be set before
    // that line.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);
    // The reporter finds results by benchmark name, which the BENCHMARK macro takes from the
    // function; renaming a function means changing these strings too. Medians are in seconds,
    // hence the factor 1e3 when printing.
    const double ours = reporter.median(QStringLiteral("compactFolder"));
    const double shell = reporter.median(QStringLiteral("shellVacuumInto"));
    const double list = reporter.median(QStringLiteral("listWideTable"));
    const double raw = reporter.median(QStringLiteral("rawTableInfo"));
    const Ratio compacting = reporter.ratio("compactFolder", "shellVacuumInto");
    const Ratio listing = reporter.ratio("listWideTable", "rawTableInfo");
    // The two comparisons are printed independently, so one that was not measured does not hide
    // the other.
    if (compacting.measured()) {
        std::printf("\ncompacting %d databases of about 50 MB: %.0f ms; sqlite3 shell VACUUM INTO "
                    "%.0f ms; ratio of medians %s (limit 1.10)\n",
                    Databases, ours * 1e3, shell * 1e3, compacting.text().c_str());
    }
    if (listing.measured()) {
        std::printf("listing %d fields: %.2f ms (a frame is 16.7 ms); raw table_info %.2f ms; "
                    "ratio of medians %s\n",
                    Columns, list * 1e3, raw * 1e3, listing.text().c_str());
    }
    benchmark::Shutdown();
    return 0;
}
