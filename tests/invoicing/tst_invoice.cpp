/*
 * Drives the invoice window on a database file and checks what its controls show against what the
 * file then holds. The cases share one pattern: change the file before the window opens, act
 * through the controls, then read the tables with SQL or compare a digest of the whole file to
 * show that nothing was written. A new invoice is the thread through many of them: the press takes
 * a number and leaves the record pending, choosing a customer fills the boxes, and leaving the
 * customer box or pressing Save stores it. Lines are entered through the grid's model, where a
 * begun row reaches the file only when committed.
 */
#include "InvoiceWindowFixture.h"

#include "data/Statement.h"

#include <QHeaderView>
#include <QLocale>

// The invoice register: the list, the shown invoice, New Invoice / Save / Delete, the choice
// of customer and the lines grid, driven through the controls by name.
class TestInvoice : public QObject
{
    Q_OBJECT
private slots:
    void opensOnTheFirstInvoice();
    void linesAreFoundThroughTheIndex();
    void nextLineNumberIsTheCountPlusOne();
    void newRowTakesNumberLineAndCurrency();
    void twoNewInvoicePressesUseTwoNumbers();
    void customerChoiceCopiesAddressTermsAndDays_data();
    void customerChoiceCopiesAddressTermsAndDays();
    void newInvoiceFailuresAreReported_data();
    void newInvoiceFailuresAreReported();
    void noCompanyRecordIsReported();
    void existingNumberIsRefusedAndNotTakenTwice();
    void saveWritesTheBoxes();
    void saveFailuresLeaveTheInvoiceAsItWas_data();
    void saveFailuresLeaveTheInvoiceAsItWas();
    void emptyLanguageKeepsTheShownCode();
    void deleteRemovesTheStoredInvoicesLines_data();
    void deleteRemovesTheStoredInvoicesLines();
    void gridReadsNumbersInTheUsersLocale_data();
    void gridReadsNumbersInTheUsersLocale();
    void gridRefusesValuesThatAreNoNumber_data();
    void gridRefusesValuesThatAreNoNumber();
    void itemTextKeepsTheWidthAfterAnotherInvoice();
    void loadFailureClosesTheWindow();
};

void TestInvoice::opensOnTheFirstInvoice()
{
    InvoiceWindowFixture f;
    QVERIFY(f.open());
    QVERIFY(f.mdi.services.messages.isEmpty());
    QCOMPARE(f.listed(), QStringList({ "1001", "1002", "1003", "1004" }));
    QCOMPARE(f.invoices()->currentIndex().row(), 0);
    QCOMPARE(f.control<QGroupBox>(QStringLiteral("Frame1"))->title(),
             QStringLiteral("Invoice No.: 1001"));
    // The boxes go by number: 0 to 5 hold the delivery address down to the country, 6 the invoice
    // number, 7 the language and 8 the days for payment. The other tests use the same numbers.
    QCOMPARE(f.text(6), QStringLiteral("1001"));
    QCOMPARE(f.control<QLineEdit>(QStringLiteral("Mask1"))->text(), QStringLiteral("12.11.2026"));
    QCOMPARE(f.customers()->currentText(), QStringLiteral("Aarhus Marina"));
    QCOMPARE(f.text(0), QStringLiteral("Marinavej 4"));
    QCOMPARE(f.text(4), QStringLiteral("Aarhus"));
    QCOMPARE(f.text(7), QStringLiteral("ENG"));
    QCOMPARE(f.text(8), QStringLiteral("14"));
    QCOMPARE(f.control<QComboBox>(QStringLiteral("cmbPayment"))->currentText(),
             QStringLiteral("Net 14 days"));
    QVERIFY(f.control<QCheckBox>(QStringLiteral("Check1"))->isChecked());

    QStringList captions;
    for (int column = 0; column < f.lines().columnCount(); ++column) {
        captions.append(f.lines().headerData(column, Qt::Horizontal).toString());
    }
    QCOMPARE(captions,
             QStringList({ "Invoice No.", "Line No.", "Item ID", "Item Text", "Item Price",
                           "Currency", "Quantity" }));
    QCOMPARE(f.window->LineCount(), 2);
    QCOMPARE(f.cell(1, InvoiceLinesModel::ItemText),
             QStringLiteral("Installation and training, hours"));
    QCOMPARE(f.cell(1, InvoiceLinesModel::Quantity), QStringLiteral("4"));

    // A second invoice is shown to prove that the boxes, the lines and the frame title all follow
    // the list, and were not merely filled once on opening.
    f.showInvoice(QStringLiteral("1004"));
    QCOMPARE(f.text(6), QStringLiteral("1004"));
    QCOMPARE(f.text(1), QStringLiteral("Harbour office"));
    QCOMPARE(f.window->LineCount(), 3);
    QCOMPARE(f.control<QGroupBox>(QStringLiteral("Frame1"))->title(),
             QStringLiteral("Invoice No.: 1004"));
}

void TestInvoice::linesAreFoundThroughTheIndex()
{
    InvoiceWindowFixture f;
    // Numbers that are no whole number belong to the invoice they round to, half to even.
    f.exec(QStringLiteral("INSERT INTO InvoiceLine (InvoiceNo, LineNo, \"Item ID\") VALUES "
                          "(1002.5, 9, 'rounds to 1002'), (1001.5, 9, 'rounds to 1002'), "
                          "(1003.4, 9, 'rounds to 1003')"));
    QVERIFY(f.open());
    f.showInvoice(QStringLiteral("1002"));
    // The line that 1002 had is joined by 1002.5, rounded down to the even 1002, and by 1001.5,
    // rounded up to it; 1003.4 goes to 1003.
    QCOMPARE(f.window->LineCount(), 3);
    // The two inserted lines share line number 9, so either may come first; they carry the same
    // item ID so that the check holds in both orders.
    QCOMPARE(f.cell(1, InvoiceLinesModel::ItemId), QStringLiteral("rounds to 1002"));

    // The condition and its parameters come from the store itself. The plan is thus made for the
    // very WHERE clause that finds the lines, and a change there that SQLite can no longer match
    // to the index shows up here.
    const data::RecordSource lines = InvoiceStore(f.mdi.database.file()).linesOf(1002);
    auto database = data::Database::OpenDatabase(f.mdi.database.file());
    data::Statement plan(*database->connection(),
                         QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM InvoiceLine WHERE ")
                             + lines.condition);
    plan.bindAll(lines.parameters);
    QString steps;
    while (plan.step()) {
        // Column 3 of EXPLAIN QUERY PLAN is the readable detail, which names the index in use. All
        // steps are gathered, since a plan may have several.
        steps += plan.column(3).toString();
    }
    QVERIFY2(steps.contains(QStringLiteral("USING INDEX InvoiceLineByInvoice")), qPrintable(steps));
}

void TestInvoice::nextLineNumberIsTheCountPlusOne()
{
    InvoiceWindowFixture f;
    QVERIFY(f.open());
    f.showInvoice(QStringLiteral("1004"));
    QCOMPARE(f.window->LineCount(), 3);
    // Line 2 deleted in the grid: the next line is numbered 3 again.
    QVERIFY(f.lines().removeRows(1, 1));
    QCOMPARE(f.window->LineCount(), 2);
    QVERIFY(f.type(f.newRowLine(), InvoiceLinesModel::ItemText, QStringLiteral("Extra")));
    QVERIFY(f.lines().commitLine());
    QCOMPARE(f.window->LineCount(), 3);
    QCOMPARE(f.scalar(QStringLiteral("SELECT group_concat(LineNo) FROM InvoiceLine "
                                     "WHERE InvoiceNo = 1004"))
                 .toString(),
             QStringLiteral("1,3,3"));

    // A begun row that is dropped does not count.
    QVERIFY(f.type(f.newRowLine(), InvoiceLinesModel::ItemText, QStringLiteral("Dropped")));
    // A row counts from its first typed value, before anything is stored, so the count can run
    // ahead of the file until the row is committed or dropped.
    QCOMPARE(f.window->LineCount(), 4);
    f.lines().revert();
    QCOMPARE(f.window->LineCount(), 3);
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM InvoiceLine WHERE InvoiceNo = 1004")), 3);
}

void TestInvoice::newRowTakesNumberLineAndCurrency()
{
    InvoiceWindowFixture f;
    // Invoice 1002 already has a line in EUR, so DKK on the new line can only come from the
    // company record.
    f.exec(QStringLiteral("UPDATE User SET CompanyCurrency = 'DKK'"));
    QVERIFY(f.open());
    f.showInvoice(QStringLiteral("1002"));
    // The row stays in the new-row line until it is left.
    const int row = f.newRowLine();
    QVERIFY(f.type(row, InvoiceLinesModel::ItemId, QStringLiteral("SUP")));
    QVERIFY(f.type(row, InvoiceLinesModel::ItemPrice, QStringLiteral("250")));
    QVERIFY(f.type(row, InvoiceLinesModel::Quantity, QStringLiteral("2")));
    // Only three cells were typed. The invoice number, line number 2 and the currency are filled
    // in for the row, and committing writes it as a whole.
    QVERIFY(f.lines().commitLine());
    QCOMPARE(
        f.scalar(QStringLiteral(
                     "SELECT InvoiceNo || '/' || LineNo || '/' || LineCurrency "
                     "|| '/' || printf('%.2f', \"Item Price\") || '/' || printf('%g', Quantity) "
                     "FROM "
                     "InvoiceLine WHERE \"Item ID\" = 'SUP'"))
            .toString(),
        QStringLiteral("1002/2/DKK/250.00/2"));
}

void TestInvoice::twoNewInvoicePressesUseTwoNumbers()
{
    InvoiceWindowFixture f;
    QVERIFY(f.open());
    f.click(QStringLiteral("btnNewInvoice"));
    QCOMPARE(f.text(6), QStringLiteral("1005"));
    QVERIFY(f.window->newRecordPending());
    // The number is used up at once, and the grid shows no lines while the invoice is new.
    QCOMPARE(f.count(QStringLiteral("SELECT NextInvoiceNo FROM User")), 1006);
    // Not even the blank row for a new line is offered, because there is no stored invoice yet
    // that a line could belong to.
    QCOMPARE(f.lines().rowCount(), 0);
    QCOMPARE(f.control<QLineEdit>(QStringLiteral("Mask1"))->text(), QStringLiteral("22.12.2026"));
    QCOMPARE(f.text(0), QStringLiteral(" "));

    // Pressing again abandons the first new invoice. Its number 1005 is not given back, so the
    // series keeps a gap, which the count further down confirms.
    f.click(QStringLiteral("btnNewInvoice"));
    QCOMPARE(f.text(6), QStringLiteral("1006"));
    QCOMPARE(f.count(QStringLiteral("SELECT NextInvoiceNo FROM User")), 1007);
    f.chooseCustomer(QStringLiteral("Fjord Sailing Club"));
    // Choosing a customer only fills the boxes; leaving the customer box is what stores the
    // pending invoice, adds it to the list and selects it there.
    f.window->customerBoxLeft();
    QVERIFY(f.mdi.services.messages.isEmpty());
    QVERIFY(!f.window->newRecordPending());
    QCOMPARE(f.listed(), QStringList({ "1001", "1002", "1003", "1004", "1006" }));
    QCOMPARE(f.currentEntry(), QStringLiteral("1006"));
    QCOMPARE(f.scalar(QStringLiteral("SELECT InvoiceDate || '/' || CustomerAutoLineNo || '/' || "
                                     "CustomerName FROM Invoice WHERE InvoiceNo = 1006"))
                 .toString(),
             QStringLiteral("2026-12-22/3/Fjord Sailing Club"));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Invoice WHERE InvoiceNo = 1005")), 0);
    // The delivery address reaches the file only through Save.
    QVERIFY(f.scalar(QStringLiteral("SELECT CustmerDeliveryTown FROM Invoice WHERE InvoiceNo = "
                                    "1006"))
                .isNull());
    // The same button that stores a pending invoice now updates a stored one, and with that the
    // address shown in the boxes reaches the record.
    f.click(QStringLiteral("btnUpdateInvoice"));
    QCOMPARE(f.scalar(QStringLiteral("SELECT CustmerDeliveryTown FROM Invoice WHERE InvoiceNo = "
                                     "1006"))
                 .toString(),
             QStringLiteral("Bergen"));
    // Lines may now be added to the new invoice.
    QVERIFY(f.type(f.newRowLine(), InvoiceLinesModel::ItemText, QStringLiteral("First line")));
    QVERIFY(f.lines().commitLine());
    QCOMPARE(
        f.scalar(QStringLiteral("SELECT LineNo FROM InvoiceLine WHERE InvoiceNo = 1006")).toInt(),
        1);
}

void TestInvoice::customerChoiceCopiesAddressTermsAndDays_data()
{
    QTest::addColumn<QString>("payment"); // the customer's terms
    QTest::addColumn<QString>("terms"); // the terms box afterwards
    QTest::addColumn<QString>("days"); // the days box afterwards
    // The invoice shown before holds "Net 14 days" and 14.
    QTest::newRow("terms found") << "Net 30 days"
                                 << "Net 30 days"
                                 << "30";
    // The terms are copied as they stand on the customer, but the days come from looking those
    // terms up. When the lookup finds nothing, the 14 days of the invoice shown before stay.
    QTest::newRow("terms not found keep the days") << "Net 45 days"
                                                   << "Net 45 days"
                                                   << "14";
    // The lookup is exact about case: "net 30 days" does not match "Net 30 days", so the days stay
    // at 14.
    QTest::newRow("terms differ in case") << "net 30 days"
                                          << "net 30 days"
                                          << "14";
    QTest::newRow("no terms keep terms and days") << ""
                                                  << "Net 14 days"
                                                  << "14";
}

void TestInvoice::customerChoiceCopiesAddressTermsAndDays()
{
    QFETCH(QString, payment);
    QFETCH(QString, terms);
    QFETCH(QString, days);
    InvoiceWindowFixture f;
    // An empty test value becomes NULL, so the last data row stands for a customer without terms
    // and not for one whose terms are an empty text. The second address line is set to NULL as
    // well, and has to show as an empty box.
    f.exec(QStringLiteral("UPDATE Customer SET Payment = ?, CustomerAdress2 = NULL WHERE "
                          "CustomerName = 'Bakery Brot & Co'"),
           { payment.isEmpty() ? QVariant() : QVariant(payment) });
    QVERIFY(f.open());
    // Compared again at the end: choosing a customer for a stored invoice changes the boxes only,
    // and the file stays as it was until Save.
    const QByteArray before = f.mdi.database.digest();
    const bool vat = f.control<QCheckBox>(QStringLiteral("Check1"))->isChecked();
    f.chooseCustomer(QStringLiteral("Bakery Brot & Co"));
    QCOMPARE(f.text(0), QStringLiteral("Hauptstrasse 9"));
    QCOMPARE(f.text(1), QString());
    QCOMPARE(f.text(2), QStringLiteral(" "));
    QCOMPARE(f.text(3), QStringLiteral("20095"));
    QCOMPARE(f.text(4), QStringLiteral("Hamburg"));
    QCOMPARE(f.text(5), QStringLiteral("Germany"));
    QCOMPARE(f.text(7), QStringLiteral("ENG"));
    QCOMPARE(f.control<QComboBox>(QStringLiteral("cmbPayment"))->currentText(), terms);
    QCOMPARE(f.text(8), days);
    QCOMPARE(f.control<QCheckBox>(QStringLiteral("Check1"))->isChecked(), vat);
    QCOMPARE(f.mdi.database.digest(), before);
}

void TestInvoice::newInvoiceFailuresAreReported_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("said");
    // Each row spoils one of number, date and customer and keeps the other two valid, so the
    // expected words can be tied to that one value.
    QTest::newRow("number box holds no whole number") << "10x5"
                                                      << "01.12.2026"
                                                      << "Aarhus Marina"
                                                      << "'10x5', which is no whole number";
    // The text has the form of a date and names a day that does not exist, so the check has to go
    // by the calendar and not by the form alone.
    QTest::newRow("date is no date") << "1005"
                                     << "31.02.2026"
                                     << "Aarhus Marina"
                                     << "'31.02.2026', which is no date";
    QTest::newRow("date left blank") << "1005"
                                     << ""
                                     << "Aarhus Marina"
                                     << "which is no date";
    QTest::newRow("customer typed, not in the list") << "1005"
                                                     << "01.12.2026"
                                                     << "Nobody Ltd"
                                                     << "'Nobody Ltd' is not in the customer list";
    QTest::newRow("no customer") << "1005"
                                 << "01.12.2026"
                                 << " "
                                 << "No customer is chosen";
}

void TestInvoice::newInvoiceFailuresAreReported()
{
    QFETCH(QString, number);
    QFETCH(QString, date);
    QFETCH(QString, customer);
    QFETCH(QString, said);
    InvoiceWindowFixture f;
    QVERIFY(f.open());
    f.click(QStringLiteral("btnNewInvoice"));
    // The digest is taken after the press, because the press itself raises the next invoice number
    // in the file. From here on a refused attempt must change nothing.
    const QByteArray before = f.mdi.database.digest();
    f.box(6)->setText(number);
    auto *dateBox = f.control<QLineEdit>(QStringLiteral("Mask1"));
    dateBox->clear();
    // The points are taken out because the box supplies them; for the blank date no key is pressed
    // and the box stays cleared.
    QTest::keyClicks(dateBox, QString(date).remove(u'.'));
    f.customers()->setEditText(customer);
    f.window->customerBoxLeft();
    QCOMPARE(f.messageTitles(), QStringList { "New Invoice" });
    QVERIFY2(f.lastMessage().contains(said), qPrintable(f.lastMessage()));
    QCOMPARE(f.mdi.services.beeps, 1);
    QCOMPARE(f.mdi.database.digest(), before);
    // The invoice stays pending after a refusal, so the user can correct the value without
    // pressing New Invoice again and using up another number.
    QVERIFY(f.window->newRecordPending());

    // Corrected, the same new invoice is saved, with the number taken once.
    f.box(6)->setText(QStringLiteral("1005"));
    dateBox->setText(QStringLiteral("01.12.2026"));
    f.chooseCustomer(QStringLiteral("Aarhus Marina"));
    f.window->customerBoxLeft();
    // Still the one message from the failed attempt, so the corrected one went through without a
    // further report.
    QCOMPARE(f.mdi.services.messages.size(), 1);
    QVERIFY(!f.window->newRecordPending());
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Invoice WHERE InvoiceNo = 1005 AND "
                                    "InvoiceDate = '2026-12-01' AND CustomerAutoLineNo = 1")),
             1);
    // The press moved the next number from 1005 to 1006, and neither the refusal nor the retry
    // moved it again.
    QCOMPARE(f.count(QStringLiteral("SELECT NextInvoiceNo FROM User")), 1006);
}

void TestInvoice::noCompanyRecordIsReported()
{
    InvoiceWindowFixture f;
    f.exec(QStringLiteral("DELETE FROM User"));
    QVERIFY(f.open());
    const QByteArray before = f.mdi.database.digest();
    f.click(QStringLiteral("btnNewInvoice"));
    QCOMPARE(f.messageTitles(), QStringList { "New Invoice" });
    QVERIFY2(f.lastMessage().contains(QStringLiteral("no company record")),
             qPrintable(f.lastMessage()));
    // Without a number no new invoice is begun: nothing is pending, and the invoice shown before
    // stays in the boxes.
    QVERIFY(!f.window->newRecordPending());
    QCOMPARE(f.text(6), QStringLiteral("1001"));
    QCOMPARE(f.mdi.database.digest(), before);
    // The window stays usable: another invoice can be shown and its lines edited.
    f.showInvoice(QStringLiteral("1002"));
    QCOMPARE(f.text(6), QStringLiteral("1002"));

    // A company record without a next number is reported the same way.
    f.exec(QStringLiteral("INSERT INTO User (CompanyName) VALUES ('Nordlys')"));
    f.window->activateWindow();
    f.click(QStringLiteral("btnNewInvoice"));
    QVERIFY2(f.lastMessage().contains(QStringLiteral("no next invoice number")),
             qPrintable(f.lastMessage()));
    QVERIFY(!f.window->newRecordPending());
}

void TestInvoice::existingNumberIsRefusedAndNotTakenTwice()
{
    InvoiceWindowFixture f;
    // The next number is set back to that of a stored invoice, so the press hands out 1003 and
    // moves the counter on to 1004 before the clash is found.
    f.exec(QStringLiteral("UPDATE User SET NextInvoiceNo = 1003"));
    QVERIFY(f.open());
    f.click(QStringLiteral("btnNewInvoice"));
    QCOMPARE(f.text(6), QStringLiteral("1003"));
    const QByteArray before = f.mdi.database.digest();
    f.chooseCustomer(QStringLiteral("Aarhus Marina"));
    f.window->customerBoxLeft();
    QCOMPARE(f.messageTitles(), QStringList { "New Invoice" });
    QVERIFY2(f.lastMessage().contains(QStringLiteral("Invoice No. 1003 exists already")),
             qPrintable(f.lastMessage()));
    QCOMPARE(f.mdi.database.digest(), before);
    // Save tries the same new invoice again; it raises no number either.
    f.click(QStringLiteral("btnUpdateInvoice"));
    // The second message carries the title "New Invoice" and not "Save": while an invoice is
    // pending, the Save button tries to store the new one instead of updating a record.
    QCOMPARE(f.messageTitles(), QStringList({ "New Invoice", "New Invoice" }));
    QCOMPARE(f.mdi.database.digest(), before);

    // A number typed by hand is accepted when it is free. The counter stays at 1004, because it
    // moves with the press of the button and not with the number finally stored.
    f.box(6)->setText(QStringLiteral("1010"));
    f.window->customerBoxLeft();
    QVERIFY(!f.window->newRecordPending());
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Invoice")), 5);
    // The stored invoice 1003 still has its own customer, so the refused attempts with Aarhus
    // Marina did not write over it.
    QCOMPARE(f.scalar(QStringLiteral("SELECT CustomerName FROM Invoice WHERE InvoiceNo = 1003"))
                 .toString(),
             QStringLiteral("Fjord Sailing Club"));
    QCOMPARE(f.count(QStringLiteral("SELECT NextInvoiceNo FROM User")), 1004);
}

void TestInvoice::saveWritesTheBoxes()
{
    InvoiceWindowFixture f;
    QVERIFY(f.open());
    f.box(6)->setText(QStringLiteral("4711")); // Save writes no number
    f.control<QLineEdit>(QStringLiteral("Mask1"))->setText(QStringLiteral("02.12.2026"));
    // On a stored invoice a name outside the customer list is accepted, unlike on a new one. The
    // name alone changes; the link to the customer record stays at 1, the last value compared
    // below.
    f.customers()->setEditText(QStringLiteral("Aarhus Marina A/S"));
    f.box(0)->setText(QStringLiteral("Marinavej 6"));
    f.box(5)->clear();
    f.box(7)->clear();
    f.box(8)->clear();
    f.control<QComboBox>(QStringLiteral("cmbPayment"))->setEditText(QString());
    f.control<QCheckBox>(QStringLiteral("Check1"))->setChecked(false);
    f.click(QStringLiteral("btnUpdateInvoice"));
    QVERIFY(f.mdi.services.messages.isEmpty());
    // Cleared text boxes are stored as a single space, cleared days as 0 and the unticked box as
    // 0. Because joining with a NULL gives NULL, the comparison also proves that none of these
    // columns is NULL.
    QCOMPARE(f.scalar(QStringLiteral(
                          "SELECT InvoiceDate || '|' || CustomerName || '|' || "
                          "CustmerDeliveryAddress1 || '|' || CustmerDeliveryAddress3 || '|' || "
                          "CustmerDeliveryCountry || '|' || Language || '|' || PaymentDays || '|' "
                          "|| Payment || '|' || CalcVAT || '|' || CustomerAutoLineNo FROM Invoice "
                          "WHERE InvoiceNo = 1001"))
                 .toString(),
             QStringLiteral("2026-12-02|Aarhus Marina A/S|Marinavej 6| | | |0| |0|1"));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Invoice WHERE InvoiceNo = 4711")), 0);
    QCOMPARE(f.listed().size(), 4);
}

void TestInvoice::saveFailuresLeaveTheInvoiceAsItWas_data()
{
    // Holds the object name of the control to spoil, so one test body can serve the date box and
    // the days box alike.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("said");
    QTest::newRow("date is no date") << "Mask1"
                                     << "32.12.2026"
                                     << "which is no date";
    QTest::newRow("payment days no number") << "Text1(8)"
                                            << "two weeks"
                                            << "'two weeks', which is no whole number of days";
    // The value is a whole number and still refused, so the check has an upper limit besides the
    // form.
    QTest::newRow("payment days too many") << "Text1(8)"
                                           << "40000"
                                           << "no whole number of days";
}

void TestInvoice::saveFailuresLeaveTheInvoiceAsItWas()
{
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QString, said);
    InvoiceWindowFixture f;
    QVERIFY(f.open());
    const QByteArray before = f.mdi.database.digest();
    // The address is a valid change made together with the bad value. It must not reach the file
    // on its own: Save writes all the boxes or none.
    f.box(0)->setText(QStringLiteral("Changed"));
    f.control<QLineEdit>(box)->setText(value);
    f.click(QStringLiteral("btnUpdateInvoice"));
    QCOMPARE(f.messageTitles(), QStringList { "Save" });
    QVERIFY2(f.lastMessage().contains(said), qPrintable(f.lastMessage()));
    QCOMPARE(f.mdi.database.digest(), before);
    // Corrected, Save writes.
    f.control<QLineEdit>(box)->setText(box == u"Mask1" ? QStringLiteral("01.12.2026")
                                                       : QStringLiteral("7"));
    f.click(QStringLiteral("btnUpdateInvoice"));
    QCOMPARE(f.mdi.services.messages.size(), 1);
    QCOMPARE(f.scalar(QStringLiteral("SELECT CustmerDeliveryAddress1 FROM Invoice WHERE "
                                     "InvoiceNo = 1001"))
                 .toString(),
             QStringLiteral("Changed"));
}

void TestInvoice::emptyLanguageKeepsTheShownCode()
{
    InvoiceWindowFixture f;
    // The first invoice is given a code of its own, so that what appears for 1002, where the
    // column is NULL, can be traced back to the invoice shown before it.
    f.exec(QStringLiteral("UPDATE Invoice SET Language = 'DAN' WHERE InvoiceNo = 1001"));
    f.exec(QStringLiteral("UPDATE Invoice SET Language = NULL, PaymentDays = NULL WHERE "
                          "InvoiceNo = 1002"));
    QVERIFY(f.open());
    f.showInvoice(QStringLiteral("1002"));
    // A NULL leaves the box as it was. Both the language and the 14 days shown here are those of
    // 1001, the invoice the window opened on.
    QCOMPARE(f.text(7), QStringLiteral("DAN"));
    QCOMPARE(f.text(8), QStringLiteral("14"));
    f.click(QStringLiteral("btnUpdateInvoice"));
    // Save writes what the box shows, so the code carried over from 1001 becomes the stored
    // language of 1002.
    QCOMPARE(
        f.scalar(QStringLiteral("SELECT Language FROM Invoice WHERE InvoiceNo = 1002")).toString(),
        QStringLiteral("DAN"));
}

void TestInvoice::deleteRemovesTheStoredInvoicesLines_data()
{
    QTest::addColumn<QString>("numberBox");
    QTest::newRow("number box as shown") << "1004";
    // The number box can be edited freely, so deleting must go by the invoice that was loaded.
    // Were the box used, this row would delete the lines of 1001, and the next one would have no
    // number to go by.
    QTest::newRow("number box changed to another invoice") << "1001";
    QTest::newRow("number box holds no whole number") << "abc";
}

void TestInvoice::deleteRemovesTheStoredInvoicesLines()
{
    QFETCH(QString, numberBox);
    InvoiceWindowFixture f;
    // The service periods of the deleted invoice and of another one.
    f.exec(QStringLiteral("DELETE FROM ExtraField WHERE Owner = 'Invoice'"));
    f.exec(QStringLiteral("INSERT INTO ExtraField VALUES ('Invoice', '1004', 'PeriodStart', "
                          "'01.03.2026'), ('Invoice', '1004', 'PeriodEnd', '31.03.2026'), "
                          "('Invoice', '1001', 'PeriodStart', '01.02.2026')"));
    QVERIFY(f.open());
    f.showInvoice(QStringLiteral("1004"));
    f.box(6)->setText(numberBox);
    f.click(QStringLiteral("btnDeleteInvoice"));
    QVERIFY(f.mdi.services.messages.isEmpty());
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Invoice WHERE InvoiceNo = 1004")), 0);
    // Its period goes with it; the other invoice keeps its own.
    QCOMPARE(f.scalar(QStringLiteral("SELECT group_concat(OwnerKey || ':' || Field) FROM "
                                     "ExtraField WHERE Owner = 'Invoice'"))
                 .toString(),
             QStringLiteral("1001:PeriodStart"));
    // The lines are checked across the whole table, so lines left behind by 1004 and lines wrongly
    // taken from another invoice would both show.
    QCOMPARE(f.scalar(QStringLiteral("SELECT group_concat(InvoiceNo) FROM (SELECT DISTINCT "
                                     "InvoiceNo FROM InvoiceLine ORDER BY InvoiceNo)"))
                 .toString(),
             QStringLiteral("1001,1002,1003"));
    // Two lines of 1001, one of 1002 and two of 1003 remain; the three of 1004 are gone.
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM InvoiceLine")), 5);
    // The first invoice of the list is shown.
    QCOMPARE(f.listed(), QStringList({ "1001", "1002", "1003" }));
    QCOMPARE(f.text(6), QStringLiteral("1001"));
    QCOMPARE(f.window->LineCount(), 2);
}

void TestInvoice::gridReadsNumbersInTheUsersLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<double>("storedPrice");
    QTest::addColumn<double>("storedQuantity");
    QTest::addColumn<QString>("shownPrice");
    QTest::addColumn<QString>("shownQuantity");
    QTest::newRow("English") << "en_GB"
                             << "1,234.50"
                             << "3" << 1234.5 << 3.0 << "1,234.50"
                             << "3";
    QTest::newRow("German comma") << "de_DE"
                                  << "12,50"
                                  << "2" << 12.5 << 2.0 << "12,50"
                                  << "2";
    // The point groups thousands here and the comma marks the decimals, so 1.234,5 is 1234.5.
    // Shown again, the price is filled up to two decimals, while a quantity shows only the
    // decimals it has.
    QTest::newRow("German grouping") << "de_DE"
                                     << "1.234,5"
                                     << "1" << 1234.5 << 1.0 << "1.234,50"
                                     << "1";
    // A point followed by two digits is no German grouping, so the text is read in the form with a
    // decimal point: 99.95 and not 9995. It is shown with a comma afterwards.
    QTest::newRow("program's own form") << "de_DE"
                                        << "99.95"
                                        << "1" << 99.95 << 1.0 << "99,95"
                                        << "1";
    // A quantity keeps its decimals, stored and shown: 1.5 hours stay 1.5.
    QTest::newRow("quantity with decimals") << "en_GB"
                                            << "10"
                                            << "2.5" << 10.0 << 2.5 << "10.00"
                                            << "2.5";
    QTest::newRow("German quantity with decimals") << "de_DE"
                                                   << "95"
                                                   << "7,75" << 95.0 << 7.75 << "95,00"
                                                   << "7,75";
}

void TestInvoice::gridReadsNumbersInTheUsersLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, price);
    QFETCH(QString, quantity);
    QFETCH(double, storedPrice);
    QFETCH(double, storedQuantity);
    QFETCH(QString, shownPrice);
    QFETCH(QString, shownQuantity);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    InvoiceWindowFixture f;
    QVERIFY(f.open());
    // Read once and kept: typing the first value begins a row at this place, and the second value
    // has to go into the same row.
    const int row = f.newRowLine();
    QVERIFY(f.type(row, InvoiceLinesModel::ItemPrice, price));
    QVERIFY(f.type(row, InvoiceLinesModel::Quantity, quantity));
    QVERIFY(f.lines().commitLine());
    // The default locale is put back before the checks, since a failing one leaves the function at
    // once and would pass the changed locale on to the next test.
    QLocale::setDefault(before);
    QVERIFY(f.mdi.services.messages.isEmpty());
    QCOMPARE(
        f.scalar(QStringLiteral("SELECT \"Item Price\" FROM InvoiceLine WHERE InvoiceNo = 1001 "
                                "AND LineNo = 3"))
            .toDouble(),
        storedPrice);
    QCOMPARE(f.scalar(QStringLiteral("SELECT Quantity FROM InvoiceLine WHERE InvoiceNo = 1001 "
                                     "AND LineNo = 3"))
                 .toDouble(),
             storedQuantity);
    // A cell's text is formed in the default locale when it is read, so the tested locale has to
    // be in force again for the shown values.
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(f.cell(2, InvoiceLinesModel::ItemPrice), shownPrice);
    QCOMPARE(f.cell(2, InvoiceLinesModel::Quantity), shownQuantity);
    QLocale::setDefault(before);
}

void TestInvoice::gridRefusesValuesThatAreNoNumber_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("said");
    // The last character is the letter O and not a zero. The number in front of it must not be
    // taken on its own.
    QTest::newRow("price") << int(InvoiceLinesModel::ItemPrice) << "12.5O"
                           << "Item Price: '12.5O' is not a number";
    QTest::newRow("quantity") << int(InvoiceLinesModel::Quantity) << "two"
                              << "Quantity: 'two' is not a number";
}

void TestInvoice::gridRefusesValuesThatAreNoNumber()
{
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(QString, said);
    InvoiceWindowFixture f;
    QVERIFY(f.open());
    const QByteArray before = f.mdi.database.digest();
    // A new row whose item was typed, then a value that is no number.
    QVERIFY(f.type(f.newRowLine(), InvoiceLinesModel::ItemText, QStringLiteral("Support")));
    // With the first value typed, the blank row has moved down by one, so the begun row is now the
    // one before it.
    QVERIFY(!f.type(f.newRowLine() - 1, column, value));
    QCOMPARE(f.messageTitles(), QStringList { "Invoice Lines" });
    QVERIFY2(f.lastMessage().contains(said), qPrintable(f.lastMessage()));
    // The commit succeeds but writes nothing: after the refused value the begun row is not stored
    // with its item text alone, and the count is back at 2.
    QVERIFY(f.lines().commitLine());
    QCOMPARE(f.mdi.database.digest(), before);
    QCOMPARE(f.window->LineCount(), 2);

    // In a saved row the stored value stays.
    QVERIFY(!f.type(0, column, value));
    QVERIFY(f.lines().commitLine());
    QCOMPARE(f.mdi.database.digest(), before);
    QVERIFY(!f.cell(0, column).isEmpty());
}

void TestInvoice::itemTextKeepsTheWidthAfterAnotherInvoice()
{
    InvoiceWindowFixture f;
    QVERIFY(f.open());
    // A fixed, roomy size makes the comparison of widths independent of the size the window
    // happens to open with.
    f.mdi.main->resize(1200, 800);
    // Each invoice's lines reset the grid's columns; the item text must stay the wide one.
    for (const char *number : { "1004", "1002", "1004" }) {
        f.showInvoice(QString::fromLatin1(number));
        // Lets pending layout and resize events run first; the widths read before that could still
        // be those from the reset.
        QApplication::processEvents();
        auto *grid = f.control<QTableView>(QStringLiteral("Grid1"));
        const int text = grid->columnWidth(InvoiceLinesModel::ItemText);
        for (int column = 0; column < f.lines().columnCount(); ++column) {
            if (column != InvoiceLinesModel::ItemText) {
                // The item text has to be more than twice as wide as every other column. The
                // invoice number serves as the message, so a failure tells which invoice upset the
                // widths.
                QVERIFY2(text > 2 * grid->columnWidth(column), number);
            }
        }
    }
}

void TestInvoice::loadFailureClosesTheWindow()
{
    InvoiceWindowFixture f;
    // The table is dropped before the program loads, so the failure comes when the invoice window
    // reads its data.
    f.exec(QStringLiteral("DROP TABLE DueDateText"));
    QVERIFY(f.mdi.load());
    QVERIFY(!f.mdi.choose(2, 6));
    QCOMPARE(f.messageTitles(), QStringList { "Load Form" });
    QVERIFY(f.lastMessage().contains(QStringLiteral("DueDateText")));
    // Only the invoice window gives up: the message names the table that could not be read, and
    // the main window stays open for other work.
    QVERIFY(f.mdi.main->isVisible());
}

// The class with Q_OBJECT is defined in this .cpp, so the output of moc has to be included after
// it; without that include the test does not link.
QTEST_MAIN(TestInvoice)
#include "tst_invoice.moc"
