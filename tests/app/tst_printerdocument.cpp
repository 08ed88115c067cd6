/*
 * Each test obtains a printer through the recording services, prints with PrinterDocument into a
 * temporary folder, and reads the resulting PDF back to check text, order and position. The
 * fixture members are shared by all tests, and init() restores the folder, the printer switch and
 * an empty output place before each one. The PDF is opened only after endDoc() has run and the
 * document object is gone. The last two tests read no PDF: they check the exceptions raised on
 * failure and the answer of the set-up dialog.
 */
#include "PrintedPdf.h"
#include "RecordingServices.h"

#include "app/PrinterDocument.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The printer layer, printing to PDF and read back with poppler.
class TestPrinterDocument : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void boldLinesAndEmptyLinesComeInOrder();
    void aLongTextWrapsAndRunsOverPagesWithNothingCutOff();
    void columnsAndLinesArePlacedInMillimetres();
    void noPrinterOrAPrinterThatRefusesIsAClearFailure();
    void theSetUpDialogGoesThroughTheServices();

private:
    std::unique_ptr<QPrinter> printer();
    QString m_file;
    QTemporaryDir m_folder;
    RecordingServices m_services;
};

void TestPrinterDocument::init()
{
    m_services.folder = m_folder.path();
    m_services.noPrinter = false;
    m_file = m_folder.filePath(QStringLiteral("printed.pdf"));
    // The file name is the same for every test, so a leftover PDF could make a test pass that
    // printed nothing.
    QFile::remove(m_file);
}

std::unique_ptr<QPrinter> TestPrinterDocument::printer()
{
    return defaultPrinter(m_services);
}

void TestPrinterDocument::boldLinesAndEmptyLinesComeInOrder()
{
    // The document works on a reference to this printer, so the printer is declared outside the
    // block and outlives it.
    auto pdfPrinter = printer();
    {
        PrinterDocument document(*pdfPrinter);
        document.setBold(true);
        document.printLine(QStringLiteral("Heading"));
        document.setBold(false);
        document.printLine();
        document.print(QStringLiteral("first\r\nsecond\tafter tab"));
        document.endDoc();
        QCOMPARE(document.pageCount(), 1);
    }
    const PrintedPdf pdf(m_file);
    QVERIFY(pdf.isValid());
    const QList<PrintedPdf::Text> &texts = pdf.texts();
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts[0].text, QStringLiteral("Heading"));
    QVERIFY(texts[0].bold);
    QCOMPARE(texts[1].text, QStringLiteral("first"));
    QVERIFY(!texts[1].bold);
    // The tab became blanks up to the next stop of eight characters.
    QCOMPARE(texts[2].text.simplified(), QStringLiteral("second after tab"));
    // An empty line stands between the heading and the first line: two line spacings.
    const double spacing = texts[2].top - texts[1].top;
    QVERIFY(spacing > 0);
    // The tolerance is half a line: with a spacing of 12, a distance between 18 and 30 passes,
    // while one line (12) or three lines (36) fail.
    QVERIFY(qAbs((texts[1].top - texts[0].top) - 2 * spacing) < spacing / 2);
}

void TestPrinterDocument::aLongTextWrapsAndRunsOverPagesWithNothingCutOff()
{
    // About a megabyte: short lines, lines of words far wider than a page, and lines with no
    // blank at all.
    QString text;
    int line = 0;
    while (text.size() < 1024 * 1024) {
        // The two special cases never meet, as a number ending in 7 cannot end in 3. Of every 50
        // lines, one is unbroken, five are made of words and 44 are short.
        if (line % 50 == 7) {
            text += QStringLiteral("%1:").arg(line) + QString(3000, u'x');
        } else if (line % 10 == 3) {
            for (int word = 0; word < 60; ++word) {
                text += QStringLiteral("word%1 ").arg(word);
            }
        } else {
            text += QStringLiteral("line %1 of the snippet;").arg(line);
        }
        text += u'\n';
        ++line;
    }
    auto pdfPrinter = printer();
    int pages = 0;
    {
        PrinterDocument document(*pdfPrinter);
        document.print(text);
        document.endDoc();
        // The count is copied out because the document ends with this block, before the PDF is
        // opened.
        pages = document.pageCount();
    }
    const PrintedPdf pdf(m_file);
    QVERIFY(pdf.isValid());
    QCOMPARE(pdf.pages().size(), pages);
    QVERIFY(pages > 100);
    for (const PrintedPdf::Text &piece : pdf.texts()) {
        // Page numbers in the PDF texts start at 1, the list of pages at 0.
        const PrintedPdf::Page &page = pdf.pages()[piece.page - 1];
        QVERIFY2(piece.left >= 0 && piece.left + piece.width <= page.width + 1,
                 qPrintable(piece.text.left(40)));
        QVERIFY2(piece.top >= 0 && piece.top + piece.height <= page.height + 1,
                 qPrintable(piece.text.left(40)));
    }
    // Every character came out, in order: only the line breaks differ.
    QString printed = pdf.plainText();
    QString expected = text;
    // Wrapping adds line breaks and may swallow blanks, so all white space is dropped on both
    // sides before comparing.
    printed.remove(QRegularExpression(QStringLiteral("\\s")));
    expected.remove(QRegularExpression(QStringLiteral("\\s")));
    // Comparing the lengths first makes lost or doubled text show up as two numbers.
    QCOMPARE(printed.size(), expected.size());
    QVERIFY(printed == expected);
}

void TestPrinterDocument::columnsAndLinesArePlacedInMillimetres()
{
    auto pdfPrinter = printer();
    {
        PrinterDocument document(*pdfPrinter);
        document.setCurrentX(25);
        QCOMPARE(qRound(document.currentX()), 25);
        document.print(QStringLiteral("Pos"));
        document.tabToColumn(30);
        document.print(QStringLiteral("Name"));
        // Column 2 is behind the print position: it is taken on the next line.
        document.tabToColumn(2);
        // Read after the move to the next line, so the rule is drawn at the height of "Next".
        const double y = document.currentY();
        QVERIFY(y > 0);
        document.print(QStringLiteral("Next"));
        document.drawRule(QPointF(20, y), QPointF(190, y));
        document.endDoc();
    }
    const PrintedPdf pdf(m_file);
    QVERIFY(pdf.isValid());
    QCOMPARE(pdf.texts().size(), 3);
    const auto millimetres = [](double points) {
        // An inch is 72 points or 25.4 mm, so 144 points give 50.8 mm.
        return points * 25.4 / 72;
    };
    const double margin = pdfPrinter->pageRect(QPrinter::Millimeter).left();
    // Positions in the document count from the printable area, those in the PDF from the paper
    // edge. With a margin of 10 mm, "Pos" must start between 33.5 and 36.5 mm.
    QVERIFY(qAbs(millimetres(pdf.texts()[0].left) - margin - 25) < 1.5);
    QVERIFY(pdf.texts()[1].left > pdf.texts()[0].left + pdf.texts()[0].width);
    QVERIFY(pdf.texts()[2].top > pdf.texts()[0].top);
    QVERIFY(pdf.texts()[2].left < pdf.texts()[0].left);
}

void TestPrinterDocument::noPrinterOrAPrinterThatRefusesIsAClearFailure()
{
    m_services.noPrinter = true;
    try {
        printer();
        QFAIL("no printer was reported");
    } catch (const PrintFailure &failure) {
        QVERIFY(failure.description().contains(QStringLiteral("No printer is set up")));
    }
    m_services.noPrinter = false;
    m_services.printerOutput = m_folder.filePath(QStringLiteral("no/such/folder/out.pdf"));
    // Creating the printer must succeed even with an unusable output path; the refusal is expected
    // only when the document starts, so this call stands outside the try block.
    auto unwritable = printer();
    // init() does not reset this path. It is cleared before the try block because QFAIL leaves the
    // function early, and the next test would otherwise inherit it.
    m_services.printerOutput.clear();
    try {
        PrinterDocument document(*unwritable);
        QFAIL("a printer that takes no document was not reported");
    } catch (const PrintFailure &failure) {
        QVERIFY(failure.description().contains(QStringLiteral("does not take the document")));
    }
}

void TestPrinterDocument::theSetUpDialogGoesThroughTheServices()
{
    m_services.printerSetupAnswer = false;
    QVERIFY(!choosePrinter(m_services, nullptr));
    m_services.printerSetupAnswer = true;
    QVERIFY(choosePrinter(m_services, nullptr));
}

QTEST_MAIN(TestPrinterDocument)
#include "tst_printerdocument.moc"
