// Printing an invoice of 250 and of 1,000 lines, from the click on Print in the invoice window
// (the lines read, the amounts computed, header, rows and giro footer typed into the template,
// the payment code drawn, the document written) to the finished file, against the raw cost
// measured in the same run: the finished XML of the 1,000-line invoice written into a zip file
// with libzip alone. The PDF copy is LibreOffice's work and is left out. The ratios of the
// medians are printed at the end: 1,000 lines should cost about four times 250 (linear), and
// at most one and a half times the zip.

#include "InvoiceData.h"
#include "MedianReporter.h"
#include "PrintingWindow.h"
#include "ZipBaseline.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "invoicing/frmInvoice.h"
#include "office/OdfPackage.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

constexpr int ShortInvoice = 250;
constexpr int LongInvoice = 1000;

InvoiceData &invoiceData()
{
    static InvoiceData instance({ ShortInvoice, LongInvoice });
    return instance;
}

PrintingWindow<frmInvoice> printingWindow(int lines)
{
    return PrintingWindow<frmInvoice>(invoiceData().folder(), QString::number(lines),
                                      QStringLiteral("btnPrint"));
}

void printInvoice(benchmark::State &state)
{
    PrintingWindow<frmInvoice> printing = printingWindow(int(state.range(0)));
    timePrints(state, printing);
}

// The baseline: the finished files of the 1,000-line invoice, written into a new zip file with
// libzip directly (mimetype stored, the rest deflated), as the engine's last step does.
void zipOfFinishedXml(benchmark::State &state)
{
    QString produced;
    {
        PrintingWindow<frmInvoice> printing = printingWindow(LongInvoice);
        produced = printing.ready ? printing.printOnce() : QString();
    }
    timeZipOf(state, produced, invoiceData().folder());
}

BENCHMARK(printInvoice)
    ->Arg(ShortInvoice)
    ->Arg(LongInvoice)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(false);
BENCHMARK(zipOfFinishedXml)->Unit(benchmark::kMillisecond)->Repetitions(10);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Printed documents go to the user's cache folder; here that is a folder of this run. No
    // LibreOffice is looked for, so that no PDF copy is started.
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    qputenv("CODEWORK_LIBREOFFICE", "");
    QApplication application(argc, argv);
    invoiceData();
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);
    const QString shortName = QStringLiteral("printInvoice/%1").arg(ShortInvoice);
    const QString longName = QStringLiteral("printInvoice/%1").arg(LongInvoice);
    const Ratio linear = reporter.ratio(longName, { shortName });
    const Ratio overZip = reporter.ratio(longName, { QStringLiteral("zipOfFinishedXml") });
    if (linear.measured() && overZip.measured()) {
        std::printf("\ninvoice of %d lines from the click on Print: %.1f ms, of %d lines: %.1f ms "
                    "(medians); %d/%d lines %s (linear: %.2f); the long one's XML zipped alone: "
                    "%.1f ms; ratio %s (at most 1.50)\n",
                    ShortInvoice, reporter.median(shortName) * 1e3, LongInvoice,
                    reporter.median(longName) * 1e3, LongInvoice, ShortInvoice,
                    linear.text().c_str(), double(LongInvoice) / ShortInvoice,
                    reporter.median("zipOfFinishedXml") * 1e3, overZip.text().c_str());
    }
    benchmark::Shutdown();
    return 0;
}
