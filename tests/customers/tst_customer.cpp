/*
 * Works the customer window through its controls and compares what it shows with the Customer and
 * Licence rows in the database and with the messages, beeps and web addresses that
 * RecordingServices has kept. A new customer stays pending from the click on New until the focus
 * leaves the name box; then the customer is saved and a licence row for the selected project
 * follows. Several tests use SQL triggers to make one of these two inserts fail. Edits to a saved
 * customer are written when another one is chosen. Each test row has its own CustomersFixture, and
 * most checks on new rows compare with a count taken beforehand.
 */
#include "CustomersFixture.h"
#include "ModalWindow.h"

#include "app/WebAddress.h"
#include "customers/frmCustomer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

// The customer register on the demo data: the list and fields, new customers and their licence
// rows, the language pick list, Delete, and the mail and web buttons.
class TestCustomer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listsFieldsAndPickListsShowTheData();
    void fieldsStandInTheirOrderAndTabAsTheyRead();
    void editsAreWrittenWhenAnotherCustomerIsChosen();
    void eInvoiceBoxesShowAndKeepTheirCodes();
    void newCustomerIsSavedWithItsLicence_data();
    void newCustomerIsSavedWithItsLicence();
    void refusedNewCustomerIsReportedAndWritesNoLicence();
    void refusedLicenceLeavesTheNextOneWorking();
    void newCustomerWithoutNameIsRefused_data();
    void newCustomerWithoutNameIsRefused();
    void escapeGivesUpThePendingCustomer();
    void pendingCustomerWhenTheWindowCloses_data();
    void pendingCustomerWhenTheWindowCloses();
    void chosenLanguageBecomesTheShortCode();
    void deleteAsksAndIsRefusedWhileInvoicesOrLicencesReferToIt();
    void mailButtonChecksTheAddress();
    void webAddress_data();
    void webAddress();
    void internetButtonOpensTheAddress();

private:
    // Null when the fixture's window is not a frmCustomer. It is looked up on each call, because
    // the delete test closes the window and opens another.
    frmCustomer *window() const { return qobject_cast<frmCustomer *>(m_customers->window); }
    // The boxes are found by object name, index in brackets, as in "Text1(4)". The numbers have a
    // gap: there is no Text1(5), and asking for it gives null.
    QLineEdit *text1(int index) const
    {
        return window()->findChild<QLineEdit *>(QStringLiteral("Text1(%1)").arg(index));
    }
    // Sees only what has been written to the database; text still waiting in a box doesn't count.
    QVariant stored(const QString &sql) const { return m_customers->fixture.database.scalar(sql); }
    RecordingServices &services() const { return m_customers->fixture.services; }

    std::unique_ptr<CustomersFixture> m_customers;
};

// 5 is the customer window's number, used again with choose(2, 5) in the delete test. When the
// check fails the test function is not run, so the tests use window() unchecked.
void TestCustomer::init()
{
    m_customers = std::make_unique<CustomersFixture>(5);
    QVERIFY(window());
}

// Runs after a failed check or an early return too, so the tests need no tidying up of their own.
void TestCustomer::cleanup()
{
    m_customers.reset();
}

void TestCustomer::listsFieldsAndPickListsShowTheData()
{
    QCOMPARE(window()->windowTitle(), QStringLiteral("Customers"));
    QCOMPARE(m_customers->listed(),
             QStringList({ "Aarhus Marina", "Bakery Brot & Co", "Fjord Sailing Club" }));
    // The first customer is selected on opening. Several tests rely on this and edit Aarhus
    // Marina, which has AutoLine 1, without choosing it first.
    QCOMPARE(m_customers->list()->currentRow(), 0);
    QCOMPARE(text1(0)->text(), QStringLiteral("Aarhus Marina"));
    QCOMPARE(text1(4)->text(), QStringLiteral("Aarhus"));
    QCOMPARE(text1(10)->text(), QStringLiteral("https://aarhusmarina.example"));
    QVERIFY(m_customers->control<QCheckBox>(QStringLiteral("Check1(0)"))->isChecked());
    QVERIFY(m_customers->control<QCheckBox>(QStringLiteral("Check1(1)"))->isChecked());

    // Collects a pick list's entries in their order, so that a missing, extra or misplaced entry
    // shows in a single comparison.
    const auto items = [this](const char *name) {
        auto *combo = m_customers->control<QComboBox>(QString::fromLatin1(name));
        QStringList texts;
        for (int index = 0; index < combo->count(); ++index) {
            texts.append(combo->itemText(index));
        }
        return texts;
    };
    const QStringList countries = { "United Kingdom", "Germany", "Denmark", "Norway", "Sweden" };
    QCOMPARE(items("cmbCountry"), countries);
    // The language list offers the same country names; the code that belongs to a name only
    // appears once an entry is picked, see chosenLanguageBecomesTheShortCode().
    QCOMPARE(items("cmbLanguage"), countries);
    QCOMPARE(items("cmbPayment"),
             QStringList({ "Cash", "Net 8 days", "Net 14 days", "Net 30 days" }));
    QCOMPARE(items("cmbProject"), QStringList({ "Harbour Booking", "Shop Till", "Codework" }));
    QCOMPARE(m_customers->control<QComboBox>(QStringLiteral("cmbProject"))->currentText(),
             QStringLiteral("Harbour Booking"));
    // Bound pick lists show the customer's own values.
    QCOMPARE(m_customers->control<QComboBox>(QStringLiteral("cmbCountry"))->currentText(),
             QStringLiteral("Denmark"));
    QCOMPARE(m_customers->control<QComboBox>(QStringLiteral("cmbPayment"))->currentText(),
             QStringLiteral("Net 14 days"));
}

void TestCustomer::fieldsStandInTheirOrderAndTabAsTheyRead()
{
    // Each caption's box, top to bottom, and where Tab goes from the name box.
    const QList<QPair<QString, QString>> rows = {
        { "Name:", "Text1(0)" },          { "Address:", "Text1(1)" },
        { "Zip Code:", "Text1(3)" },      { "Town:", "Text1(4)" },
        { "Country:", "cmbCountry" },     { "Phone Prefix:", "Text1(6)" },
        { "Payment:", "cmbPayment" },     { "Phone Number:", "Text1(7)" },
        { "Fax Number:", "Text1(8)" },    { "E-mail Address:", "Text1(9)" },
        { "Internet URL:", "Text1(10)" }, { "Customer Contact:", "Text1(11)" },
        { "On Mail List:", "Check1(1)" }, { "VAT Calculation:", "Check1(0)" },
        { "Language:", "cmbLanguage" },
    };
    // Starts below zero so that a first caption at y = 0 passes. Equal heights are allowed as
    // well, which lets two captions share a line.
    int lastTop = -1;
    for (const auto &[caption, box] : rows) {
        // Captions are found by their exact text. If one is missing, label stays null and the
        // check below stops the test with the caption's name before the pointer is used.
        QLabel *label = nullptr;
        for (QLabel *candidate : window()->findChildren<QLabel *>()) {
            if (candidate->text() == caption) {
                label = candidate;
            }
        }
        QVERIFY2(label, qPrintable(caption));
        // The buddy ties a caption to its box, so this catches a caption that sits beside the
        // right box but belongs to another.
        QCOMPARE(label->buddy()->objectName(), box);
        QVERIFY2(label->y() >= lastTop, qPrintable(caption));
        // The label stands level with its box, also in the window scaled to the main window.
        QVERIFY2(qAbs(label->geometry().center().y() - label->buddy()->geometry().center().y())
                     <= 1,
                 qPrintable(caption));
        // Kept from the caption and not the box, since boxes can differ in height.
        lastTop = label->y();
    }
    QVERIFY(!window()->findChild<QLineEdit *>(QStringLiteral("Text1(5)")));

    // The whole tab order, including what has no caption in the list above, such as Text1(2) and
    // the two buttons. Check1(1) comes before Check1(0), so the order doesn't follow the index.
    const QStringList tabs = { "Text1(0)",
                               "Text1(1)",
                               "Text1(2)",
                               "Text1(3)",
                               "Text1(4)",
                               "cmbCountry",
                               "Text1(6)",
                               "cmbPayment",
                               "Text1(7)",
                               "Text1(8)",
                               "Text1(9)",
                               "btnMail",
                               "Text1(10)",
                               "btnInternet",
                               "Text1(11)",
                               "Check1(1)",
                               "cmbElectronicAddress",
                               "cmbElectronicAddressScheme",
                               "Check1(0)",
                               "cmbEInvoiceFormat",
                               "cmbLanguage" };
    // Follows the focus chain from the name box and compares each stop with the list.
    QWidget *widget = text1(0);
    for (const QString &name : tabs) {
        QCOMPARE(widget->objectName(), name);
        // Passes over widgets that take no focus, that have no name, or that Qt made for itself
        // with a name in "qt_". What is left must match the list without gaps.
        do {
            widget = widget->nextInFocusChain();
        } while (widget->focusPolicy() == Qt::NoFocus || widget->objectName().isEmpty()
                 || widget->objectName().startsWith(QLatin1String("qt_")));
    }
}

// The edits are made on the first customer. Choosing another one writes them and fills the boxes
// anew, so the same Text1(4) then reads Bergen while the table holds "Aarhus C" for AutoLine 1.
void TestCustomer::editsAreWrittenWhenAnotherCustomerIsChosen()
{
    text1(4)->setText(QStringLiteral("Aarhus C"));
    m_customers->control<QCheckBox>(QStringLiteral("Check1(1)"))->setChecked(false);
    m_customers->choose(QStringLiteral("Fjord Sailing Club"));
    QCOMPARE(text1(4)->text(), QStringLiteral("Bergen"));
    QCOMPARE(stored("SELECT CustomerTown FROM Customer WHERE AutoLine = 1").toString(),
             QStringLiteral("Aarhus C"));
    QCOMPARE(stored("SELECT CustomerOnMailList FROM Customer WHERE AutoLine = 1").toInt(), 0);
}

void TestCustomer::eInvoiceBoxesShowAndKeepTheirCodes()
{
    // The boxes show the demo customer's codes by their names, and keep the codes of what is
    // chosen; the customer's e-mail is offered as its electronic address.
    auto *format = m_customers->control<QComboBox>(QStringLiteral("cmbEInvoiceFormat"));
    auto *address = m_customers->control<QComboBox>(QStringLiteral("cmbElectronicAddress"));
    auto *scheme = m_customers->control<QComboBox>(QStringLiteral("cmbElectronicAddressScheme"));
    QVERIFY(format && address && scheme);
    // A customer without a format takes the default, and leaving it writes nothing.
    QCOMPARE(format->currentText(), QStringLiteral("EN 16931 (CII)"));
    QCOMPARE(address->currentText(), QStringLiteral("87654321"));
    QCOMPARE(scheme->currentText(), QStringLiteral("0184 Danish CVR number"));
    // Going away and back gives the window a chance to write. The column must still be NULL
    // afterwards, so the default on screen doesn't count as an edit.
    m_customers->choose(QStringLiteral("Fjord Sailing Club"));
    QCOMPARE(format->currentText(), QStringLiteral("Peppol BIS Billing 3.0 (UBL)"));
    m_customers->choose(QStringLiteral("Aarhus Marina"));
    QVERIFY(stored("SELECT EInvoiceFormat FROM Customer WHERE AutoLine = 1").isNull());

    format->setCurrentIndex(format->findText(QStringLiteral("XRechnung 3.0 (CII)")));
    // The offered address is looked for while the list is open, since that is when the user sees
    // it.
    address->showPopup();
    QVERIFY(address->findText(QStringLiteral("office@aarhusmarina.example")) >= 0);
    address->hidePopup();
    // Typed freely and not taken from the list, so the address box must accept entries it doesn't
    // offer.
    address->setEditText(QStringLiteral("invoices@aarhusmarina.example"));
    // Chosen by the code held as item data. What the user reads is longer: the entry for code 0184
    // shows "0184 Danish CVR number".
    scheme->setCurrentIndex(scheme->findData(QStringLiteral("EM")));
    m_customers->choose(QStringLiteral("Fjord Sailing Club"));
    // The table gets the code and not the name on screen: "XRechnung 3.0 (CII)" is stored as
    // XRECHNUNG-CII.
    QCOMPARE(stored("SELECT EInvoiceFormat FROM Customer WHERE AutoLine = 1").toString(),
             QStringLiteral("XRECHNUNG-CII"));
    QCOMPARE(stored("SELECT ElectronicAddress FROM Customer WHERE AutoLine = 1").toString(),
             QStringLiteral("invoices@aarhusmarina.example"));
    QCOMPARE(stored("SELECT ElectronicAddressScheme FROM Customer WHERE AutoLine = 1").toString(),
             QStringLiteral("EM"));
    // The way back: the stored code must be turned into its name again.
    m_customers->choose(QStringLiteral("Aarhus Marina"));
    QCOMPARE(format->currentText(), QStringLiteral("XRechnung 3.0 (CII)"));
    QCOMPARE(address->currentText(), QStringLiteral("invoices@aarhusmarina.example"));
}

// Outer blanks are cut off before saving, so "  Harbour Cafe  " is stored as "Harbour Cafe".
// Everything else is kept as typed, including quotes and text that looks like SQL.
void TestCustomer::newCustomerIsSavedWithItsLicence_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("plain") << "Zebra Boats"
                           << "Zebra Boats";
    QTest::newRow("blanks around") << "  Harbour Cafe  "
                                   << "Harbour Cafe";
    QTest::newRow("quotes") << "O'Neill \"Marine\""
                            << "O'Neill \"Marine\"";
    QTest::newRow("sql characters") << "50% off; DROP TABLE Customer"
                                    << "50% off; DROP TABLE Customer";
}

void TestCustomer::newCustomerIsSavedWithItsLicence()
{
    QFETCH(QString, typed);
    // This local hides the member function of the same name, hence this->stored() for the queries
    // below.
    QFETCH(QString, stored);
    // Entry 1 is "Shop Till". It is not the one shown on opening, so the licence check below
    // proves that the selected project is used.
    m_customers->control<QComboBox>(QStringLiteral("cmbProject"))->setCurrentIndex(1);
    const int licences = this->stored("SELECT count(*) FROM Licence").toInt();

    m_customers->click(QStringLiteral("btnNew"));
    QVERIFY(window()->newRecordPending());
    QVERIFY(text1(0)->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), text1(0));
    text1(0)->setText(typed);
    // Leaving the name box is what saves the customer and adds the licence.
    CustomersFixture::focus(text1(1));

    QVERIFY(!window()->newRecordPending());
    QVERIFY(services().messages.isEmpty());
    // The box itself must show the trimmed name, as must the list entry, not only the table.
    QCOMPARE(text1(0)->text(), stored);
    QCOMPARE(m_customers->list()->currentItem()->text(), stored);
    // The new row has the highest AutoLine, and the checks on both tables use it to find the
    // customer.
    const qint64 autoLine = this->stored("SELECT max(AutoLine) FROM Customer").toLongLong();
    QCOMPARE(this->stored("SELECT CustomerName FROM Customer WHERE AutoLine = "
                          + QString::number(autoLine))
                 .toString(),
             stored);
    QCOMPARE(this->stored("SELECT count(*) FROM Licence").toInt(), licences + 1);
    // Joins three columns into one text, so a single comparison covers the project, the customer's
    // number and the name. For "Zebra Boats" with AutoLine 4 it reads "Shop Till|4|Zebra Boats".
    QCOMPARE(this->stored("SELECT ProjectID || '|' || AutoLineCustomer || '|' || CustomerName "
                          "FROM Licence ORDER BY rowid DESC LIMIT 1")
                 .toString(),
             QStringLiteral("Shop Till|%1|%2").arg(autoLine).arg(stored));

    // Typed into the saved row afterwards, written when another customer is chosen; the
    // list entry finds the row again.
    text1(4)->setText(QStringLiteral("Skagen"));
    m_customers->choose(QStringLiteral("Aarhus Marina"));
    m_customers->choose(stored);
    QCOMPARE(text1(0)->text(), stored);
    QCOMPARE(text1(4)->text(), QStringLiteral("Skagen"));
}

// The trigger refuses one name only, so the same pending customer can be saved under another. As
// long as the customer is refused no licence may be added, because it would point to a row that
// doesn't exist.
void TestCustomer::refusedNewCustomerIsReportedAndWritesNoLicence()
{
    m_customers->fixture.database.exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON Customer WHEN NEW.CustomerName = 'Refused' "
        "BEGIN SELECT RAISE(ABORT, 'customer refused by the file'); END");
    const int customers = stored("SELECT count(*) FROM Customer").toInt();
    const int licences = stored("SELECT count(*) FROM Licence").toInt();

    m_customers->click(QStringLiteral("btnNew"));
    text1(0)->setText(QStringLiteral("Refused"));
    CustomersFixture::focus(text1(1));

    QCOMPARE(services().messageTitles(), QStringList { "New Record" });
    QVERIFY2(services().messages.first().text.contains("customer refused by the file",
                                                       Qt::CaseInsensitive),
             qPrintable(services().messages.first().text));
    // Unlike a refused country, the customer stays pending with its name still in the box, ready
    // to be corrected.
    QCOMPARE(text1(0)->text(), QStringLiteral("Refused"));
    QVERIFY(window()->newRecordPending());
    QCOMPARE(stored("SELECT count(*) FROM Customer").toInt(), customers);
    QCOMPARE(stored("SELECT count(*) FROM Licence").toInt(), licences);

    // Mended and left again, it is saved, with its own licence row.
    CustomersFixture::focus(text1(0));
    text1(0)->setText(QStringLiteral("Accepted"));
    CustomersFixture::focus(text1(1));
    QVERIFY(!window()->newRecordPending());
    QCOMPARE(stored("SELECT count(*) FROM Customer").toInt(), customers + 1);
    // The comparison is made in SQL and gives 1 only when the newest licence carries the AutoLine
    // of "Accepted". If either side were missing the result would be NULL, which toInt() turns
    // into 0.
    QCOMPARE(stored("SELECT AutoLineCustomer = (SELECT AutoLine FROM Customer WHERE "
                    "CustomerName = 'Accepted') FROM Licence ORDER BY rowid DESC LIMIT 1")
                 .toInt(),
             1);
}

void TestCustomer::refusedLicenceLeavesTheNextOneWorking()
{
    // This time the customer is accepted and only its licence fails, again for one name.
    m_customers->fixture.database.exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON Licence WHEN NEW.CustomerName = 'No Licence' "
        "BEGIN SELECT RAISE(ABORT, 'licence refused'); END");
    const int licences = stored("SELECT count(*) FROM Licence").toInt();
    for (const QString &name : { QStringLiteral("No Licence"), QStringLiteral("Licensed") }) {
        m_customers->click(QStringLiteral("btnNew"));
        text1(0)->setText(name);
        CustomersFixture::focus(text1(1));
        // Holds for both names: a refused licence must not keep its customer pending.
        QVERIFY(!window()->newRecordPending());
    }
    // Both customers are saved; the refused licence is skipped and leaves nothing half-made
    // behind, so the next customer's licence is written.
    QCOMPARE(stored("SELECT count(*) FROM Customer WHERE CustomerName IN ('No Licence', "
                    "'Licensed')")
                 .toInt(),
             2);
    QCOMPARE(stored("SELECT count(*) FROM Licence").toInt(), licences + 1);
    QCOMPARE(stored("SELECT CustomerName FROM Licence ORDER BY rowid DESC LIMIT 1").toString(),
             QStringLiteral("Licensed"));
}

// The three rows cover both ways of leaving the box, Tab and a change of focus, and both ways on
// from the message, naming the customer or giving it up. A name of blanks counts as no name.
void TestCustomer::newCustomerWithoutNameIsRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byTab");
    QTest::addColumn<QString>("mended"); // empty: Escape gives the new customer up
    QTest::newRow("Tab, then named") << QString() << true << QStringLiteral("Skagen Boats");
    QTest::newRow("click away, then Escape") << QString() << false << QString();
    QTest::newRow("blanks only, then named")
        << QStringLiteral("   ") << false << QStringLiteral("Skagen Boats");
}

void TestCustomer::newCustomerWithoutNameIsRefused()
{
    QFETCH(QString, typed);
    QFETCH(bool, byTab);
    QFETCH(QString, mended);
    // Taken before New is clicked, so the checks after the refusal show that neither table has
    // gained a row.
    const int customers = stored("SELECT count(*) FROM Customer").toInt();
    const int licences = stored("SELECT count(*) FROM Licence").toInt();

    m_customers->click(QStringLiteral("btnNew"));
    text1(4)->setText(QStringLiteral("Skagen")); // typed while the name box holds the focus
    text1(0)->setText(typed);
    if (byTab) {
        QTest::keyClick(text1(0), Qt::Key_Tab);
        // Lets the events that follow the Tab run before the message is checked.
        QApplication::processEvents();
    } else {
        CustomersFixture::focus(text1(1));
    }

    QCOMPARE(services().messageTitles(), QStringList { "New Record" });
    QVERIFY2(services().messages.first().text.contains(QLatin1String("Name box")),
             qPrintable(services().messages.first().text));
    QVERIFY(window()->newRecordPending());
    // The refusal must not empty the other boxes; this town is expected in the saved row further
    // down.
    QCOMPARE(text1(4)->text(), QStringLiteral("Skagen"));
    QCOMPARE(stored("SELECT count(*) FROM Customer").toInt(), customers);
    QCOMPARE(stored("SELECT count(*) FROM Licence").toInt(), licences);

    if (mended.isEmpty()) {
        // Escape goes to whichever widget has the focus after the message, as it would for a user.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!window()->newRecordPending());
        // Giving up shows the customer that was there before New.
        QCOMPARE(text1(0)->text(), QStringLiteral("Aarhus Marina"));
        QCOMPARE(stored("SELECT count(*) FROM Customer").toInt(), customers);
        return;
    }
    // Named and left again, it is saved with what the other boxes held, and licensed.
    CustomersFixture::focus(text1(0));
    text1(0)->setText(mended);
    CustomersFixture::focus(text1(1));
    QVERIFY(!window()->newRecordPending());
    QCOMPARE(
        stored("SELECT CustomerTown FROM Customer WHERE CustomerName = 'Skagen Boats'").toString(),
        QStringLiteral("Skagen"));
    QCOMPARE(stored("SELECT count(*) FROM Licence").toInt(), licences + 1);
    // ifnull() and trim() together count a name that is NULL, empty or only blanks, so no kind of
    // nameless row gets past.
    QCOMPARE(
        stored("SELECT count(*) FROM Customer WHERE trim(ifnull(CustomerName, '')) = ''").toInt(),
        0);
}

void TestCustomer::escapeGivesUpThePendingCustomer()
{
    const int customers = stored("SELECT count(*) FROM Customer").toInt();
    m_customers->click(QStringLiteral("btnNew"));
    text1(0)->setText(QStringLiteral("Never Saved"));
    QTest::keyClick(text1(0), Qt::Key_Escape);
    QVERIFY(!window()->newRecordPending());
    QCOMPARE(text1(0)->text(), QStringLiteral("Aarhus Marina"));
    // This would normally save the customer. After Escape nothing is pending, so the count stays
    // the same and no message appears.
    CustomersFixture::focus(text1(1));
    QCOMPARE(stored("SELECT count(*) FROM Customer").toInt(), customers);
    QVERIFY(services().messages.isEmpty());
}

void TestCustomer::pendingCustomerWhenTheWindowCloses_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("without a name") << QString();
    QTest::newRow("named") << QStringLiteral("Skagen Boats");
}

// Closes the window while the new customer is still pending. From there on only the database and
// the recorded messages are looked at, since the window is gone.
void TestCustomer::pendingCustomerWhenTheWindowCloses()
{
    QFETCH(QString, typed);
    const int customers = stored("SELECT count(*) FROM Customer").toInt();
    const int licences = stored("SELECT count(*) FROM Licence").toInt();
    m_customers->click(QStringLiteral("btnNew"));
    text1(4)->setText(QStringLiteral("Skagen"));
    // The name is set without leaving the box, so any saving has to come from the closing itself.
    text1(0)->setText(typed);
    m_customers->fixture.main->UnloadOtherForms();
    QApplication::processEvents();

    // A name saves it as leaving the name box does, licence included; without one nothing is
    // written, and closing asks nothing.
    const int saved = typed.isEmpty() ? 0 : 1;
    QCOMPARE(stored("SELECT count(*) FROM Customer").toInt(), customers + saved);
    QCOMPARE(stored("SELECT count(*) FROM Customer WHERE CustomerTown = 'Skagen'").toInt(), saved);
    QCOMPARE(stored("SELECT count(*) FROM Licence").toInt(), licences + saved);
    QVERIFY(services().messages.isEmpty());
}

void TestCustomer::chosenLanguageBecomesTheShortCode()
{
    auto *language = m_customers->control<QComboBox>(QStringLiteral("cmbLanguage"));
    // Looked up by the country's name, the text the entry has in the list.
    const int germany = language->findText(QStringLiteral("Germany"));
    language->setCurrentIndex(germany);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex(), so the
    // test sends it by hand to set off the change from "Germany" to "DEU".
    emit language->activated(germany);
    QCOMPARE(language->currentText(), QStringLiteral("DEU"));

    // A code typed by hand stays as typed.
    m_customers->choose(QStringLiteral("Bakery Brot & Co"));
    // The choice before this wrote DEU for the first customer, and the next one writes XYZ for the
    // second. The two queries below check both.
    language->setEditText(QStringLiteral("XYZ"));
    m_customers->choose(QStringLiteral("Aarhus Marina"));
    QCOMPARE(stored("SELECT Language FROM Customer WHERE AutoLine = 1").toString(),
             QStringLiteral("DEU"));
    QCOMPARE(stored("SELECT Language FROM Customer WHERE AutoLine = 2").toString(),
             QStringLiteral("XYZ"));

    // Typed key by key, a code that begins like a country's name is not completed to it.
    language->setFocus();
    language->lineEdit()->clear();
    // "Sweden" begins with S, so a box that completes entries while typing would show it here in
    // place of the single letter.
    QTest::keyClicks(language->lineEdit(), QStringLiteral("S"));
    QCOMPARE(language->currentText(), QStringLiteral("S"));
}

void TestCustomer::deleteAsksAndIsRefusedWhileInvoicesOrLicencesReferToIt()
{
    // A customer that an invoice and a licence name stays, and the box says how many.
    const int customers = stored("SELECT count(*) FROM Customer").toInt();
    m_customers->choose(QStringLiteral("Bakery Brot & Co"));
    // No answer is queued, because a customer still in use brings up just this message and no
    // question.
    m_customers->click(QStringLiteral("btnDelete"));
    QCOMPARE(stored("SELECT count(*) FROM Customer WHERE AutoLine = 2").toInt(), 1);
    QCOMPARE(services().messageTitles(), QStringList { "Delete Customer" });
    QVERIFY2(services().messages.first().text.contains(
                 QStringLiteral("1 invoice and 1 licence still refer to it")),
             qPrintable(services().messages.first().text));

    // One nothing refers to is deleted when the user says Yes to the question, No the default.
    services().messages.clear();
    m_customers->fixture.database.exec(
        QStringLiteral("INSERT INTO Customer (CustomerName) VALUES ('Skagen Boats')"));
    // The row was added directly in the database, past the window. Closing and opening the window
    // makes it read the customer, and the fixture's pointer has to be set to the new window before
    // it is used again.
    m_customers->fixture.main->UnloadOtherForms();
    m_customers->window = m_customers->fixture.choose(2, 5);
    m_customers->choose(QStringLiteral("Skagen Boats"));
    // With No the customer must stay, so the count is still one above the starting number. The
    // same customer is then deleted with Yes.
    services().answers = { QMessageBox::No };
    m_customers->click(QStringLiteral("btnDelete"));
    QCOMPARE(services().messages.size(), 1);
    QCOMPARE(services().messages.first().defaultButton, QMessageBox::No);
    QCOMPARE(stored("SELECT count(*) FROM Customer").toInt(), customers + 1);
    services().answers = { QMessageBox::Yes };
    m_customers->click(QStringLiteral("btnDelete"));
    QCOMPARE(stored("SELECT count(*) FROM Customer WHERE CustomerName = 'Skagen Boats'").toInt(),
             0);
    QCOMPARE(m_customers->listed(),
             QStringList({ "Aarhus Marina", "Bakery Brot & Co", "Fjord Sailing Club" }));
}

void TestCustomer::mailButtonChecksTheAddress()
{
    m_customers->choose(QStringLiteral("Fjord Sailing Club")); // has no mail address
    m_customers->click(QStringLiteral("btnMail"));
    // Without an address there is a beep and the focus goes to the mail box, but no message and no
    // mail window.
    QCOMPARE(services().beeps, 1);
    QCOMPARE(QApplication::focusWidget(), text1(9));
    QVERIFY(services().messages.isEmpty());

    // The mail window opens over the register with the address, blanks removed.
    m_customers->choose(QStringLiteral("Aarhus Marina"));
    text1(9)->setText(QStringLiteral("  office@aarhusmarina.example "));
    QString recipients;
    // Set up before the click, because the mail window is modal. The handler reads the recipients
    // while that window is open and then closes it, so that the test can go on.
    onNextModal([&](QWidget *window) {
        QCOMPARE(window->objectName(), QStringLiteral("frmEmail"));
        recipients = findControl<QPlainTextEdit>(window, QStringLiteral("Text1(0)"))->toPlainText();
        window->close();
    });
    m_customers->click(QStringLiteral("btnMail"));
    QCOMPARE(recipients, QStringLiteral("office@aarhusmarina.example"));
    QVERIFY(services().messages.isEmpty());
}

void TestCustomer::webAddress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("opened");
    QTest::newRow("without scheme") << "brot.example"
                                    << "http://brot.example";
    QTest::newRow("with a path") << "brot.example/shop?a=1"
                                 << "http://brot.example/shop?a=1";
    QTest::newRow("https kept") << "https://brot.example"
                                << "https://brot.example";
    QTest::newRow("http kept") << "http://brot.example"
                               << "http://brot.example";
    QTest::newRow("scheme in capitals") << "HTTPS://brot.example"
                                        << "https://brot.example";
    QTest::newRow("blanks around") << "  brot.example "
                                   << "http://brot.example";
    QTest::newRow("blank") << "   "
                           << "";
}

void TestCustomer::webAddress()
{
    QFETCH(QString, typed);
    QFETCH(QString, opened);
    // The leading :: picks the free function; without it the name would mean this test function.
    QCOMPARE(::webAddress(typed).toString(), opened);
}

void TestCustomer::internetButtonOpensTheAddress()
{
    m_customers->click(QStringLiteral("btnInternet"));
    // The stored address already has its scheme and is opened unchanged.
    QCOMPARE(services().urls, QList<QUrl>({ QUrl("https://aarhusmarina.example") }));

    text1(10)->clear();
    m_customers->click(QStringLiteral("btnInternet"));
    QCOMPARE(services().urls.size(), 1); // an empty box opens nothing

    text1(10)->setText(QStringLiteral("aarhusmarina.example"));
    services().openUrlAnswer = false;
    m_customers->click(QStringLiteral("btnInternet"));
    QCOMPARE(services().urls.last(), QUrl("http://aarhusmarina.example"));
    QCOMPARE(services().messageTitles(), QStringList { "Internet" });
    QCOMPARE(services().messages.first().icon, QMessageBox::Warning);
    // One beep over all three clicks, so neither the successful opening nor the empty box beeped.
    QCOMPARE(services().beeps, 1);
}

// Supplies main() with the application object the widgets need. The moc output follows because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestCustomer)
#include "tst_customer.moc"
