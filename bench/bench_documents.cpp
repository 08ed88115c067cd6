// Printing the hour list of a project with 10,000 rows, from the click on Print in the hours
// window (the rows read from the window's recordset, typed into the template, the document
// written) to the finished file, against the raw cost measured in the same run: the same
// finished XML written into a zip file with libzip alone. The ratio of the medians is printed
// at the end; the print should cost at most 1.5 times the zip.

#include "MedianReporter.h"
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

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Printed documents go to the user's cache folder; here that is a folder of this run.
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QApplication application(argc, argv);
    hoursData();
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);
    const Ratio ratio = reporter.ratio("printHourList", "zipOfFinishedXml");
    if (ratio.measured()) {
        std::printf("\nhour list of %d rows from the click on Print: %.1f ms (median); its XML "
                    "zipped alone: %.1f ms (median); ratio %s (at most 1.50)\n",
                    HourRows, reporter.median("printHourList") * 1e3,
                    reporter.median("zipOfFinishedXml") * 1e3, ratio.text().c_str());
    }
    benchmark::Shutdown();
    return 0;
}
