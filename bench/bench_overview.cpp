// The hours overview of 100,000 hour rows of 50 projects over twelve months, against a raw
// baseline measured in the same run: the engine's own walk over the same query (sqlite3_step)
// with the same minutes function on every row, summed. The overview should cost at most twice
// the baseline.

#include "MedianReporter.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "data/WorkMinutes.h"
#include "time/HoursOverview.h"
#include "time/TimeStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

namespace {

constexpr int HourRows = 100000;
constexpr int Projects = 50;
const QDate today(2026, 12, 22);

// A program folder with a database holding the rows: every project in every month, three
// stretches a day, one row in fifty with an end time that cannot be read and one in a hundred
// past midnight.
class OverviewData
{
public:
    OverviewData()
    {
        data::writeNewDatabase(file(), false, today);
        auto database = data::Database::OpenDatabase(file());
        const QDate first(2026, 1, 1);
        database->transaction([&] {
            for (int row = 0; row < HourRows; ++row) {
                const QString project
                    = QStringLiteral("Project %1").arg(row % Projects + 1, 2, 10, QLatin1Char('0'));
                const QDate day = first.addDays((row / Projects) % 365);
                const QString from
                    = row % 100 == 7 ? QStringLiteral("23:00") : QStringLiteral("08:00");
                const QString to
                    = row % 50 == 0 ? QStringLiteral("16:__") : QStringLiteral("12:30");
                database->execute(
                    QStringLiteral("INSERT INTO ProjectTime (ProjectID, Date, "
                                   "TimeFrom, TimeTo, DoneWhat) VALUES (?, ?, ?, ?, ?)"),
                    { project, day.toString(Qt::ISODate), from, to, QStringLiteral("Work done") });
            }
        });
    }
    QString file() const { return m_folder.filePath(QStringLiteral("Codework.mdb")); }

private:
    QTemporaryDir m_folder;
};

OverviewData &overviewData()
{
    static OverviewData instance;
    return instance;
}

const HoursPeriod period = HoursPeriod::lastTwelveMonths(today);

// The raw walk: the overview's query, stepped with the engine's C interface, every row's
// minutes from the same function, summed.
void BM_RawEngineWalk(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(overviewData().file().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const char *sql = "SELECT trim(ProjectID), Date, TimeFrom, TimeTo FROM ProjectTime "
                      "WHERE Date >= ? AND Date < ?";
    const QByteArray from = period.month(0).toString(Qt::ISODate).toUtf8();
    const QByteArray to = period.end().toString(Qt::ISODate).toUtf8();
    const auto text = [](sqlite3_stmt *statement, int column) {
        return QString::fromUtf8(
            reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
            sqlite3_column_bytes(statement, column));
    };
    for (auto _ : state) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, from.constData(), int(from.size()), SQLITE_STATIC);
        sqlite3_bind_text(statement, 2, to.constData(), int(to.size()), SQLITE_STATIC);
        qint64 minutes = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(statement, 0));
            benchmark::DoNotOptimize(sqlite3_column_text(statement, 1));
            minutes += workMinutes(text(statement, 2), text(statement, 3)).value_or(0);
        }
        sqlite3_finalize(statement);
        benchmark::DoNotOptimize(minutes);
    }
    sqlite3_close(db);
}

// The overview's figures from the same rows, per project and month.
void BM_Overview(benchmark::State &state)
{
    const TimeStore store(overviewData().file());
    int total = 0;
    int unreadable = 0;
    for (auto _ : state) {
        const HoursOverview overview = store.overview(period);
        total = overview.totalMinutes();
        unreadable = overview.unreadableRows();
        benchmark::DoNotOptimize(total);
    }
    state.counters["total_hours"] = total / 60.0;
    state.counters["unreadable_rows"] = unreadable;
}

BENCHMARK(BM_RawEngineWalk)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(BM_Overview)->Unit(benchmark::kMillisecond)->Repetitions(10);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    std::vector<char *> arguments = withInterleaving(argc, argv);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    overviewData();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double raw = reporter.median(QStringLiteral("BM_RawEngineWalk"));
    const double overview = reporter.median(QStringLiteral("BM_Overview"));
    const Ratio ratio = reporter.ratio("BM_Overview", "BM_RawEngineWalk");
    if (ratio.measured()) {
        std::printf("\nthe overview of %d rows, %d projects, 12 months: %.1f ms; raw walk %.1f ms; "
                    "ratio of medians %s (limit 1.20)\n",
                    HourRows, Projects, overview * 1e3, raw * 1e3, ratio.text().c_str());
    }
    benchmark::Shutdown();
    return 0;
}
