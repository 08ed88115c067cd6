// The daily copy of the database, made while the user's first change of the day waits, against
// copying the file's bytes (the least any copy costs). Both sides run in every iteration and
// their medians are compared, so that machine load falls on both alike.

#include "data/Backup.h"
#include "data/Database.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

// Sorts its own copy. Of 21 values it takes index 10, the eleventh; an even count gives the upper
// of the middle two, and no values give 0.
double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Filled by dailyCopy and read by main once the benchmarks have run. The key is the number of hour
// rows, so the report comes out in ascending size, and a repeated size overwrites its earlier
// entry.
std::map<int, std::pair<double, double>> &medians()
{
    static std::map<int, std::pair<double, double>> kept;
    return kept;
}

void dailyCopy(benchmark::State &state)
{
    const int hours = int(state.range(0));
    const QString file = databaseWith(hours);
    const QString folder = workFolder().filePath(QStringLiteral("backups"));
    const QString bytes = workFolder().filePath(QStringLiteral("bytes.mdb"));
    std::vector<double> backup;
    std::vector<double> copy;
    // Moves on with each iteration, so 21 backups get the dates 2026-01-01 to 2026-01-21 and none
    // repeats within a run.
    int day = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(
            data::backupDatabase(file, folder, QDate(2026, 1, 1).addDays(day++)));
        const auto between = Clock::now();
        // QFile::copy refuses to overwrite, so the previous copy must go first. Its removal counts
        // towards the copy's time.
        QFile::remove(bytes);
        QFile::copy(file, bytes);
        const auto end = Clock::now();
        backup.push_back(std::chrono::duration<double, std::milli>(between - start).count());
        copy.push_back(std::chrono::duration<double, std::milli>(end - between).count());
    }
    // The next size starts again at the same first date, so the backups of this one are cleared
    // away, outside the timing.
    QDir(folder).removeRecursively();
    medians()[hours] = { medianOf(backup), medianOf(copy) };
    state.counters["backup_ms"] = medians()[hours].first;
    state.counters["file_copy_ms"] = medians()[hours].second;
    state.counters["file_MiB"] = double(QFileInfo(file).size()) / (1024 * 1024);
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
    // Initialize has taken out the flags it knows; any argument left over ends the program before
    // a database is built.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nMedians, same run; the daily copy over copying the file's bytes:\n");
    // Sizes left out by a filter have no entry and no line. Medians of 12 ms and 8 ms would print
    // the ratio 1.50.
    for (const auto &[hours, kept] : medians()) {
        std::printf("  %7d hour rows: %.2f ms / %.2f ms = %.2f\n", hours, kept.first, kept.second,
                    kept.second > 0 ? kept.first / kept.second : 0.0);
    }
    return 0;
}
