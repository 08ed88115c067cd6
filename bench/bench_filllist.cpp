// Filling a record list from a large table through the engine layer, against a raw
// sqlite3_step loop that reads the same rows and fills the same widget; and the time from
// opening a child window on such a table until its first record shows.

#include "MedianReporter.h"

#include "app/RecordList.h"
#include "app/Services.h"
#include "app/WindowRegistry.h"
#include "app/frmMDI.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "data/Schema.h"
#include "data/Statement.h"
#include "time/TimeWindows.h"

#include <QApplication>
#include <QCollator>
#include <QListWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>

namespace {

// One database per row count, made once: customers with realistic column contents, and as
// many projects.
QString databaseWith(int rows)
{
    static QTemporaryDir folder;
    static std::map<int, QString> made;
    if (auto found = made.find(rows); found != made.end()) {
        return found->second;
    }
    const QString sub = folder.filePath(QString::number(rows));
    QDir().mkpath(sub);
    const QString file = sub + QStringLiteral("/Codework.mdb");
    data::writeNewDatabase(file, false, QDate(2026, 12, 22));
    auto database = data::Database::OpenDatabase(file);
    database->transaction([&] {
        for (int i = 0; i < rows; ++i) {
            // Names out of order, so the sorted list has work to do.
            const QString name
                = QStringLiteral("Customer %1").arg((i * 7919) % rows, 7, 10, QChar(u'0'));
            database->execute(
                QStringLiteral("INSERT INTO Customer (CustomerName, CustomerAdress1, CustomerZip, "
                               "CustomerTown, CustomerCountry, CustomerEMail, CustomerVAT, "
                               "CustomerOnMailList, Payment, Language) VALUES (?, ?, ?, ?, ?, ?, "
                               "1, 1, 'Net 14 days', 'ENG')"),
                { name, QStringLiteral("Street %1").arg(i),
                  QStringLiteral("%1").arg(1000 + i % 9000), QStringLiteral("Town"),
                  QStringLiteral("Denmark"), QStringLiteral("c%1@example.com").arg(i) });
            database->execute(QStringLiteral("INSERT INTO Projects (ProjectID, ProjectText) VALUES (?, ?)"),
                              { name, QStringLiteral("Project text %1").arg(i) });
        }
    });
    made[rows] = file;
    return file;
}

// range(0): rows; range(1): 1 for a sorted list (as the program's record lists are), 0 for an
// unsorted one, which shows the fill's own cost without the sort's n log n.
void rawFill(benchmark::State &state)
{
    const QString file = databaseWith(int(state.range(0)));
    const bool sorted = state.range(1) != 0;
    QListWidget list;
    list.setSortingEnabled(sorted);
    QVector<qint64> bookmarks;
    for (auto _ : state) {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT rowid, CustomerName FROM Customer", -1, &statement, nullptr);
        list.clear();
        bookmarks.clear();
        list.setSortingEnabled(false);
        list.setUpdatesEnabled(false);
        QList<QPair<QString, int>> entries;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            bookmarks.append(sqlite3_column_int64(statement, 0));
            entries.append({ QString::fromUtf8(
                                 reinterpret_cast<const char *>(sqlite3_column_text(statement, 1)),
                                 sqlite3_column_bytes(statement, 1)),
                             int(entries.size()) });
        }
        // The same one-pass sort as the record list, a collator key made once per name, so
        // both fill the widget alike.
        if (sorted) {
            QCollator collator;
            collator.setCaseSensitivity(Qt::CaseInsensitive);
            QList<std::pair<QCollatorSortKey, qsizetype>> keys;
            keys.reserve(entries.size());
            for (qsizetype i = 0; i < entries.size(); ++i) {
                keys.append({ collator.sortKey(entries[i].first.toCaseFolded()), i });
            }
            std::stable_sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) {
                return a.first.compare(b.first) < 0;
            });
            QList<QPair<QString, int>> ordered;
            ordered.reserve(entries.size());
            for (const auto &key : keys) {
                ordered.append(entries[key.second]);
            }
            entries.swap(ordered);
        }
        for (const auto &[text, slot] : entries) {
            auto *item = new QListWidgetItem(text);
            item->setData(Qt::UserRole, slot);
            list.addItem(item);
        }
        list.setSortingEnabled(sorted);
        list.setUpdatesEnabled(true);
        sqlite3_finalize(statement);
        sqlite3_close(db);
        benchmark::DoNotOptimize(list.count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void engineFill(benchmark::State &state)
{
    const QString file = databaseWith(int(state.range(0)));
    QListWidget list;
    list.setSortingEnabled(state.range(1) != 0);
    RecordList records;
    for (auto _ : state) {
        auto database = data::Database::OpenDatabase(file);
        auto customers = database->OpenRecordset(QStringLiteral("Customer"));
        records.FillList(&list, *customers, RecordList::column(QStringLiteral("CustomerName")));
        benchmark::DoNotOptimize(list.count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The raw walk over the projects table: every row stepped with the engine's C interface,
// reading the row identity and both columns, as the grid shows them.
void rawProjectsWalk(benchmark::State &state)
{
    const QString file = databaseWith(int(state.range(0)));
    for (auto _ : state) {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT rowid, * FROM Projects", -1, &statement, nullptr);
        qint64 rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            rows += sqlite3_column_int64(statement, 0);
            benchmark::DoNotOptimize(sqlite3_column_text(statement, 1));
            benchmark::DoNotOptimize(sqlite3_column_text(statement, 2));
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        benchmark::DoNotOptimize(rows);
    }
}

// From choosing "Projects" until the grid shows its first record.
void openGridWindow(benchmark::State &state)
{
    const QString file = databaseWith(int(state.range(0)));
    class FolderServices : public Services
    {
    public:
        QString folder;
        DataLocation dataLocation() const override { return DataLocation::inFolder(folder); }
    } services;
    services.folder = QFileInfo(file).absolutePath();
    WindowRegistry windows;
    registerTimeWindows(windows);
    frmMDI main(services, windows);
    main.load();
    main.resize(1200, 800);
    main.show();
    for (auto _ : state) {
        main.onMenuItemClick(2, 2);
        auto *grid = main.findChild<QTableView *>(QStringLiteral("DBGrid1"));
        grid->repaint();
        benchmark::DoNotOptimize(grid->model()->data(grid->model()->index(0, 0)));
        state.PauseTiming();
        main.UnloadOtherForms();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(rawFill)
    ->ArgsProduct({ { 10000, 100000, 1000000 }, { 1, 0 } })
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);
BENCHMARK(engineFill)
    ->ArgsProduct({ { 10000, 100000, 1000000 }, { 1, 0 } })
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);
// Repeated and interleaved, so that the ratio of the medians can be quoted.
BENCHMARK(rawProjectsWalk)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(openGridWindow)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(10);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::vector<char *> arguments = withInterleaving(argc, argv);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double raw = reporter.median(QStringLiteral("rawProjectsWalk"));
    const double window = reporter.median(QStringLiteral("openGridWindow"));
    const Ratio ratio = reporter.ratio("openGridWindow", "rawProjectsWalk");
    if (ratio.measured()) {
        std::printf("\nopening the projects window on 100000 rows: %.1f ms; raw walk %.1f ms; "
                    "ratio of medians %s (limit 1.20)\n",
                    window * 1e3, raw * 1e3, ratio.text().c_str());
    }
    benchmark::Shutdown();
    return 0;
}
