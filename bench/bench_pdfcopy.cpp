// The PDF copy of a printed invoice of three lines, from the start of the conversion until the
// PDF lies beside the document, against its peer measured in turn in the same run: LibreOffice
// started directly with "soffice --headless --convert-to pdf" on the same document, with a
// profile of its own made beforehand (warm). The repetitions are interleaved; the copy should
// cost at most 1.1 times the peer.

#include "InvoiceData.h"
#include "MedianReporter.h"
#include "PrintingWindow.h"
#include "invoicing/frmInvoice.h"
#include "office/PdfConversion.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>

namespace {

constexpr int Lines = 3;

// The printed invoice, written once (no PDF copy is made of it by the print).
QString printedInvoice()
{
    static InvoiceData data({ Lines });
    static QString printed;
    if (printed.isEmpty()) {
        PrintingWindow<frmInvoice> printing(data.folder(), QString::number(Lines),
                                            QStringLiteral("btnPrint"));
        printed = printing.ready ? printing.printOnce() : QString();
    }
    return printed;
}

QString pdfOf(const QString &document)
{
    const QFileInfo info(document);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".pdf"));
}

void pdfCopy(benchmark::State &state)
{
    const QString document = printedInvoice();
    if (document.isEmpty() || office::PdfConversion::converterProgram().isEmpty()) {
        state.SkipWithError("no printed invoice or no LibreOffice");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(pdfOf(document));
        state.ResumeTiming();
        office::PdfConversion conversion;
        QEventLoop loop;
        bool made = false;
        QObject::connect(&conversion, &office::PdfConversion::finished, &loop, [&] {
            made = true;
            loop.quit();
        });
        QObject::connect(&conversion, &office::PdfConversion::failed, &loop, &QEventLoop::quit);
        if (!conversion.start(document)) {
            state.SkipWithError("the conversion did not start");
            return;
        }
        loop.exec();
        if (!made) {
            state.SkipWithError("no PDF was made");
            return;
        }
    }
}

// LibreOffice converting the same document with a profile it made before.
void sofficeWarmProfile(benchmark::State &state)
{
    const QString document = printedInvoice();
    const QString program = office::PdfConversion::converterProgram();
    if (document.isEmpty() || program.isEmpty()) {
        state.SkipWithError("no printed invoice or no LibreOffice");
        return;
    }
    static QTemporaryDir profile;
    static QTemporaryDir output;
    const QStringList arguments
        = { QStringLiteral("-env:UserInstallation=")
                + QUrl::fromLocalFile(profile.path()).toString(QUrl::FullyEncoded),
            QStringLiteral("--headless"),
            QStringLiteral("--norestore"),
            QStringLiteral("--convert-to"),
            QStringLiteral("pdf"),
            QStringLiteral("--outdir"),
            output.path(),
            document };
    static const bool warmed = QProcess::execute(program, arguments) == 0;
    if (!warmed) {
        state.SkipWithError("LibreOffice did not convert the document");
        return;
    }
    for (auto _ : state) {
        if (QProcess::execute(program, arguments) != 0) {
            state.SkipWithError("LibreOffice did not convert the document");
            return;
        }
    }
}

BENCHMARK(pdfCopy)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9);
BENCHMARK(sofficeWarmProfile)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Printed documents and the kept profiles go to the user's cache folder; here that is a
    // folder of this run. The print itself makes no PDF copy.
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    const QByteArray libreOffice = office::PdfConversion::converterProgram().toLocal8Bit();
    qputenv("CODEWORK_LIBREOFFICE", "");
    QApplication application(argc, argv);
    printedInvoice();
    qputenv("CODEWORK_LIBREOFFICE", libreOffice);
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);
    const Ratio ratio = reporter.ratio("pdfCopy", "sofficeWarmProfile");
    if (ratio.measured()) {
        std::printf("\nPDF copy of an invoice of %d lines: %.0f ms; soffice --convert-to pdf with "
                    "a warm profile %.0f ms; ratio %s (limit 1.10)\n",
                    Lines, reporter.median("pdfCopy") * 1e3,
                    reporter.median("sofficeWarmProfile") * 1e3, ratio.text().c_str());
    }
    benchmark::Shutdown();
    return 0;
}
