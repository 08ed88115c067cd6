// The PDF/A-3 copy and the Factur-X invoice embedded in it: what LibreOffice makes of each
// kind of copy, the embedded file and metadata as qpdf reads them back, and the PDFs the
// embedding refuses, which it leaves as they were.

#include "FacturXChecks.h"
#include "OdfTestSupport.h"

#include "office/FacturXPdf.h"
#include "office/PdfConversion.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace office;

namespace {

// A small e-invoice; the embedding takes any XML as it is.
const QByteArray invoiceXml
    = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<rsm:CrossIndustryInvoice xmlns:rsm=\"urn:un:unece:uncefact:"
                     "data:standard:CrossIndustryInvoice:100\"><Name>Müller "
                     "Süßwaren</Name></rsm:CrossIndustryInvoice>\n")
          .toUtf8();

// An unreadable file and an empty one give the same empty array, so a test that depends on the
// contents has to check that they are not empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed or short write ends the whole test program, because the tests after it would work on a
// broken fixture. The file is closed on return, so other programs can read it at once.
void writeAll(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

// Changes the last occurrence only. When the text is not found the result is empty, which the
// refusal test rejects, so a row cannot pass on a PDF that was never damaged. Callers use a
// replacement of equal length where the offsets in the PDF must stay right.
QByteArray replaced(QByteArray data, const QByteArray &what, const QByteArray &with)
{
    const qsizetype at = data.lastIndexOf(what);
    return at < 0 ? QByteArray() : data.replace(at, what.size(), with);
}

} // namespace

// Lets the function type be a column of test data, which QtTest stores and fetches by its
// metatype.
Q_DECLARE_METATYPE(std::function<QByteArray(const QByteArray &)>)

class TestFacturXPdf : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before the test functions. The PDFs it makes are shared by them, so a test
    // that embeds something works on a copy from archivalCopy().
    void initTestCase();
    void copyKinds();
    void embedsTheInvoice();
    void embeddingAgainReplacesTheInvoice();
    void refusedPdfsAreLeftAsTheyWere_data();
    void refusedPdfsAreLeftAsTheyWere();
    void unreadableInvoiceLeavesThePdf();

private:
    // The document converted by LibreOffice into the fixture folder; empty when it failed.
    QString convert(const QString &document, PdfConversion::Kind kind);
    // A copy of the PDF/A-3 fixture in a folder of its own.
    QString archivalCopy(QTemporaryDir &folder, const QByteArray &contents = QByteArray());

    // Holds the documents and the PDFs made from them, and is removed with the test object.
    QTemporaryDir m_fixtures;
    // Empty when the tools are missing, which is the sign for the test functions to skip.
    QString m_archival;
    QString m_plain;
};

// Makes the asynchronous conversion synchronous: it starts it, runs the event loop until one of
// the two signals arrives, and returns the path that finished() carries.
QString TestFacturXPdf::convert(const QString &document, PdfConversion::Kind kind)
{
    PdfConversion conversion;
    // The spies are connected before start(), so a signal sent during that call is counted as
    // well.
    QSignalSpy finished(&conversion, &PdfConversion::finished);
    QSignalSpy failed(&conversion, &PdfConversion::failed);
    if (!conversion.start(document, kind)) {
        return QString();
    }
    // Waits up to three minutes for either signal. The second condition sorts out the rest: a
    // failure and a timeout both leave finished empty.
    if (!QTest::qWaitFor([&] { return !finished.isEmpty() || !failed.isEmpty(); }, 180000)
        || finished.isEmpty()) {
        // value(0) is used instead of first() because after a timeout failed is empty too; the
        // warning is then an empty text.
        qWarning("%s", qPrintable(failed.value(0).value(0).toString()));
        return QString();
    }
    return finished.first().first().toString();
}

void TestFacturXPdf::initTestCase()
{
    QVERIFY(m_fixtures.isValid());
    // Without the programs this returns with m_archival empty and the tests skip. Once they are
    // present, a conversion that fails is an error, which the checks at the end report.
    if (PdfConversion::converterProgram().isEmpty() || !facturxcheck::haveTools()) {
        return;
    }
    // A one-line text document in ODF's single-file form; each kind of copy is made of a
    // document of its own name.
    const QByteArray document = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document %1 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text"><office:body><office:text><text:p>Invoice 1001 to Müller Süßwaren GmbH</text:p></office:text></office:body></office:document>)")
                                    .arg(QString::fromLatin1(odftest::namespaces()))
                                    .toUtf8();
    const QString archival = m_fixtures.filePath(QStringLiteral("archival.fodt"));
    const QString plain = m_fixtures.filePath(QStringLiteral("plain.fodt"));
    writeAll(archival, document);
    writeAll(plain, document);
    m_archival = convert(archival, PdfConversion::Kind::PdfA3);
    m_plain = convert(plain, PdfConversion::Kind::Plain);
    QVERIFY(!m_archival.isEmpty());
    QVERIFY(!m_plain.isEmpty());
}

// Empty contents stand for the fixture itself. A caller with contents of its own must therefore
// make sure that they are not empty, or it would silently test the intact PDF. The folder belongs
// to the caller, and the copy goes away with it.
QString TestFacturXPdf::archivalCopy(QTemporaryDir &folder, const QByteArray &contents)
{
    const QString path = folder.filePath(QStringLiteral("invoice.pdf"));
    writeAll(path, contents.isEmpty() ? readAll(m_archival) : contents);
    return path;
}

void TestFacturXPdf::copyKinds()
{
    if (m_archival.isEmpty()) {
        QSKIP("LibreOffice, qpdf and pdffonts make and read the PDFs.");
    }
    // Reads the PDF/A identification from the XMP, where a PDF states its part and conformance
    // level: 3 and B for PDF/A-3b.
    const QMultiMap<QString, QString> archival
        = facturxcheck::xmpValues(facturxcheck::metadata(facturxcheck::PdfObjects(m_archival)));
    QCOMPARE(archival.values(facturxcheck::pdfaIdKey("part")), QStringList { "3" });
    QCOMPARE(archival.values(facturxcheck::pdfaIdKey("conformance")), QStringList { "B" });
    QCOMPARE(facturxcheck::fontsNotEmbedded(m_archival), QStringList());
    // Other documents keep the plain PDF they had.
    const QByteArray plain = facturxcheck::metadata(facturxcheck::PdfObjects(m_plain));
    // The absence of pdfaid:part is what makes this copy plain: it does not claim to be PDF/A of
    // any part.
    QVERIFY(!facturxcheck::xmpValues(plain).contains(facturxcheck::pdfaIdKey("part")));
}

void TestFacturXPdf::embedsTheInvoice()
{
    if (m_archival.isEmpty()) {
        QSKIP("LibreOffice, qpdf and pdffonts make and read the PDFs.");
    }
    QTemporaryDir folder;
    const QString pdf = archivalCopy(folder);
    const QString xml = folder.filePath(QStringLiteral("invoice.xml"));
    // The invoice has umlauts in UTF-8, so the comparison of bytes in failures() would also notice
    // a change of encoding on the way.
    writeAll(xml, invoiceXml);
    // An empty string means success; otherwise the text is the reason, and QCOMPARE prints it when
    // the test fails.
    QCOMPARE(embedFacturX(pdf, xml), QString());
    const QStringList failures = facturxcheck::failures(pdf, invoiceXml);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    // What LibreOffice wrote into the metadata is still there.
    const QMultiMap<QString, QString> xmp
        = facturxcheck::xmpValues(facturxcheck::metadata(facturxcheck::PdfObjects(pdf)));
    QCOMPARE(xmp.values(QStringLiteral("http://ns.adobe.com/xap/1.0/CreatorTool")),
             QStringList { "Writer" });
    // No file of the write is left behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({ "invoice.pdf", "invoice.xml" }));
}

void TestFacturXPdf::embeddingAgainReplacesTheInvoice()
{
    if (m_archival.isEmpty()) {
        QSKIP("LibreOffice, qpdf and pdffonts make and read the PDFs.");
    }
    QTemporaryDir folder;
    const QString pdf = archivalCopy(folder);
    // This form takes the bytes and the date directly instead of a path. No level is named, and
    // the default is the one that failures() also assumes.
    QCOMPARE(embedFacturX(pdf, FacturXInvoice { "<first/>", QDateTime::currentDateTimeUtc() }),
             QString());
    // The contents differ from the first, so an embedding that kept the old invoice would fail the
    // comparison with invoiceXml.
    QCOMPARE(embedFacturX(pdf, FacturXInvoice { invoiceXml, QDateTime::currentDateTimeUtc() }),
             QString());
    // One invoice, one associated file, one description and one schema entry: the second.
    const QStringList failures = facturxcheck::failures(pdf, invoiceXml);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    const QMultiMap<QString, QString> xmp
        = facturxcheck::xmpValues(facturxcheck::metadata(facturxcheck::PdfObjects(pdf)));
    // The metadata has been rewritten twice by now, and LibreOffice's own entry must have survived
    // both times, still with a single value.
    QCOMPARE(xmp.values(QStringLiteral("http://ns.adobe.com/xap/1.0/CreatorTool")),
             QStringList { "Writer" });
    // qpdf prints a line for each attachment. Trimming removes the last newline, which would
    // otherwise add an empty element to the list.
    const QList<QByteArray> listed
        = facturxcheck::run(QStringLiteral("qpdf"), { "--list-attachments", pdf })
              .trimmed()
              .split('\n');
    QCOMPARE(listed.size(), 1);
    // Needed beside the size: splitting empty output also gives one element, an empty one, and
    // only this check tells it from a real attachment.
    QVERIFY(listed.first().startsWith("factur-x.xml -> "));

    // An XRechnung invoice takes the place of the EN 16931 one under its own name and level.
    QCOMPARE(embedFacturX(pdf,
                          FacturXInvoice { invoiceXml, QDateTime::currentDateTimeUtc(),
                                           FacturXLevel::XRechnung }),
             QString());
    // The level changes what is expected: the file name, fx:DocumentFileName and
    // fx:ConformanceLevel. A factur-x.xml left in the name tree would make its size 2 and fail.
    const QStringList xrechnung = facturxcheck::failures(pdf, invoiceXml, FacturXLevel::XRechnung);
    QVERIFY2(xrechnung.isEmpty(), qPrintable(xrechnung.join(QStringLiteral("; "))));
    const QList<QByteArray> relisted
        = facturxcheck::run(QStringLiteral("qpdf"), { "--list-attachments", pdf })
              .trimmed()
              .split('\n');
    QCOMPARE(relisted.size(), 1);
    QVERIFY(relisted.first().startsWith("xrechnung.xml -> "));
}

void TestFacturXPdf::refusedPdfsAreLeftAsTheyWere_data()
{
    using Damage = std::function<QByteArray(const QByteArray &)>;
    // Each row pairs a function that makes the bad PDF out of the good one's bytes with a part of
    // the expected refusal. The functions run in the test itself, after its check for the tools,
    // so m_plain and qpdf are there when they are needed.
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>("reason");

    // The argument is ignored, because the plain fixture takes the place of the archival one.
    QTest::newRow("plain PDF of LibreOffice")
        << Damage([this](const QByteArray &) { return readAll(m_plain); }) << "a plain PDF";
    QTest::newRow("plain PDF of qpdf") << Damage([](const QByteArray &) {
        // The folder lives until the lambda returns, and readAll() has taken the bytes by then.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("empty.pdf"));
        facturxcheck::run(QStringLiteral("qpdf"), { "--empty", path });
        return readAll(path);
    }) << "not a PDF/A-3";
    // One digit replaces another, so the offsets in the cross-reference table still hold and the
    // claimed part is the only thing that changes.
    QTest::newRow("PDF/A-1") << Damage([](const QByteArray &pdf) {
        return replaced(pdf, "<pdfaid:part>3<", "<pdfaid:part>1<");
    }) << "PDF/A-1 file";
    // The closing tag no longer matches its opening one, which makes the XMP ill-formed while the
    // PDF around it keeps its structure.
    QTest::newRow("metadata no XML")
        << Damage([](const QByteArray &pdf) { return replaced(pdf, "</rdf:RDF>", "</rdf:RDX>"); })
        << "not readable XML";
    // The second half goes, and with it the end of the file, where a PDF reader begins to look for
    // the cross-reference data.
    QTest::newRow("cut short") << Damage([](const QByteArray &pdf) {
        return pdf.left(pdf.size() / 2);
    }) << "qpdf cannot read it";
    // Misspells the keyword without changing the length, so startxref points at something that is
    // not a table.
    QTest::newRow("cross-reference table damaged")
        << Damage([](const QByteArray &pdf) { return replaced(pdf, "\nxref\n", "\nxreg\n"); })
        << "qpdf cannot read it";
    QTest::newRow("stream length wrong") << Damage([](const QByteArray &pdf) {
        // The first stream's length, kept in an object of its own, five bytes short.
        const QString text = QString::fromLatin1(pdf);
        // Latin-1 maps each byte to one character, so positions matched in the text are also
        // positions in the bytes. For "/Length 6 0 R" the capture is 6, the number of the object
        // that holds the length.
        const QRegularExpressionMatch length
            = QRegularExpression(QStringLiteral("/Length (\\d+) 0 R")).match(text);
        // Looks for the line that opens that object, "6 0 obj", and captures the number on the
        // line after it.
        const QRegularExpressionMatch value
            = QRegularExpression(QStringLiteral("\n%1 0 obj\n(\\d+)").arg(length.captured(1)))
                  .match(text);
        // If the PDF is not laid out like this there is nothing to damage, and the empty result
        // fails the test instead of passing unnoticed.
        if (!length.hasMatch() || !value.hasMatch()) {
            return QByteArray();
        }
        // Zeros on the left keep the width, so nothing after the number moves: 1003 becomes 0998,
        // and the stream length stays the only fault.
        const QByteArray shorter = QByteArray::number(value.captured(1).toInt() - 5)
                                       .rightJustified(value.capturedLength(1), '0');
        return QByteArray(pdf).replace(value.capturedStart(1), shorter.size(), shorter);
    }) << "qpdf found it damaged";
    // Plain text without any PDF structure, the simplest input that has to be refused.
    QTest::newRow("no PDF at all")
        << Damage([](const QByteArray &) { return QByteArray("Invoice 1001\n"); })
        << "qpdf cannot read it";
}

void TestFacturXPdf::refusedPdfsAreLeftAsTheyWere()
{
    if (m_archival.isEmpty()) {
        QSKIP("LibreOffice, qpdf and pdffonts make and read the PDFs.");
    }
    QFETCH(std::function<QByteArray(const QByteArray &)>, damage);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    // Kept as the reference for the comparison after the refusal.
    const QByteArray before = damage(readAll(m_archival));
    // Must come before archivalCopy(), which takes empty contents as a request for the intact
    // fixture.
    QVERIFY(!before.isEmpty());
    const QString pdf = archivalCopy(folder, before);
    // The date is left null, as each row expects a refusal and not an embedded file.
    const QString refusal = embedFacturX(pdf, FacturXInvoice { invoiceXml, QDateTime() });
    QVERIFY2(refusal.startsWith(QStringLiteral("The e-invoice cannot be embedded in ")),
             qPrintable(refusal));
    // The opening words are the same for every row; this part shows that the PDF was refused for
    // the fault the row made and not for some other one.
    QVERIFY2(refusal.contains(reason), qPrintable(refusal));
    QVERIFY(readAll(pdf) == before);
    // Hidden files are listed too, so a temporary file left beside the PDF would make the test
    // fail.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList { "invoice.pdf" });
}

void TestFacturXPdf::unreadableInvoiceLeavesThePdf()
{
    if (m_archival.isEmpty()) {
        QSKIP("LibreOffice, qpdf and pdffonts make and read the PDFs.");
    }
    QTemporaryDir folder;
    const QString pdf = archivalCopy(folder);
    // The file was never written, so the PDF is good and the invoice is what fails. The message
    // has to name the file that could not be read.
    const QString refusal = embedFacturX(pdf, folder.filePath(QStringLiteral("missing.xml")));
    QVERIFY2(refusal.contains(QStringLiteral("missing.xml cannot be read")), qPrintable(refusal));
    // The copy came from the fixture unchanged, so the fixture serves as its earlier state.
    QVERIFY(readAll(pdf) == readAll(m_archival));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included here, after the class.
QTEST_MAIN(TestFacturXPdf)
#include "tst_facturxpdf.moc"
