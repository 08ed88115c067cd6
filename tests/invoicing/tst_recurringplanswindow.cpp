/*
 * Works the plans window, the renewal dialog and the main window through their controls, then
 * checks the file with SQL. MdiFixture supplies the database, the main window and recording
 * services, which collect messages, give queued answers to questions and hold the clock. Windows
 * open modally, so a test first registers what to do with the next one through onNextModal and
 * then triggers the action that opens it. Answers, too, must be queued before the call that asks.
 */
#include "MdiFixture.h"
#include "ModalWindow.h"

#include "invoicing/frmRecurringPlans.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

// The recurring plans as a user works them: the plans window (Files, Recurring Plans...), the
// licence register's Renewal..., and the main window making the due invoices on start and
// once a day, each step read back from the file with SQL.
class TestRecurringPlansWindow : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() before and cleanup() after each test and each data row, so every row
    // starts on a fresh database and main window.
    void init();
    void cleanup();
    void planTypedInTheWindowIsSavedAndRefusedBoxesStay_data();
    void planTypedInTheWindowIsSavedAndRefusedBoxesStay();
    void leavingAPlanTypedAsks();
    void licenceRenewalIssuesItsInvoicesOnTheirDates();

private:
    QVariant scalar(const QString &sql) const { return m_fixture->database.scalar(sql); }
    // Runs the action on the plans window, opened from the Files menu.
    void withPlansWindow(const std::function<void(frmRecurringPlans *)> &action);

    std::unique_ptr<MdiFixture> m_fixture;
};

void TestRecurringPlansWindow::init()
{
    m_fixture = std::make_unique<MdiFixture>();
    // The demo's sample plan aside, so that each test sees only its own.
    m_fixture->database.exec(QStringLiteral("DELETE FROM RecurringPlanLine"));
    // This has to come before load(): the main window makes due invoices on its start and could
    // bill the sample plan.
    m_fixture->database.exec(QStringLiteral("DELETE FROM RecurringPlan"));
    QVERIFY(m_fixture->load());
}

void TestRecurringPlansWindow::cleanup()
{
    // Ends the main window and its database here, not only when the next init() replaces the
    // fixture.
    m_fixture.reset();
}

// Registers the action, opens the window from its menu entry and returns once the window has
// closed. A check that fails inside the action leaves only the action, so the code after it must
// still get the window closed.
void TestRecurringPlansWindow::withPlansWindow(
    const std::function<void(frmRecurringPlans *)> &action)
{
    // Set by the handler and checked at the end. Without it, a window that never opened would skip
    // the checks in the action and the test would pass.
    bool opened = false;
    onNextModal([&](QWidget *window) {
        auto *plans = qobject_cast<frmRecurringPlans *>(window);
        QVERIFY(plans);
        opened = true;
        action(plans);
        // A test that failed half-way leaves the window with what it typed: given up, so
        // that the window closes.
        if (plans->isVisible()) {
            // Replaces the list and does not append to it, so that an answer left over from the
            // action cannot be used for this question.
            m_fixture->services.answers = { QMessageBox::Discard };
            plans->reject();
        }
    });
    // The handler must be in place by now, because the modal window holds up this call until it is
    // closed.
    m_fixture->control<QAction>(QStringLiteral("mnuRecurringPlans"))->trigger();
    QVERIFY(opened);
}

namespace {

template<typename T> T *box(QWidget *window, const char *name)
{
    // The type has to be written out at each call, since it appears only in the return value.
    return findControl<T>(window, QString::fromLatin1(name));
}

void typeLine(QWidget *window, const QString &text, const QString &quantity, const QString &price)
{
    // The button adds a row at the end, which is then filled: column 1 is the text, 2 the quantity
    // and 3 the price. The table takes ownership of the items.
    box<QAbstractButton>(window, "btnAddLine")->click();
    auto *lines = box<QTableWidget>(window, "grdLines");
    const int row = lines->rowCount() - 1;
    lines->setItem(row, 1, new QTableWidgetItem(text));
    lines->setItem(row, 2, new QTableWidgetItem(quantity));
    lines->setItem(row, 3, new QTableWidgetItem(price));
}

} // namespace

void TestRecurringPlansWindow::planTypedInTheWindowIsSavedAndRefusedBoxesStay_data()
{
    // The values are texts as a user would type them, so that unreadable dates and prices can be
    // tried as well. An empty end date leaves the plan's end as the window offers it.
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("firstDate");
    QTest::addColumn<QString>("endDate");
    QTest::addColumn<QString>("price");
    // The box a refusal focuses; empty when the plan is saved.
    QTest::addColumn<QString>("refusedBox");
    QTest::newRow("saved") << "Aarhus Marina"
                           << "01.02.2027"
                           << "31.12.2027"
                           << "99.50"
                           << "";
    QTest::newRow("no customer") << ""
                                 << "01.02.2027"
                                 << ""
                                 << "99.50"
                                 << "cmbCustomer";
    QTest::newRow("a customer not in the register") << "Nobody Ltd"
                                                    << "01.02.2027"
                                                    << ""
                                                    << "99.50"
                                                    << "cmbCustomer";
    QTest::newRow("no date of the calendar") << "Aarhus Marina"
                                             << "31.02.2027"
                                             << ""
                                             << "99.50"
                                             << "txtFirstDate";
    // The end is one day before the first date.
    QTest::newRow("an end before the start") << "Aarhus Marina"
                                             << "01.02.2027"
                                             << "31.01.2027"
                                             << "99.50"
                                             << "txtEndDate";
    // A bad cell gets no box of its own: the focus goes to the whole table of lines.
    QTest::newRow("a price that is no number") << "Aarhus Marina"
                                               << "01.02.2027"
                                               << ""
                                               << "ninety"
                                               << "grdLines";
}

// Types one plan and saves it. In the saved row the file is then read back; in the others the
// window must keep what was typed and the file must not change.
void TestRecurringPlansWindow::planTypedInTheWindowIsSavedAndRefusedBoxesStay()
{
    QFETCH(QString, customer);
    QFETCH(QString, firstDate);
    QFETCH(QString, endDate);
    QFETCH(QString, price);
    QFETCH(QString, refusedBox);
    const QByteArray before = m_fixture->database.digest();
    withPlansWindow([&](frmRecurringPlans *window) {
        box<QAbstractButton>(window, "btnNew")->click();
        box<QComboBox>(window, "cmbCustomer")->setEditText(customer);
        box<QLineEdit>(window, "txtTitle")->setText(QStringLiteral("Hosting"));
        auto *period = box<QComboBox>(window, "cmbPeriod");
        // findText() gives -1 for a text that is not in the list, which would clear the choice, so
        // the wording must match the window's entry.
        period->setCurrentIndex(period->findText(QStringLiteral("Quarterly")));
        box<QLineEdit>(window, "txtFirstDate")->setText(firstDate);
        if (!endDate.isEmpty()) {
            auto *end = box<QComboBox>(window, "cmbEnd");
            end->setCurrentIndex(end->findText(QStringLiteral("On a date")));
            box<QLineEdit>(window, "txtEndDate")->setText(endDate);
        }
        auto *lines = box<QTableWidget>(window, "grdLines");
        // A new plan already has its first line, so row 0 can be filled without adding one. Its
        // quantity is not typed; the row saved below has 1.0.
        lines->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Hosting, a quarter")));
        lines->setItem(0, 3, new QTableWidgetItem(price));
        box<QAbstractButton>(window, "btnSave")->click();
        if (refusedBox.isEmpty()) {
            QVERIFY2(m_fixture->services.messages.isEmpty(),
                     qPrintable(m_fixture->services.messages.value(0).text));
            QCOMPARE(m_fixture->services.lastStatus(),
                     QStringLiteral("The plan for Aarhus Marina was saved."));
            QCOMPARE(box<QListWidget>(window, "lstPlans")->count(), 1);
            QVERIFY(!window->hasUnsavedChanges());
            // Leaves only the action. withPlansWindow() then closes the window if it is still
            // open, and the SQL checks at the end of the test still run.
            return;
        }
        // Told plainly, the box named and focused, everything typed still there.
        QCOMPARE(m_fixture->services.messages.size(), 1);
        // With no focus at all the name is empty, which fails as a plain mismatch and not as a
        // crash.
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                             : QString(),
                 refusedBox);
        QCOMPARE(box<QLineEdit>(window, "txtFirstDate")->text(), firstDate);
        QCOMPARE(box<QComboBox>(window, "cmbCustomer")->currentText(), customer);
        QCOMPARE(lines->item(0, 3)->text(), price);
        QVERIFY(window->hasUnsavedChanges());
        // Closing asks; Discard gives the plan up.
        m_fixture->services.answers.append(QMessageBox::Discard);
        window->reject();
    });
    if (!refusedBox.isEmpty()) {
        // Neither the refused save nor the closing may have written anything.
        QCOMPARE(m_fixture->database.digest(), before);
        return;
    }
    // NextDate equals FirstDate, as nothing has been billed yet. In SQLite a NULL in any of these
    // columns would make the whole joined text NULL, so the comparison also shows that all of them
    // are filled.
    QCOMPARE(scalar(QStringLiteral("SELECT CustomerName || ' ' || Period || ' ' || FirstDate || "
                                   "' ' || EndKind || ' ' || EndDate || ' ' || NextDate FROM "
                                   "RecurringPlan"))
                 .toString(),
             QStringLiteral("Aarhus Marina quarter 2027-02-01 date 2027-12-31 2027-02-01"));
    QCOMPARE(scalar(QStringLiteral("SELECT ItemText || ' ' || Quantity || ' ' || ItemPrice FROM "
                                   "RecurringPlanLine"))
                 .toString(),
             QStringLiteral("Hosting, a quarter 1.0 99.5"));
}

// Leaves the window twice with an unsaved plan, first answering Cancel and then Save, and counts
// the rows afterwards.
void TestRecurringPlansWindow::leavingAPlanTypedAsks()
{
    withPlansWindow([&](frmRecurringPlans *window) {
        box<QAbstractButton>(window, "btnNew")->click();
        box<QComboBox>(window, "cmbCustomer")->setEditText(QStringLiteral("Aarhus Marina"));
        // The new plan's first line, then one more.
        auto *lines = box<QTableWidget>(window, "grdLines");
        QCOMPARE(lines->rowCount(), 1);
        lines->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Monitoring")));
        lines->setItem(0, 3, new QTableWidgetItem(QStringLiteral("25")));
        // The second line goes through the Add button, so the two lines counted at the end cover
        // both ways of getting one.
        typeLine(window, QStringLiteral("Backups"), QStringLiteral("1"), QStringLiteral("15"));
        // Cancel keeps the window and what was typed; Save writes it on the way out.
        m_fixture->services.answers.append(QMessageBox::Cancel);
        window->reject();
        QVERIFY(window->isVisible());
        QCOMPARE(box<QComboBox>(window, "cmbCustomer")->currentText(),
                 QStringLiteral("Aarhus Marina"));
        m_fixture->services.answers.append(QMessageBox::Save);
        window->reject();
        QVERIFY(!window->isVisible());
    });
    // One plan, not two: the cancelled attempt to close wrote nothing.
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM RecurringPlan")).toInt(), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM RecurringPlanLine")).toInt(), 2);
}

// Follows a licence from its Renewal button to the issued invoices of three years, with the main
// window making them on start or in its daily work.
void TestRecurringPlansWindow::licenceRenewalIssuesItsInvoicesOnTheirDates()
{
    RecordingServices &services = m_fixture->services;
    // The licence register, the first licence of Harbour Booking: Aarhus Marina's, bought on
    // 23.10.2026 for 1,200.00.
    m_fixture->choose(2, 3);
    auto *projects = m_fixture->control<QListWidget>(QStringLiteral("List1"));
    QVERIFY(chooseEntry(projects, QStringLiteral("Harbour Booking")));
    QVERIFY(chooseEntry(m_fixture->control<QListWidget>(QStringLiteral("List2")),
                        QStringLiteral("Aarhus Marina")));
    // Kept to check below that the plan remembers which licence it renews.
    const QString licenceRow = scalar(QStringLiteral("SELECT rowid FROM Licence WHERE "
                                                     "AutoLineCustomer = 1"))
                                   .toString();

    // Renewal...: a yearly plan of the update fee from the purchase's anniversary on.
    onNextModal([&](QWidget *window) {
        // The date offered is one year after the purchase on 23.10.2026, and the fee of 240.00 is
        // a fifth of the 1,200.00 paid. Neither is typed here.
        QCOMPARE(box<QLineEdit>(window, "txtRenewalFirstDate")->text(),
                 QStringLiteral("23.10.2027"));
        QCOMPARE(box<QLineEdit>(window, "txtRenewalFee")->text(), QStringLiteral("240.00"));
        box<QCheckBox>(window, "chkRenewalIssue")->setChecked(true);
        box<QAbstractButton>(window, "btnRenewalOk")->click();
    });
    m_fixture->control<QAbstractButton>(QStringLiteral("btnRenewal"))->click();
    // The 1 before the licence's row is IssueAndSend, set by the box ticked in the dialog.
    QCOMPARE(scalar(QStringLiteral("SELECT CustomerAutoLineNo || ' ' || Period || ' ' || "
                                   "FirstDate || ' ' || EndKind || ' ' || IssueAndSend || ' ' || "
                                   "LicenceRow FROM RecurringPlan"))
                 .toString(),
             QStringLiteral("1 year 2027-10-23 never 1 ") + licenceRow);
    QCOMPARE(scalar(QStringLiteral("SELECT ItemID || ' ' || ItemPrice FROM RecurringPlanLine"))
                 .toString(),
             QStringLiteral("Harbour Booking 240"));

    // The program runs on the days of this table: on start, and once a day while it runs.
    struct Day
    {
        QDate date;
        bool restart; // the program is started anew that day, else it has run since before
        int invoices; // the plan's invoices in the file after the day
    };
    // The first year is billed on 23 October 2027 by the daily work, and starting the program
    // again that day adds nothing. The day before the next anniversary is still too early. On 2
    // November 2029 the starts of 2028 and 2029 have both passed, so the count goes from 1 to 3,
    // and the day after finds nothing due.
    const QList<Day> days = {
        { QDate(2027, 10, 22), true, 0 }, { QDate(2027, 10, 23), false, 1 },
        { QDate(2027, 10, 23), true, 1 }, { QDate(2028, 10, 22), false, 1 },
        { QDate(2029, 11, 2), true, 3 },  { QDate(2029, 11, 3), false, 3 },
    };
    // Read before the first run. Invoices from this number on are the plan's own, which keeps the
    // demo's invoices out of the counts.
    const int firstNumber = scalar(QStringLiteral("SELECT NextInvoiceNo FROM User")).toInt();
    for (const Day &day : days) {
        // Set before the window is loaded or does its daily work, so that the run sees this day as
        // today.
        services.clock = QDateTime(day.date, QTime(9, 0));
        if (day.restart) {
            // The old window goes first, while the fixture's database and services stay, as when a
            // user closes the program and opens it again on the same file.
            m_fixture->main.reset();
            QVERIFY(m_fixture->load());
            // The start's run comes once the window is up.
            QApplication::processEvents();
        } else {
            m_fixture->main->runDailyWork();
        }
        // The plan's records and the invoices are counted separately, so an invoice without a
        // record, or a record without its invoice, is noticed.
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM RecurringInvoice")).toInt(),
                 day.invoices);
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM Invoice WHERE InvoiceNo >= %1")
                            .arg(firstNumber))
                     .toInt(),
                 day.invoices);
    }
    // Each invoice issued on its day, billing its year, numbered in turn; the status line said so.
    QCOMPARE(scalar(QStringLiteral("SELECT group_concat(made, '; ') FROM (SELECT "
                                   "Invoice.InvoiceNo || ' ' || substr(InvoiceDate, 1, 10) || ' ' "
                                   "|| IssuedDate || ' ' || PeriodStart || ' ' || PeriodEnd AS "
                                   "made FROM Invoice JOIN IssuedInvoice ON "
                                   "IssuedInvoice.InvoiceNo = Invoice.InvoiceNo JOIN "
                                   "RecurringInvoice ON RecurringInvoice.InvoiceNo = "
                                   "Invoice.InvoiceNo ORDER BY Invoice.InvoiceNo)"))
                 .toString(),
             QStringLiteral("%1 2027-10-23 2027-10-23 2027-10-23 2028-10-22; "
                            "%2 2029-11-02 2029-11-02 2028-10-23 2029-10-22; "
                            "%3 2029-11-02 2029-11-02 2029-10-23 2030-10-22")
                 .arg(firstNumber)
                 .arg(firstNumber + 1)
                 .arg(firstNumber + 2));
    // The service period ends the day before the next anniversary.
    QCOMPARE(scalar(QStringLiteral("SELECT group_concat(Value, ' ') FROM ExtraField WHERE Owner = "
                                   "'Invoice' AND OwnerKey = '%1'")
                        .arg(firstNumber))
                 .toString(),
             QStringLiteral("23.10.2027 22.10.2028"));
    // 240.00 and 25 % VAT of 60.00 make 300.00, stored in cents.
    QCOMPARE(scalar(QStringLiteral("SELECT TotalCents FROM IssuedInvoice WHERE InvoiceNo = %1")
                        .arg(firstNumber))
                 .toInt(),
             30000);
    // The plans window lists what the plan made.
    withPlansWindow([&](frmRecurringPlans *window) {
        QCOMPARE(box<QListWidget>(window, "lstPlans")->count(), 1);
        QCOMPARE(box<QTableWidget>(window, "grdMade")->rowCount(), 3);
        // Row 2 is the third invoice, so the list runs from the oldest to the newest, with the
        // number in column 1.
        QCOMPARE(box<QTableWidget>(window, "grdMade")->item(2, 1)->text(),
                 QString::number(firstNumber + 2));
    });
}

// The windows need a full QApplication, so this test uses QTEST_MAIN and not the variant without a
// GUI.
QTEST_MAIN(TestRecurringPlansWindow)
#include "tst_recurringplanswindow.moc"
