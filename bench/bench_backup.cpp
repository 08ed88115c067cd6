// The daily copy of the database, what the user's first change of the day waits on, against
// its peer, SQLite's online backup into a new file as the sqlite3 shell's ".backup" makes it,
// in this process; copying the file's bytes (the least any copy costs) is shown beside them.
// All three run in turn in every iteration, so that machine load falls on them alike. The
// daily copy should cost at most 1.2 times the shell's backup. The engine's check of the copy,
// which runs after the change went ahead, is timed and shown apart.

#include "MedianReporter.h"
#include "data/Backup.h"
#include "data/Database.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Shared by all sizes and deleted with its contents when the program ends.
QTemporaryDir &workFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// A database with that many hour rows, about a year of one person's work per 2,000.
QString databaseWith(int hours)
{
    const QString file = workFolder().filePath(QStringLiteral("hours%1.mdb").arg(hours));
    // The file's presence marks the database as filled, so a repeated run of the same size uses it
    // again.
    if (QFile::exists(file)) {
        return file;
    }
    data::writeNewDatabase(file, false, QDate(2026, 12, 22));
    auto database = data::Database::OpenDatabase(file);
    // One transaction around all inserts spares a commit for each row.
    database->transaction([&] {
        for (int i = 0; i < hours; ++i) {
            // Rows spread over 40 projects and four to a date: rows 0 to 3 fall on 2020-01-01, row
            // 4 on the next day.
            database->execute(QStringLiteral("INSERT INTO ProjectTime (ProjectID, Date, TimeFrom, "
                                             "TimeTo, DoneWhat) VALUES (?, ?, ?, ?, ?)"),
                              { QStringLiteral("Project %1").arg(i % 40),
                                QDate(2020, 1, 1).addDays(i / 4).toString(Qt::ISODate),
                                QStringLiteral("08:00"), QStringLiteral("12:00"),
                                QStringLiteral("Worked on change wish number %1").arg(i) });
        }
    });
    return file;
}

// What the sqlite3 shell's ".backup FILE" does: the online backup into a new database file,
// a hundred pages a step, with the target's default journal and syncing.
bool shellBackup(const QString &source, const QString &target)
{
    QFile::remove(target);
    sqlite3 *from = nullptr;
    sqlite3 *to = nullptr;
    sqlite3_open_v2(QFile::encodeName(source).constData(), &from, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_open_v2(QFile::encodeName(target).constData(), &to,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    int rc = SQLITE_ERROR;
    if (sqlite3_backup *backup = sqlite3_backup_init(to, "main", from, "main")) {
        while ((rc = sqlite3_backup_step(backup, 100)) == SQLITE_OK) { }
        sqlite3_backup_finish(backup);
    }
    sqlite3_close(to);
    sqlite3_close(from);
    return rc == SQLITE_DONE;
}

struct Times
{
    std::vector<double> backup;
    std::vector<double> check;
    std::vector<double> shell;
    std::vector<double> bytes;
};

std::map<int, Times> &timesByRows()
{
    static std::map<int, Times> kept;
    return kept;
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void dailyCopy(benchmark::State &state)
{
    const int hours = int(state.range(0));
    const QString file = databaseWith(hours);
    const QString folder = workFolder().filePath(QStringLiteral("backups"));
    const QString bytes = workFolder().filePath(QStringLiteral("bytes.mdb"));
    const QString shellCopy = workFolder().filePath(QStringLiteral("shell.mdb"));
    Times times;
    int day = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        const data::DailyCopy copy
            = data::copyDatabase(file, folder, QDate(2026, 1, 1).addDays(day++));
        times.backup.push_back(millisecondsSince(start));
        start = Clock::now();
        benchmark::DoNotOptimize(data::keepNewestIfSound(copy.path));
        times.check.push_back(millisecondsSince(start));
        start = Clock::now();
        if (!shellBackup(file, shellCopy)) {
            state.SkipWithError("the shell's backup failed");
            break;
        }
        times.shell.push_back(millisecondsSince(start));
        start = Clock::now();
        QFile::remove(bytes);
        QFile::copy(file, bytes);
        times.bytes.push_back(millisecondsSince(start));
    }
    QDir(folder).removeRecursively();
    state.counters["backup_ms"] = medianOf(times.backup);
    state.counters["check_ms"] = medianOf(times.check);
    state.counters["shell_backup_ms"] = medianOf(times.shell);
    state.counters["file_copy_ms"] = medianOf(times.bytes);
    state.counters["file_MiB"] = double(QFileInfo(file).size()) / (1024 * 1024);
    timesByRows()[hours] = std::move(times);
}

BENCHMARK(dailyCopy)
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(21);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nMedians, same run, with the spread of the pairs; the daily copy over the "
                "shell's backup (limit 1.20) and over copying the file's bytes:\n");
    for (const auto &[hours, times] : timesByRows()) {
        std::printf("  %7d hour rows: %.2f ms / %.2f ms = %s; over %.2f ms = %s; the check "
                    "afterwards %.2f ms\n",
                    hours, medianOf(times.backup), medianOf(times.shell),
                    ratioOf(times.backup, times.shell).text().c_str(), medianOf(times.bytes),
                    ratioOf(times.backup, times.bytes).text().c_str(), medianOf(times.check));
    }
    return 0;
}
