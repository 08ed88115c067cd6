/*
 * Checks the invoice list at three depths: the rows InvoiceStore works out, the dialog that sorts
 * and filters them, and the window that opens the dialog. All three tests start from arrange(),
 * which brings the demo's invoices into a spread of states around one fixed day, so the expected
 * figures can be worked out by hand. Rows go from the store into the dialog's model and through
 * its filter to the view; shownNumbers() reads them behind the filter, as the user would see them.
 */
#include "InvoiceWindowFixture.h"
#include "TempDatabase.h"

#include "data/Database.h"
#include "invoicing/InvoiceListDialog.h"
#include "invoicing/InvoicePayments.h"
#include "invoicing/InvoiceStore.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

// The invoice list: every invoice with its total, open amount, due date and state, read in a
// few passes, agreeing with each invoice's own standing; sorted, filtered and searched.
class TestInvoiceList : public QObject
{
    Q_OBJECT
private slots:
    void listAgreesWithEachInvoicesStanding();
    void listSortsFiltersAndSearches_data();
    void listSortsFiltersAndSearches();
    void windowOpensTheListAndShowsTheChosenInvoice();
};

namespace {

// The window test sets its clock to this day as well; moving it would shift the overdue days and
// states expected below.
const QDate today(2027, 1, 20);

// The demo's invoices, dated for the test: 1001 issued long ago and credited in part, 1002
// issued, sent and paid late, 1003 issued, due later and paid in part, 1004 a draft; and the
// credit note 1005.
void arrange(const TempDatabase &database)
{
    // The dates are set before anything is issued, since issuing stores the due date worked out
    // from the invoice date: 1001 of 20 November 2026 with 14 days to pay falls due on 4 December.
    database.exec(QStringLiteral("UPDATE Invoice SET InvoiceDate = '2026-11-20' WHERE InvoiceNo = "
                                 "1001"));
    database.exec(QStringLiteral("UPDATE Invoice SET InvoiceDate = '2025-12-30' WHERE InvoiceNo = "
                                 "1002"));
    database.exec(QStringLiteral("UPDATE Invoice SET InvoiceDate = '2027-01-15' WHERE InvoiceNo = "
                                 "1003"));
    database.exec(QStringLiteral("UPDATE Invoice SET InvoiceDate = '2027-01-18' WHERE InvoiceNo = "
                                 "1004"));
    InvoiceStore store(database.file());
    for (const int number : { 1001, 1002, 1003 }) {
        store.issue(invoiceRow(database, number), today.addDays(-5));
    }
    store.markSent(1002, today.addDays(-4));
    auto file = data::Database::OpenDatabase(database.file());
    InvoicePayments payments(*file);
    payments.record(
        { 0, 1002, today.addDays(-2), 135000, QStringLiteral("bank transfer"), {}, {} });
    payments.record({ 0, 1003, today.addDays(-1), 38000, QStringLiteral("cash"), {}, {} });
    // Two at 95.00 with 25 % VAT make 237.50, which comes off what 1001 leaves open. The note
    // takes the next free number, 1005, and today as its date.
    store.createCreditNote(invoiceRow(database, 1001),
                           { { QStringLiteral("HOUR"), QStringLiteral("Training"), 95.0, 2 } },
                           today);
}

// Goes through the filter row by row, so the numbers come in the order and selection on view.
// SortRole gives the number itself and not a display text. The const_cast serves to reach
// filter(); the list is only read.
QList<int> shownNumbers(const InvoiceListDialog &dialog)
{
    QList<int> numbers;
    InvoiceListDialog &list = const_cast<InvoiceListDialog &>(dialog);
    for (int row = 0; row < list.filter().rowCount(); ++row) {
        numbers.append(list.filter()
                           .data(list.filter().index(row, InvoiceListModel::Number),
                                 InvoiceListModel::SortRole)
                           .toInt());
    }
    return numbers;
}

} // namespace

void TestInvoiceList::listAgreesWithEachInvoicesStanding()
{
    TempDatabase database(true);
    arrange(database);
    InvoiceStore store(database.file());
    const QList<InvoiceListRow> rows = store.invoiceList(today);
    // The loop compares rows by position, so the count must be right before it indexes both lists.
    QCOMPARE(rows.size(), 5);
    // number, total, open, due date, state
    struct Expected
    {
        int number;
        qint64 total;
        qint64 open;
        QDate due;
        QString state;
        int daysOverdue;
    };
    // Overdue days run from the due date to 20 January: for 1001, 27 days left of December and 20
    // of January make 47. For 1003, 380.00 paid of 1380.00 leaves 1000.00 open.
    const QList<Expected> expected = {
        { 1001, 197500, 197500 - 23750, QDate(2026, 12, 4), "overdue", 47 },
        { 1002, 135000, 0, QDate(2026, 1, 29), "paid", 0 },
        { 1003, 138000, 100000, QDate(2027, 1, 23), "partly paid", 0 },
        // A draft: its total from its lines with VAT, its due date from its terms.
        { 1004, 0, 0, QDate(2027, 2, 1), "draft", 0 },
        { 1005, 23750, 0, today, "credit note", 0 },
    };
    // The draft's total is worked out here from its lines, the way the print does it, as a second
    // route to the list's figure. Were it 0, a list that lost the lines would agree with it, hence
    // the check that follows.
    const qint64 draftTotal = totalCentsOf(computeAmounts(
        store.printInput(store.load(invoiceRow(database, 1004), InvoiceStore::Lines::With))));
    QVERIFY(draftTotal > 0);
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const InvoiceListRow &row = rows[index];
        const Expected &want = expected[index];
        const QString what = QString::number(want.number);
        QCOMPARE(row.number, want.number);
        QCOMPARE(row.totalCents, want.number == 1004 ? draftTotal : want.total);
        QCOMPARE(row.openCents, want.number == 1004 ? draftTotal : want.open);
        QCOMPARE(row.dueDate, want.due);
        QCOMPARE(stateName(row.state), want.state);
        QCOMPARE(row.daysOverdue, want.daysOverdue);
        // The list's few passes come to what each invoice's own standing says.
        const InvoiceStanding standing
            = store.standing(store.load(invoiceRow(database, row.number)));
        QVERIFY2(stateOf(standing, today) == row.state, qPrintable(what));
        QVERIFY2(openCents(standing) == row.openCents, qPrintable(what));
    }
    QCOMPARE(rows[0].customer, QStringLiteral("Aarhus Marina"));
    QCOMPARE(rows[1].customer, QStringLiteral("Bakery Brot & Co"));
}

void TestInvoiceList::listSortsFiltersAndSearches_data()
{
    // The neutral values are -1 here, an empty text and a year of 0; with them a box stays at its
    // entry for all.
    QTest::addColumn<int>("state"); // -1 for all
    QTest::addColumn<QString>("customer");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("sortColumn");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("all, by number") << -1 << "" << 0 << "" << int(InvoiceListModel::Number) << false
                                    << QList<int> { 1001, 1002, 1003, 1004, 1005 };
    QTest::newRow("overdue, longest first")
        << int(InvoiceState::Overdue) << "" << 0 << "" << int(InvoiceListModel::DaysOverdue) << true
        << QList<int> { 1001 };
    QTest::newRow("paid") << int(InvoiceState::Paid) << "" << 0 << ""
                          << int(InvoiceListModel::Number) << false << QList<int> { 1002 };
    QTest::newRow("one customer") << -1 << "Aarhus Marina" << 0 << ""
                                  << int(InvoiceListModel::Number) << false
                                  << QList<int> { 1001, 1004, 1005 };
    QTest::newRow("one year") << -1 << "" << 2027 << "" << int(InvoiceListModel::Number) << false
                              << QList<int> { 1003, 1004, 1005 };
    QTest::newRow("search a customer, any case")
        << -1 << "" << 0 << "brot" << int(InvoiceListModel::Number) << false << QList<int> { 1002 };
    QTest::newRow("search a number")
        << -1 << "" << 0 << "1003" << int(InvoiceListModel::Number) << false << QList<int> { 1003 };
    // 1005 and 1002 both have nothing open, so the tie goes by number, turned round with the
    // descending order. The draft's total falls between the 1737.50 open on 1001 and the 1000.00
    // on 1003.
    QTest::newRow("by open amount, highest first")
        << -1 << "" << 0 << "" << int(InvoiceListModel::Open) << true
        << QList<int> { 1001, 1004, 1003, 1005, 1002 };
    QTest::newRow("by due date") << -1 << "" << 0 << "" << int(InvoiceListModel::DueDate) << false
                                 << QList<int> { 1002, 1001, 1005, 1003, 1004 };
    QTest::newRow("by customer, then number")
        << -1 << "" << 0 << "" << int(InvoiceListModel::Customer) << false
        << QList<int> { 1001, 1004, 1005, 1002, 1003 };
    // 1002 is the one paid invoice and belongs to Bakery Brot & Co, so the two filters together
    // leave nothing: each narrows the other.
    QTest::newRow("a state and a customer with none")
        << int(InvoiceState::Paid) << "Aarhus Marina" << 0 << "" << int(InvoiceListModel::Number)
        << false << QList<int> {};
}

void TestInvoiceList::listSortsFiltersAndSearches()
{
    QFETCH(int, state);
    QFETCH(QString, customer);
    QFETCH(int, year);
    QFETCH(QString, search);
    QFETCH(int, sortColumn);
    QFETCH(bool, descending);
    TempDatabase database(true);
    arrange(database);
    InvoiceStore store(database.file());
    InvoiceListDialog dialog;
    dialog.setRows(store.invoiceList(today), 2);
    // Through the dialog's own boxes, as the user chooses.
    auto *states = dialog.findChild<QComboBox *>(QStringLiteral("cmbState"));
    auto *customers = dialog.findChild<QComboBox *>(QStringLiteral("cmbListCustomer"));
    auto *years = dialog.findChild<QComboBox *>(QStringLiteral("cmbYear"));
    auto *searchBox = dialog.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
    QVERIFY(states && customers && years && searchBox);
    // The years are those of the invoice dates: 2025 comes from 1002, dated 30 December 2025
    // though due in 2026.
    QCOMPARE(years->count(), 4); // all, 2027, 2026, 2025
    // The entry for all states comes first and the others follow in the order of InvoiceState, so
    // -1 gives index 0 and state n gives n + 1.
    states->setCurrentIndex(state + 1);
    if (!customer.isEmpty()) {
        customers->setCurrentIndex(customers->findText(customer));
    }
    if (year != 0) {
        years->setCurrentIndex(years->findText(QString::number(year)));
    }
    searchBox->setText(search);
    dialog.view()->sortByColumn(sortColumn, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    QTEST(shownNumbers(dialog), "numbers");
}

void TestInvoiceList::windowOpensTheListAndShowsTheChosenInvoice()
{
    InvoiceWindowFixture f;
    // Data and clock are both set before the window opens; by the real date other invoices could
    // be overdue.
    arrange(f.mdi.database);
    f.mdi.services.clock = QDateTime(today, QTime(9, 0));
    QVERIFY(f.open());
    f.click(QStringLiteral("btnOverdue"));
    InvoiceListDialog *list = f.window->invoiceList();
    QVERIFY(list && list->isVisible());
    QCOMPARE(shownNumbers(*list), QList<int>({ 1001 }));
    // Nothing is chosen in the list just opened, so Reminder is off until a row is current. The
    // index is taken from the filter, since that is the model behind the view.
    QVERIFY(list->findChild<QWidget *>(QStringLiteral("btnReminder"))->isEnabled() == false);
    list->view()->setCurrentIndex(list->filter().index(0, InvoiceListModel::Number));
    QVERIFY(list->findChild<QWidget *>(QStringLiteral("btnReminder"))->isEnabled());

    // Show puts the chosen invoice into the window.
    QCOMPARE(list->chosenNumber(), std::optional<int>(1001));
    list->findChild<QAbstractButton *>(QStringLiteral("btnShow"))->click();
    QCOMPARE(f.text(6), QStringLiteral("1001"));
    QVERIFY(f.window->shownInvoiceLocked());

    // The whole list, read anew after a change in the window.
    f.click(QStringLiteral("btnInvoiceList"));
    // The pointer from before still serves, as both buttons show the same dialog; five rows mean
    // that the overdue filter is gone.
    QCOMPARE(shownNumbers(*list).size(), 5);
    f.showInvoice(QStringLiteral("1004"));
    f.click(QStringLiteral("btnIssue"));
    const QList<InvoiceListRow> &rows = list->model().rows();
    // Searched in the model and not behind the filter, so the row is found whatever the boxes
    // hold. Due on 1 February, the invoice is issued and not yet overdue.
    const auto issued = std::find_if(rows.cbegin(), rows.cend(),
                                     [](const InvoiceListRow &row) { return row.number == 1004; });
    QVERIFY(issued != rows.cend());
    QCOMPARE(stateName(issued->state), QStringLiteral("issued"));
}

QTEST_MAIN(TestInvoiceList)
#include "tst_invoicelist.moc"
