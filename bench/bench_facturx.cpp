// Embedding the e-invoice of an invoice of 1,000 lines into its PDF/A-3 copy (the XMP metadata
// edited, the XML compressed and attached, the file written anew beside itself and put in its
// place), against the raw cost measured in the same run: the qpdf library reading the same
// PDF and writing it unchanged, from and to the file as the library does by itself, and through
// memory as the embedding does. The invoice is printed through the invoice template and its
// copy made by LibreOffice once, before timing; each timed round starts from that copy. The
// ratios of the medians are printed at the end.

#include "MedianReporter.h"
#include "ZipBaseline.h"
#include "invoicing/EInvoice.h"
#include "invoicing/InvoicePrint.h"
#include "office/FacturXPdf.h"
#include "office/PdfConversion.h"

#include <benchmark/benchmark.h>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int InvoiceLines = 1000;

InvoicePrintInput largeInvoice()
{
    InvoicePrintInput input;
    input.company.name = QStringLiteral("Nordlys Software");
    input.company.address1 = QStringLiteral("Havnegade 12");
    input.company.zip = QStringLiteral("1058");
    input.company.town = QStringLiteral("Copenhagen");
    input.company.country = QStringLiteral("Denmark");
    input.company.currency = QStringLiteral("EUR");
    input.company.vat = 25.0;
    input.company.iban = QStringLiteral("DK5000400440116243");
    input.company.bic = QStringLiteral("DABADKKK");
    input.payment = QStringLiteral("Net 14 days");
    input.paymentDays = 14;
    input.customer = QStringLiteral("Bäckerei Brot & Söhne");
    input.number = QStringLiteral("1001");
    input.date = QStringLiteral("22.12.2026");
    input.deliveryAddress1 = QStringLiteral("Hauptstraße 9");
    input.deliveryZip = QStringLiteral("20095");
    input.deliveryTown = QStringLiteral("Hamburg");
    input.deliveryCountry = QStringLiteral("Germany");
    input.vat = true;
    for (int line = 1; line <= InvoiceLines; ++line) {
        input.lines.append(
            { QStringLiteral("HOUR-%1").arg(line),
              QStringLiteral("Work on the booking window & <grid>, part %1").arg(line), 95.25,
              1 + line % 7 });
    }
    return input;
}

EInvoiceExtras extras()
{
    EInvoiceExtras values;
    values.sellerVatId = QStringLiteral("DK12345678");
    values.sellerCountryCode = QStringLiteral("DK");
    values.currencyCode = QStringLiteral("EUR");
    values.buyerCountryCode = QStringLiteral("DE");
    values.periodStart = QDate(2026, 12, 1);
    values.periodEnd = QDate(2026, 12, 21);
    return values;
}

// The printed invoice's PDF/A-3 copy and its e-invoice, made once.
class PrintedInvoice
{
public:
    PrintedInvoice()
    {
        copyBuiltTemplates(m_folder.path());
        const InvoicePrintInput input = largeInvoice();
        QString document;
        InvoiceAmounts amounts;
        {
            office::WordApplication word([&document](const QString &path) {
                document = path;
                return true;
            });
            amounts = PrintInvoice(word, m_folder.path(), input);
        }
        const std::string xml = eInvoiceXml(eInvoiceOf(input, amounts, extras()));
        m_invoice = { QByteArray::fromStdString(xml), QDateTime::currentDateTimeUtc() };
        office::PdfConversion conversion;
        QEventLoop loop;
        QObject::connect(&conversion, &office::PdfConversion::finished, &loop,
                         [&](const QString &pdf) {
                             m_pdf = pdf;
                             loop.quit();
                         });
        QObject::connect(&conversion, &office::PdfConversion::failed, &loop, &QEventLoop::quit);
        if (!document.isEmpty() && conversion.start(document, office::PdfConversion::Kind::PdfA3)) {
            loop.exec();
        }
        QFile pdf(m_pdf);
        m_pdfBytes = pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
    }
    bool isValid() const { return !m_pdfBytes.isEmpty(); }
    const office::FacturXInvoice &invoice() const { return m_invoice; }
    qsizetype pdfSize() const { return m_pdfBytes.size(); }

    // A fresh copy of the PDF as LibreOffice made it, in a file of this run.
    QString freshCopy(const QString &name) const
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return QString();
        }
        file.write(m_pdfBytes);
        return path;
    }

private:
    QTemporaryDir m_folder;
    QString m_pdf;
    QByteArray m_pdfBytes;
    office::FacturXInvoice m_invoice;
};

PrintedInvoice &printed()
{
    static PrintedInvoice instance;
    return instance;
}

// Times `work` on a fresh copy of the PDF in each round, the copy made outside the timing;
// `work` gives what went wrong, or nothing.
template<typename Work>
void timeOnFreshCopies(benchmark::State &state, const QString &name, Work work)
{
    if (!printed().isValid()) {
        state.SkipWithError("LibreOffice made no PDF/A copy of the invoice");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const QString pdf = printed().freshCopy(name);
        state.ResumeTiming();
        const QString failure = work(pdf);
        if (!failure.isEmpty()) {
            state.SkipWithError(failure.toStdString().c_str());
            return;
        }
    }
}

void embedFacturX(benchmark::State &state)
{
    timeOnFreshCopies(state, QStringLiteral("embedded.pdf"), [](const QString &pdf) {
        return office::embedFacturX(pdf, printed().invoice());
    });
}

// The peer: the same file read by qpdf and written unchanged beside itself, then renamed into
// its place.
void qpdfReadWrite(benchmark::State &state)
{
    timeOnFreshCopies(state, QStringLiteral("rewritten.pdf"), [](const QString &pdf) {
        const std::string path = QFile::encodeName(pdf).toStdString();
        const std::string beside = path + ".new";
        {
            QPDF document;
            document.processFile(path.c_str());
            QPDFWriter writer(document, beside.c_str());
            writer.write();
        }
        return std::rename(beside.c_str(), path.c_str()) == 0 ? QString()
                                                              : QStringLiteral("rename failed");
    });
}

// The peer as the embedding handles files: the whole PDF read into memory, written into memory
// and saved beside itself, then put in its place; it tells what the embedding adds to qpdf's
// own work on the file.
void qpdfReadWriteInMemory(benchmark::State &state)
{
    timeOnFreshCopies(state, QStringLiteral("rewritten-in-memory.pdf"), [](const QString &pdf) {
        QFile in(pdf);
        if (!in.open(QIODevice::ReadOnly)) {
            return in.errorString();
        }
        const QByteArray bytes = in.readAll();
        in.close();
        QPDF document;
        document.processMemoryFile("rewritten-in-memory.pdf", bytes.constData(),
                                   std::size_t(bytes.size()));
        QPDFWriter writer(document);
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
        QSaveFile out(pdf);
        out.open(QIODevice::WriteOnly);
        out.write(reinterpret_cast<const char *>(written->getBuffer()), qint64(written->getSize()));
        return out.commit() ? QString() : out.errorString();
    });
}

BENCHMARK(embedFacturX)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(qpdfReadWrite)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(qpdfReadWriteInMemory)->Unit(benchmark::kMillisecond)->Repetitions(10);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The printed document goes to the user's cache folder; here that is a folder of this run.
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QApplication application(argc, argv);
    printed();
    std::printf("invoice of %d lines: PDF/A-3 of %lld bytes, e-invoice of %lld bytes\n",
                InvoiceLines, static_cast<long long>(printed().pdfSize()),
                static_cast<long long>(printed().invoice().xml.size()));
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);
    const double embedding = reporter.median("embedFacturX");
    const double peer = reporter.median("qpdfReadWrite");
    const double inMemory = reporter.median("qpdfReadWriteInMemory");
    const Ratio overFile = reporter.ratio("embedFacturX", "qpdfReadWrite");
    const Ratio overMemory = reporter.ratio("embedFacturX", "qpdfReadWriteInMemory");
    if (overFile.measured() && overMemory.measured()) {
        std::printf("\nembedding the e-invoice of an invoice of %d lines into its PDF/A-3: "
                    "%.1f ms; qpdf reading and writing the same PDF unchanged: %.1f ms from and "
                    "to the file, %.1f ms through memory; ratios of medians %s and %s\n",
                    InvoiceLines, embedding * 1e3, peer * 1e3, inMemory * 1e3,
                    overFile.text().c_str(), overMemory.text().c_str());
    }
    benchmark::Shutdown();
    return 0;
}
