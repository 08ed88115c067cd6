/*
 * Drives an invoice window in the test process with synthetic keys and clicks, then compares the
 * database, the boxes, the recorded messages and the produced documents with what was typed. A
 * test function opens a fresh fixture on invoice 1004, or on an emptied table in one case, types
 * through typeIntoCell() or typeInto(), and then goes out through leave() or a direct button
 * click. The _data functions supply rows whose strings name controls, ways of leaving and expected
 * message parts. The helpers work on the focused widget, so open() has to make the window active
 * before any typing. Stored values are read with SQL, which still works when the way out has
 * closed the window.
 */
#include "../office/OdfTestSupport.h"
#include "InvoiceWindowFixture.h"

#include <QHeaderView>

// Nothing typed into an invoice is lost: the line being typed and the boxes are written on
// every way of leaving the invoice, and a value that cannot be written keeps the invoice shown
// with what was typed. Driven through the keyboard and the mouse, read back with SQL.
class TestInvoiceLeaving : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name: init() and cleanup() run around each data row as well as
    // each plain test, and a slot ending in _data fills the table for the test of the same name.
    void init();
    void cleanup();
    void gridKeysWriteTheNewLine_data();
    void gridKeysWriteTheNewLine();
    void everyWayOutWritesWhatWasTyped_data();
    void everyWayOutWritesWhatWasTyped();
    void refusedValueKeepsTheInvoiceShown_data();
    void refusedValueKeepsTheInvoiceShown();
    void newInvoicePrintedBeforeSaveCarriesItsTerms();
    void printWithoutAnInvoiceOnlySaysSo();
    void untouchedNewInvoiceIsGivenUpOnLeaving();
    void newInvoiceTakesTheCustomersVatChoice_data();
    void newInvoiceTakesTheCustomersVatChoice();
    void printAndEInvoiceCheckTheSame_data();
    void printAndEInvoiceCheckTheSame();

private:
    void open();
    QTableView *grid() const { return m_fixture->control<QTableView>(QStringLiteral("Grid1")); }
    // Clicks the cell of the grid and types the text into it, as the user does.
    void typeIntoCell(int row, int column, const QString &text) const;
    void typeInto(QWidget *box, const QString &text) const;
    QString stored(const QString &sql) const { return m_fixture->scalar(sql).toString(); }
    // Four columns are joined into one string so that a single comparison checks them together,
    // for example "Skagen|Net 10 days|10|2026-12-21". A NULL in one of them makes the whole SQL
    // concatenation NULL, and the result is then an empty string.
    QString invoice1004() const
    {
        return stored(QStringLiteral("SELECT CustmerDeliveryTown || '|' || Payment || '|' || "
                                     "PaymentDays || '|' || InvoiceDate FROM Invoice WHERE "
                                     "InvoiceNo = 1004"));
    }
    // Counts rather than looks up, so a result of 1 says both that the typed line was written and
    // that it was not written twice, as could happen when the cell editor and the leaving both
    // write it.
    int supportLines() const
    {
        return m_fixture->count(QStringLiteral("SELECT count(*) FROM InvoiceLine WHERE "
                                               "InvoiceNo = 1004 AND \"Item Text\" = 'Support'"));
    }
    // Leaves the invoice the named way.
    void leave(const QString &way) const;

    // Made by init() and destroyed by cleanup(), so pointers and references taken from it hold for
    // one test run only.
    std::unique_ptr<InvoiceWindowFixture> m_fixture;
};

// Each data row gets its own fixture, so invoices written or deleted in one row are not seen by
// the next. The templates are installed here because some rows print.
void TestInvoiceLeaving::init()
{
    m_fixture = std::make_unique<InvoiceWindowFixture>();
    m_fixture->mdi.database.installTemplates();
    // Print writes its document, without the PDF copy.
    qputenv("CODEWORK_LIBREOFFICE", "");
}

// The fixture goes first, so the variable keeps its value for as long as the window exists.
void TestInvoiceLeaving::cleanup()
{
    m_fixture.reset();
    qunsetenv("CODEWORK_LIBREOFFICE");
}

// Qt reports a focus widget only while a window of the application is active. Without the
// activation, QApplication::focusWidget() could be null in typeIntoCell() and leave(). Invoice
// 1004 is the starting point that the stored values and row counts in the tests refer to.
void TestInvoiceLeaving::open()
{
    QVERIFY(m_fixture->open());
    m_fixture->mdi.main->activateWindow();
    QApplication::setActiveWindow(m_fixture->mdi.main.get());
    m_fixture->showInvoice(QStringLiteral("1004"));
}

void TestInvoiceLeaving::typeIntoCell(int row, int column, const QString &text) const
{
    QTableView *view = grid();
    const QModelIndex cell = view->model()->index(row, column);
    // The click below goes to a position in the viewport, so the cell must be scrolled into view
    // before its rectangle is asked for.
    view->scrollTo(cell);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    // The first key opens the cell's editor, which takes the rest.
    QTest::keyClicks(view, text.left(1));
    // For "Support", the grid receives "S" and the editor that now has the focus receives
    // "upport". The checks below confirm that the focus really is in a line edit inside the grid
    // and that no character was lost between the two. The editor is left open: nothing here
    // commits the text, so it is up to the caller's next step to have it written.
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor && view->isAncestorOf(editor));
    QCOMPARE(editor->text(), text);
}

void TestInvoiceLeaving::typeInto(QWidget *box, const QString &text) const
{
    box->setFocus();
    // Selecting everything makes the first typed key replace the old content instead of adding to
    // it. Moving the cursor clears the selection, which is why selectAll() comes again after
    // setCursorPosition(). A box that is not a line edit just gets the keys, so for an editable
    // combo box callers pass its lineEdit().
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        line->selectAll();
        line->setCursorPosition(0);
        line->selectAll();
    }
    QTest::keyClicks(box, text);
}

void TestInvoiceLeaving::leave(const QString &way) const
{
    InvoiceWindowFixture &f = *m_fixture;
    // Taken before anything moves the focus. It may be the cell editor still open in the grid, and
    // the shortcuts below are sent to exactly that widget, as when a user presses them in the
    // middle of typing.
    QWidget *focused = QApplication::focusWidget();
    if (way == u"another invoice") {
        QListView *list = f.invoices();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(f.entry(QStringLiteral("1002"))).center());
    } else if (way == u"list keys") {
        // Giving the list the focus takes it away from the box or cell editor before the key
        // arrives, so this way out also covers a plain loss of focus.
        f.invoices()->setFocus();
        QTest::keyClick(f.invoices(), Qt::Key_Up);
    } else if (way == u"New" || way == u"Save" || way == u"Print" || way == u"E-Invoice") {
        const QString name = way == u"New" ? QStringLiteral("btnNewInvoice")
            : way == u"Save"               ? QStringLiteral("btnUpdateInvoice")
            : way == u"Print"              ? QStringLiteral("btnPrint")
                                           : QStringLiteral("btnEInvoice");
        auto *button = f.control<QAbstractButton>(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    } else if (way == u"Ctrl+W") {
        QTest::keyClick(focused, Qt::Key_W, Qt::ControlModifier);
    } else if (way == u"Ctrl+Q") {
        QTest::keyClick(focused, Qt::Key_Q, Qt::ControlModifier);
    } else if (way == u"navigation") {
        f.mdi.choose(2, 2);
    } else {
        // A way that is not spelled as above fails the test instead of leaving nothing and letting
        // later checks mislead.
        QFAIL(qPrintable(way));
    }
    QApplication::processEvents();
    // processEvents() does not by itself carry out deleteLater() calls made outside a running
    // event loop, so they are delivered here. Objects deleted that way are gone when leave()
    // returns, and callers must not use pointers to them afterwards.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestInvoiceLeaving::gridKeysWriteTheNewLine_data()
{
    // The key and column are stored as int because that is the declared column type, and QFETCH
    // must ask for the same type. The test turns the key back into a Qt::Key.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(InvoiceLinesModel::ItemText) << "Support";
    QTest::newRow("Down") << int(Qt::Key_Down) << int(InvoiceLinesModel::ItemText) << "Support";
    // Tab in the line's last cell; before it, Tab goes on to the line's next cell.
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(InvoiceLinesModel::Quantity) << "2";
}

void TestInvoiceLeaving::gridKeysWriteTheNewLine()
{
    QFETCH(int, key);
    QFETCH(int, column);
    QFETCH(QString, typed);
    open();
    InvoiceWindowFixture &f = *m_fixture;
    const int newRow = f.newRowLine();
    // The Tab row ends in the Quantity cell, but supportLines() finds the line by its item text,
    // so "Support" is typed first. The Tab after it leaves that cell while the line itself stays
    // unfinished.
    if (column != InvoiceLinesModel::ItemText) {
        typeIntoCell(newRow, InvoiceLinesModel::ItemText, QStringLiteral("Support"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    typeIntoCell(newRow, column, typed);
    // The key is typed into the open cell editor.
    QWidget *editor = QApplication::focusWidget();
    QVERIFY(grid()->isAncestorOf(editor));
    QTest::keyClick(editor, Qt::Key(key));
    QApplication::processEvents();
    QVERIFY2(f.mdi.services.messages.isEmpty(), qPrintable(f.lastMessage()));
    QCOMPARE(supportLines(), 1);
    // The written line becomes the fourth of the invoice, which the stored "4|EUR" confirms from
    // the database: number and currency are filled in without being typed.
    QCOMPARE(f.window->LineCount(), 4);
    QCOMPARE(stored(QStringLiteral("SELECT LineNo || '|' || LineCurrency FROM InvoiceLine WHERE "
                                   "\"Item Text\" = 'Support'")),
             QStringLiteral("4|EUR"));
    // A fresh new-row line follows the written one.
    QCOMPARE(f.lines().rowCount(), newRow + 2);
    QVERIFY(!f.lines().hasPendingEdits());
}

void TestInvoiceLeaving::everyWayOutWritesWhatWasTyped_data()
{
    QTest::addColumn<QString>("way");
    // Each string must match a branch of leave() exactly. It also serves as the row's name in the
    // test output.
    for (const char *way : { "another invoice", "list keys", "New", "Save", "Print", "E-Invoice",
                             "Ctrl+W", "Ctrl+Q", "navigation" }) {
        QTest::newRow(way) << QString::fromLatin1(way);
    }
}

void TestInvoiceLeaving::everyWayOutWritesWhatWasTyped()
{
    QFETCH(QString, way);
    open();
    InvoiceWindowFixture &f = *m_fixture;
    // The boxes are of different kinds on purpose of coverage: a plain box, an editable combo box,
    // a number and a date typed as digits only. The grid cell comes last because typing elsewhere
    // afterwards would take the focus from its editor.
    typeInto(f.box(4), QStringLiteral("Skagen"));
    typeInto(f.control<QComboBox>(QStringLiteral("cmbPayment"))->lineEdit(),
             QStringLiteral("Net 10 days"));
    typeInto(f.box(8), QStringLiteral("10"));
    typeInto(f.control<QLineEdit>(QStringLiteral("txtPeriodFrom")), QStringLiteral("01122026"));
    // The line is left open in its cell editor.
    typeIntoCell(f.newRowLine(), InvoiceLinesModel::ItemText, QStringLiteral("Support"));
    leave(way);

    // Only the database is read from here on, since Ctrl+W or Ctrl+Q may have closed the window
    // and its boxes with it.
    QCOMPARE(supportLines(), 1);
    // Town, payment and days come from the typing above. The invoice date was not typed, so it
    // also shows that leaving does not disturb a value nobody touched.
    QCOMPARE(invoice1004(), QStringLiteral("Skagen|Net 10 days|10|2026-12-21"));
    // The service period is kept as a row in ExtraField, not as a column of Invoice. The digits
    // 01122026 are stored there with dots as 01.12.2026, while the invoice date is stored as
    // year-month-day.
    QCOMPARE(stored(QStringLiteral("SELECT Value FROM ExtraField WHERE Owner = 'Invoice' AND "
                                   "OwnerKey = '1004' AND Field = 'PeriodStart'")),
             QStringLiteral("01.12.2026"));
    for (const RecordingServices::Message &message : f.mdi.services.messages) {
        // E-Invoice may still name what the e-invoice lacks; nothing names a box refused.
        QVERIFY2(message.title == u"E-Invoice" || message.title == u"Printing",
                 qPrintable(message.title + QLatin1Char(':') + message.text));
    }
}

void TestInvoiceLeaving::refusedValueKeepsTheInvoiceShown_data()
{
    // The refused values fail in different ways: 31022027 is 31 February, a day that does not
    // exist, 3102 stops before the year, and "two weeks" is not a number. The last column holds
    // the words the message must contain to name the field.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("named");
    QTest::newRow("date, another invoice") << "Mask1"
                                           << "31022027"
                                           << "another invoice"
                                           << "Invoice Date";
    QTest::newRow("date, Print") << "Mask1"
                                 << "31022027"
                                 << "Print"
                                 << "Invoice Date";
    QTest::newRow("date, New") << "Mask1"
                               << "31022027"
                               << "New"
                               << "Invoice Date";
    QTest::newRow("payment days, E-Invoice") << "Text1(8)"
                                             << "two weeks"
                                             << "E-Invoice"
                                             << "Payment Days";
    QTest::newRow("payment days, list keys") << "Text1(8)"
                                             << "two weeks"
                                             << "list keys"
                                             << "Payment Days";
    QTest::newRow("service period, Save") << "txtPeriodFrom"
                                          << "31022027"
                                          << "Save"
                                          << "Service Period";
    QTest::newRow("service period, Ctrl+W") << "txtPeriodFrom"
                                            << "3102"
                                            << "Ctrl+W"
                                            << "Service Period";
    QTest::newRow("date, navigation") << "Mask1"
                                      << "31022027"
                                      << "navigation"
                                      << "Invoice Date";
}

void TestInvoiceLeaving::refusedValueKeepsTheInvoiceShown()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, way);
    QFETCH(QString, named);
    open();
    InvoiceWindowFixture &f = *m_fixture;
    // Taken before any typing, so the comparison below covers every change the refused attempt
    // might have made.
    const QByteArray before = f.mdi.database.digest();
    // A valid value is typed next to the refused one, to see what becomes of it when the other
    // cannot be written.
    typeInto(f.box(4), QStringLiteral("Skagen"));
    auto *edited = f.control<QLineEdit>(box);
    typeInto(edited, typed);
    // Read back from the box instead of using the typed text, because a date box may show the
    // digits in another form.
    const QString shown = edited->displayText();
    // Leaving the window asks whether to stay; the user stays.
    f.mdi.services.answers = { QMessageBox::Yes };
    leave(way);

    // Exactly one message: the refusal is told once, even where several steps of leaving could
    // each report it.
    QCOMPARE(f.mdi.services.messages.size(), 1);
    QVERIFY2(f.lastMessage().contains(named), qPrintable(f.lastMessage()));
    QVERIFY(f.mdi.child() == f.window);
    // For the New row this shows that no new record was begun, and the number and list entry below
    // show that the selection did not move on without the invoice.
    QVERIFY(!f.window->newRecordPending());
    QCOMPARE(f.text(6), QStringLiteral("1004"));
    QCOMPARE(f.currentEntry(), QStringLiteral("1004"));
    QCOMPARE(edited->displayText(), shown);
    QCOMPARE(f.text(4), QStringLiteral("Skagen"));
    // The focus is back in the refused box, ready for correction. The second leave() relies on
    // this too, as it sends Ctrl+W to the focused widget.
    QCOMPARE(QApplication::focusWidget(), edited);
    QVERIFY(f.mdi.services.documents.isEmpty());
    // The valid town was not written either: an invoice with one refused value is held back as a
    // whole, and "Skagen" stays in its box until the value is mended.
    QCOMPARE(f.mdi.database.digest(), before);

    // Mended, the same way out writes.
    edited->setText(box == u"Text1(8)" ? QStringLiteral("21") : QStringLiteral("28.02.2027"));
    f.mdi.services.messages.clear();
    leave(way);
    for (const RecordingServices::Message &message : f.mdi.services.messages) {
        QVERIFY2(message.title == u"E-Invoice" || message.title == u"Printing",
                 qPrintable(message.title + QLatin1Char(':') + message.text));
    }
    // The town typed before the refusal is written now without being typed again.
    QVERIFY(invoice1004().startsWith(QStringLiteral("Skagen|")));
}

void TestInvoiceLeaving::newInvoicePrintedBeforeSaveCarriesItsTerms()
{
    open();
    InvoiceWindowFixture &f = *m_fixture;
    f.click(QStringLiteral("btnNewInvoice"));
    // The customer typed where the box's cursor stands: New leaves no blank before the name.
    QLineEdit *customer = f.customers()->lineEdit();
    customer->setFocus();
    // Puts the cursor at the end without selecting, so a blank left in the box would stay in front
    // of the name and spoil the match. typeInto() would hide that by replacing the content.
    customer->end(false);
    QTest::keyClicks(customer, QStringLiteral("Fjord Sailing Club"));
    QTest::keyClick(f.customers(), Qt::Key_Tab);
    QVERIFY2(f.mdi.services.messages.isEmpty(), qPrintable(f.lastMessage()));
    // Choosing the customer ends the pending state and fills in the address, here the town Bergen.
    // The terms typed next therefore belong to an invoice that Save has never been pressed for,
    // and Print has to write them.
    QVERIFY(!f.window->newRecordPending());
    QCOMPARE(f.text(4), QStringLiteral("Bergen"));
    typeInto(f.control<QComboBox>(QStringLiteral("cmbPayment"))->lineEdit(),
             QStringLiteral("Net 10 days"));
    typeInto(f.box(8), QStringLiteral("10"));
    leave(QStringLiteral("Print"));

    QCOMPARE(f.mdi.services.documents.size(), 1);
    QCOMPARE(stored(QStringLiteral("SELECT CustomerAutoLineNo || '|' || CustomerName || '|' || "
                                   "Payment || '|' || PaymentDays FROM Invoice WHERE InvoiceNo = "
                                   "1005")),
             QStringLiteral("3|Fjord Sailing Club|Net 10 days|10"));
    const odftest::Produced produced = odftest::readOdt(f.mdi.services.documents.value(0));
    // In an ODT file, headers and footers are in styles.xml and the body is in content.xml, so the
    // terms count as printed in either place.
    QVERIFY(produced.content.contains("Net 10 days") || produced.styles.contains("Net 10 days"));
}

void TestInvoiceLeaving::printWithoutAnInvoiceOnlySaysSo()
{
    // The lines go before their invoices so that no line is left referring to a deleted one. The
    // fixture is then opened directly, because open() would look for invoice 1004.
    m_fixture->exec(QStringLiteral("DELETE FROM InvoiceLine"));
    m_fixture->exec(QStringLiteral("DELETE FROM Invoice"));
    QVERIFY(m_fixture->open());
    InvoiceWindowFixture &f = *m_fixture;
    const QByteArray before = f.mdi.database.digest();
    for (const char *button : { "btnPrint", "btnEInvoice" }) {
        // Messages add up in the recorder, so they are cleared to count those of one button.
        f.mdi.services.messages.clear();
        f.click(QString::fromLatin1(button));
        QCOMPARE(f.mdi.services.messages.size(), 1);
        QVERIFY2(f.lastMessage().contains(QStringLiteral("No invoice is shown")),
                 qPrintable(f.lastMessage()));
    }
    QVERIFY(f.mdi.services.documents.isEmpty());
    QCOMPARE(f.mdi.database.digest(), before);

    // A new invoice without its customer is not printed either, and says why.
    f.click(QStringLiteral("btnNewInvoice"));
    f.mdi.services.messages.clear();
    f.click(QStringLiteral("btnPrint"));
    QVERIFY2(f.lastMessage().contains(QStringLiteral("no customer")), qPrintable(f.lastMessage()));
    QVERIFY(f.mdi.services.documents.isEmpty());
    // The new invoice exists only in the window while its customer is missing, so the table stays
    // empty even after the attempt to print.
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Invoice")), 0);
}

void TestInvoiceLeaving::untouchedNewInvoiceIsGivenUpOnLeaving()
{
    open();
    InvoiceWindowFixture &f = *m_fixture;
    f.click(QStringLiteral("btnNewInvoice"));
    QVERIFY(f.window->newRecordPending());
    leave(QStringLiteral("another invoice"));
    QVERIFY(f.mdi.services.messages.isEmpty());
    QCOMPARE(f.text(6), QStringLiteral("1002"));
    // The four invoices are those of the fixture; the abandoned new one has left no row.
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Invoice")), 4);

    // With an address typed but no customer, it is kept and the customer box named.
    f.click(QStringLiteral("btnNewInvoice"));
    typeInto(f.box(0), QStringLiteral("Kaiweg 1"));
    f.mdi.services.answers = { QMessageBox::Yes };
    leave(QStringLiteral("Ctrl+W"));
    QCOMPARE(f.mdi.services.messages.size(), 1);
    QVERIFY2(f.lastMessage().contains(QStringLiteral("No customer is chosen")),
             qPrintable(f.lastMessage()));
    QVERIFY(f.window->newRecordPending());
    QCOMPARE(f.text(0), QStringLiteral("Kaiweg 1"));
    // The focus goes to the box that still needs a value, not back to the address box where the
    // user was typing.
    QCOMPARE(QApplication::focusWidget(), f.customers());
}

void TestInvoiceLeaving::newInvoiceTakesTheCustomersVatChoice_data()
{
    QTest::addColumn<QString>("customer");
    QTest::addColumn<bool>("vat");
    // The invoice shown before (1004) carries VAT; 1002 does not.
    QTest::newRow("without VAT after one with") << "Bakery Brot & Co" << false;
    QTest::newRow("with VAT after one without") << "Aarhus Marina" << true;
}

void TestInvoiceLeaving::newInvoiceTakesTheCustomersVatChoice()
{
    QFETCH(QString, customer);
    QFETCH(bool, vat);
    open();
    InvoiceWindowFixture &f = *m_fixture;
    // The invoice shown first must have the opposite setting, or the test could not tell the
    // customer's choice from one carried over. For Aarhus Marina, 1002 is shown with the box clear
    // and choosing the customer must tick it. For Bakery Brot & Co, 1004 is shown ticked and the
    // box must become clear.
    if (vat) {
        f.showInvoice(QStringLiteral("1002"));
    }
    auto *vatBox = f.control<QCheckBox>(QStringLiteral("Check1"));
    QCOMPARE(vatBox->isChecked(), !vat);
    f.click(QStringLiteral("btnNewInvoice"));
    f.chooseCustomer(customer);
    QCOMPARE(vatBox->isChecked(), vat);
    leave(QStringLiteral("Save"));
    // The query selects the stored flag itself, not a number of rows, so it is compared with 1 for
    // VAT and 0 for none.
    QCOMPARE(f.count(QStringLiteral("SELECT CalcVAT FROM Invoice WHERE InvoiceNo = 1005")),
             int(vat));
    // Another customer chosen for a written invoice leaves its VAT box as it is.
    f.chooseCustomer(vat ? QStringLiteral("Bakery Brot & Co") : QStringLiteral("Aarhus Marina"));
    QCOMPARE(vatBox->isChecked(), vat);
}

void TestInvoiceLeaving::printAndEInvoiceCheckTheSame_data()
{
    QTest::addColumn<QString>("arrange");
    QTest::addColumn<QString>("named");
    QTest::newRow("customer's country without code")
        << "UPDATE Invoice SET CustmerDeliveryCountry = 'Atlantis' WHERE InvoiceNo = 1004"
        << "The customer's country has no ISO 3166 code";
    QTest::newRow("currency without code") << "UPDATE User SET CompanyCurrency = 'Euro'"
                                           << "The currency has no ISO 4217 code";
}

void TestInvoiceLeaving::printAndEInvoiceCheckTheSame()
{
    QFETCH(QString, arrange);
    QFETCH(QString, named);
    // Both statements run before the window opens, so it starts from the arranged data.
    m_fixture->exec(QStringLiteral("DELETE FROM ExtraField WHERE Field = 'CurrencyCode'"));
    m_fixture->exec(arrange);
    open();
    InvoiceWindowFixture &f = *m_fixture;
    // The print is made and tells in the status line why no e-invoice came with it; the
    // e-invoice alone is not written, and the same is named.
    f.click(QStringLiteral("btnPrint"));
    QCOMPARE(f.mdi.services.documents.size(), 1);
    // Kept now, because the E-Invoice click below may set another status text.
    const QString printed = f.mdi.services.lastStatus();
    QVERIFY2(printed.contains(named), qPrintable(printed));
    f.mdi.services.messages.clear();
    f.click(QStringLiteral("btnEInvoice"));
    QCOMPARE(f.messageTitles(), QStringList { QStringLiteral("E-Invoice") });
    QVERIFY2(f.lastMessage().contains(named), qPrintable(f.lastMessage()));
    // Each names every problem the other names.
    QString problems = f.lastMessage().section(QStringLiteral("\n\n"), 1);
    for (const QString &problem : problems.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QVERIFY2(printed.contains(problem), qPrintable(problem));
    }
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestInvoiceLeaving)
#include "tst_invoiceleaving.moc"
