// Bringing the real Access test files across into new databases, against mdb-export reading
// the same tables of the same files in the same run.

#include "MedianReporter.h"

#include "data/AccessImport.h"
#include "data/TableCatalogue.h"
#include "pictures/PngPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const QString accessFolder = QStringLiteral(CODEWORK_TEST_DATA "/access");

// The full paths of the test databases. Both benchmarks take their files from here, so they work
// on the same set.
QStringList accessFiles()
{
    QStringList files;
    for (const QString &name : QDir(accessFolder).entryList({ QStringLiteral("*.mdb") })) {
        files.append(QDir(accessFolder).filePath(name));
    }
    return files;
}

void importAll(benchmark::State &state)
{
    const QStringList files = accessFiles();
    for (auto _ : state) {
        // A new folder for each iteration, so that each import writes into files that do not exist
        // yet. Making and removing the folder is part of the time measured.
        QTemporaryDir folder;
        for (qsizetype i = 0; i < files.size(); ++i) {
            const auto report = data::importAccessDatabase(
                files.at(i), folder.filePath(QStringLiteral("New%1.mdb").arg(i)),
                pictures::pictureAsPng);
            // Using the row count keeps the compiler from dropping the report as unused.
            benchmark::DoNotOptimize(report.rowsWritten());
        }
    }
}

void mdbExportAll(benchmark::State &state)
{
    // The table names are gathered before the timed loop, so the peer is not charged for looking
    // them up.
    QList<std::pair<QString, QStringList>> tables;
    for (const QString &file : accessFiles()) {
        tables.append({ file, data::TableCatalogue::open(file)->tableNames() });
    }
    for (auto _ : state) {
        for (const auto &[file, names] : tables) {
            for (const QString &name : names) {
                // The tool exports one table per call, so the peer's time includes starting a
                // process for each table.
                QProcess exporter;
                exporter.start(QStringLiteral("mdb-export"), { file, name });
                // Waits for the process to end before its output is read and the next one starts,
                // so the exports run one after another.
                exporter.waitForFinished();
                benchmark::DoNotOptimize(exporter.readAllStandardOutput().size());
            }
        }
    }
}

} // namespace

// Each of the 7 repetitions gives the mean of 3 iterations, and the median is the fourth of those
// means in order of size.
BENCHMARK(importAll)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(7);
BENCHMARK(mdbExportAll)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(7);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);
    const double ours = reporter.median(QStringLiteral("importAll"));
    const double peer = reporter.median(QStringLiteral("mdbExportAll"));
    const Ratio ratio = reporter.ratio("importAll", "mdbExportAll");
    // Not measured when the arguments filter out either benchmark; the closing line is then left
    // out.
    if (ratio.measured()) {
        std::printf("\nimporting the %d Access test files: %.0f ms; mdb-export of the same tables "
                    "%.0f ms; ratio of medians %s (limit 1.20)\n",
                    int(accessFiles().size()), ours * 1e3, peer * 1e3, ratio.text().c_str());
    }
    benchmark::Shutdown();
    return 0;
}
