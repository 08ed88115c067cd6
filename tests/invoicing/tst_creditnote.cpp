#include "../office/OdfTestSupport.h"
#include "EInvoiceChecks.h"
#include "InvoiceWindowFixture.h"
#include "TempDatabase.h"

#include "data/EngineError.h"
#include "invoicing/CreditNoteDialog.h"
#include "invoicing/InvoiceStore.h"

#include <QFileInfo>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include <pugixml.hpp>

// Credit notes: made for an issued invoice from its lines, numbered from the invoice counter,
// printed as a credit note without a giro form, written as an e-invoice of type 381 that the
// EN 16931 rules accept, and set against the invoice's open amount.
class TestCreditNote : public QObject
{
    Q_OBJECT
private slots:
    void wholeCreditNoteThroughTheWindow();
    void partCreditLeavesTheRestOpen();
    void refusedCreditNotesRecordNothing_data();
    void refusedCreditNotesRecordNothing();
    void dialogKeepsWhatWasTypedAndSaysWhy();
};

using namespace odftest;

namespace {

QString xpathText(const pugi::xml_document &document, const char *path)
{
    const pugi::xpath_node found = document.select_node(path);
    return found ? QString::fromUtf8(found.node().text().get()) : QString();
}

QString stateShown(const InvoiceWindowFixture &f)
{
    return f.control<QLabel>(QStringLiteral("lblState"))->text();
}

} // namespace

void TestCreditNote::wholeCreditNoteThroughTheWindow()
{
    InvoiceWindowFixture f;
    f.mdi.database.installTemplates();
    QVERIFY(f.open());
    f.showInvoice(QStringLiteral("1001"));
    QVERIFY(!f.control<QWidget>(QStringLiteral("btnCreditNote"))->isEnabled());
    f.click(QStringLiteral("btnIssue"));
    QVERIFY(f.control<QWidget>(QStringLiteral("btnCreditNote"))->isEnabled());

    qputenv("CODEWORK_LIBREOFFICE", "");
    const QString failure = f.window->creditShownInvoice(
        { { QStringLiteral("HB-LIC"), QStringLiteral("Harbour Booking licence"), 1200.0, 1 },
          { QStringLiteral("HOUR"), QStringLiteral("Installation and training, hours"), 95.0,
            4 } });
    qunsetenv("CODEWORK_LIBREOFFICE");
    QCOMPARE(failure, QString());

    // The next number of the counter, issued at once, referring to the invoice.
    QCOMPARE(f.count(QStringLiteral("SELECT NextInvoiceNo FROM %1")
                         .arg(f.mdi.database.name(QStringLiteral("User")))),
             1006);
    QCOMPARE(f.scalar(QStringLiteral("SELECT CreditFor || '/' || TotalCents || '/' || "
                                     "BuyerVatId FROM IssuedInvoice WHERE InvoiceNo = 1005"))
                 .toString(),
             QStringLiteral("1001/197500/DK87654321"));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM InvoiceLine WHERE InvoiceNo = 1005")), 2);
    QCOMPARE(f.scalar(QStringLiteral("SELECT CustomerName FROM Invoice WHERE InvoiceNo = 1005"))
                 .toString(),
             QStringLiteral("Aarhus Marina"));
    QCOMPARE(f.text(6), QStringLiteral("1005"));
    QCOMPARE(stateShown(f), QStringLiteral("State: credit note"));
    QVERIFY(f.window->shownInvoiceLocked());
    QVERIFY(!f.control<QWidget>(QStringLiteral("btnCreditNote"))->isEnabled());

    // Printed as a credit note naming the invoice, with no giro form and no payment code.
    const QString document = f.mdi.services.documents.value(0);
    QVERIFY2(!document.isEmpty(), qPrintable(f.lastMessage()));
    const Produced produced = readOdt(document);
    QVERIFY(produced.ok);
    const QString header
        = paragraphTexts(produced.styles, QStringLiteral("style:header")).join(QLatin1Char('|'));
    QVERIFY2(header.contains(QStringLiteral("CREDIT NOTE")), qPrintable(header));
    QVERIFY(!header.contains(QStringLiteral("INVOICE")));
    const QString invoiceDate = data::shownDate(
        f.scalar(QStringLiteral("SELECT InvoiceDate FROM Invoice WHERE InvoiceNo = 1001"))
            .toDate());
    // The closing section of the last page, where an invoice has its terms and giro form.
    const QString closing
        = paragraphTexts(produced.content, QStringLiteral("text:section")).join(QLatin1Char('|'));
    QVERIFY2(closing.contains(QStringLiteral("Credit note for invoice No. 1001 of ") + invoiceDate),
             qPrintable(closing));
    QVERIFY(!closing.contains(QStringLiteral("GIRO")));
    for (const QByteArray &part : { produced.content, produced.styles }) {
        QVERIFY(!part.contains("table:name=\"Giro\""));
        QVERIFY(!part.contains("PaymentCode"));
    }
    QVERIFY(!produced.package.contains(QStringLiteral("Pictures/PaymentCode.png")));

    // Its e-invoice is a credit note of type 381 referring to the invoice, and passes the
    // official rules.
    const QFileInfo written(document);
    const QString xml = written.dir().filePath(written.completeBaseName() + ".xml");
    QVERIFY2(QFile::exists(xml), qPrintable(f.mdi.services.lastStatus()));
    QCOMPARE(einvoicecheck::failures(xml), QString());
    pugi::xml_document parsed;
    QVERIFY(parsed.load_file(xml.toLocal8Bit().constData()));
    QCOMPARE(xpathText(parsed, "//rsm:ExchangedDocument/ram:TypeCode"), QStringLiteral("381"));
    QCOMPARE(xpathText(parsed, "//rsm:ExchangedDocument/ram:ID"), QStringLiteral("1005"));
    QCOMPARE(xpathText(parsed, "//ram:InvoiceReferencedDocument/ram:IssuerAssignedID"),
             QStringLiteral("1001"));
    QCOMPARE(xpathText(parsed,
                       "//ram:InvoiceReferencedDocument/ram:FormattedIssueDateTime/"
                       "qdt:DateTimeString"),
             data::dateFromShownText(invoiceDate).toString(QStringLiteral("yyyyMMdd")));
    QCOMPARE(xpathText(parsed, "//ram:GrandTotalAmount"), QStringLiteral("1975.00"));

    // The invoice is credited whole: nothing is open, and it is credited no further.
    f.showInvoice(QStringLiteral("1001"));
    QCOMPARE(stateShown(f), QStringLiteral("State: credited"));
    QVERIFY(!f.control<QWidget>(QStringLiteral("btnCreditNote"))->isEnabled());
    InvoiceStore store(f.mdi.database.file());
    QCOMPARE(openCents(store.standing(store.load(invoiceRow(f.mdi.database, 1001)))), 0);
}

void TestCreditNote::partCreditLeavesTheRestOpen()
{
    TempDatabase database(true);
    InvoiceStore store(database.file());
    const data::Bookmark invoice = invoiceRow(database, 1001);
    store.issue(invoice, QDate(2027, 1, 2));
    // Two of the four hours: 190, with 25 % VAT 47.50.
    const data::Bookmark credit = store.createCreditNote(
        invoice, { { QStringLiteral("HOUR"), QStringLiteral("Training"), 95.0, 2 } },
        QDate(2027, 1, 5));
    QCOMPARE(store.load(credit).number, 1005);
    QCOMPARE(database
                 .scalar(QStringLiteral("SELECT TotalCents FROM IssuedInvoice WHERE "
                                        "InvoiceNo = 1005"))
                 .toInt(),
             23750);
    const InvoiceStanding standing = store.standing(store.load(invoice));
    QCOMPARE(standing.creditedCents, 23750);
    QCOMPARE(openCents(standing), 197500 - 23750);
    // The rest may be credited too, all that is left and no more.
    QVERIFY_THROWS_EXCEPTION(
        data::EngineError,
        store.createCreditNote(invoice,
                               { { QStringLiteral("HB-LIC"), QStringLiteral("Licence"), 1200.0, 1 },
                                 { QStringLiteral("HOUR"), QStringLiteral("Training"), 95.0, 3 } },
                               QDate(2027, 1, 6)));
    store.createCreditNote(invoice,
                           { { QStringLiteral("HB-LIC"), QStringLiteral("Licence"), 1200.0, 1 },
                             { QStringLiteral("HOUR"), QStringLiteral("Training"), 95.0, 2 } },
                           QDate(2027, 1, 6));
    const InvoiceStanding credited = store.standing(store.load(invoice));
    QCOMPARE(credited.creditedCents, 23750 + 173750);
    QCOMPARE(stateName(stateOf(credited, QDate(2027, 3, 1))), QStringLiteral("credited"));
    QCOMPARE(openCents(credited), 0);
}

void TestCreditNote::refusedCreditNotesRecordNothing_data()
{
    QTest::addColumn<int>("invoiceNo");
    QTest::addColumn<bool>("issueFirst");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<QString>("says");
    QTest::newRow("more than the invoice")
        << 1001 << true << 2000.0 << 1.0
        << "The credit note's lines come to 2,000.00 EUR, more than the 1,580.00 EUR of invoice "
           "No. 1001 left to credit";
    QTest::newRow("a draft") << 1003 << false << 100.0 << 1.0 << "Invoice No. 1003 is a draft";
    QTest::newRow("a quantity of nought")
        << 1001 << true << 95.0 << 0.0 << "a credited quantity is more than nought";
    QTest::newRow("a negative price") << 1001 << true << -95.0 << 1.0 << "has a negative price";
    QTest::newRow("nothing to credit") << 1001 << true << 0.0 << 1.0 << "comes to nothing";
}

void TestCreditNote::refusedCreditNotesRecordNothing()
{
    QFETCH(int, invoiceNo);
    QFETCH(bool, issueFirst);
    QFETCH(double, price);
    QFETCH(double, quantity);
    QFETCH(QString, says);
    TempDatabase database(true);
    InvoiceStore store(database.file());
    const data::Bookmark invoice = invoiceRow(database, invoiceNo);
    if (issueFirst) {
        store.issue(invoice, QDate(2027, 1, 2));
    }
    const QByteArray before = database.digest();
    try {
        store.createCreditNote(invoice,
                               { { QStringLiteral("X"), QStringLiteral("X"), price, quantity } },
                               QDate(2027, 1, 5));
        QFAIL("the credit note was made");
    } catch (const data::EngineError &error) {
        QVERIFY2(error.description().contains(says), qPrintable(error.description()));
    }
    QCOMPARE(database.digest(), before);
}

void TestCreditNote::dialogKeepsWhatWasTypedAndSaysWhy()
{
    TempDatabase database(true);
    InvoiceStore store(database.file());
    const data::Bookmark row = invoiceRow(database, 1001);
    const IssuedRecord issued = store.issue(row, QDate(2027, 1, 2));
    const Invoice invoice = store.load(row, InvoiceStore::Lines::With);
    QList<QList<CreditLine>> attempts;
    QString refusal;
    CreditNoteDialog dialog(invoice, issued, [&](const QList<CreditLine> &lines) {
        attempts.append(lines);
        return refusal;
    });
    QTableWidget *grid = dialog.grid();
    QCOMPARE(grid->rowCount(), 2);

    // A quantity that is no number is named, and the attempt is not made.
    grid->item(1, CreditNoteDialog::Quantity)->setText(QStringLiteral("two"));
    QVERIFY(!dialog.makeCreditNote());
    QVERIFY2(dialog.problem().contains(QStringLiteral("The quantity of line 2 is 'two'")),
             qPrintable(dialog.problem()));
    QVERIFY(attempts.isEmpty());
    QCOMPARE(grid->item(1, CreditNoteDialog::Quantity)->text(), QStringLiteral("two"));
    grid->item(1, CreditNoteDialog::Quantity)->setText(QStringLiteral("2"));
    grid->item(1, CreditNoteDialog::Price)->setText(QStringLiteral("9 5"));
    QVERIFY(!dialog.makeCreditNote());
    QVERIFY2(dialog.problem().contains(QStringLiteral("The price of line 2 is '9 5'")),
             qPrintable(dialog.problem()));
    grid->item(1, CreditNoteDialog::Price)->setText(QStringLiteral("95.00"));

    // Only the ticked lines go, with what was typed; a refusal keeps the dialog open.
    grid->item(0, CreditNoteDialog::Credit)->setCheckState(Qt::Unchecked);
    grid->item(1, CreditNoteDialog::Quantity)->setText(QStringLiteral("2"));
    refusal = QStringLiteral("refused for a reason");
    QVERIFY(!dialog.makeCreditNote());
    QCOMPARE(dialog.problem(), refusal);
    QCOMPARE(attempts.size(), 1);
    QCOMPARE(attempts.constLast().size(), 1);
    QCOMPARE(attempts.constLast().constFirst().quantity, 2);
    QCOMPARE(attempts.constLast().constFirst().price, 95.0);

    // The whole invoice again, accepted.
    dialog.chooseWholeInvoice();
    refusal.clear();
    QVERIFY(dialog.makeCreditNote());
    QCOMPARE(attempts.constLast().size(), 2);
    QCOMPARE(attempts.constLast().value(1).quantity, 4);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestCreditNote)
#include "tst_creditnote.moc"
