/*
 * Tests what issuing does to an invoice, from the plain rules up to the stored file. A table of
 * standings is fed to the functions that derive state, open amount and overdue days; the other
 * tests issue, change or delete through the window's buttons or InvoiceStore and then read the
 * database back. Each of those opens a database of its own with the demo's invoices 1001 to 1004,
 * so none leans on what another left behind. Where a refusal is tested the order counts: issue
 * first, record what the file holds, then try the change and compare.
 */
#include "InvoiceWindowFixture.h"
#include "TempDatabase.h"

#include "app/DocumentFolder.h"
#include "data/EngineError.h"
#include "invoicing/InvoiceLife.h"
#include "invoicing/InvoiceStore.h"

#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>

// The life of an invoice: a draft until issued, then locked and printed as it was issued;
// checked through the invoice window and store, and with SQL on the file.
class TestInvoiceLife : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs a slot whose name ends in _data first, then the slot of the same name without
    // the ending once for each row added. QFETCH and QTEST find a column by its name, so name and
    // type must agree between the two.
    void stateFollowsTheStanding_data();
    void stateFollowsTheStanding();
    void issuedInvoiceIsLockedInTheWindow();
    void storeRefusesChangesToAnIssuedInvoice_data();
    void storeRefusesChangesToAnIssuedInvoice();
    void deletedDraftGivesBackOnlyTheLastNumber_data();
    void deletedDraftGivesBackOnlyTheLastNumber();
    void issuedInvoiceKeepsWhatItWasIssuedWith();
};

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file. The callers
// therefore look for expected content, or compare with bytes already found to hold it, and a
// missing file fails them.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The open amount is total less credited less paid and may fall below nought: credited whole after
// 200.00 was paid gives 100000 - 100000 - 20000 = -20000. The state is a matter of precedence:
// past due beats partly paid, nothing left open beats past due, a whole credit beats paid, and a
// draft or a credit note stays what it is whatever its due date.
void TestInvoiceLife::stateFollowsTheStanding_data()
{
    QTest::addColumn<bool>("issued");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("creditNote");
    QTest::addColumn<int>("dueInDays"); // from today; below nought is past
    QTest::addColumn<int>("credited");
    QTest::addColumn<int>("paid");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("open");
    QTest::addColumn<int>("daysOverdue");
    QTest::addColumn<bool>("mayBeReminded");
    // A total of 1000.00 throughout, in cents.
    QTest::newRow("draft, even past its date")
        << false << false << false << -5 << 0 << 0 << "draft" << 100000 << 0 << false;
    QTest::newRow("issued") << true << false << false << 10 << 0 << 0 << "issued" << 100000 << 0
                            << false;
    QTest::newRow("sent") << true << true << false << 10 << 0 << 0 << "sent" << 100000 << 0
                          << false;
    // This row and the next mark the boundary: the due date itself still counts as in time, with 0
    // days and the state sent, and the day after it is the first overdue one.
    QTest::newRow("due today is not overdue")
        << true << true << false << 0 << 0 << 0 << "sent" << 100000 << 0 << false;
    QTest::newRow("a day past due")
        << true << true << false << -1 << 0 << 0 << "overdue" << 100000 << 1 << true;
    QTest::newRow("partly paid") << true << true << false << 10 << 0 << 40000 << "partly paid"
                                 << 60000 << 0 << false;
    QTest::newRow("partly paid and past due")
        << true << true << false << -12 << 0 << 40000 << "overdue" << 60000 << 12 << true;
    QTest::newRow("paid") << true << true << false << -12 << 0 << 100000 << "paid" << 0 << 0
                          << false;
    QTest::newRow("overpaid is paid, the overpayment shown")
        << true << true << false << 10 << 0 << 100500 << "paid" << -500 << 0 << false;
    QTest::newRow("partly credited, the rest open")
        << true << false << false << -3 << 30000 << 0 << "overdue" << 70000 << 3 << true;
    QTest::newRow("partly credited, the rest paid")
        << true << false << false << -3 << 30000 << 70000 << "paid" << 0 << 0 << false;
    QTest::newRow("credited whole, never reminded")
        << true << true << false << -30 << 100000 << 0 << "credited" << 0 << 0 << false;
    QTest::newRow("credited after a part was paid")
        << true << true << false << -30 << 100000 << 20000 << "credited" << -20000 << 0 << false;
    QTest::newRow("a credit note owes nothing")
        << true << false << true << -30 << 0 << 0 << "credit note" << 0 << 0 << false;
}

void TestInvoiceLife::stateFollowsTheStanding()
{
    QFETCH(bool, issued);
    QFETCH(bool, sent);
    QFETCH(bool, creditNote);
    QFETCH(int, dueInDays);
    QFETCH(int, credited);
    QFETCH(int, paid);
    const QDate today(2027, 3, 15);
    InvoiceStanding standing;
    standing.issued = issued;
    standing.sent = sent;
    standing.creditNote = creditNote;
    standing.dueDate = today.addDays(dueInDays);
    standing.totalCents = 100000;
    standing.creditedCents = credited;
    standing.paidCents = paid;
    QTEST(stateName(stateOf(standing, today)), "state");
    QTEST(int(openCents(standing)), "open");
    QTEST(daysOverdue(standing, today), "daysOverdue");
    QTEST(mayBeReminded(standing, today), "mayBeReminded");
}

void TestInvoiceLife::issuedInvoiceIsLockedInTheWindow()
{
    InvoiceWindowFixture f;
    QVERIFY(f.open());
    f.showInvoice(QStringLiteral("1001"));
    auto *state = f.control<QLabel>(QStringLiteral("lblState"));
    QVERIFY(state);
    QCOMPARE(state->text(), QStringLiteral("State: draft"));
    QVERIFY(!f.window->shownInvoiceLocked());
    QVERIFY(f.lines().flags(f.lines().index(0, InvoiceLinesModel::ItemText)) & Qt::ItemIsEditable);

    f.click(QStringLiteral("btnIssue"));
    QVERIFY2(f.mdi.services.lastStatus().contains(QStringLiteral("is issued")),
             qPrintable(f.lastMessage()));
    // Dated 40 days back with 14 days to pay, it is past its due date at once.
    QCOMPARE(state->text(), QStringLiteral("State: overdue"));
    // The file holds what it was issued with: 1200 + 4 x 95, with 25 % VAT.
    QCOMPARE(f.count(QStringLiteral("SELECT TotalCents FROM IssuedInvoice WHERE InvoiceNo = 1001")),
             197500);
    QCOMPARE(f.scalar(QStringLiteral("SELECT BuyerVatId || '/' || BuyerReference FROM "
                                     "IssuedInvoice WHERE InvoiceNo = 1001"))
                 .toString(),
             QStringLiteral("DK87654321/HARBOUR-OFFICE"));
    QCOMPARE(f.scalar(QStringLiteral("SELECT VatRate FROM IssuedInvoice WHERE InvoiceNo = 1001"))
                 .toDouble(),
             25.0);
    // The invoice date is read from the file, so the check holds the rule of 14 days to pay and
    // not a calendar date.
    const QDate invoiceDate = f.scalar(QStringLiteral("SELECT InvoiceDate FROM Invoice WHERE "
                                                      "InvoiceNo = 1001"))
                                  .toDate();
    QCOMPARE(f.scalar(QStringLiteral("SELECT DueDate FROM IssuedInvoice WHERE InvoiceNo = 1001"))
                 .toDate(),
             invoiceDate.addDays(14));

    // Nothing of it takes an edit.
    QVERIFY(f.window->shownInvoiceLocked());
    for (int box = 0; box <= 8; ++box) {
        QVERIFY2(f.box(box)->isReadOnly(), qPrintable(QString::number(box)));
    }
    QVERIFY(f.control<QLineEdit>(QStringLiteral("Mask1"))->isReadOnly());
    // Issue is among the controls switched off, so the window offers no second issue; the store
    // refuses one as well, as its own test below checks.
    for (const char *name :
         { "cmbCustomer", "cmbPayment", "Check1", "btnUpdateInvoice", "btnHours", "btnIssue" }) {
        QVERIFY2(!f.control<QWidget>(QString::fromLatin1(name))->isEnabled(), name);
    }
    const int lines = f.lines().rowCount();
    QCOMPARE(lines, 2); // no new-row line
    QVERIFY(
        !(f.lines().flags(f.lines().index(0, InvoiceLinesModel::ItemText)) & Qt::ItemIsEditable));
    // Flags alone only tell a view what not to offer. A typed value and a removal asked of the
    // model directly must be refused too, and false is the sign of it.
    QVERIFY(!f.type(0, InvoiceLinesModel::ItemPrice, QStringLiteral("1")));
    QVERIFY(!f.lines().removeRows(0, 1));

    // Delete refuses it, saying why, and leaves it shown and in the file.
    f.click(QStringLiteral("btnDeleteInvoice"));
    QCOMPARE(f.messageTitles().constLast(), QStringLiteral("Delete"));
    QVERIFY2(f.lastMessage().contains(QStringLiteral("cannot be deleted"))
                 && f.lastMessage().contains(QStringLiteral("credit note")),
             qPrintable(f.lastMessage()));
    // Header and lines are counted apart, so a delete that took the lines before it was refused
    // would show up here.
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Invoice WHERE InvoiceNo = 1001")), 1);
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM InvoiceLine WHERE InvoiceNo = 1001")), 2);
    QCOMPARE(f.text(6), QStringLiteral("1001"));
    QVERIFY(f.listed().contains(QStringLiteral("1001")));

    // Another invoice, a draft, is open to edits again; the issued one is locked when shown.
    f.showInvoice(QStringLiteral("1002"));
    // The lock belongs to the invoice shown, not to the window, so moving to a draft must lift it
    // and moving back must set it again.
    QVERIFY(!f.window->shownInvoiceLocked());
    QVERIFY(!f.box(0)->isReadOnly());
    QCOMPARE(state->text(), QStringLiteral("State: draft"));
    f.showInvoice(QStringLiteral("1001"));
    QVERIFY(f.window->shownInvoiceLocked());
}

void TestInvoiceLife::storeRefusesChangesToAnIssuedInvoice_data()
{
    // The number picks the branch of the switch in the test; the text is the part of the refusal
    // that tells this change from the others.
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("says");
    QTest::newRow("header") << 0 << "its boxes can no longer be changed";
    QTest::newRow("service period") << 1 << "its service period can no longer be changed";
    QTest::newRow("lines from hours") << 2 << "no lines can be added to it";
    QTest::newRow("delete") << 3 << "cannot be deleted";
    QTest::newRow("issue again") << 4 << "cannot be issued again";
}

void TestInvoiceLife::storeRefusesChangesToAnIssuedInvoice()
{
    QFETCH(int, change);
    QFETCH(QString, says);
    TempDatabase database(true);
    InvoiceStore store(database.file());
    const data::Bookmark row = invoiceRow(database, 1002);
    // Issue and load stand outside the try block, so an error from them cannot pass for the
    // refusal. The digest is taken after the issue, as it is the issued state that must survive.
    store.issue(row, QDate(2027, 1, 2));
    const QByteArray before = database.digest();
    Invoice invoice = store.load(row);
    try {
        switch (change) {
        case 0:
            invoice.deliveryTown = QStringLiteral("Kiel");
            store.saveHeader(invoice);
            break;
        case 1:
            store.keepServicePeriod(1002, { QStringLiteral("01.12.2026"), QString() });
            break;
        case 2:
            store.addHourLines(1002,
                               { QStringLiteral("Shop Till"), QDate(2026, 1, 1),
                                 QDate(2027, 12, 31), 90.0, HourLineGrouping::OneLinePerDay },
                               QStringLiteral("EUR"));
            break;
        case 3:
            store.remove(row);
            break;
        default:
            store.issue(row, QDate(2027, 1, 3));
        }
        QFAIL("the change was made");
    } catch (const data::EngineError &error) {
        QVERIFY2(error.description().contains(says), qPrintable(error.description()));
        QVERIFY2(error.description().contains(QStringLiteral("Invoice No. 1002 was issued on "
                                                             "02.01.2027")),
                 qPrintable(error.description()));
    }
    // A refusal has to come before anything is written, or undo it whole, for the digest to equal
    // the one taken after the issue.
    QCOMPARE(database.digest(), before);
}

void TestInvoiceLife::deletedDraftGivesBackOnlyTheLastNumber_data()
{
    // The demo takes 1001 to 1004, so new invoices start at 1005. With one made, deleting 1005
    // makes 1005 the next number again; with two made, 1006 is still in use, so deleting 1005
    // leaves 1007 next and a gap behind.
    QTest::addColumn<int>("newInvoices"); // made after the demo's four, each saved but the last
    QTest::addColumn<bool>("lastSaved");
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<int>("nextNumber");
    QTest::newRow("the last one taken") << 1 << true << "1005" << 1005;
    QTest::newRow("one taken before the last") << 2 << true << "1005" << 1007;
    QTest::newRow("an older draft") << 0 << true << "1003" << 1005;
    QTest::newRow("a new one never saved") << 1 << false << "1005" << 1005;
}

void TestInvoiceLife::deletedDraftGivesBackOnlyTheLastNumber()
{
    QFETCH(int, newInvoices);
    QFETCH(bool, lastSaved);
    QFETCH(QString, deleted);
    InvoiceWindowFixture f;
    QVERIFY(f.open());
    for (int made = 1; made <= newInvoices; ++made) {
        // The last one is saved unless the row says otherwise; pressing New alone leaves it on
        // screen unsaved. With newInvoices at 0 the loop does not run.
        if (made < newInvoices || lastSaved) {
            f.newInvoiceFor(QStringLiteral("Aarhus Marina"));
        } else {
            f.click(QStringLiteral("btnNewInvoice"));
        }
    }
    // An unsaved invoice is already in the window, so only saved ones are looked up; the check
    // that follows makes sure the right one is about to be deleted.
    if (lastSaved) {
        f.showInvoice(deleted);
    }
    QCOMPARE(f.text(6), deleted);
    f.click(QStringLiteral("btnDeleteInvoice"));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Invoice WHERE InvoiceNo = ") + deleted),
             0);
    QTEST(f.count(QStringLiteral("SELECT NextInvoiceNo FROM %1")
                      .arg(f.mdi.database.name(QStringLiteral("User")))),
          "nextNumber");
    QVERIFY(!f.listed().contains(deleted));
}

void TestInvoiceLife::issuedInvoiceKeepsWhatItWasIssuedWith()
{
    QStandardPaths::setTestModeEnabled(true);
    InvoiceWindowFixture f;
    QVERIFY(f.open());
    f.showInvoice(QStringLiteral("1001"));
    f.click(QStringLiteral("btnIssue"));
    const QString path
        = QDir(documents::folderFor(f.mdi.services.documentsFolder(), documents::Kind::Invoice))
              .filePath(QStringLiteral("Invoice 1001.xml"));
    f.click(QStringLiteral("btnEInvoice"));
    const QByteArray issued = fileBytes(path);
    // Without this check two exports that wrote nothing would both read as empty and compare equal
    // further down.
    QVERIFY2(issued.contains("DK87654321") && issued.contains("HARBOUR-OFFICE"),
             qPrintable(f.lastMessage()));
    QVERIFY(issued.contains("<ram:GrandTotalAmount>1975.00</ram:GrandTotalAmount>"));

    // The customer's identifiers change, then the customer goes; the company's VAT rate and
    // currency change too.
    f.exec(QStringLiteral("UPDATE ExtraField SET Value = 'DK11112222' WHERE Owner = 'Customer' "
                          "AND OwnerKey = '1' AND Field = 'VatId'"));
    f.exec(QStringLiteral("DELETE FROM ExtraField WHERE Owner = 'Customer' AND OwnerKey = '1'"));
    f.exec(QStringLiteral("DELETE FROM Customer WHERE AutoLine = 1"));
    // Worked out from the file as it now stands, 1580.00 with 20 % VAT would come to 1896.00 in
    // DKK; the issued invoice must stay at 1975.00 in EUR.
    f.exec(QStringLiteral("UPDATE %1 SET CompanyVAT = 20, CompanyCurrency = 'DKK'")
               .arg(f.mdi.database.name(QStringLiteral("User"))));

    f.showInvoice(QStringLiteral("1002"));
    f.showInvoice(QStringLiteral("1001"));
    // Without the removal, a second export that wrote nothing would leave the first file in place
    // and the comparison would pass.
    QFile::remove(path);
    f.click(QStringLiteral("btnEInvoice"));
    QCOMPARE(QString::fromUtf8(fileBytes(path)), QString::fromUtf8(issued));

    // The print shows the same amounts.
    InvoiceStore store(f.mdi.database.file());
    // The amounts are worked out from the lines, so the invoice is loaded with them; the sum must
    // equal the total stored at the issue.
    const Invoice invoice = store.load(invoiceRow(f.mdi.database, 1001), InvoiceStore::Lines::With);
    const InvoicePrintInput input = store.printInput(invoice);
    QCOMPARE(input.company.currency.toString(), QStringLiteral("EUR"));
    QCOMPARE(computeAmounts(input).invoiceSum, 197500);

    // A draft of the same customer reads the file as it stands now.
    const Invoice draft = store.load(invoiceRow(f.mdi.database, 1004), InvoiceStore::Lines::With);
    QCOMPARE(store.printInput(draft).company.currency.toString(), QStringLiteral("DKK"));
}

QTEST_MAIN(TestInvoiceLife)
#include "tst_invoicelife.moc"
