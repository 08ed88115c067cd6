// Choosing a project in the hours window with 20,000 hour rows, against a raw baseline measured in
// the same run: the engine's own walk over the same query (sqlite3_step, reading the listed
// columns) plus the same list insertions done alone. The window should cost at most twice the
// baseline.

#include "BenchSupport.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "time/frmCodework.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int HourRows = 20000;
const QString bigProject = QStringLiteral("Big Project");

// A program folder with a database holding one big project, a small one, and their rows.
class HoursData
{
public:
    HoursData()
    {
        data::writeNewDatabase(file(), false, QDate(2026, 12, 22));
        auto database = data::Database::OpenDatabase(file());
        database->transaction([&] {
            database->execute(QStringLiteral("INSERT INTO Projects (ProjectID) VALUES (?), (?)"),
                              { bigProject, QStringLiteral("Small Project") });
            const QDate first(2000, 1, 1);
            for (int row = 0; row < HourRows; ++row) {
                // Three stretches a day, some with an end time that cannot be read.
                const QString to
                    = row % 50 == 0 ? QStringLiteral("16:__") : QStringLiteral("12:30");
                database->execute(
                    QStringLiteral("INSERT INTO ProjectTime (ProjectID, Date, "
                                   "TimeFrom, TimeTo, DoneWhat) VALUES (?, ?, ?, ?, ?)"),
                    { bigProject, first.addDays(row / 3).toString(Qt::ISODate),
                      QStringLiteral("08:00"), to, QStringLiteral("Work done") });
            }
            database->execute(QStringLiteral("INSERT INTO ProjectTime (ProjectID, Date, TimeFrom, "
                                             "TimeTo) VALUES ('Small Project', '2026-12-01', "
                                             "'08:00', '09:00')"));
        });
    }
    QString folder() const { return m_folder.path(); }
    QString file() const { return m_folder.filePath(QStringLiteral("Codework.mdb")); }

private:
    QTemporaryDir m_folder;
};

HoursData &hoursData()
{
    static HoursData instance;
    return instance;
}

// The raw walk: the same query, stepped with the engine's C interface, reading what the lists
// show and what the total needs.
void BM_RawEngineWalk(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(hoursData().file().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const char *sql = "SELECT rowid, * FROM \"ProjectTime\" WHERE trim(ProjectID) = trim(?) "
                      "ORDER BY Date";
    const QByteArray project = bigProject.toUtf8();
    for (auto _ : state) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, project.constData(), int(project.size()), SQLITE_STATIC);
        qint64 rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            rows += sqlite3_column_int64(statement, 0);
            for (int column = 1; column <= 5; ++column) {
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
            }
        }
        sqlite3_finalize(statement);
        benchmark::DoNotOptimize(rows);
    }
    sqlite3_close(db);
}

// The same insertions as the window makes, into two shown lists, done alone.
void BM_ListInsertions(benchmark::State &state)
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *dates = new QListWidget;
    auto *times = new QListWidget;
    for (QListWidget *list : { dates, times }) {
        list->setUniformItemSizes(true);
        layout->addWidget(list);
    }
    window.resize(400, 600);
    window.show();
    QStringList dateTexts;
    QStringList timeTexts;
    const QDate first(2000, 1, 1);
    for (int row = 0; row < HourRows; ++row) {
        dateTexts.append(first.addDays(row / 3).toString(QStringLiteral("dd.MM.yyyy")));
        timeTexts.append(QStringLiteral("08:00"));
    }
    for (auto _ : state) {
        dates->clear();
        times->clear();
        dates->setUpdatesEnabled(false);
        times->setUpdatesEnabled(false);
        dates->addItems(dateTexts);
        for (int slot = 0; slot < dates->count(); ++slot) {
            dates->item(slot)->setData(Qt::UserRole, slot);
        }
        times->addItems(timeTexts);
        dates->setUpdatesEnabled(true);
        times->setUpdatesEnabled(true);
        QApplication::processEvents();
    }
}

// Choosing the big project in the window, until its dates, start times and total show.
void BM_ChooseProject(benchmark::State &state)
{
    QuietServices services(hoursData().folder());
    frmCodework window(services);
    window.resize(1200, 800);
    window.show();
    if (!window.load()) {
        state.SkipWithError("the window could not open its data");
        return;
    }
    window.activateWindow();
    auto *projects = window.findChild<QListWidget *>(QStringLiteral("List1"));
    const QList<QListWidgetItem *> big = projects->findItems(bigProject, Qt::MatchExactly);
    auto *dates = window.findChild<QListWidget *>(QStringLiteral("List2(0)"));
    for (auto _ : state) {
        emit projects->itemClicked(big.first());
        QApplication::processEvents();
    }
    if (dates->count() != HourRows) {
        state.SkipWithError("the date list does not show every row");
    }
    state.counters["total_hours"] = window.totalHours();
}

// Repeated, so that the ratio can be taken over the medians: other work on the machine only
// ever adds time.
BENCHMARK(BM_RawEngineWalk)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(BM_ListInsertions)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(BM_ChooseProject)->Unit(benchmark::kMillisecond)->Repetitions(10);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    hoursData();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double raw = reporter.median("BM_RawEngineWalk");
    const double lists = reporter.median("BM_ListInsertions");
    const double window = reporter.median("BM_ChooseProject");
    if (raw > 0 && lists > 0 && window > 0) {
        std::printf("\nchoosing a project with %d rows: %.1f ms; raw walk %.1f ms + list "
                    "insertions %.1f ms = %.1f ms; ratio %.2f (limit 2.00)\n",
                    HourRows, window * 1e3, raw * 1e3, lists * 1e3, (raw + lists) * 1e3,
                    window / (raw + lists));
    }
    benchmark::Shutdown();
    return 0;
}
