// Choosing a project in the hours window with 20,000 hour rows, against a raw baseline measured in
// the same run: the engine's own walk over the same query (sqlite3_step, reading the listed
// columns) plus the same list insertions done alone. The window should cost at most 1.2 times
// the baseline. Printed beside it: the same against the raw walk plus the same lines shown
// through a model of the walked texts, the peer of lists that read their lines from a model.

#include "MedianReporter.h"

#include "QuietServices.h"
#include "ShownWindow.h"
#include "app/Services.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "time/frmCodework.h"

#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

namespace {

constexpr int HourRows = 20000;
constexpr int WishRows = 20000; // every tenth of them done, so not listed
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
            for (int row = 0; row < WishRows; ++row) {
                database->execute(
                    QStringLiteral("INSERT INTO WishList (ProjectID, RegisterDate, ChangeWish, "
                                   "Priority, ChangeDone) VALUES (?, ?, ?, ?, ?)"),
                    { row % 2 ? bigProject : QStringLiteral("Small Project"),
                      first.addDays(row / 4).toString(Qt::ISODate),
                      QStringLiteral("Wish number %1").arg(row), QStringLiteral("2"),
                      row % 10 == 0 ? 1 : 0 });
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

// The raw walk over the wish list: every row of the table, stepped with the engine's C
// interface, reading what the lists show and whether the wish is done.
void BM_RawWishWalk(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(hoursData().file().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const char *sql = "SELECT rowid, ProjectID, RegisterDate, ChangeDone FROM \"WishList\"";
    for (auto _ : state) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        qint64 rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            rows += sqlite3_column_int64(statement, 0);
            benchmark::DoNotOptimize(sqlite3_column_text(statement, 1));
            benchmark::DoNotOptimize(sqlite3_column_text(statement, 2));
            rows += sqlite3_column_int64(statement, 3);
        }
        sqlite3_finalize(statement);
        benchmark::DoNotOptimize(rows);
    }
    sqlite3_close(db);
}

// Puts the texts into two shown lists as the windows do: line i of the first carries slot i.
void insertLines(QListWidget *first, QListWidget *second, const QStringList &firstTexts,
                 const QStringList &secondTexts)
{
    first->clear();
    second->clear();
    first->setUpdatesEnabled(false);
    second->setUpdatesEnabled(false);
    first->addItems(firstTexts);
    for (int slot = 0; slot < first->count(); ++slot) {
        first->item(slot)->setData(Qt::UserRole, slot);
    }
    second->addItems(secondTexts);
    first->setUpdatesEnabled(true);
    second->setUpdatesEnabled(true);
    QApplication::processEvents();
}

// Two shown lists side by side, as in the window.
class ShownLists
{
public:
    ShownLists()
    {
        auto *layout = new QHBoxLayout(&m_window);
        for (QListWidget *list : { first, second }) {
            list->setUniformItemSizes(true);
            layout->addWidget(list);
        }
        m_window.resize(400, 600);
        m_window.show();
    }
    QListWidget *first = new QListWidget;
    QListWidget *second = new QListWidget;

private:
    QWidget m_window;
};

// The same lines shown through a model instead of list items: two shown lists over one model
// of two columns, each list showing one, the texts handed to the model at once. A peer for a
// window whose lists read their lines from a model.
class TextLinesModel : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_columns[0].size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : 2;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(m_columns[index.column()][index.row()])
                                       : QVariant();
    }
    void show(const QStringList &left, const QStringList &right)
    {
        beginResetModel();
        m_columns[0] = left;
        m_columns[1] = right;
        endResetModel();
    }

private:
    QStringList m_columns[2];
};

class ShownModelLists
{
public:
    ShownModelLists()
    {
        auto *layout = new QHBoxLayout(&m_window);
        for (int column = 0; column < 2; ++column) {
            auto *list = new QListView;
            list->setUniformItemSizes(true);
            list->setModel(&model);
            list->setModelColumn(column);
            layout->addWidget(list);
        }
        m_window.resize(400, 600);
        m_window.show();
    }
    TextLinesModel model;

private:
    QWidget m_window;
};

// The texts handed to the model of two shown lists, until they show.
void showThroughModel(benchmark::State &state, const QStringList &left, const QStringList &right)
{
    ShownModelLists lists;
    for (auto _ : state) {
        lists.model.show(left, right);
        QApplication::processEvents();
    }
}

// The texts the window lists: the hour rows' dates and start times, and the open wishes'
// projects and register dates.
std::pair<QStringList, QStringList> hourTexts()
{
    QStringList dateTexts;
    QStringList timeTexts;
    const QDate first(2000, 1, 1);
    for (int row = 0; row < HourRows; ++row) {
        dateTexts.append(first.addDays(row / 3).toString(QStringLiteral("dd.MM.yyyy")));
        timeTexts.append(QStringLiteral("08:00"));
    }
    return { dateTexts, timeTexts };
}

std::pair<QStringList, QStringList> openWishTexts()
{
    QStringList projects;
    QStringList dates;
    const QDate first(2000, 1, 1);
    for (int row = 0; row < WishRows; ++row) {
        if (row % 10 != 0) {
            projects.append(row % 2 ? bigProject : QStringLiteral("Small Project"));
            dates.append(first.addDays(row / 4).toString(QStringLiteral("dd.MM.yyyy")));
        }
    }
    return { projects, dates };
}

// The same insertions as the window makes for the open wishes, done alone.
void BM_WishListInsertions(benchmark::State &state)
{
    ShownLists lists;
    const auto [projects, dates] = openWishTexts();
    for (auto _ : state) {
        insertLines(lists.first, lists.second, projects, dates);
    }
}

// The same insertions as the window makes, into two shown lists, done alone.
void BM_ListInsertions(benchmark::State &state)
{
    ShownLists lists;
    const auto [dateTexts, timeTexts] = hourTexts();
    for (auto _ : state) {
        insertLines(lists.first, lists.second, dateTexts, timeTexts);
    }
}

// The same texts shown through a model.
void BM_ModelLines(benchmark::State &state)
{
    const auto [dateTexts, timeTexts] = hourTexts();
    showThroughModel(state, dateTexts, timeTexts);
}

void BM_WishModelLines(benchmark::State &state)
{
    const auto [projects, dates] = openWishTexts();
    showThroughModel(state, projects, dates);
}

// Choosing the big project in the window, until its dates, start times and total show.
void BM_ChooseProject(benchmark::State &state)
{
    QuietServices services(hoursData().folder());
    const ShownWindow<frmCodework> shown(services);
    if (!shown.isLoaded()) {
        state.SkipWithError("the window could not open its data");
        return;
    }
    frmCodework &window = *shown;
    auto *projects = window.findChild<QListWidget *>(QStringLiteral("List1"));
    const QList<QListWidgetItem *> big = projects->findItems(bigProject, Qt::MatchExactly);
    auto *dates = window.findChild<QListView *>(QStringLiteral("List2(0)"));
    for (auto _ : state) {
        emit projects->itemClicked(big.first());
        QApplication::processEvents();
    }
    if (dates->model()->rowCount() != HourRows) {
        state.SkipWithError("the date list does not show every row");
    }
    state.counters["total_hours"] = window.totalHours();
}

// Leaving the hours tab for the wish list, until the open wishes show. Going back is not timed.
void BM_FillWishList(benchmark::State &state)
{
    QuietServices services(hoursData().folder());
    const ShownWindow<frmCodework> made(services);
    if (!made.isLoaded()) {
        state.SkipWithError("the window could not open its data");
        return;
    }
    auto *tabs = made->findChild<QTabWidget *>(QStringLiteral("Tab1"));
    auto *wishes = made->findChild<QListView *>(QStringLiteral("List4"));
    for (auto _ : state) {
        tabs->setCurrentIndex(1);
        QApplication::processEvents();
        state.PauseTiming();
        tabs->setCurrentIndex(0);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (wishes->model()->rowCount() != WishRows - WishRows / 10) {
        state.SkipWithError("the wish list does not show every open wish");
    }
}

// Repeated, so that the ratio can be taken over the median repetition of each.
BENCHMARK(BM_RawEngineWalk)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(BM_ListInsertions)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(BM_ModelLines)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(BM_ChooseProject)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(BM_RawWishWalk)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(BM_WishListInsertions)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(BM_WishModelLines)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(BM_FillWishList)->Unit(benchmark::kMillisecond)->Repetitions(10);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::vector<char *> arguments = withInterleaving(argc, argv);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    hoursData();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double raw = reporter.median(QStringLiteral("BM_RawEngineWalk"));
    const double lists = reporter.median(QStringLiteral("BM_ListInsertions"));
    const double window = reporter.median(QStringLiteral("BM_ChooseProject"));
    const Ratio choosing = reporter.ratio(
        QStringLiteral("BM_ChooseProject"),
        { QStringLiteral("BM_RawEngineWalk"), QStringLiteral("BM_ListInsertions") });
    if (choosing.measured()) {
        std::printf("\nchoosing a project with %d rows: %.1f ms; raw walk %.1f ms + list "
                    "insertions %.1f ms = %.1f ms; ratio of medians %s (limit 1.20)\n",
                    HourRows, window * 1e3, raw * 1e3, lists * 1e3, (raw + lists) * 1e3,
                    choosing.text().c_str());
    }
    // The same against a peer whose lists read the same texts from a model.
    const Ratio choosingModel
        = reporter.ratio(QStringLiteral("BM_ChooseProject"),
                         { QStringLiteral("BM_RawEngineWalk"), QStringLiteral("BM_ModelLines") });
    if (choosingModel.measured()) {
        std::printf("  against the raw walk + the same lines through a model %.1f ms: ratio %s\n",
                    (raw + reporter.median(QStringLiteral("BM_ModelLines"))) * 1e3,
                    choosingModel.text().c_str());
    }
    const double rawWishes = reporter.median(QStringLiteral("BM_RawWishWalk"));
    const double wishLists = reporter.median(QStringLiteral("BM_WishListInsertions"));
    const double wishWindow = reporter.median(QStringLiteral("BM_FillWishList"));
    const Ratio filling = reporter.ratio(
        QStringLiteral("BM_FillWishList"),
        { QStringLiteral("BM_RawWishWalk"), QStringLiteral("BM_WishListInsertions") });
    if (filling.measured()) {
        std::printf("filling the wish list from %d rows: %.1f ms; raw walk %.1f ms + list "
                    "insertions %.1f ms = %.1f ms; ratio of medians %s (limit 1.20)\n",
                    WishRows, wishWindow * 1e3, rawWishes * 1e3, wishLists * 1e3,
                    (rawWishes + wishLists) * 1e3, filling.text().c_str());
    }
    const Ratio fillingModel
        = reporter.ratio(QStringLiteral("BM_FillWishList"),
                         { QStringLiteral("BM_RawWishWalk"), QStringLiteral("BM_WishModelLines") });
    if (fillingModel.measured()) {
        std::printf("  against the raw walk + the same lines through a model %.1f ms: ratio %s\n",
                    (rawWishes + reporter.median(QStringLiteral("BM_WishModelLines"))) * 1e3,
                    fillingModel.text().c_str());
    }
    benchmark::Shutdown();
    return 0;
}
