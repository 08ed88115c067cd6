// The snippet search over 100,000 snippets, against a raw walk of the engine's C interface over
// the same titles with the same comparison, filling the same list. Repeated and interleaved, so
// that the ratio of the medians of the same run can be quoted.

#include "MedianReporter.h"
#include "QuietServices.h"

#include "data/BoundDataSource.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "snippets/SnippetSearch.h"
#include "snippets/SnippetStore.h"
#include "snippets/frmSearchCode.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>

namespace {

constexpr int Snippets = 100000;
const QString searchText = QStringLiteral("Snippet 7");

QString snippetDatabase()
{
    static QTemporaryDir folder;
    static QString file;
    if (!file.isEmpty()) {
        return file;
    }
    file = folder.filePath(QStringLiteral("Codework.mdb"));
    data::writeNewDatabase(file, false, QDate(2026, 12, 22));
    auto database = data::Database::OpenDatabase(file);
    database->transaction([&] {
        for (int i = 0; i < Snippets; ++i) {
            database->execute(
                QStringLiteral("INSERT INTO CodeSnippet (CodeType, CodeText, Author, CodeSnippet) "
                               "VALUES (?, ?, ?, ?)"),
                { i % 3 ? QStringLiteral("C++") : QStringLiteral("SQL"),
                  QStringLiteral("Snippet %1 of the library").arg((i * 7919) % Snippets),
                  QStringLiteral("Author %1").arg(i % 17),
                  QStringLiteral("int f%1()\n{\n\treturn %1;\n}\n").arg(i) });
        }
    });
    return file;
}

// The same list filling as the search window: all titles at once, then each entry's slot.
void fillFound(QListWidget &list, const QStringList &titles)
{
    list.clear();
    list.setUpdatesEnabled(false);
    list.addItems(titles);
    for (int slot = 0; slot < list.count(); ++slot) {
        list.item(slot)->setData(Qt::UserRole, slot);
    }
    list.setUpdatesEnabled(true);
}

void rawTitleWalk(benchmark::State &state)
{
    const QString file = snippetDatabase();
    QListWidget list;
    for (auto _ : state) {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT rowid, CodeText FROM CodeSnippet", -1, &statement, nullptr);
        QStringList titles;
        QVector<qint64> bookmarks;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const QString title = QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(statement, 1)),
                sqlite3_column_bytes(statement, 1));
            if (holdsText(title, searchText, Qt::CaseInsensitive)) {
                bookmarks.append(sqlite3_column_int64(statement, 0));
                titles.append(title);
            }
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        fillFound(list, titles);
        benchmark::DoNotOptimize(list.count());
    }
}

// The search window's Search on the library's data source. With `reread` the data source is
// read from the file again before each search (the first search after opening the library);
// without, it is open already, as for every later search.
void windowSearch(benchmark::State &state, bool reread)
{
    const QString file = snippetDatabase();
    QuietServices services(QFileInfo(file).absolutePath());
    data::BoundDataSource rsCodeSnippet;
    rsCodeSnippet.setDatabaseName(file);
    // The library's data source as the snippet window opens it.
    rsCodeSnippet.setRecordSource(SnippetStore::allSnippets());
    rsCodeSnippet.Refresh();
    frmSearchCode search(services, rsCodeSnippet);
    search.findChild<QLineEdit *>(QStringLiteral("txtSearch"))->setText(searchText);
    auto *found = search.findChild<QListWidget *>(QStringLiteral("List1"));
    for (auto _ : state) {
        if (reread) {
            rsCodeSnippet.Refresh();
        }
        search.search();
        benchmark::DoNotOptimize(found->count());
    }
}

void searchReadAfresh(benchmark::State &state)
{
    windowSearch(state, true);
}

void searchOpenLibrary(benchmark::State &state)
{
    windowSearch(state, false);
}

} // namespace

BENCHMARK(rawTitleWalk)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(searchReadAfresh)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(searchOpenLibrary)->Unit(benchmark::kMillisecond)->Repetitions(10);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);
    const double raw = reporter.median(QStringLiteral("rawTitleWalk"));
    const double reread = reporter.median(QStringLiteral("searchReadAfresh"));
    const double open = reporter.median(QStringLiteral("searchOpenLibrary"));
    const Ratio afresh = reporter.ratio("searchReadAfresh", "rawTitleWalk");
    const Ratio onOpen = reporter.ratio("searchOpenLibrary", "rawTitleWalk");
    if (afresh.measured() && onOpen.measured()) {
        std::printf("\nsearch over %d snippets: raw walk %.1f ms; search read afresh %.1f ms "
                    "(ratio of medians %s), on the open library %.1f ms (ratio %s); "
                    "limit 1.20\n",
                    Snippets, raw * 1e3, reread * 1e3, afresh.text().c_str(), open * 1e3,
                    onOpen.text().c_str());
    }
    benchmark::Shutdown();
    return 0;
}
