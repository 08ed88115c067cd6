/*
 * Checks the invoice print in two ways: the calculations for amounts, money texts and payment data
 * are called directly with tables of values, and the print button of the invoice window is clicked
 * and the resulting document, e-invoice, PDF and payment code are read back. For the window tests,
 * prepareInvoice() first rewrites invoice 1001 in the fixture's database, then print() or one of
 * its two variants opens the window and prints. Tests that need a document but no PDF hide
 * LibreOffice through the environment variable CODEWORK_LIBREOFFICE, which belongs to the whole
 * process and so has to be unset again before a test that makes a PDF. Tests that need outside
 * programs skip themselves when one is not installed.
 */
#include "../office/FacturXChecks.h"
#include "../office/OdfTestSupport.h"
#include "InvoiceWindowFixture.h"

#include "app/DocumentFolder.h"
#include "data/Money.h"
#include "invoicing/EpcPayment.h"
#include "invoicing/InvoicePrint.h"
#include "app/PdfCopy.h"
#include "office/PdfConversion.h"

#include <algorithm>
#include <numeric>

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace odftest;

namespace {

// Item number and text are fixed because the calculation tests vary price and quantity alone. Both
// are QVariants so that a row can also pass an empty price or one that is no number.
InvoicePrintLine line(const QVariant &price, const QVariant &quantity)
{
    return { QStringLiteral("ID"), QStringLiteral("Item"), price, quantity };
}

QString money(const QString &digits)
{
    // The money format in this machine's separators: "1,312.00" in English.
    const QLocale locale = QLocale::system();
    // Takes whole units with English commas and adds two zero decimals. A caller that needs cents
    // cuts the zeros off again: money("262").chopped(2) + "50" gives 262.50 in the machine's
    // separators.
    QString grouped = digits;
    grouped.replace(QLatin1Char(','), locale.groupSeparator());
    return grouped + locale.decimalPoint() + QStringLiteral("00");
}

// Runs a program to its end and returns what it wrote to standard output as text. The exit code is
// not looked at, so a page on which zbarimg finds no code gives an empty output like any other
// result.
QString run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    // Two minutes at most. A program that cannot be started ends up here as well, since
    // waitForFinished() returns false for it; the caller gets an empty text and its output array
    // stays as it was.
    if (!process.waitForFinished(120000)) {
        return QString();
    }
    // The raw bytes are kept beside the text because the payment code is compared byte for byte,
    // before any decoding.
    const QByteArray out = process.readAllStandardOutput();
    if (output) {
        *output = out;
    }
    return QString::fromUtf8(out);
}

// The texts of a story's paragraphs without the template's zero-width place holders.
QStringList visibleTexts(const QByteArray &xml, const QString &container)
{
    // A paragraph that held nothing but a place holder becomes an empty text and stays in the
    // list, so neighbouring paragraphs keep their distance and tests can rely on positions.
    QStringList texts = paragraphTexts(xml, container);
    for (QString &text : texts) {
        text.remove(QChar(0x200B));
    }
    return texts;
}

// The rows of the line table: the body's table rows before the section at its end that holds
// the footer with the giro form.
QList<QStringList> lineRows(const QByteArray &content)
{
    // Cut off before the section because the giro form would otherwise add table rows of its own,
    // and tests that count rows or take the last one would land in the footer.
    return tableRows(content.left(content.indexOf("<text:section")));
}

// The footer's texts: the template holds them in a section at the end of the body, so that
// the giro form is printed once, on the last page.
QStringList footerTexts(const QByteArray &content)
{
    return visibleTexts(content, QStringLiteral("text:section"));
}

bool have(const char *program)
{
    // Looks along the PATH; findExecutable() returns an empty text when the program is not there.
    return !QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty();
}

} // namespace

// The printed invoice: its amounts, the document typed through the template's header, line
// table and giro form, its PDF copy and the payment QR code on it.
class TestInvoicePrint : public QObject
{
    Q_OBJECT
private slots:
    // In test mode QStandardPaths points to separate folders, so a run leaves the settings and
    // files of the person running it alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void amounts_data();
    void amounts();
    void moneyFormat_data();
    void moneyFormat();
    void paymentData();
    void invoiceInPdf();
    void linesInEveryScriptComeBackFromThePdf();
    void longInvoiceHasTheGiroFormOnItsLastPageOnly();
    void vatNoteAndIdentifiersOnThePaper_data();
    void vatNoteAndIdentifiersOnThePaper();
    void sumWithoutVatAndNoCodeForOtherCurrencies();
    void missingTextsLeaveLabelsOutAndAmountsIn();
    void unreadableLineIsWorthNothing();
    void withoutPaymentDaysDueOnInvoiceDate();
    void printSavesTheBoxesAndPrintsWhatIsStored();
    void withoutLibreOfficeTheDocumentStandsAlone();
    void reprintKeepsTheEarlierFiles();
    void companyWindowsAccountAndCurrencyReachEveryOutput_data();
    void companyWindowsAccountAndCurrencyReachEveryOutput();
    void withoutTemplateNothingIsWrittenAndTheUserIsTold();
    void secondAddressLineAndLogoInTheHeader();
    void shortInvoiceNumberKeepsTheHeaderInPlace();
    void closingTheWindowStopsTheCopy();
    void printedMeanwhileIsCopiedNext();

private:
    // Each entry of lines holds item number, text, price and quantity in this order. The tests
    // call this before the window is opened, and change single fields with SQL afterwards where
    // they need something else.
    void prepareInvoice(InvoiceWindowFixture &fixture, const QList<QVariantList> &lines,
                        bool vat = true);
    // Opens the window, so it is called once for each fixture; a second print in the same window
    // is a click on btnPrint. Returns the first document's path, or an empty text when nothing was
    // written.
    QString print(InvoiceWindowFixture &fixture);
    // Returns the path of the PDF, or an empty text when the print or the copy failed.
    QString printToPdf(InvoiceWindowFixture &fixture);
    // Prints with no LibreOffice to be found, so that no PDF copy is made.
    QString printWithoutPdf(InvoiceWindowFixture &fixture);
};

void TestInvoicePrint::amounts_data()
{
    // The columns must match the QFETCH and QTEST calls in amounts() by name and type. A double
    // such as 100.505 has no exact binary form, so the expected amounts hold only if prices are
    // taken as the decimals they were typed as.
    QTest::addColumn<QList<InvoicePrintLine>>("lines");
    QTest::addColumn<bool>("vat");
    QTest::addColumn<QString>("currency");
    // Worked out by hand, in minor units: each line, the VAT and the total.
    QTest::addColumn<QList<qint64>>("lineAmounts");
    QTest::addColumn<qint64>("vatAmount");
    QTest::addColumn<qint64>("total");
    const QString euro = QStringLiteral("EUR");

    QTest::newRow("1,234.50 × 1 keeps its cents") << QList { line(1234.5, 1) } << false << euro
                                                  << QList<qint64> { 123450 } << 0LL << 123450LL;
    QTest::newRow("10.25 × 2 is 20.50")
        << QList { line(10.25, 2) } << false << euro << QList<qint64> { 2050 } << 0LL << 2050LL;
    QTest::newRow("0.50 × 1 is no zero invoice")
        << QList { line(0.5, 1) } << false << euro << QList<qint64> { 50 } << 0LL << 50LL;
    // 100.505 and 10.505 both end in half a cent and go to the even cent, 10050 and 1050, together
    // 11100. Rounding the unrounded sum of 111.01 instead would give 11101, a cent more than the
    // printed lines add up to.
    QTest::newRow("the sum is the sum of the rounded lines: 100.50 + 10.50")
        << QList { line(100.505, 1), line(10.505, 1) } << false << euro
        << QList<qint64> { 10050, 1050 } << 0LL << 11100LL;
    // In cents the lines are 12.5, 13.5, 100.5 and 101.5. Halves go to the even neighbour, 12, 14,
    // 100 and 102, and not always upwards, which would give 13, 14, 101 and 102.
    QTest::newRow("halves at the cent to the even cent")
        << QList { line(0.125, 1), line(0.135, 1), line(1.005, 1), line(1.015, 1) } << false << euro
        << QList<qint64> { 12, 14, 100, 102 } << 0LL << 228LL;
    // -12.5 cents goes to -12, the even neighbour: 10000 - 2500 - 12 is 7488.
    QTest::newRow("negative lines, halves to even as well")
        << QList { line(100, 1), line(25, -1), line(0.125, -1) } << false << euro
        << QList<qint64> { 10000, -2500, -12 } << 0LL << 7488LL;
    // The price is not rounded before it is multiplied: 0.1234 × 10 is 1.234 and gives 123 cents,
    // where a price first cut to 0.12 would give 120. 0.1235 × 10 is 123.5 cents and goes to the
    // even 124.
    QTest::newRow("four-decimal prices")
        << QList { line(0.1234, 10), line(0.1235, 10), line(2.4567, 3) } << false << euro
        << QList<qint64> { 123, 124, 737 } << 0LL << 984LL;
    // 33.33 × 0.333 is 11.09889, so 1110 cents; the quantity keeps its three decimals until the
    // line is rounded.
    QTest::newRow("quantities with decimals")
        << QList { line(100, 1.5), line(95, 7.75), line(33.33, 0.333) } << false << euro
        << QList<qint64> { 15000, 73625, 1110 } << 0LL << 89735LL;
    // 123450 + 66500 is 189950, and 25 % of that is 47487.5, which goes to the even 47488. The PDF
    // tests print the same two lines and expect the same total, 2,374.38.
    QTest::newRow("1,234.50 + 2 × 332.50 at 25 %")
        << QList { line(1234.5, 1), line(332.5, 2) } << true << euro
        << QList<qint64> { 123450, 66500 } << 47488LL << 237438LL;
    // 0.1 + 0.2 is a little more than 0.3 as a double and must still be 30 cents. The two large
    // prices end in half a cent and need more than 32 bits once counted in cents.
    QTest::newRow("a sum off by a double's step, a price beyond a hundred million")
        << QList { line(0.1 + 0.2, 1), line(123456789.125, 1), line(99999999.995, 1) } << false
        << euro << QList<qint64> { 30, 12345678912, 10000000000 } << 0LL << 22345678942LL;
    QTest::newRow("VAT 25 % of 1,050.00") << QList { line(1050, 1) } << true << euro
                                          << QList<qint64> { 105000 } << 26250LL << 131250LL;
    // VAT is taken from the sum, not line by line: 25 % of 30 is 7.5 and goes to 8. Rounded for
    // each line it would be 2 (from 2.5) plus 5, only 7.
    QTest::newRow("VAT halves at the cent to the even cent")
        << QList { line(0.1, 1), line(0.2, 1) } << true << euro << QList<qint64> { 10, 20 } << 8LL
        << 38LL;
    QTest::newRow("VAT on a negative sum")
        << QList { line(10, -1) } << true << euro << QList<qint64> { -1000 } << -250LL << -1250LL;
    // The currency sets the unit that is rounded to. Whole yen: 1234.5 goes to the even 1234 and
    // 99.5 to 100.
    QTest::newRow("yen have no minor unit")
        << QList { line(1234.5, 1), line(99.5, 1) } << false << QStringLiteral("JPY")
        << QList<qint64> { 1234, 100 } << 0LL << 1334LL;
    // Three decimals: 1.2345 is 1234.5 thousandths and goes to the even 1234.
    QTest::newRow("dinars count in thousandths")
        << QList { line(1.2345, 1) } << false << QStringLiteral("KWD") << QList<qint64> { 1234 }
        << 0LL << 1234LL;
    // The line stays in the result with an amount of 0, so the computed list is as long as the
    // list of lines that went in.
    QTest::newRow("empty price worth nothing")
        << QList { line(300, 1), line(QVariant(), 2) } << false << euro
        << QList<qint64> { 30000, 0 } << 0LL << 30000LL;
    QTest::newRow("price no number")
        << QList { line(300, 1), line(QStringLiteral("abc"), 1) } << false << euro
        << QList<qint64> { 30000, 0 } << 0LL << 30000LL;
    // 1e12 × 1e12 is 1e24, far past what a 64-bit count of cents can hold. The line counts as 0,
    // and the other line's amount is not spoiled by an overflow.
    QTest::newRow("amount beyond what an invoice holds is worth nothing")
        << QList { line(300, 1), line(1e12, 1e12) } << false << euro << QList<qint64> { 30000, 0 }
        << 0LL << 30000LL;
}

void TestInvoicePrint::amounts()
{
    QFETCH(QList<InvoicePrintLine>, lines);
    QFETCH(bool, vat);
    QFETCH(QString, currency);
    QFETCH(QList<qint64>, lineAmounts);
    InvoicePrintInput input;
    input.lines = lines;
    input.vat = vat;
    // The rate is set for every row, so the rows with vat = false also show that the switch alone
    // keeps VAT out.
    input.company.vat = 25.0;
    input.company.currency = currency;
    const InvoiceAmounts amounts = computeAmounts(input);
    QList<qint64> computed;
    for (const PricedLine &priced : amounts.lines) {
        computed.append(priced.amount);
    }
    QCOMPARE(computed, lineAmounts);
    // lineAmount holds the amount of the last line computed. constLast() needs a list that is not
    // empty, so each data row has at least one line.
    QCOMPARE(amounts.lineAmount, lineAmounts.constLast());
    // QTEST compares with the data column of that name, which is why vatAmount and total are not
    // fetched above.
    QTEST(amounts.vatAmount, "vatAmount");
    QTEST(amounts.invoiceSum, "total");
    // The lines always add up to the sum, and the sum and the VAT to the total.
    QCOMPARE(std::accumulate(computed.cbegin(), computed.cend(), qint64(0)) + amounts.vatAmount,
             amounts.invoiceSum);
}

void TestInvoicePrint::moneyFormat_data()
{
    // units counts in the last decimal place and decimals says how many of its digits stand behind
    // the point. minimumDecimals is how many are shown even when they are zeros: 950000 with 4 and
    // 2 is 95.0000 and is shown as 95.00.
    QTest::addColumn<qint64>("units");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("minimumDecimals");
    QTest::addColumn<QString>("text");
    const QString point = QLocale::system().decimalPoint();
    QTest::newRow("nought with its leading zero") << 0LL << 2 << 2 << "0" + point + "00";
    QTest::newRow("below one with its leading zero") << 50LL << 2 << 2 << "0" + point + "50";
    QTest::newRow("whole") << 2000LL << 2 << 2 << money(QStringLiteral("20"));
    QTest::newRow("grouped") << 131200LL << 2 << 2 << money(QStringLiteral("1,312"));
    QTest::newRow("millions") << 123456700LL << 2 << 2 << money(QStringLiteral("1,234,567"));
    // money() gives 2,374.00; without its last two characters the point remains, and 38 takes the
    // place of the zeros.
    QTest::newRow("cents") << 237438LL << 2 << 2
                           << money(QStringLiteral("2,374")).chopped(2) + QStringLiteral("38");
    QTest::newRow("negative") << -131200LL << 2 << 2 << "-" + money(QStringLiteral("1,312"));
    // The whole part is 0 and carries no sign of its own, so the minus has to come from the amount
    // itself.
    QTest::newRow("negative below one") << -5LL << 2 << 2 << "-0" + point + "05";
    QTest::newRow("a price keeps its four decimals") << 1234LL << 4 << 2 << "0" + point + "1234";
    QTest::newRow("a whole price shows two") << 950000LL << 4 << 2 << money(QStringLiteral("95"));
    QTest::newRow("yen without decimals")
        << 1234LL << 0 << 0 << QStringLiteral("1") + QLocale::system().groupSeparator() + "234";
    // 1500000 with six decimals is 1.500000. With a minimum of 0 all zeros at the end fall away,
    // and a whole quantity would lose its point as well.
    QTest::newRow("a quantity shows the decimals it has")
        << 1500000LL << 6 << 0 << "1" + point + "5";
}

void TestInvoicePrint::moneyFormat()
{
    QFETCH(qint64, units);
    QFETCH(int, decimals);
    QFETCH(int, minimumDecimals);
    QTEST(data::moneyText(units, decimals, minimumDecimals), "text");
}

void TestInvoicePrint::paymentData()
{
    // The values in their order: payee, IBAN, BIC, currency, amount in cents and reference. Each
    // case below changes one of them in a copy, so a missing result can come from that one value
    // alone.
    EpcPayment payment { QStringLiteral("Müller Süßwaren GmbH"),
                         QStringLiteral("DE89 3704 0044 0532 0130 00"),
                         QString(),
                         QStringLiteral("EUR"),
                         131200,
                         QStringLiteral("1001") };
    // The lines of the code are told apart by their position, so the missing BIC leaves an empty
    // line behind SCT. The IBAN loses its blanks, and 131200 cents become EUR1312.00 with a point
    // and no grouping, whatever the machine's locale.
    QCOMPARE(epcPaymentData(payment).value_or(QByteArray()),
             QStringLiteral("BCD\n002\n1\nSCT\n\nMüller Süßwaren GmbH\nDE89370400440532013000\n"
                            "EUR1312.00\n\n\n1001")
                 .toUtf8());

    EpcPayment withBic = payment;
    // Typed in small letters, it goes into the code in capitals.
    withBic.bic = QStringLiteral("cobadeffxxx");
    QVERIFY(epcPaymentData(withBic)
                .value_or(QByteArray())
                .startsWith("BCD\n002\n1\nSCT\nCOBADEFFXXX\n"));

    EpcPayment crowns = payment;
    // The payment code is for euros alone; any other result than none would offer a transfer that
    // the scheme does not have.
    crowns.currency = QStringLiteral("NOK");
    QVERIFY(!epcPaymentData(crowns));
    EpcPayment noIban = payment;
    // A national account number, with neither country letters nor check digits.
    noIban.iban = QStringLiteral("1234.56.78903");
    QVERIFY(!epcPaymentData(noIban));
    EpcPayment wrongCheck = payment;
    // One check digit is wrong, 88 for 89, so the number no longer leaves 1 when divided by 97, as
    // an IBAN must.
    wrongCheck.iban = QStringLiteral("DE88 3704 0044 0532 0130 00");
    QVERIFY(!epcPaymentData(wrongCheck));
    // A BIC of the wrong form is left out rather than spoil the code.
    EpcPayment wrongBic = payment;
    // Six characters, where a BIC has eight or eleven. The expected start is the one without a
    // BIC, with its empty line.
    wrongBic.bic = QStringLiteral("COBADE");
    QVERIFY(epcPaymentData(wrongBic).value_or(QByteArray()).startsWith("BCD\n002\n1\nSCT\n\n"));
    EpcPayment nothing = payment;
    nothing.amountCents = 0;
    QVERIFY(!epcPaymentData(nothing));
}

void TestInvoicePrint::prepareInvoice(InvoiceWindowFixture &fixture,
                                      const QList<QVariantList> &lines, bool vat)
{
    // Without the template the print button writes no document at all, as
    // withoutTemplateNothingIsWrittenAndTheUserIsTold() shows.
    fixture.mdi.database.installTemplates();
    // Euros and an IBAN with right check digits, so that the print can carry a payment code. The
    // second address line and the BIC start out empty, and tests that need them fill them in.
    fixture.exec(QStringLiteral(
        "UPDATE User SET CompanyName = 'Müller Süßwaren GmbH', CompanyAddress1 = 'Hafenstraße 7', "
        "CompanyAddress2 = NULL, CompanyZip = '20095', CompanyTown = 'Hamburg', "
        "CompanyCountry = 'Germany', CompanyVAT = 25, CompanyCurrency = 'EUR', "
        "CompanyIBAN = 'DE89370400440532013000', CompanyBIC = NULL"));
    // A fixed date keeps the expected texts the same on every day: 15 January 2002 and 30 days
    // make 14 February 2002 the due date.
    fixture.exec(QStringLiteral("UPDATE Invoice SET InvoiceDate = '2002-01-15', PaymentDays = 30, "
                                "Payment = 'Net 30 days', CalcVAT = ? WHERE InvoiceNo = 1001"),
                 { vat });
    // The lines the invoice already has would otherwise be added to the test's own and change
    // every total.
    fixture.exec(QStringLiteral("DELETE FROM InvoiceLine WHERE InvoiceNo = 1001"));
    int number = 1;
    for (const QVariantList &values : lines) {
        // The line number is put in front of the four given values, which makes five values for
        // the five question marks. Numbers run from 1 in the order given, and that is the order
        // the rows are expected in on the paper.
        fixture.exec(QStringLiteral("INSERT INTO InvoiceLine (InvoiceNo, LineNo, \"Item ID\", "
                                    "\"Item Text\", \"Item Price\", LineCurrency, Quantity) "
                                    "VALUES (1001, ?, ?, ?, ?, 'EUR', ?)"),
                     QVariantList { number++ } + values);
    }
}

QString TestInvoicePrint::print(InvoiceWindowFixture &fixture)
{
    if (!fixture.open()) {
        return QString();
    }
    fixture.showInvoice(QStringLiteral("1001"));
    fixture.click(QStringLiteral("btnPrint"));
    // value(0) gives an empty text when the list is empty, where at(0) would stop the test
    // program.
    return fixture.mdi.services.documents.value(0);
}

QString TestInvoicePrint::printWithoutPdf(InvoiceWindowFixture &fixture)
{
    // Set to an empty value, the variable makes the program treat LibreOffice as not installed. It
    // is unset as soon as the print is done, since later tests in this process look for the
    // converter again.
    qputenv("CODEWORK_LIBREOFFICE", "");
    const QString document = print(fixture);
    qunsetenv("CODEWORK_LIBREOFFICE");
    return document;
}

QString TestInvoicePrint::printToPdf(InvoiceWindowFixture &fixture)
{
    // The copy is made in the background after the click has returned, so its path is there only
    // after waiting for it.
    return print(fixture).isEmpty() ? QString() : fixture.waitForPdfCopy();
}

void TestInvoicePrint::invoiceInPdf()
{
    if (!have("pdftotext") || office::PdfConversion::converterProgram().isEmpty()) {
        QSKIP("LibreOffice and poppler-utils make and read the PDF copy.");
    }
    // The patterns below spell amounts as 1,234.50, while the print follows the machine's locale.
    // On another locale they would fail although the invoice is right.
    if (QLocale::system().groupSeparator() != QLatin1String(",")
        || QLocale::system().decimalPoint() != QLatin1String(".")) {
        QSKIP("The PDF's amounts are read with English separators.");
    }
    InvoiceWindowFixture fixture;
    // 1,234.50 and 2 × 332.50 = 665.00 make 1,899.50. VAT at 25 % is 474.875, to the even cent
    // 474.88, and the total 2,374.38.
    prepareInvoice(fixture, { { "LIC", "Licence", 1234.5, 1 }, { "SUP", "Support", 332.5, 2 } });
    const QString pdf = printToPdf(fixture);
    QVERIFY2(!pdf.isEmpty(), qPrintable(fixture.mdi.services.lastStatus()));
    const QFileInfo document(fixture.mdi.services.documents.value(0));
    QVERIFY(QFileInfo(pdf).absolutePath() == document.absolutePath());
    // The copy and the e-invoice beside it are as private as the document: its owner's alone.
    QCOMPARE(document.permissions() & 0x0077, QFile::Permissions());
    QCOMPARE(QFileInfo(pdf).permissions(), document.permissions());
    // The e-invoice shares the document's name up to the last point, completeBaseName(), so a
    // number or text with a point in it would not be cut short.
    const QFileInfo xml(document.dir().filePath(document.completeBaseName() + ".xml"));
    QVERIFY(xml.exists());
    QCOMPARE(xml.permissions() & 0x0077, QFile::Permissions());

    // -layout keeps the columns of the page side by side, which the patterns rely on, and the
    // final "-" sends the text to standard output.
    const QString text
        = run(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    // With MultilineOption ^ and $ match at every line of the page and not just at its two ends. A
    // pattern may still run over several lines by naming the line breaks, as the one for the
    // company block does.
    const auto hasLine = [&](const QString &pattern) {
        return QRegularExpression(pattern,
                                  QRegularExpression::MultilineOption
                                      | QRegularExpression::CaseInsensitiveOption)
            .match(text)
            .hasMatch();
    };
    // The lines of 1,234.50 and 2 × 332.50 and the totals to the cent, amounts at the end of
    // their rows, the currency once in the amount column's heading.
    QVERIFY2(hasLine(QStringLiteral("^Item\\s+Description\\s+Price\\s+Qty\\s+Amount EUR\\s*$")),
             qPrintable(text));
    QVERIFY(hasLine(QStringLiteral("LIC\\s+Licence\\s+1,234\\.50\\s+1\\s+1,234\\.50\\s*$")));
    QVERIFY(hasLine(QStringLiteral("SUP\\s+Support\\s+332\\.50\\s+2\\s+665\\.00\\s*$")));
    QVERIFY(hasLine(QStringLiteral("Sum this invoice:\\s+1,899\\.50\\s*$")));
    QVERIFY(hasLine(QStringLiteral("VAT \\(25 %\\)\\s+474\\.88\\s*$")));
    QVERIFY(hasLine(QStringLiteral("Total:\\s+2,374\\.38\\s*$")));
    // The company block: no line for the empty second address line, zip and town two apart,
    // the seller's VAT identifier and tax number.
    QVERIFY(hasLine(QStringLiteral("^ *Müller Süßwaren GmbH *\\n *Hafenstraße 7 *\\n *20095 "
                                   "+Hamburg *\\n *Germany *\\n *VAT ID: DK12345678 *\\n *Tax "
                                   "No\\.: 12345678 *\\n")));
    // The recipient's address with its country and VAT identifier, beside the invoice's
    // number, date, due date and delivery date or service period, all dates in one form.
    QVERIFY(hasLine(QStringLiteral("^To:\\s+Aarhus Marina\\s+Invoice No\\.:\\s+1001\\s*$")));
    QVERIFY(hasLine(QStringLiteral("^\\s+Marinavej 4\\s+Date:\\s+15\\.01\\.2002\\s*$")));
    QVERIFY(hasLine(QStringLiteral("^\\s+8000 +Aarhus\\s+Due date:\\s+14\\.02\\.2002\\s*$")));
    QVERIFY(
        hasLine(QStringLiteral("^\\s+Denmark\\s+(Delivery date|Service period):\\s+\\d\\d\\.")));
    QVERIFY(hasLine(QStringLiteral("^\\s+VAT ID: DK87654321\\s*$")));
    // The footer's due date and giro boxes.
    QVERIFY(hasLine(QStringLiteral("^GIRO\\s+Due date\\s+14\\.02\\.2002")));
    QVERIFY(hasLine(QStringLiteral("Invoice date: 15\\.01\\.2002")));
    QVERIFY(hasLine(QStringLiteral("Due date: 14\\.02\\.2002")));
    QVERIFY(hasLine(QStringLiteral("^Müller Süßwaren GmbH\\s+Amount\\s+2,374\\.38\\s*$")));
    // The giro form has separate boxes for whole units and cents, so the total stands there as
    // 2374 and 38, without point or grouping.
    QVERIFY(hasLine(QStringLiteral("\\b2374\\s+38\\s+To account\\s+DE89 3704 0044 0532 0130 00")));
    QVERIFY(hasLine(QStringLiteral("^\\s+Page 1 of 1\\s*$")));
    // The footer's payee block joins zip and town with one blank.
    QVERIFY(hasLine(QStringLiteral("^8000\\s+Aarhus\\s+20095 Hamburg\\s*$")));

    if (!have("pdftoppm") || !have("zbarimg")) {
        QSKIP("poppler-utils and zbar-tools read the payment code.");
    }
    QTemporaryDir pages;
    // Only page 1 is drawn, at 200 dots per inch, so exactly one image is expected in the folder.
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"), QStringLiteral("-f"),
          QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
          pages.filePath(QStringLiteral("page")) });
    const QStringList images = QDir(pages.path()).entryList({ QStringLiteral("*.png") });
    QCOMPARE(images.size(), 1);
    QByteArray decoded;
    // --raw leaves out the symbol's type in front of the data, and -Sbinary hands the bytes on
    // undecoded, so the umlauts of the payee's name arrive as the UTF-8 they were encoded in.
    run(QStringLiteral("zbarimg"),
        { QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"),
          pages.filePath(images.first()) },
        &decoded);
    // A line break at the end comes from zbarimg and not from the code, whose last line is the
    // invoice number without one.
    if (decoded.endsWith('\n')) {
        decoded.chop(1);
    }
    QCOMPARE(decoded,
             QStringLiteral("BCD\n002\n1\nSCT\n\nMüller Süßwaren GmbH\n"
                            "DE89370400440532013000\nEUR2374.38\n\n\n1001")
                 .toUtf8());
}

// Greek, Cyrillic and Chinese item texts print in the fonts the template names (the fonts the
// set-up and the package bring), embedded, and read back as typed, not as empty boxes.
void TestInvoicePrint::linesInEveryScriptComeBackFromThePdf()
{
    if (!have("pdftotext") || !have("pdffonts")
        || office::PdfConversion::converterProgram().isEmpty()) {
        QSKIP("LibreOffice and poppler-utils make and read the PDF copy.");
    }
    // Three scripts that need glyphs outside Latin: a font without them would print boxes, and the
    // words would not come back from the PDF.
    const QStringList words { QStringLiteral("Άδεια"), QStringLiteral("Лицензия"),
                              QStringLiteral("软件许可证") };
    InvoiceWindowFixture fixture;
    prepareInvoice(fixture,
                   { { "GR", words.at(0), 10.0, 1 },
                     { "RU", words.at(1), 20.0, 1 },
                     { "ZH", words.at(2), 30.0, 1 } });
    const QString pdf = printToPdf(fixture);
    QVERIFY2(!pdf.isEmpty(), qPrintable(fixture.mdi.services.lastStatus()));

    // Read without -layout, because the words are looked for one by one and their place on the
    // page does not matter.
    const QString text = run(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
    for (const QString &word : words) {
        QVERIFY2(text.contains(word), qPrintable(word + QStringLiteral(" not in: ") + text));
    }
    // A font that is not embedded would be replaced on the reader's machine, perhaps by one
    // without these scripts.
    QCOMPARE(facturxcheck::fontsNotEmbedded(pdf), QStringList());
    // The fonts' names as embedded ("ABCDEF+LiberationSans"), from the lines under the ruler.
    const QStringList listed = run(QStringLiteral("pdffonts"), { pdf }).split(QLatin1Char('\n'));
    QStringList names;
    bool underRuler = false;
    // pdffonts prints a heading, a ruler of dashes and then one line for each font. The flag is
    // set after the test for a name, so the ruler itself is not taken for a font; the name is what
    // stands before the first blank.
    for (const QString &row : listed) {
        if (underRuler && !row.trimmed().isEmpty()) {
            names.append(row.section(QLatin1Char(' '), 0, 0));
        }
        underRuler = underRuler || row.startsWith(QStringLiteral("----"));
    }
    // Looked for inside the name, because an embedded subset has a prefix of letters in front of
    // it and a style may follow.
    const auto named = [&](const QString &family) {
        return std::any_of(names.cbegin(), names.cend(),
                           [&](const QString &name) { return name.contains(family); });
    };
    QVERIFY2(named(QStringLiteral("LiberationSans")), qPrintable(names.join(u' ')));
    QVERIFY2(named(QStringLiteral("NotoSansCJK")), qPrintable(names.join(u' ')));
}

// 46 lines run over more than one page: every page has its number of the pages and the column
// headings, no row is split between two pages, and the giro form with its payment code is on
// the last page only.
void TestInvoicePrint::longInvoiceHasTheGiroFormOnItsLastPageOnly()
{
    if (!have("pdftotext") || !have("pdftoppm") || !have("zbarimg")
        || office::PdfConversion::converterProgram().isEmpty()) {
        QSKIP("LibreOffice, poppler-utils and zbar-tools make and read the PDF copy.");
    }
    // The closing "(end)" and the words "whose description" mark the last and the first part of a
    // long row, and the page loop below counts both.
    const QString grows = QStringLiteral("so that its row grows over three lines (end)");
    QList<QVariantList> lines;
    for (int number = 1; number <= 46; ++number) {
        // Every seventh line is long, six of the 46 (7, 14, 21, 28, 35 and 42), so that long rows
        // come at different heights of a page and one may meet its end.
        const QString text = number % 7 == 0
            ? QStringLiteral("Item %1, whose description runs long enough, %2")
                  .arg(number)
                  .arg(grows)
            : QStringLiteral("Item %1").arg(number);
        lines.append({ QStringLiteral("IT-%1").arg(number), text, 12.5 * number, 1 });
    }
    InvoiceWindowFixture fixture;
    prepareInvoice(fixture, lines);
    const QString pdf = printToPdf(fixture);
    QVERIFY2(!pdf.isEmpty(), qPrintable(fixture.mdi.services.lastStatus()));
    // pdftotext puts a form feed behind each page, the last one included, so the split leaves an
    // empty piece at the end that is no page and has to go before pages are counted.
    QStringList pages
        = run(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") })
              .split(QLatin1Char('\f'));
    if (pages.constLast().trimmed().isEmpty()) {
        pages.removeLast();
    }
    const qsizetype count = pages.size();
    QVERIFY2(count >= 2, qPrintable(pages.join(QStringLiteral("\n=====\n"))));
    QTemporaryDir images;
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), pdf,
          images.filePath(QStringLiteral("page")) });
    // Sorted by name, the images are in page order, since pdftoppm pads the page numbers to equal
    // length. The loop below pairs image and text by their index and needs both lists equally
    // long.
    const QStringList pngs
        = QDir(images.path()).entryList({ QStringLiteral("*.png") }, QDir::Files, QDir::Name);
    QCOMPARE(pngs.size(), count);
    const QRegularExpression headings(QStringLiteral("^Item\\s+Description\\s+Price\\s+Qty\\s+"
                                                     "Amount EUR\\s*$"),
                                      QRegularExpression::MultilineOption);
    for (qsizetype index = 0; index < count; ++index) {
        const QString &page = pages.at(index);
        const bool last = index == count - 1;
        QVERIFY2(page.contains(QStringLiteral("Page %1 of %2").arg(index + 1).arg(count)),
                 qPrintable(page));
        // A page that holds just the totals and the giro form needs no headings, so they are asked
        // for only where item rows stand.
        if (page.contains(QStringLiteral("IT-"))) {
            QVERIFY2(headings.match(page).hasMatch(), qPrintable(page));
        }
        // A long row stands whole on one page: its first and its last words together.
        QCOMPARE(page.count(QStringLiteral("whose description")),
                 page.count(QStringLiteral("(end)")));
        // Compared with last, the check works both ways: the words must be on the last page and
        // must be missing on each page before it.
        QCOMPARE(page.contains(QStringLiteral("AMOUNT TO PAY")), last);
        QByteArray decoded;
        // On a page without a code zbarimg writes nothing, decoded stays empty and the comparison
        // below expects just that for all pages but the last.
        run(QStringLiteral("zbarimg"),
            { QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"),
              images.filePath(pngs.at(index)) },
            &decoded);
        QCOMPARE(decoded.contains("BCD\n002"), last);
    }
    // Every line and the total are printed once.
    const QString all = pages.join(QLatin1Char('\n'));
    for (int number = 1; number <= 46; ++number) {
        // The word boundary keeps IT-1 from being counted in IT-10 to IT-19. A count of 1 finds a
        // line that was lost at a page break as well as one printed twice.
        QCOMPARE(all.count(QRegularExpression(QStringLiteral("\\bIT-%1\\b").arg(number))), 1);
    }
    QCOMPARE(all.count(QStringLiteral("Total:")), 1);
}

void TestInvoicePrint::vatNoteAndIdentifiersOnThePaper_data()
{
    // An empty note means that the text column must be empty; an empty buyerVatId means that the
    // buyer's identifier is not looked at.
    QTest::addColumn<QString>("invoice");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("buyerVatId");
    QTest::newRow("reverse charge, with its article")
        << "1002"
        << "Reverse charge: the recipient accounts for the VAT (Article 196 of Council "
           "Directive 2006/112/EC)"
        << "VAT ID: DE123456789";
    QTest::newRow("outside the scope of VAT, the customer's exemption text")
        << "1003"
        << "Not subject to VAT: service supplied outside the EU" << QString();
    QTest::newRow("with VAT, no note") << "1001" << QString() << "VAT ID: DK87654321";
}

void TestInvoicePrint::vatNoteAndIdentifiersOnThePaper()
{
    QFETCH(QString, invoice);
    QFETCH(QString, note);
    QFETCH(QString, buyerVatId);
    InvoiceWindowFixture fixture;
    // The fixture's own invoices are printed as they are, without prepareInvoice(), because the
    // VAT treatment under test comes from their stored data.
    fixture.mdi.database.installTemplates();
    qputenv("CODEWORK_LIBREOFFICE", "");
    QVERIFY(fixture.open());
    fixture.showInvoice(invoice);
    fixture.click(QStringLiteral("btnPrint"));
    qunsetenv("CODEWORK_LIBREOFFICE");
    const Produced produced = readOdt(fixture.mdi.services.documents.value(0));
    QVERIFY(produced.ok);
    // The note stands in the text column of the row under the totals.
    const QList<QStringList> rows = lineRows(produced.content);
    QCOMPARE(rows.constLast().value(1), note);
    // The page header belongs to the page style, so its texts are in the document's styles and not
    // in its content.
    QStringList header = visibleTexts(produced.styles, QStringLiteral("style:header"));
    QVERIFY2(header.contains(QStringLiteral("VAT ID: DK12345678"))
                 && header.contains(QStringLiteral("Tax No.: 12345678")),
             qPrintable(header.join(u'|')));
    if (!buyerVatId.isEmpty()) {
        QVERIFY2(header.contains(buyerVatId), qPrintable(header.join(u'|')));
    }
    // The address is one block: a second address line of a blank leaves no empty line, the
    // country closes it.
    const qsizetype street = header.indexOf(
        QRegularExpression(QStringLiteral("^(Marinavej 4|Hauptstrasse 9|Bryggen 2)$")));
    QVERIFY2(street >= 0, qPrintable(header.join(u'|')));
    // Zip and town, two blanks apart, must follow the street directly. An empty second address
    // line left in the block would stand at this place and fail the pattern.
    QVERIFY2(
        QRegularExpression(QStringLiteral("^\\d+  \\S")).match(header.value(street + 1)).hasMatch(),
        qPrintable(header.join(u'|')));
    QVERIFY(QStringList({ "Denmark", "Germany", "Norway" }).contains(header.value(street + 2)));
}

void TestInvoicePrint::sumWithoutVatAndNoCodeForOtherCurrencies()
{
    InvoiceWindowFixture fixture;
    prepareInvoice(fixture, { { "LIC", "Licence", 1050.0, 1 } }, false);
    // Changed after prepareInvoice(), which sets EUR. The IBAN stays valid, so the currency alone
    // is what keeps the payment code off this invoice.
    fixture.exec(QStringLiteral("UPDATE User SET CompanyCurrency = 'NOK'"));
    const QString document = printWithoutPdf(fixture);
    const Produced produced = readOdt(document);
    QVERIFY(produced.ok);
    QList<QStringList> rows = lineRows(produced.content);
    rows.removeFirst(); // the headings
    QCOMPARE(rows.size(), 3); // the line, the sum and the row a move past the sum adds
    // Column 5 holds the amounts. The sum row follows the one line directly, as without VAT there
    // is neither a VAT row nor a total.
    QCOMPARE(rows.at(1).value(5), money(QStringLiteral("1,050")));
    // The currency stands once, in the amount column's heading, not beside each amount.
    QCOMPARE(lineRows(produced.content).value(0).value(5), QStringLiteral("Amount NOK"));
    QCOMPARE(rows.at(0).value(4), QString());
    QCOMPARE(rows.at(1).value(4), QString());
    QVERIFY(!produced.content.contains("VAT ("));
    const QStringList footer = footerTexts(produced.content);
    // The giro form's box for whole units, ungrouped even where the table shows 1,050.00.
    QVERIFY2(footer.contains(QStringLiteral("1050")), qPrintable(footer.join(QLatin1Char('|'))));
    // Looked for in both places: no frame may point to the picture, and the picture itself may not
    // lie unused in the package.
    QVERIFY(!produced.content.contains("PaymentCode"));
    QVERIFY(!produced.package.contains(QStringLiteral("Pictures/PaymentCode.png")));
}

void TestInvoicePrint::missingTextsLeaveLabelsOutAndAmountsIn()
{
    InvoiceWindowFixture fixture;
    prepareInvoice(fixture, { { "LIC", "Licence", 1050.0, 1 } });
    // Removes every label in every language, so what still appears on the paper comes from the
    // invoice and company data or from texts kept elsewhere.
    fixture.exec(QStringLiteral("DELETE FROM InvoiceText"));
    // A stored "ENG " is not the fallback of the labels.
    fixture.exec(
        QStringLiteral("INSERT INTO InvoiceText (Language, Invoice) VALUES ('ENG ', 'X')"));
    fixture.exec(QStringLiteral("UPDATE Invoice SET Language = 'DEU' WHERE InvoiceNo = 1001"));
    const QString document = printWithoutPdf(fixture);
    const Produced produced = readOdt(document);
    QVERIFY(produced.ok);
    const QStringList header = visibleTexts(produced.styles, QStringLiteral("style:header"));
    QVERIFY(!header.join(QLatin1Char('|')).contains(QLatin1String("INVOICE")));
    // The values still land in their places: customer and number in their cells.
    QVERIFY2(header.contains(QStringLiteral("Aarhus Marina")),
             qPrintable(header.join(QLatin1Char('|'))));
    QVERIFY(header.contains(QStringLiteral("1001")));
    QVERIFY(header.contains(QStringLiteral("15.01.2002")));
    QList<QStringList> rows = lineRows(produced.content);
    // Row 0 holds the headings and row 1 the line, so 2, 3 and 4 are sum, VAT and total: 1,050.00,
    // 25 % of it, 262.50, and 1,312.50. The amounts keep their rows although the labels beside
    // them are empty.
    QCOMPARE(rows.value(2).value(5), money(QStringLiteral("1,050")));
    QCOMPARE(rows.value(3).value(5), money(QStringLiteral("262")).chopped(2) + "50");
    QCOMPARE(rows.value(4).value(5), money(QStringLiteral("1,312")).chopped(2) + "50");
    // The due-date sentence still has its English row.
    const QStringList footer = footerTexts(produced.content);
    QVERIFY(footer.contains(QStringLiteral("Please pay the amount by the due date stated above.")));
    QVERIFY(footer.contains(QStringLiteral("1312")));
}

void TestInvoicePrint::unreadableLineIsWorthNothing()
{
    InvoiceWindowFixture fixture;
    // One good line, one without a price and one with a fraction as its quantity, so the total
    // also shows that the middle line did not stop the count.
    prepareInvoice(fixture,
                   { { "A", "First", 300.0, 1 },
                     { "B", "No price", QVariant(), 2 },
                     { "C", "Half days", 100.0, 1.5 } },
                   false);
    const QString document = printWithoutPdf(fixture);
    // 300.00 + 0 + 150.00 is 450.00, in cents 45000.
    QCOMPARE(fixture.window->printedAmounts().invoiceSum, 45000);
    const QList<QStringList> rows = lineRows(readOdt(document).content);
    QCOMPARE(rows.value(1),
             QStringList({ "A", "First", money(QStringLiteral("300")), "1", "",
                           money(QStringLiteral("300")) }));
    // The missing price is printed as an empty cell while the amount shows 0.00, so the reader can
    // tell a price that is not there from a price of nought.
    QCOMPARE(rows.value(2),
             QStringList({ "B", "No price", "", "2", "", money(QStringLiteral("0")) }));
    // The quantity keeps its decimals, stored and priced: 1.5 × 100.00 is 150.00.
    QCOMPARE(fixture
                 .scalar(QStringLiteral("SELECT Quantity FROM InvoiceLine WHERE "
                                        "InvoiceNo = 1001 AND LineNo = 3"))
                 .toDouble(),
             1.5);
    QCOMPARE(rows.value(3),
             QStringList({ "C", "Half days", money(QStringLiteral("100")),
                           QStringLiteral("1") + QLocale::system().decimalPoint() + "5", "",
                           money(QStringLiteral("150")) }));
    QCOMPARE(rows.value(4).value(5), money(QStringLiteral("450")));
}

void TestInvoicePrint::withoutPaymentDaysDueOnInvoiceDate()
{
    InvoiceWindowFixture fixture;
    prepareInvoice(fixture, { { "A", "First", 300.0, 1 } });
    fixture.exec(QStringLiteral("UPDATE Invoice SET PaymentDays = NULL, "
                                "CustmerDeliveryAddress3 = 'Third line' WHERE InvoiceNo = 1001"));
    const QString document = printWithoutPdf(fixture);
    // NULL counts as no days at all: 15 January plus nothing is 15 January.
    QCOMPARE(fixture.window->printedAmounts().dueDate, QDate(2002, 1, 15));
    const QStringList footer = footerTexts(readOdt(document).content);
    // Address line 3 is never printed; the delivery country closes the address in the header
    // and stands in the footer's payer block.
    const Produced produced = readOdt(document);
    QVERIFY(!produced.styles.contains("Third line") && !produced.content.contains("Third line"));
    QVERIFY(footer.contains(QStringLiteral("Denmark")));
    QVERIFY(visibleTexts(produced.styles, QStringLiteral("style:header"))
                .contains(QStringLiteral("Denmark")));
    // The two blanks in front belong to the text, since footer.contains() compares whole
    // paragraphs and not parts of them.
    QVERIFY2(footer.contains(QStringLiteral("  Due date: 15.01.2002")),
             qPrintable(footer.join(QLatin1Char('|'))));
}

void TestInvoicePrint::printSavesTheBoxesAndPrintsWhatIsStored()
{
    InvoiceWindowFixture fixture;
    prepareInvoice(fixture, { { "A", "First", 300.0, 1 } });
    QVERIFY(fixture.open());
    fixture.showInvoice(QStringLiteral("1001"));
    // Typed, not saved: the print saves them first and prints the invoice as stored.
    fixture.control<QCheckBox>(QStringLiteral("Check1"))->setChecked(false);
    // Box 4 is the delivery town; the SELECT further down finds the typed name again in
    // CustmerDeliveryTown.
    fixture.box(4)->setText(QStringLiteral("Skagen"));
    auto *date = fixture.control<QLineEdit>(QStringLiteral("Mask1"));
    // Right in its form, but February has no 31st day, so the check has to know the calendar and
    // not just the mask.
    date->setText(QStringLiteral("31.02.2027"));
    qputenv("CODEWORK_LIBREOFFICE", "");
    fixture.click(QStringLiteral("btnPrint"));
    // A date that is no date stops the print, says which box, and keeps what was typed.
    QVERIFY(fixture.mdi.services.documents.isEmpty());
    QCOMPARE(fixture.messageTitles(), QStringList { QStringLiteral("Printing") });
    QVERIFY2(fixture.lastMessage().contains(QLatin1String("Invoice Date")),
             qPrintable(fixture.lastMessage()));
    QCOMPARE(date->displayText(), QStringLiteral("31.02.2027"));
    QCOMPARE(fixture.text(4), QStringLiteral("Skagen"));
    // Still 1 although the box was unticked: the refused print saved none of the boxes, not even
    // those that were right.
    QCOMPARE(fixture.scalar(QStringLiteral("SELECT CalcVAT FROM Invoice WHERE InvoiceNo = 1001"))
                 .toInt(),
             1);

    date->setText(QStringLiteral("15.01.2002"));
    fixture.click(QStringLiteral("btnPrint"));
    qunsetenv("CODEWORK_LIBREOFFICE");
    QCOMPARE(fixture.mdi.services.documents.size(), 1);
    // Both changes are read in one text: 0 for the unticked VAT and the new town. They were typed
    // before the refused print and reach the database with the second one.
    QCOMPARE(fixture.scalar(QStringLiteral("SELECT CalcVAT || ' ' || CustmerDeliveryTown FROM "
                                           "Invoice WHERE InvoiceNo = 1001"))
                 .toString(),
             QStringLiteral("0 Skagen"));
    // Without VAT the sum is the total; the town printed is the one stored.
    QCOMPARE(fixture.window->printedAmounts().vatAmount, 0);
    // 300.00 without VAT. With the old setting still in force it would be 375.00, so this also
    // shows that the amounts were worked out after saving.
    QCOMPARE(fixture.window->printedAmounts().invoiceSum, 30000);
    const Produced produced = readOdt(fixture.mdi.services.documents.value(0));
    QVERIFY(produced.styles.contains("Skagen") || produced.content.contains("Skagen"));
}

void TestInvoicePrint::withoutLibreOfficeTheDocumentStandsAlone()
{
    InvoiceWindowFixture fixture;
    prepareInvoice(fixture, { { "A", "First", 300.0, 1 } });
    const QString document = printWithoutPdf(fixture);
    QVERIFY(QFileInfo::exists(document));
    // Both the window's own record and the folder are asked: no path is reported, and no PDF lies
    // beside the document.
    QVERIFY(fixture.window->pdfCopy().lastPdf().isEmpty());
    QVERIFY(!QFileInfo::exists(QFileInfo(document).dir().filePath(
        QFileInfo(document).completeBaseName() + QStringLiteral(".pdf"))));
    QCOMPARE(fixture.messageTitles(), QStringList { QStringLiteral("Printing") });
    QVERIFY(fixture.lastMessage().contains(QLatin1String("LibreOffice is not installed")));
    // The message names the document's full path, in the form of the platform, so the user finds
    // what was written although the copy is missing.
    QVERIFY(fixture.lastMessage().contains(QDir::toNativeSeparators(document)));
}

void TestInvoicePrint::reprintKeepsTheEarlierFiles()
{
    InvoiceWindowFixture fixture;
    prepareInvoice(fixture, { { "A", "First", 300.0, 1 } });
    const QDir invoices(
        documents::folderFor(fixture.mdi.services.documentsFolder(), documents::Kind::Invoice));
    const QString first = printWithoutPdf(fixture);
    QCOMPARE(first, invoices.filePath(QStringLiteral("Invoice 1001.odt")));
    QCOMPARE(fixture.mdi.services.lastStatusFolder(), invoices.path());
    // The earlier print's files, marked so that any writing over them shows.
    const QStringList earlier = { first, invoices.filePath(QStringLiteral("Invoice 1001.xml")) };
    // A test for existence alone would not notice a file written anew under the same name. The
    // marker text is no valid document, so any rewriting changes it, and the loop further down
    // reads it back.
    for (const QString &path : earlier) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
        file.write("as the customer has it");
    }

    // Printed again: the first print, which may be the one the customer has, stays as it was,
    // and the new one is kept beside it under one name for all its files.
    qputenv("CODEWORK_LIBREOFFICE", "");
    fixture.click(QStringLiteral("btnPrint"));
    qunsetenv("CODEWORK_LIBREOFFICE");
    QCOMPARE(fixture.mdi.services.documents.size(), 2);
    // The number in brackets is chosen for the document and its e-invoice together, so files of
    // one print can be told by their common name.
    QCOMPARE(fixture.mdi.services.documents.at(1),
             invoices.filePath(QStringLiteral("Invoice 1001 (2).odt")));
    QVERIFY(QFileInfo::exists(invoices.filePath(QStringLiteral("Invoice 1001 (2).xml"))));
    QVERIFY2(fixture.mdi.services.lastStatus().contains(
                 QStringLiteral("Invoice 1001 was printed before")),
             qPrintable(fixture.mdi.services.lastStatus()));
    for (const QString &path : earlier) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("as the customer has it"));
    }

    // The e-invoice alone takes the next name its kind leaves free.
    fixture.click(QStringLiteral("btnEInvoice"));
    QVERIFY2(QFileInfo::exists(invoices.filePath(QStringLiteral("Invoice 1001 (3).xml"))),
             qPrintable(fixture.lastMessage()));
}

void TestInvoicePrint::companyWindowsAccountAndCurrencyReachEveryOutput_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("other"); // a currency that must not show anywhere
    QTest::newRow("euro") << "EUR"
                          << "DKK";
    QTest::newRow("Danish crowns") << "DKK"
                                   << "EUR";
}

void TestInvoicePrint::companyWindowsAccountAndCurrencyReachEveryOutput()
{
    QFETCH(QString, currency);
    QFETCH(QString, other);
    if (!have("pdftotext") || !have("pdftoppm") || !have("zbarimg")
        || office::PdfConversion::converterProgram().isEmpty()) {
        QSKIP("LibreOffice, poppler-utils and zbar-tools make and read the PDF copy.");
    }
    InvoiceWindowFixture fixture;
    prepareInvoice(fixture, { { "LIC", "Licence", 1234.5, 1 }, { "SUP", "Support", 332.5, 2 } });
    // The database starts with the other currency, so the expected one can reach the print only
    // through the company window.
    fixture.exec(QStringLiteral("UPDATE User SET CompanyCurrency = ?"), { other });
    QVERIFY(fixture.mdi.load());

    // The account and the currency as the user types them into the company window.
    fixture.mdi.control<QAction>(QStringLiteral("mnuUser"))->trigger();
    // Lets the window that the menu entry opens come up before its boxes are looked for.
    QApplication::processEvents();
    // Sends real key strokes where setText() would not do: typing raises the signals of an edit by
    // the user. The old text is selected and deleted first, so nothing of it is left in front of
    // the new.
    const auto typeInto = [&](const char *name, const QString &text) {
        auto *edit = fixture.mdi.control<QLineEdit>(QString::fromLatin1(name));
        QVERIFY2(edit, name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    };
    // IBAN, BIC and currency are typed in small letters, the IBAN with blanks. The outputs below
    // are expected in capitals, and the e-invoice and the payment code have the IBAN without
    // blanks.
    typeInto("txtCompanyIBAN", QStringLiteral("dk50 0040 0440 1162 43"));
    typeInto("txtCompanyBIC", QStringLiteral("dabadkkk"));
    typeInto("txtCompanyCurrency", currency.toLower());
    QVERIFY(fixture.mdi.main->UnloadOtherForms());
    // Objects given to deleteLater() wait for the event loop, which does not run between these
    // lines. Sending the events by hand finishes the deletion before the invoice window is opened.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(fixture.mdi.services.messages.isEmpty());

    // fixture.open() is not used in this test, so the window is put into the fixture by hand;
    // showInvoice(), click() and waitForPdfCopy() work on it.
    fixture.window = qobject_cast<frmInvoice *>(fixture.mdi.choose(2, 6));
    QVERIFY(fixture.window);
    fixture.showInvoice(QStringLiteral("1001"));
    fixture.click(QStringLiteral("btnPrint"));
    const QString pdf = fixture.waitForPdfCopy();
    QVERIFY2(!pdf.isEmpty(), qPrintable(fixture.mdi.services.lastStatus()));

    // The print: its amounts in the currency, the giro form with the IBAN and the BIC.
    const QString text
        = run(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    // Whole words only, so that a code is not found by chance inside a longer word. The same
    // helper looks for the currency that must be there and the one that must not.
    const auto word = [](const QString &code) {
        return QRegularExpression(QStringLiteral("\\b%1\\b").arg(code));
    };
    QVERIFY2(text.contains(word(QStringLiteral("Amount ") + currency)), qPrintable(text));
    QVERIFY2(!text.contains(word(other)), qPrintable(text));
    // The BIC keeps to its label where the giro box wraps the line.
    QVERIFY2(text.contains(QRegularExpression(
                 QStringLiteral("DK50 0040 0440 1162 43\\s[\\s\\S]*BIC[\\s\\x{00A0}]DABADKKK"))),
             qPrintable(text));

    // The e-invoice beside it.
    const QFileInfo document(fixture.mdi.services.documents.value(0));
    // Written in the same print as the document, under its name, so it must show the same account
    // and currency as the paper.
    QFile xml(document.dir().filePath(document.completeBaseName() + QStringLiteral(".xml")));
    QVERIFY(xml.open(QIODevice::ReadOnly));
    const QByteArray written = xml.readAll();
    QVERIFY(written.contains("<ram:InvoiceCurrencyCode>" + currency.toLatin1() + "</"));
    // Neither as an element's text nor as an amount's currencyID.
    QVERIFY(!written.contains('>' + other.toLatin1() + '<'));
    QVERIFY(!written.contains('"' + other.toLatin1() + '"'));
    QVERIFY(written.contains("currencyID=\"" + currency.toLatin1() + '"'));
    QVERIFY(written.contains("<ram:IBANID>DK5000400440116243</ram:IBANID>"));
    QVERIFY(written.contains("<ram:BICID>DABADKKK</ram:BICID>"));

    // The payment code, which the European credit transfer has for euros only.
    QTemporaryDir pages;
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"), pdf,
          pages.filePath(QStringLiteral("page")) });
    QByteArray decoded;
    // All pages are read and their finds joined, so a code on any of them would show in the crowns
    // row, where none is expected.
    for (const QString &image : QDir(pages.path()).entryList({ QStringLiteral("*.png") })) {
        QByteArray found;
        run(QStringLiteral("zbarimg"),
            { QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"),
              pages.filePath(image) },
            &found);
        decoded += found;
    }
    if (decoded.endsWith('\n')) {
        decoded.chop(1);
    }
    // The BIC now fills the line behind SCT that is empty in the other tests. For crowns the whole
    // result must be empty, not a code with another currency in it.
    QCOMPARE(decoded,
             currency == u"EUR" ? QStringLiteral("BCD\n002\n1\nSCT\nDABADKKK\nMüller Süßwaren "
                                                 "GmbH\nDK5000400440116243\nEUR2374.38\n\n\n1001")
                                      .toUtf8()
                                : QByteArray());
}

void TestInvoicePrint::withoutTemplateNothingIsWrittenAndTheUserIsTold()
{
    InvoiceWindowFixture fixture;
    QVERIFY(fixture.open());
    // The fixture is left without templates on purpose. The digest taken before the click shows
    // afterwards that the failed print changed nothing in the database.
    const QByteArray before = fixture.mdi.database.digest();
    fixture.click(QStringLiteral("btnPrint"));
    QVERIFY(fixture.mdi.services.documents.isEmpty());
    QCOMPARE(fixture.messageTitles(), QStringList { QStringLiteral("Printing") });
    QVERIFY(fixture.lastMessage().contains(QLatin1String("ProgramInvoiceWithGiro.ott")));
    QCOMPARE(fixture.mdi.database.digest(), before);
}

void TestInvoicePrint::secondAddressLineAndLogoInTheHeader()
{
    InvoiceWindowFixture fixture;
    prepareInvoice(fixture, { { "A", "First", 300.0, 1 } });
    // A small picture made in memory, so the test needs no image file. The buffer writes straight
    // into png, and the same bytes are stored as the logo and later compared with the picture in
    // the package.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    fixture.exec(QStringLiteral("UPDATE User SET CompanyAddress2 = 'Postfach 12', CompanyLogo = ?"),
                 { png });
    const QString document = printWithoutPdf(fixture);
    const Produced produced = readOdt(document);
    QVERIFY(produced.ok);
    // Name, two address lines, zip and town, country: five lines in their order.
    const QStringList header = visibleTexts(produced.styles, QStringLiteral("style:header"));
    // The block is found by the company's name and then compared as five texts in a row, which
    // fails on a missing line, an empty one between them or a wrong order.
    const qsizetype name = header.indexOf(QStringLiteral("Müller Süßwaren GmbH"));
    QVERIFY2(name >= 0, qPrintable(header.join(QLatin1Char('|'))));
    QCOMPARE(header.mid(name, 5),
             QStringList({ "Müller Süßwaren GmbH", "Hafenstraße 7", "Postfach 12", "20095  Hamburg",
                           "Germany" }));
    // Byte for byte the stored logo: the picture goes into the package as it is and is not encoded
    // again. It must also be listed in the manifest with its type and be referred to by the
    // header.
    QCOMPARE(produced.package.file(QStringLiteral("Pictures/CompanyLogo.png")), png);
    QVERIFY(produced.manifest.contains(
        R"(manifest:full-path="Pictures/CompanyLogo.png" manifest:media-type="image/png")"));
    QVERIFY(produced.styles.contains(R"(xlink:href="Pictures/CompanyLogo.png")"));
    // The payment code sits on the giro form of this euro invoice.
    QVERIFY(produced.package.contains(QStringLiteral("Pictures/PaymentCode.png")));
    // A second print is a second document; the amounts start again from nothing.
    qputenv("CODEWORK_LIBREOFFICE", "");
    fixture.click(QStringLiteral("btnPrint"));
    qunsetenv("CODEWORK_LIBREOFFICE");
    QCOMPARE(fixture.mdi.services.documents.size(), 2);
    QVERIFY(fixture.mdi.services.documents.at(0) != fixture.mdi.services.documents.at(1));
    // 300.00 and 25 % VAT are 375.00. Had the second print added to the amounts of the first, it
    // would be 75000.
    QCOMPARE(fixture.window->printedAmounts().invoiceSum, 37500);
}

void TestInvoicePrint::shortInvoiceNumberKeepsTheHeaderInPlace()
{
    // The header's texts of invoice 1001, and of the same invoice numbered 7, as a new
    // business's seventh invoice is: everything after the number stands where it stood.
    QStringList headers[2];
    // Each number gets a fixture of its own, so the two prints start from the same data and differ
    // in the number alone. In the first round the updates below set 1001 to 1001 and change
    // nothing.
    for (const int number : { 1001, 7 }) {
        InvoiceWindowFixture fixture;
        prepareInvoice(fixture, { { "A", "First", 300.0, 1 } });
        fixture.exec(QStringLiteral("UPDATE Invoice SET CustmerDeliveryAddress1 = 'Kaiweg 3' WHERE "
                                    "InvoiceNo = 1001"));
        fixture.exec(QStringLiteral("UPDATE InvoiceLine SET InvoiceNo = ? WHERE InvoiceNo = 1001"),
                     { number });
        fixture.exec(QStringLiteral("UPDATE Invoice SET InvoiceNo = ? WHERE InvoiceNo = 1001"),
                     { number });
        // The service period goes with the invoice's number.
        fixture.exec(QStringLiteral("UPDATE ExtraField SET OwnerKey = ? WHERE Owner = 'Invoice' "
                                    "AND OwnerKey = '1001'"),
                     { QString::number(number) });
        qputenv("CODEWORK_LIBREOFFICE", "");
        QVERIFY(fixture.open());
        fixture.showInvoice(QString::number(number));
        fixture.click(QStringLiteral("btnPrint"));
        qunsetenv("CODEWORK_LIBREOFFICE");
        const Produced produced = readOdt(fixture.mdi.services.documents.value(0));
        QVERIFY(produced.ok);
        QStringList header = visibleTexts(produced.styles, QStringLiteral("style:header"));
        for (QString &text : header) {
            // Blanks at the ends are left out of the comparison, so padding around the shorter
            // number does not count as a difference.
            text = text.trimmed();
        }
        headers[number == 7 ? 1 : 0] = header;
    }
    const QStringList expected
        = headers[0].replaceInStrings(QStringLiteral("1001"), QStringLiteral("7"));
    QCOMPARE(headers[1], expected);
}

void TestInvoicePrint::closingTheWindowStopsTheCopy()
{
    if (office::PdfConversion::converterProgram().isEmpty()) {
        QSKIP("LibreOffice makes the PDF copy.");
    }
    // The documents folder outlives the fixture's program folder.
    QTemporaryDir documentsFolder;
    // Declared outside the block, because the fixture and its window are gone by the time the file
    // is looked for.
    QString document;
    {
        InvoiceWindowFixture fixture;
        // Set before the print, so the document is written into the folder that is still there
        // after the block.
        fixture.mdi.services.documentsChoice = documentsFolder.path();
        prepareInvoice(fixture, { { "A", "First", 300.0, 1 } });
        document = print(fixture);
        // The copy must still be running here, or closing the window at the end of the block would
        // test nothing. Afterwards the document itself must be there, whatever became of its copy.
        QVERIFY(fixture.window->pdfCopy().isRunning());
        // The window answers while the copy is made.
        fixture.click(QStringLiteral("btnUpdateInvoice"));
    }
    QVERIFY(QFileInfo::exists(document));
}

void TestInvoicePrint::printedMeanwhileIsCopiedNext()
{
    if (office::PdfConversion::converterProgram().isEmpty()) {
        QSKIP("LibreOffice makes the PDF copy.");
    }
    InvoiceWindowFixture fixture;
    prepareInvoice(fixture, { { "A", "First", 300.0, 1 } });
    // The returned path is not needed, since all three documents are taken from the services' list
    // after the last click.
    print(fixture);
    // Two more prints while the first copy is made: each waits its turn, none is dropped.
    fixture.click(QStringLiteral("btnPrint"));
    fixture.click(QStringLiteral("btnPrint"));
    const QStringList documents = fixture.mdi.services.documents;
    QCOMPARE(documents.size(), 3);
    PdfCopy &copy = fixture.window->pdfCopy();
    // Counts from this line on. All three signals are expected below, so none may have been sent
    // before the spy is in place, and no line between the first print and this one waits for a
    // copy.
    QSignalSpy done(&copy, &PdfCopy::done);
    // Up to three minutes for three conversions one after another; it goes on as soon as the third
    // is reported. The loop then looks for a PDF beside each document, as three signals alone
    // would not tell whose copies were made.
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 3, 180000);
    for (const QString &document : documents) {
        const QFileInfo odt(document);
        QVERIFY(
            QFileInfo::exists(odt.dir().filePath(odt.completeBaseName() + QStringLiteral(".pdf"))));
    }
    // Printing while a copy is being made is nothing to trouble the user with, so no message may
    // have come up.
    QVERIFY(fixture.messageTitles().isEmpty());
}

QTEST_MAIN(TestInvoicePrint)
#include "tst_invoiceprint.moc"
