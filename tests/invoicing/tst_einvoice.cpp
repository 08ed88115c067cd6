#include "EInvoiceChecks.h"
#include "EInvoiceFixtures.h"
#include "InvoiceWindowFixture.h"

#include "../office/OdfTestSupport.h"

#include "app/DocumentFolder.h"
#include "data/Money.h"
#include "invoicing/EInvoice.h"
#include "invoicing/InvoicePrint.h"
#include "office/WordApplication.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <pugixml.hpp>

namespace {

using namespace einvoicefixture;

// Returns the text of the first node that matches, or an empty string when none does, so a wrong
// path shows up as a failed comparison. pugixml treats the prefix as part of the name, so the
// paths work only while the document uses ram and udt.
QString text(const pugi::xml_document &document, const char *path)
{
    return QString::fromUtf8(document.select_node(path).node().text().get());
}

// What xmllint, a conforming parser, says of the file; empty when it is well-formed.
QString wellFormedness(const QString &path)
{
    QProcess lint;
    lint.setProcessChannelMode(QProcess::MergedChannels);
    lint.start(QStringLiteral("xmllint"), { QStringLiteral("--noout"), path });
    if (!lint.waitForFinished(60000)) {
        return QStringLiteral("xmllint did not finish");
    }
    return lint.exitCode() == 0 ? QString() : QString::fromUtf8(lint.readAll());
}

// The text as the printed document shows it: typed by the document engine into a paragraph of
// its own and read back from the written file.
QString printedText(const QString &typed, const QString &folder)
{
    QString written;
    {
        office::WordApplication word([&written](const QString &path) {
            written = path;
            return true;
        });
        word.setOutputFolder(folder);
        word.Documents().Add();
        word.Selection().TypeText(typed);
    }
    const odftest::Produced produced = odftest::readOdt(written);
    return odftest::paragraphTexts(produced.content, QStringLiteral("office:text")).value(0);
}

// Where the invoice window writes an invoice's files.
QString invoicesFolder(InvoiceWindowFixture &fixture)
{
    return documents::folderFor(fixture.mdi.services.documentsFolder(), documents::Kind::Invoice);
}

QString withCharacter(const char *before, char32_t character, const char *after)
{
    return QString::fromUtf8(before) + QString::fromUcs4(&character, 1) + QString::fromUtf8(after);
}

} // namespace

// The electronic invoice: written from the print's figures, passing the schema and the
// EN 16931 rules, and refused before anything is written when the rules could not pass.
class TestEInvoice : public QObject
{
    Q_OBJECT
private slots:
    void passesTheRules_data();
    void passesTheRules();
    void figuresAreThePrintsOwn();
    void refusedBeforeWriting_data();
    void refusedBeforeWriting();
    void hostileTextIsWrittenAsPrinted_data();
    void hostileTextIsWrittenAsPrinted();
    void everyDemoInvoicePasses();
    void withoutPeriodTheWindowAsksForIt();
    void printWritesTheSameFiguresBeside();
};

void TestEInvoice::passesTheRules_data()
{
    QTest::addColumn<bool>("vat");
    QTest::addColumn<VatCategory>("category");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("buyerCountry");
    QTest::addColumn<bool>("period");
    QTest::addColumn<QList<Line>>("lines");

    const QList<Line> two = { { "HB-LIC", "Harbour Booking licence", 1200.0, 1 },
                              { "HOUR", "Installation and training, hours", 95.0, 4 } };
    QTest::newRow("with VAT, two lines")
        << true << VatCategory::Standard << QStringLiteral("Aarhus Marina") << QStringLiteral("DK")
        << true << two;
    QTest::newRow("exempt, another country")
        << false << VatCategory::Exempt << QStringLiteral("Fjord Sailing Club")
        << QStringLiteral("NO") << false << two;
    QTest::newRow("reverse charge, umlauts and ampersand")
        << false << VatCategory::ReverseCharge << QStringLiteral("Bäckerei Brot & Söhne <GmbH>")
        << QStringLiteral("DE") << true
        << QList<Line> { { "ST-LIC", "Shop Till Lizenz für Bäckereien & Cafés", 450.0, 3 } };
    QTest::newRow("outside scope")
        << false << VatCategory::OutsideScope << QStringLiteral("Fjord Sailing Club")
        << QStringLiteral("NO") << true << two;
    // Amounts in fractions of a cent and VAT in fractions of a cent: the print rounds each
    // once at the cent, and the rules accept that rounding.
    QTest::newRow("rounding") << true << VatCategory::Standard << QStringLiteral("Aarhus Marina")
                              << QStringLiteral("DK") << false
                              << QList<Line> { { "HOUR", "Hours", 33.335, 3 },
                                               { "HB-UPD", "Update", 736.25, 1 },
                                               { "ADJ", "Credit for a missed hour", 95.0, -1 },
                                               { "X", "One more", 165.0049, 1 } };
    QTest::newRow("1,234.50 + 2 × 332.50 at 25 %")
        << true << VatCategory::Standard << QStringLiteral("Aarhus Marina") << QStringLiteral("DK")
        << true
        << QList<Line> { { "HB-LIC", "Licence", 1234.5, 1 }, { "HB-UPD", "Update", 332.5, 2 } };
    QTest::newRow("quantities with decimals, halves at the cent")
        << true << VatCategory::Standard << QStringLiteral("Aarhus Marina") << QStringLiteral("DK")
        << true
        << QList<Line> { { "HOUR", "Hours", 95.0, 7.75 },
                         { "HALF", "Half a cent", 0.125, 1 },
                         { "DAY", "Days", 612.5, 1.5 },
                         { "ADJ", "Credit", 0.135, -1 } };
    QList<Line> many;
    for (int index = 0; index < 12; ++index) {
        many.append({ "HOUR", "Hour", 95.25, index + 1 });
    }
    QTest::newRow("many lines") << true << VatCategory::Standard << QStringLiteral("Aarhus Marina")
                                << QStringLiteral("DK") << true << many;
}

void TestEInvoice::passesTheRules()
{
    QFETCH(bool, vat);
    QFETCH(VatCategory, category);
    QFETCH(QString, customer);
    QFETCH(QString, buyerCountry);
    QFETCH(bool, period);
    QFETCH(QList<Line>, lines);

    EInvoiceExtras values = extras(category);
    values.buyerCountryCode = buyerCountry;
    if (!period) {
        // Only the end is taken away. The start date stays, and these rows expect it to be enough
        // for the rules.
        values.periodEnd = QDate();
    }
    const EInvoice invoice = eInvoice(printInput(vat, lines, customer), values);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("invoice.xml"));
    // An empty result means the file was written; otherwise the comparison prints the reason for
    // the refusal. It comes first because the next check reads that file.
    QCOMPARE(writeEInvoice(invoice, path), QString());
    QCOMPARE(einvoicecheck::failures(path), QString());
}

void TestEInvoice::figuresAreThePrintsOwn()
{
    // 33.335 × 3 = 100.005 prints as 100.00 (the half to the even cent), 736.25 as it is,
    // 95 × 1.5 as 142.50; 978.75 at 25 % is 244.69 VAT, 1,223.44 in all.
    const InvoicePrintInput input = printInput(true,
                                               { { "HOUR", "Hours", 33.335, 3 },
                                                 { "HB-UPD", "Update", 736.25, 1 },
                                                 { "TRAVEL", "Travel, hours", 95.0, 1.5 } },
                                               QStringLiteral("Aarhus Marina"));
    const InvoiceAmounts printed = computeAmounts(input);
    const EInvoice invoice = eInvoiceOf(input, printed, extras(VatCategory::Standard));
    pugi::xml_document document;
    const std::string xml = eInvoiceXml(invoice);
    QVERIFY(document.load_string(xml.c_str()));
    const char *sums = "//ram:SpecifiedTradeSettlementHeaderMonetarySummation/";
    QCOMPARE(text(document, (std::string(sums) + "ram:LineTotalAmount").c_str()),
             QStringLiteral("978.75"));
    QCOMPARE(text(document, (std::string(sums) + "ram:TaxTotalAmount").c_str()),
             QStringLiteral("244.69"));
    QCOMPARE(text(document, (std::string(sums) + "ram:GrandTotalAmount").c_str()),
             QStringLiteral("1223.44"));
    QCOMPARE(printed.invoiceSum, 122344);
    const pugi::xpath_node_set lineTotals = document.select_nodes(
        "//ram:SpecifiedTradeSettlementLineMonetarySummation/ram:LineTotalAmount");
    QCOMPARE(lineTotals.size(), size_t(3));
    QCOMPARE(QString::fromUtf8(lineTotals[0].node().text().get()), QStringLiteral("100.00"));
    QCOMPARE(QString::fromUtf8(lineTotals[1].node().text().get()), QStringLiteral("736.25"));
    QCOMPARE(QString::fromUtf8(lineTotals[2].node().text().get()), QStringLiteral("142.50"));
    const pugi::xpath_node_set quantities = document.select_nodes("//ram:BilledQuantity");
    QCOMPARE(QString::fromUtf8(quantities[2].node().text().get()), QStringLiteral("1.5"));
    QCOMPARE(text(document, "//ram:NetPriceProductTradePrice/ram:ChargeAmount"),
             QStringLiteral("33.335"));
    QCOMPARE(text(document, "//ram:IBANID"), QStringLiteral("DK5000400440116243"));
    QCOMPARE(text(document, "//ram:DueDateDateTime/udt:DateTimeString"),
             QStringLiteral("20260329"));
    QCOMPARE(text(document, "//ram:BuyerTradeParty/ram:PostalTradeAddress/ram:LineOne"),
             QStringLiteral("Hauptstraße 9"));
}

void TestEInvoice::refusedBeforeWriting_data()
{
    QTest::addColumn<QString>("broken");
    QTest::addColumn<QString>("named");
    QTest::newRow("no seller VAT identifier")
        << QStringLiteral("sellerVatId") << QStringLiteral("VAT ID on the page E-Invoice of the company window");
    QTest::newRow("no country code")
        << QStringLiteral("buyerCountry") << QStringLiteral("ISO Code in the country window");
    QTest::newRow("line without quantity")
        << QStringLiteral("quantity") << QStringLiteral("Quantity, line 2");
    QTest::newRow("reverse charge without the customer's VAT identifier")
        << QStringLiteral("buyerVatId") << QStringLiteral("VAT ID in the customer window");
    // Figures that disagree with each other (a sum made otherwise than from the lines) are
    // not written.
    QTest::newRow("customer name of control characters only")
        << QStringLiteral("controlName") << QStringLiteral("The customer has no name.");
    QTest::newRow("sum that does not add up")
        << QStringLiteral("sum")
        << QStringLiteral("The lines add up to 1.50, but the invoice's sum is 2.50.");
}

void TestEInvoice::refusedBeforeWriting()
{
    QFETCH(QString, broken);
    QFETCH(QString, named);
    QList<Line> lines = { { "HB-LIC", "Licence", 1200.0, 1 }, { "HOUR", "Hours", 95.0, 4 } };
    EInvoiceExtras values = extras(VatCategory::ReverseCharge);
    bool vat = true;
    QString customer = QStringLiteral("Kunde");
    if (broken == QLatin1String("sellerVatId")) {
        values.sellerVatId.clear();
    } else if (broken == QLatin1String("buyerCountry")) {
        values.buyerCountryCode = QStringLiteral("Germany");
    } else if (broken == QLatin1String("quantity")) {
        lines[1].quantity = QVariant();
    } else if (broken == QLatin1String("buyerVatId")) {
        vat = false;
        values.buyerVatId.clear();
    } else if (broken == QLatin1String("controlName")) {
        customer = QStringLiteral("\x01\x02\x1F");
    } else {
        lines = { { "A", "One", 1.0, 1 }, { "B", "Half", 0.5, 1 } };
        vat = false;
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("invoice.xml"));
    EInvoice invoice = eInvoice(printInput(vat, lines, customer), values);
    if (broken == QLatin1String("sum")) {
        invoice.lineTotalCents += 100;
        invoice.grandTotalCents += 100;
    }
    const QString refusal = writeEInvoice(invoice, path);
    QVERIFY2(refusal.contains(named), qPrintable(refusal));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestEInvoice::hostileTextIsWrittenAsPrinted_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("NUL") << withCharacter("Aarhus", 0, "Marina");
    QTest::newRow("bell and escape") << QStringLiteral("Aarhus\aMa\x1Brina");
    QTest::newRow("every control character") << [] {
        QString text = QStringLiteral("A");
        for (char16_t c = 1; c < 0x20; ++c) {
            text += QChar(c) + QStringLiteral("x");
        }
        return text;
    }();
    QTest::newRow("vertical tab") << QStringLiteral("Line one\vLine two");
    QTest::newRow("form feed") << QStringLiteral("Page\fbreak");
    QTest::newRow("U+FFFE") << withCharacter("Marina", 0xFFFE, " A/S");
    QTest::newRow("U+FFFF") << withCharacter("Marina", 0xFFFF, " A/S");
    QTest::newRow("lone high surrogate") << QStringLiteral("Marina") + QChar(0xD83D) + "A/S";
    QTest::newRow("lone low surrogate") << QStringLiteral("Marina") + QChar(0xDE00) + "A/S";
    QTest::newRow("pair the wrong way round")
        << QStringLiteral("Ma") + QChar(0xDE00) + QChar(0xD83D) + "rina";
    QTest::newRow("surrogate at the end") << QStringLiteral("Marina") + QChar(0xD83D);
    QTest::newRow("controls around") << QStringLiteral("\x01\x02 Aarhus Marina \x1F");
    // What XML carries is kept as it is.
    QTest::newRow("emoji and umlauts") << QStringLiteral("Bäckerei 😀 Søn");
    QTest::newRow("markup and a CDATA end") << QStringLiteral("<a href=\"x\">&amp; ]]> '");
    QTest::newRow("DEL and C1 controls") << QStringLiteral("Del\x7F next\u0085line\u009F");
}

void TestEInvoice::hostileTextIsWrittenAsPrinted()
{
    QFETCH(QString, typed);
    InvoicePrintInput input
        = printInput(true, { { "HOUR", "Hours", 95.0, 4 } }, QStringLiteral("Aarhus Marina"));
    input.customer = typed;
    input.deliveryAddress1 = typed;
    input.lines[0].itemText = typed;
    input.payment = typed;
    EInvoiceExtras values = extras(VatCategory::Standard);
    values.buyerReference = typed;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("invoice.xml"));
    QCOMPARE(writeEInvoice(eInvoice(input, values), path), QString());
    QCOMPARE(wellFormedness(path), QString());

    // The file holds what the paper shows, character for character.
    const QString printed = printedText(typed, folder.path()).trimmed();
    pugi::xml_document document;
    QVERIFY(document.load_file(path.toLocal8Bit().constData()));
    for (const char *field :
         { "//ram:BuyerTradeParty/ram:Name", "//ram:BuyerTradeParty//ram:LineOne",
           "//ram:SpecifiedTradeProduct/ram:Name",
           "//ram:SpecifiedTradePaymentTerms/ram:Description", "//ram:BuyerReference" }) {
        QCOMPARE(text(document, field), printed);
    }
}

void TestEInvoice::everyDemoInvoicePasses()
{
    QStandardPaths::setTestModeEnabled(true);
    InvoiceWindowFixture fixture;
    QVERIFY(fixture.open());
    const QString folder = invoicesFolder(fixture);
    for (const QString &number : fixture.listed()) {
        fixture.showInvoice(number);
        const QString path = QDir(folder).filePath(QStringLiteral("Invoice %1.xml").arg(number));
        fixture.click(QStringLiteral("btnEInvoice"));
        QVERIFY2(fixture.lastMessage().contains(QStringLiteral("was written")),
                 qPrintable(number + QStringLiteral(": ") + fixture.lastMessage()));
        QVERIFY2(QFile::exists(path), qPrintable(path));
        // Each in the format its customer takes, by that format's rules.
        const QString failures = einvoicecheck::failures(path, einvoicecheck::formatOf(path));
        QVERIFY2(failures.isEmpty(), qPrintable(number + QStringLiteral(": ") + failures));
    }
}

void TestEInvoice::withoutPeriodTheWindowAsksForIt()
{
    QStandardPaths::setTestModeEnabled(true);
    InvoiceWindowFixture fixture;
    QVERIFY(fixture.open());
    fixture.showInvoice(QStringLiteral("1002"));
    auto *from = fixture.control<QLineEdit>(QStringLiteral("txtPeriodFrom"));
    QVERIFY(from);
    QVERIFY(!from->displayText().startsWith(QLatin1Char('_')));
    from->clear();
    const QString path = QDir(invoicesFolder(fixture)).filePath(QStringLiteral("Invoice 1002.xml"));
    fixture.click(QStringLiteral("btnEInvoice"));
    QVERIFY2(fixture.lastMessage().contains(QStringLiteral("no delivery date or service period")),
             qPrintable(fixture.lastMessage()));
    QVERIFY(!QFile::exists(path));
}

void TestEInvoice::printWritesTheSameFiguresBeside()
{
    QStandardPaths::setTestModeEnabled(true);
    InvoiceWindowFixture fixture;
    fixture.mdi.database.installTemplates();
    QVERIFY(fixture.open());
    fixture.showInvoice(QStringLiteral("1004"));
    // Without LibreOffice no PDF copy is made; the e-invoice does not wait for one.
    qputenv("CODEWORK_LIBREOFFICE", "");
    fixture.click(QStringLiteral("btnPrint"));
    qunsetenv("CODEWORK_LIBREOFFICE");
    const QString document = fixture.mdi.services.documents.value(0);
    QVERIFY2(!document.isEmpty(), qPrintable(fixture.lastMessage()));
    const QFileInfo written(document);
    const QString xml = written.dir().filePath(written.completeBaseName() + ".xml");
    QVERIFY2(QFile::exists(xml), qPrintable(xml));
    QVERIFY2(fixture.mdi.services.lastStatus().startsWith(
                 QStringLiteral("The e-invoice lies beside the invoice at %1.")
                     .arg(QDir::toNativeSeparators(xml))),
             qPrintable(fixture.mdi.services.lastStatus()));
    QCOMPARE(einvoicecheck::failures(xml), QString());
    pugi::xml_document parsed;
    QVERIFY(parsed.load_file(xml.toLocal8Bit().constData()));
    QCOMPARE(text(parsed, "//ram:GrandTotalAmount"),
             data::plainDecimalText(fixture.window->printedAmounts().invoiceSum, 2));
    QCOMPARE(text(parsed, "//ram:BillingSpecifiedPeriod/ram:StartDateTime/udt:DateTimeString"),
             fixture.mdi.services.today().addDays(-20).toString("yyyyMMdd"));
}

QTEST_MAIN(TestEInvoice)
#include "tst_einvoice.moc"
