// The hour list of many rows through the document engine, against the raw cost of writing
// the same finished XML into a zip file. Ratios printed at the end:
//   rows scaling  = time(10,000 rows) / time(1,000 rows)         (linear: about 10, at most 11)
//   over zip      = time(hour list) / time(zip of its XML alone)  (at most 3)

#include "office/OdfPackage.h"
#include "office/WordApplication.h"
#include "time/ListPrints.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zip.h>

#include <cstdio>
#include <map>

namespace {

QTemporaryDir *workFolder = nullptr;

// The templates the build packed beside the program, or the folder named by
// CODEWORK_TEMPLATES.
QString templateFolder()
{
    const QString chosen = qEnvironmentVariable("CODEWORK_TEMPLATES");
    if (!chosen.isEmpty()) {
        return chosen;
    }
    return QStringLiteral(CODEWORK_BIN_DIR);
}

QList<HourListRow> makeRows(int count)
{
    QList<HourListRow> rows;
    rows.reserve(count);
    const QDate start(2020, 1, 1);
    for (int i = 0; i < count; ++i) {
        rows.append({ QStringLiteral("Codework"), start.addDays(i / 3), QStringLiteral("08:00"),
                      QStringLiteral("11:30"),
                      QStringLiteral("Worked on the invoice window, row %1 & <grid>").arg(i) });
    }
    return rows;
}

// Prints an hour list and returns the file written.
QString printHourList(const QList<HourListRow> &rows)
{
    QString written;
    {
        office::WordApplication word([&](const QString &path) {
            written = path;
            return true;
        });
        word.setOutputFolder(workFolder->path());
        PrintHours(word, templateFolder(), QStringLiteral("Codework"), rows);
    }
    return written;
}

void hourList(benchmark::State &state)
{
    const QList<HourListRow> rows = makeRows(int(state.range(0)));
    for (auto _ : state) {
        const QString path = printHourList(rows);
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The baseline: the finished files of the same document, written into a new zip file with
// libzip directly (mimetype stored, the rest deflated), as the engine's last step does.
void zipOfFinishedXml(benchmark::State &state)
{
    const QString produced = printHourList(makeRows(int(state.range(0))));
    office::OdfPackage package;
    QString error;
    if (!package.read(produced, &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    QFile::remove(produced);
    const QByteArray path = QFile::encodeName(workFolder->filePath(QStringLiteral("raw.zip")));
    for (auto _ : state) {
        int code = 0;
        zip_t *archive = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        for (const office::OdfPackage::Entry &entry : package.entries()) {
            zip_source_t *source
                = zip_source_buffer(archive, entry.data.constData(), entry.data.size(), 0);
            const zip_int64_t index
                = zip_file_add(archive, entry.name.toUtf8().constData(), source, ZIP_FL_OVERWRITE);
            zip_set_file_compression(
                archive, index,
                entry.name == QLatin1String("mimetype") ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        }
        zip_close(archive);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(hourList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(zipOfFinishedXml)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration so that the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    workFolder = &folder;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto time = [&](const char *name) {
        const auto found = reporter.times.find(name);
        return found == reporter.times.end() ? 0.0 : found->second;
    };
    const double small = time("hourList/1000");
    const double large = time("hourList/10000");
    const double zipSmall = time("zipOfFinishedXml/1000");
    const double zipLarge = time("zipOfFinishedXml/10000");
    if (small > 0 && large > 0)
        std::printf("rows scaling (10,000 / 1,000 rows): %.2f (at most 11)\n", large / small);
    if (zipSmall > 0)
        std::printf("hour list over zip alone, 1,000 rows: %.2f (at most 3)\n", small / zipSmall);
    if (zipLarge > 0)
        std::printf("hour list over zip alone, 10,000 rows: %.2f (at most 3)\n", large / zipLarge);
    benchmark::Shutdown();
    return 0;
}
