// Printing the hour list of a project with 10,000 rows, from the click on Print in the hours
// window (the rows read from the window's recordset, typed into the template, the document
// written) to the finished file, against the raw cost measured in the same run: the same
// finished XML written into a zip file with libzip alone. The ratio of the medians is printed
// at the end; the print should cost at most 1.5 times the zip.

#include "PrintingWindow.h"
#include "ZipBaseline.h"
#include "app/Services.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "office/OdfPackage.h"
#include "time/frmCodework.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMap>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int HourRows = 10000;
const QString project = QStringLiteral("Codework");

// A program folder with the templates the build packed and a database holding one project
// with its rows, three stretches a day.
class HoursData
{
public:
    HoursData()
    {
        copyBuiltTemplates(m_folder.path());
        data::writeNewDatabase(file(), false, QDate(2026, 12, 22));
        auto database = data::Database::OpenDatabase(file());
        database->transaction([&] {
            database->execute(QStringLiteral("INSERT INTO Projects (ProjectID) VALUES (?)"),
                              { project });
            const QDate first(2000, 1, 1);
            for (int row = 0; row < HourRows; ++row) {
                database->execute(
                    QStringLiteral("INSERT INTO ProjectTime (ProjectID, Date, "
                                   "TimeFrom, TimeTo, DoneWhat) VALUES (?, ?, ?, ?, ?)"),
                    { project, first.addDays(row / 3).toString(Qt::ISODate),
                      QStringLiteral("08:00"), QStringLiteral("11:30"),
                      QStringLiteral("Worked on the invoice window, row %1 & <grid>").arg(row) });
            }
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

PrintingWindow<frmCodework> printingWindow()
{
    return PrintingWindow<frmCodework>(hoursData().folder(), project,
                                       QStringLiteral("btnPrint(0)"));
}

void printHourList(benchmark::State &state)
{
    PrintingWindow<frmCodework> printing = printingWindow();
    timePrints(state, printing);
}

// The baseline: the finished files of the same document, written into a new zip file with
// libzip directly (mimetype stored, the rest deflated), as the engine's last step does.
void zipOfFinishedXml(benchmark::State &state)
{
    QString produced;
    {
        PrintingWindow<frmCodework> printing = printingWindow();
        produced = printing.ready ? printing.printOnce() : QString();
    }
    timeZipOf(state, produced, hoursData().folder());
}

BENCHMARK(printHourList)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(zipOfFinishedXml)->Unit(benchmark::kMillisecond)->Repetitions(10);

// Prints as usual and keeps each repetition's time per iteration, so that the medians can be
// compared after the table.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0) {
                const QString name = QString::fromStdString(run.run_name.function_name);
                seconds[name].append(run.real_accumulated_time / double(run.iterations));
            }
        }
    }
    double median(const QString &name) const
    {
        QList<double> times = seconds.value(name);
        if (times.isEmpty()) {
            return 0;
        }
        std::sort(times.begin(), times.end());
        const qsizetype middle = times.size() / 2;
        return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    }
    QMap<QString, QList<double>> seconds;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Printed documents go to the user's cache folder; here that is a folder of this run.
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    hoursData();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double print = reporter.median(QStringLiteral("printHourList"));
    const double zip = reporter.median(QStringLiteral("zipOfFinishedXml"));
    if (print > 0 && zip > 0) {
        std::printf("\nhour list of %d rows from the click on Print: %.1f ms (median); its XML "
                    "zipped alone: %.1f ms (median); ratio %.2f (at most 1.50)\n",
                    HourRows, print * 1e3, zip * 1e3, print / zip);
    }
    benchmark::Shutdown();
    return 0;
}
