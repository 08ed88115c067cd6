// Finding records by bookmark and deleting a selection of grid rows through the engine layer,
// against sqlite3 doing the same work directly. Each benchmark measures both sides in turn in
// every iteration, keeps each side's times and reports their medians, so that the ratios
// compare like with like under the same machine load.

#include "MedianReporter.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "data/RecordsetTableModel.h"
#include "data/Schema.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Lookups = 1000; // bookmarks looked up per iteration

QTemporaryDir &workFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// One database per row count, made once: that many projects, row id i + 1 for row i.
QString databaseWith(int rows)
{
    static std::map<int, QString> made;
    if (auto found = made.find(rows); found != made.end()) {
        return found->second;
    }
    const QString file = workFolder().filePath(QStringLiteral("projects%1.mdb").arg(rows));
    data::writeNewDatabase(file, false, QDate(2026, 12, 22));
    auto database = data::Database::OpenDatabase(file);
    database->transaction([&] {
        database->execute(QStringLiteral("DELETE FROM Projects"));
        for (int i = 0; i < rows; ++i) {
            database->execute(QStringLiteral("INSERT INTO Projects (rowid, ProjectID, ProjectText) "
                                             "VALUES (?, ?, ?)"),
                              { i + 1, QStringLiteral("Project %1").arg(i, 7, 10, QChar(u'0')),
                                QStringLiteral("Project text %1").arg(i) });
        }
    });
    made[rows] = file;
    return file;
}

// A fresh copy of the database, for a benchmark that changes it.
QString copyOf(const QString &file, const QString &name)
{
    const QString copy = workFolder().filePath(name);
    QFile::remove(copy);
    QFile::copy(file, copy);
    return copy;
}

double milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The times of every benchmark, by name, printed as ratios after the table.
std::map<std::string, std::map<std::string, std::vector<double>>> &timesOf()
{
    static std::map<std::string, std::map<std::string, std::vector<double>>> kept;
    return kept;
}

void report(benchmark::State &state, const std::string &name,
            const std::map<std::string, std::vector<double>> &times)
{
    auto &kept = timesOf()[name];
    for (const auto &[counter, values] : times) {
        kept[counter] = values;
        state.counters[counter] = medianOf(values);
    }
}

sqlite3 *openRaw(const QString &file)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    return db;
}

// range(0): rows. After every 97th row was deleted, Lookups bookmarks of rows spread over the
// table: the engine moves to each and reads its project (setBookmark, value) and finds its grid
// row and back (rowOf, bookmarkAt); sqlite3 selects each project by row id through one
// prepared statement in one read transaction.
void bookmarkLookups(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const QString file = copyOf(databaseWith(rows), QStringLiteral("lookups.mdb"));
    auto database = data::Database::OpenDatabase(file);
    auto projects = database->OpenRecordset(QStringLiteral("Projects"));
    std::vector<int> gone;
    for (int row = 0; row < rows; row += 97) {
        gone.push_back(row);
    }
    projects->deleteRows(gone);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> anyRow(0, projects->rowCount() - 1);
    std::vector<data::Bookmark> bookmarks;
    for (int i = 0; i < Lookups; ++i) {
        bookmarks.push_back(projects->bookmarkAt(anyRow(random)));
    }
    projects->valueAt(0, 0); // the column is read once, as a grid or a form reads it first

    sqlite3 *db = openRaw(file);
    sqlite3_stmt *select = nullptr;
    sqlite3_prepare_v2(db, "SELECT ProjectID FROM Projects WHERE rowid = ?", -1, &select, nullptr);
    std::map<std::string, std::vector<double>> times;
    for (auto _ : state) {
        auto start = Clock::now();
        qsizetype bytes = 0;
        // One read transaction for all lookups, sqlite3's fastest way; each on its own would
        // lock and check the file again.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const data::Bookmark bookmark : bookmarks) {
            sqlite3_bind_int64(select, 1, bookmark);
            if (sqlite3_step(select) == SQLITE_ROW) {
                bytes += QString::fromUtf8(
                             reinterpret_cast<const char *>(sqlite3_column_text(select, 0)),
                             sqlite3_column_bytes(select, 0))
                             .size();
            }
            sqlite3_reset(select);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        times["raw_ms"].push_back(milliseconds(Clock::now() - start));

        start = Clock::now();
        for (const data::Bookmark bookmark : bookmarks) {
            projects->setBookmark(bookmark);
            bytes += projects->value(0).toString().size();
        }
        times["move_ms"].push_back(milliseconds(Clock::now() - start));

        start = Clock::now();
        for (const data::Bookmark bookmark : bookmarks) {
            bytes += qsizetype(projects->bookmarkAt(projects->rowOf(bookmark)) == bookmark);
        }
        times["row_ms"].push_back(milliseconds(Clock::now() - start));
        benchmark::DoNotOptimize(bytes);
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    report(state, "bookmarks of " + std::to_string(rows), times);
}

// range(0): rows n, range(1): rows k deleted, spread evenly over the table. sqlite3 deletes the
// k row ids through one prepared statement in one transaction; the engine deletes the k grid
// rows of an open recordset, and again through the grid's model with a table view showing it,
// from the user's Delete until the view has its new rows.
void deleteRows(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const int deleted = int(state.range(1));
    const QString source = databaseWith(rows);
    std::vector<int> chosen;
    for (int i = 0; i < deleted; ++i) {
        chosen.push_back(int(qint64(i) * rows / deleted));
    }
    const QList<int> chosenList(chosen.begin(), chosen.end());
    std::map<std::string, std::vector<double>> times;
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3 *db = openRaw(copyOf(source, QStringLiteral("raw.mdb")));
        auto database = data::Database::OpenDatabase(copyOf(source, QStringLiteral("engine.mdb")));
        auto projects = database->OpenRecordset(QStringLiteral("Projects"));
        auto gridDatabase
            = data::Database::OpenDatabase(copyOf(source, QStringLiteral("grid.mdb")));
        auto gridProjects = gridDatabase->OpenRecordset(QStringLiteral("Projects"));
        data::RecordsetTableModel model;
        model.setRecordset(gridProjects.get());
        QTableView view;
        view.setModel(&model);
        view.resize(640, 400);
        view.show();
        QApplication::processEvents();
        state.ResumeTiming();

        auto start = Clock::now();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *remove = nullptr;
        sqlite3_prepare_v2(db, "DELETE FROM Projects WHERE rowid = ?", -1, &remove, nullptr);
        for (const int row : chosen) {
            sqlite3_bind_int64(remove, 1, row + 1);
            sqlite3_step(remove);
            sqlite3_reset(remove);
        }
        sqlite3_finalize(remove);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        times["raw_ms"].push_back(milliseconds(Clock::now() - start));

        start = Clock::now();
        projects->deleteRows(chosen);
        times["recordset_ms"].push_back(milliseconds(Clock::now() - start));

        start = Clock::now();
        model.removeRowSet(chosenList);
        view.repaint();
        times["grid_ms"].push_back(milliseconds(Clock::now() - start));

        state.PauseTiming();
        if (projects->rowCount() != rows - deleted || model.rowCount() != rows - deleted + 1) {
            state.SkipWithError("not every chosen row was deleted");
        }
        sqlite3_close(db);
        state.ResumeTiming();
    }
    report(state, "delete " + std::to_string(deleted) + " of " + std::to_string(rows), times);
}

BENCHMARK(bookmarkLookups)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);
BENCHMARK(deleteRows)
    ->ArgsProduct({ { 10000, 100000 }, { 1, 100, 1000 } })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nMedians, same run, with the spread of the pairs; the engine over sqlite3 "
                "directly:\n");
    for (const auto &[name, kept] : timesOf()) {
        const std::vector<double> &raw = kept.at("raw_ms");
        if (medianOf(raw) <= 0) {
            continue;
        }
        if (kept.count("move_ms") != 0) {
            std::printf("%-24s setBookmark + value %.3f ms, raw select %.3f ms: ratio %s; "
                        "rowOf + bookmarkAt %.3f ms per %d\n",
                        name.c_str(), medianOf(kept.at("move_ms")), medianOf(raw),
                        ratioOf(kept.at("move_ms"), raw).text().c_str(),
                        medianOf(kept.at("row_ms")), Lookups);
        } else {
            std::printf("%-24s recordset %.2f ms, grid %.2f ms, raw %.2f ms: ratios %s, %s\n",
                        name.c_str(), medianOf(kept.at("recordset_ms")),
                        medianOf(kept.at("grid_ms")), medianOf(raw),
                        ratioOf(kept.at("recordset_ms"), raw).text().c_str(),
                        ratioOf(kept.at("grid_ms"), raw).text().c_str());
        }
    }
    benchmark::Shutdown();
    return 0;
}
