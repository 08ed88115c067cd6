/*
 * Drives the licence register as a user would, by clicks, keys and focus changes, and checks the
 * lists, the message boxes, the database and the mail a local SMTP peer received. For each test,
 * and each data row, init() makes a new peer and a new main window fixture, and cleanup() drops
 * them. A test first arranges extra rows, then calls open() and chooseProject(), acts, and reads
 * the result back with SQL. Questions the program asks are answered from a list set beforehand,
 * and the modal mail window is handled by a callback registered before the click that opens it.
 */
#include "MdiFixture.h"
#include "ModalWindow.h"
#include "SmtpPeer.h"

#include "licences/frmLicence.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTest>
#include <QTextEdit>

// Customers licensed for a project: name, address (or null), on the mailing list.
using Customers = QList<std::tuple<QString, QVariant, bool>>;

// The licence register on the demo data, with a project "Mailer" whose licensed customers the
// mass-mail tests arrange, and mail settings pointing at a loopback SMTP server.
class TestLicence : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void projectChosenListsItsUsersAndAddresses();
    void recipientsFollowTheMailingList_data();
    void recipientsFollowTheMailingList();
    void massMailSendsOneMailAndOneLogRow_data();
    void massMailSendsOneMailAndOneLogRow();
    void massMailFromTheDemoDataArrives();
    void refusedMassMailIsNotLogged();
    void projectWithoutLicencesSendsNothing();
    void newSaleWithACustomerIsListedAtOnce();
    void newSaleWithoutACustomerIsNotWritten();
    void customerArrowClickedDuringANewSale();
    void pendingSaleWhenTheWindowCloses();
    void deleteRemovesTheShownLicence();
    void refusedBoxStaysWithWhatWasTyped_data();
    void refusedBoxStaysWithWhatWasTyped();
    void escapeGivesUpTheTypedValues();
    void commaForTheDecimalPoint_data();
    void commaForTheDecimalPoint();
    void licenceWithoutCustomerIsListedAndMended();

private:
    // Adds customers (name, address or null, on the mailing list) licensed for "Mailer".
    void arrangeMailer(const Customers &customers);
    void open();
    void chooseProject(const QString &id);
    QStringList entries(const QString &list) const;
    QAbstractButton *button(const QString &name) const;
    // Null when the current child is another window or there is none, so QVERIFY(licence()) also
    // tests that the register is still open.
    frmLicence *licence() const { return qobject_cast<frmLicence *>(m_fixture->child()); }
    QVariant stored(const char *sql) const
    {
        return m_fixture->database.scalar(QString::fromLatin1(sql));
    }
    // The Aarhus Marina licence of Harbour Booking as stored: copies, price, version, update.
    QString aarhusLicence() const
    {
        // In SQL a null operand makes the whole joined text null, so this tells versions of the
        // row apart only while all four columns hold a value.
        return stored("SELECT NoOfProgrammes || '|' || PriceAProgram || '|' || ProgrammeVersion "
                      "|| '|' || LastUpdate FROM Licence WHERE CustomerName = 'Aarhus Marina'")
            .toString();
    }
    int loggedMails() const
    {
        return m_fixture->database.scalar(QStringLiteral("SELECT count(*) FROM MassMail")).toInt();
    }

    // Made anew in init() and dropped in cleanup(), which sets the order itself. Left to the
    // destructor the peer would go first, as members are destroyed in reverse order of
    // declaration.
    std::unique_ptr<MdiFixture> m_fixture;
    std::unique_ptr<SmtpPeer> m_peer;
};

void TestLicence::initTestCase()
{
    // Done once, before init() lets the first peer write its mail settings.
    SmtpPeer::isolateSettings();
}

void TestLicence::init()
{
    m_peer = std::make_unique<SmtpPeer>();
    QVERIFY(m_peer->isRunning());
    // Plain SMTP is the starting point for every test; the msmtp row of the mass-mail test
    // switches over afterwards.
    m_peer->useSmtp();
    m_fixture = std::make_unique<MdiFixture>();
    // The project starts without licences, so its users are exactly those a test adds.
    m_fixture->database.exec(QStringLiteral(
        "INSERT INTO Projects (ProjectID, ProjectText) VALUES ('Mailer', 'Newsletter program')"));
}

void TestLicence::cleanup()
{
    // The window goes before the mail server it is set up to use.
    m_fixture.reset();
    m_peer.reset();
}

void TestLicence::arrangeMailer(const Customers &customers)
{
    for (const auto &[name, address, onList] : customers) {
        // Null and empty stay different: a null address is written as NULL, an empty one as ''.
        // The recipient tests depend on it. The values are placed in the SQL as they are, so names
        // and addresses given here must not contain an apostrophe.
        const QString quoted = address.isNull() ? QStringLiteral("NULL")
                                                : QStringLiteral("'%1'").arg(address.toString());
        m_fixture->database.exec(
            QStringLiteral("INSERT INTO Customer (CustomerName, CustomerEMail, CustomerOnMailList) "
                           "VALUES ('%1', %2, %3)")
                .arg(name, quoted)
                .arg(onList ? 1 : 0));
        // Links the licence to the customer inserted just before, whose AutoLine is taken to be
        // the highest in the table.
        m_fixture->database.exec(
            QStringLiteral("INSERT INTO Licence (ProjectID, AutoLineCustomer, CustomerName) "
                           "SELECT 'Mailer', max(AutoLine), '%1' FROM Customer")
                .arg(name));
    }
}

// Called after a test has arranged its rows, so that the register shows them when it loads.
void TestLicence::open()
{
    QVERIFY(m_fixture->load());
    m_fixture->choose(2, 3);
    QVERIFY(licence());
    // QApplication::focusWidget() gives nothing while no window is active, and several tests check
    // where the focus is.
    m_fixture->main->activateWindow();
    QApplication::setActiveWindow(m_fixture->main.get());
}

void TestLicence::chooseProject(const QString &id)
{
    auto *list = m_fixture->control<QListWidget>(QStringLiteral("List1"));
    // Exactly one entry must match, so a misspelled or missing project is reported by name before
    // the selection is touched.
    const QList<QListWidgetItem *> found = list->findItems(id, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(id));
    // Changing the current item is what makes the register load the project, just as a click on it
    // would.
    list->setCurrentItem(found.first());
}

QStringList TestLicence::entries(const QString &name) const
{
    QStringList texts;
    auto *list = m_fixture->control<QListWidget>(name);
    // Reads the list in the order shown, so comparisons with it check the sorting as well as the
    // content.
    for (int row = 0; row < list->count(); ++row) {
        texts.append(list->item(row)->text());
    }
    return texts;
}

QAbstractButton *TestLicence::button(const QString &name) const
{
    return m_fixture->control<QAbstractButton>(name);
}

void TestLicence::projectChosenListsItsUsersAndAddresses()
{
    open();
    // Sorted, the first project shown.
    QCOMPARE(entries(QStringLiteral("List1")),
             QStringList({ "Codework", "Harbour Booking", "Mailer", "Shop Till" }));
    // The first project, Codework, has no licences, which is why the list of users is empty at the
    // start.
    QCOMPARE(m_fixture->control<QListWidget>(QStringLiteral("List1"))->currentRow(), 0);
    QVERIFY(entries(QStringLiteral("List2")).isEmpty());

    chooseProject(QStringLiteral("Harbour Booking"));
    QCOMPARE(m_fixture->control<QGroupBox>(QStringLiteral("Frame1"))->title(),
             QStringLiteral("Berth booking system for small harbours"));
    QCOMPARE(entries(QStringLiteral("List2")),
             QStringList({ "Aarhus Marina", "Fjord Sailing Club" }));
    // The sailing club has no address and is not on the mailing list.
    QCOMPARE(entries(QStringLiteral("List3")), QStringList { "office@aarhusmarina.example" });
    QCOMPARE(licence()->Text1(0)->text(), QStringLiteral("Harbour Booking"));
    // The first user is selected without a click once a project is chosen.
    QCOMPARE(m_fixture->control<QComboBox>(QStringLiteral("cmbCustomer"))->currentText(),
             QStringLiteral("Aarhus Marina"));

    // Choosing the other user shows its licence.
    m_fixture->control<QListWidget>(QStringLiteral("List2"))->setCurrentRow(1);
    QCOMPARE(m_fixture->control<QComboBox>(QStringLiteral("cmbCustomer"))->currentText(),
             QStringLiteral("Fjord Sailing Club"));
    // Box 7 is the day of the last update; with none to show for this licence, the box is empty.
    QVERIFY(licence()->Text1(7)->text().isEmpty());
}

void TestLicence::recipientsFollowTheMailingList_data()
{
    QTest::addColumn<Customers>("customers");
    // Addresses joined by semicolons, in the order of the customers.
    QTest::addColumn<QString>("recipients");
    QTest::newRow("three on the list") << Customers { { "Anna", "anna@a.example", true },
                                                      { "Bent", "bent@b.example", true },
                                                      { "Carl", "carl@c.example", true } }
                                       << "anna@a.example;bent@b.example;carl@c.example";
    // Bent has an address but is not on the mailing list, so he is left out altogether.
    QTest::newRow("one not on the list") << Customers { { "Anna", "anna@a.example", true },
                                                        { "Bent", "bent@b.example", false },
                                                        { "Carl", "carl@c.example", true } }
                                         << "anna@a.example;carl@c.example";
    // An empty address still takes its place between the semicolons, giving ";;", while the null
    // address of the next row drops out without a trace.
    QTest::newRow("an empty address") << Customers {
        { "Anna", "anna@a.example", true }, { "Bent", "", true }, { "Carl", "carl@c.example", true }
    } << "anna@a.example;;carl@c.example";
    QTest::newRow("no address") << Customers { { "Anna", QVariant(), true },
                                               { "Carl", "carl@c.example", true } }
                                << "carl@c.example";
}

void TestLicence::recipientsFollowTheMailingList()
{
    QFETCH(Customers, customers);
    QFETCH(QString, recipients);
    arrangeMailer(customers);
    open();
    chooseProject(QStringLiteral("Mailer"));
    // The list of users shows every licensed customer, on the mailing list or not; the choice is
    // made only for the recipients.
    QCOMPARE(entries(QStringLiteral("List2")).size(), customers.size());
    QCOMPARE(licence()->massMailRecipients(), recipients);
}

void TestLicence::massMailSendsOneMailAndOneLogRow_data()
{
    QTest::addColumn<bool>("msmtp");
    QTest::newRow("smtp") << false;
    QTest::newRow("msmtp") << true;
}

void TestLicence::massMailSendsOneMailAndOneLogRow()
{
    QFETCH(bool, msmtp);
    // Has to come before open(), and replaces the SMTP settings init() made.
    if (msmtp) {
        m_peer->useMsmtp();
    }
    arrangeMailer({ { "Anna", "anna@a.example", true },
                    { "Bent", "bent@b.example", true },
                    { "Carl", "carl@c.example", true } });
    open();
    chooseProject(QStringLiteral("Mailer"));
    // Both counts are taken before the mail is sent, so the checks at the end measure what this
    // one mail added.
    const int activations = licence()->activationCount();
    const int before = loggedMails();
    QString shownRecipients;
    // The dash and the ü lie outside ASCII, so the subject has to be encoded in the mail header
    // and arrive unchanged.
    const QString subject = QStringLiteral("Mailer 2.0 – nü og bedre");
    // Registered before the click below, because that click does not return until the modal window
    // has closed. The variables it captures by reference live in this function, which is waiting
    // in the click meanwhile.
    onNextModal([&](QWidget *window) {
        auto *to = findControl<QPlainTextEdit>(window, QStringLiteral("Text1(0)"));
        shownRecipients = to->toPlainText();
        findControl<QPlainTextEdit>(window, QStringLiteral("Text1(1)"))->setPlainText(subject);
        auto *message = findControl<QTextEdit>(window, QStringLiteral("RichText1"));
        // The message box already holds the signature, so the text goes in at the start; the
        // checks below want the typed text first and the company name after it.
        message->moveCursor(QTextCursor::Start);
        message->insertPlainText(QStringLiteral("Kære kunde, version 2.0 er klar."));
        findControl<QAbstractButton>(window, QStringLiteral("btnSend"))->click();
    });
    button(QStringLiteral("btnMassMail"))->click();

    // Values picked up in the callback are compared out here, since a failing QCOMPARE would leave
    // only the callback and let the test go on.
    QCOMPARE(shownRecipients, QStringLiteral("anna@a.example;bent@b.example;carl@c.example"));
    QVERIFY2(m_fixture->services.messages.isEmpty(),
             qPrintable(m_fixture->services.messageTitles().join(u',')));
    const QList<ArrivedMail> arrived = m_peer->arrived();
    QCOMPARE(arrived.size(), 1);
    // Addressed to the company, with a copy for it; the customers get it unseen.
    const QStringList customers { "anna@a.example", "bent@b.example", "carl@c.example" };
    // The envelope is what the server delivers by and names all four addresses, while the To line
    // shows only the company's.
    QCOMPARE(arrived.first().envelopeTo, QStringList { "office@nordlys.example" } + customers);
    QCOMPARE(arrived.first().to, QStringList { "office@nordlys.example" });
    for (const ArrivedMail &mail : arrived) {
        // Without header lines the loop below would have nothing to look through and would pass
        // without checking anything.
        QVERIFY(!mail.headerLines.isEmpty());
        for (const QString &line : mail.headerLines) {
            for (const QString &customer : customers) {
                QVERIFY2(!line.contains(customer, Qt::CaseInsensitive), qPrintable(line));
            }
        }
    }
    QCOMPARE(arrived.first().subject, subject);
    QVERIFY(arrived.first().body.startsWith(QStringLiteral("Kære kunde, version 2.0 er klar.")));
    QVERIFY(arrived.first().body.contains(QStringLiteral("Nordlys Software")));
    QCOMPARE(arrived.first().from, QStringList { "office@nordlys.example" });
    // One row for the mail, not one for each of its three recipients.
    QCOMPARE(loggedMails(), before + 1);
    // The newest row comes first and scalar() reads one value, so this is the row just written.
    // The day and time are fixed values, so they cannot come from the computer's own clock.
    QCOMPARE(m_fixture->database
                 .scalar(QStringLiteral("SELECT MailTo || '|' || Mailregarding || '|' || MailDate "
                                        "|| '|' || MailTime FROM MassMail ORDER BY rowid DESC"))
                 .toString(),
             QStringLiteral("anna@a.example;bent@b.example;carl@c.example|") + subject
                 + QStringLiteral("|22.12.2026|10:30"));
    // Back from the mail window the register starts again at its first project.
    QCOMPARE(licence()->activationCount(), activations + 1);
    QCOMPARE(m_fixture->control<QListWidget>(QStringLiteral("List1"))->currentItem()->text(),
             QStringLiteral("Codework"));
}

void TestLicence::massMailFromTheDemoDataArrives()
{
    open();
    chooseProject(QStringLiteral("Harbour Booking"));
    // Only the subject is filled in, so the body that arrives is exactly what the mail window had
    // prepared.
    onNextModal([&](QWidget *window) {
        findControl<QPlainTextEdit>(window, QStringLiteral("Text1(1)"))
            ->setPlainText(QStringLiteral("Harbour Booking 1.3"));
        findControl<QAbstractButton>(window, QStringLiteral("btnSend"))->click();
    });
    button(QStringLiteral("btnMassMail"))->click();
    const QList<ArrivedMail> arrived = m_peer->arrived();
    QCOMPARE(arrived.size(), 1);
    // Harbour Booking has a single address on the mailing list, and that customer is addressed
    // openly. With several recipients, as in the test above, the To line names the company
    // instead.
    QCOMPARE(arrived.first().to, QStringList { "office@aarhusmarina.example" });
    QCOMPARE(arrived.first().subject, QStringLiteral("Harbour Booking 1.3"));
    // Four empty lines, then the company's signature.
    QCOMPARE(arrived.first().body,
             QStringLiteral("\r\n\r\n\r\n\r\nBest regards\r\nNordlys Software\r\n"
                            "https://nordlys.example"));
    QVERIFY(arrived.first().defects.isEmpty());
}

void TestLicence::refusedMassMailIsNotLogged()
{
    // The peer turns down the second address with a 550 reply. Anna's address is good, yet she
    // must not get the mail either: it goes to both or to nobody.
    arrangeMailer({ { "Anna", "anna@a.example", true }, { "Bent", "refused@b.example", true } });
    open();
    chooseProject(QStringLiteral("Mailer"));
    const int before = loggedMails();
    bool stillOpen = false;
    QString keptSubject;
    onNextModal([&](QWidget *window) {
        findControl<QPlainTextEdit>(window, QStringLiteral("Text1(1)"))
            ->setPlainText(QStringLiteral("Offer"));
        findControl<QAbstractButton>(window, QStringLiteral("btnSend"))->click();
        // Read right after the click, while the callback still runs: a refused mail must leave the
        // window open with its text, so the user can try again.
        stillOpen = window->isVisible();
        keptSubject
            = findControl<QPlainTextEdit>(window, QStringLiteral("Text1(1)"))->toPlainText();
        // Closing with a subject typed asks first.
        m_fixture->services.answers = { QMessageBox::Yes };
        // The window has to be closed here, or the click on the mass-mail button below would not
        // return.
        window->close();
    });
    button(QStringLiteral("btnMassMail"))->click();
    QVERIFY(stillOpen);
    QCOMPARE(keptSubject, QStringLiteral("Offer"));
    // Two boxes in this order: the refusal on sending, then the question on closing a mail with a
    // subject typed.
    QCOMPARE(m_fixture->services.messageTitles(), QStringList({ "Send Mail", "E-mail" }));
    QVERIFY(m_fixture->services.messages.first().text.contains(QStringLiteral("550")));
    QVERIFY(m_peer->arrived().isEmpty());
    QCOMPARE(loggedMails(), before);
}

void TestLicence::projectWithoutLicencesSendsNothing()
{
    open();
    chooseProject(QStringLiteral("Codework"));
    const int activations = licence()->activationCount();
    button(QStringLiteral("btnMassMail"))->click();
    // No callback was registered, as no window is expected. The unchanged activation count below
    // says the same, since returning from the mail window would have raised it.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(licence()->activationCount(), activations);
    QVERIFY(m_peer->arrived().isEmpty());
}

void TestLicence::newSaleWithACustomerIsListedAtOnce()
{
    open();
    chooseProject(QStringLiteral("Shop Till"));
    button(QStringLiteral("btnNew"))->click();
    QVERIFY(licence()->NewRecordPending());
    auto *customer = m_fixture->control<QComboBox>(QStringLiteral("cmbCustomer"));
    // A new sale begins in the customer box, because leaving that box is what saves it.
    QCOMPARE(QApplication::focusWidget(), customer);
    customer->setCurrentIndex(customer->findText(QStringLiteral("Fjord Sailing Club")));
    // Choosing the customer is not yet enough; moving the focus to the copies box ends the entry
    // and writes the row.
    licence()->Text1(1)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();

    QVERIFY(!licence()->NewRecordPending());
    QVERIFY2(m_fixture->services.messages.isEmpty(),
             qPrintable(m_fixture->services.messages.value(0).text));
    QCOMPARE(entries(QStringLiteral("List2")),
             QStringList({ "Bakery Brot & Co", "Fjord Sailing Club" }));
    // The customer's key, 3, is stored along with the name, and the purchase date is filled in
    // without being typed. It is stored as 2026-12-22 and shown as 22.12.2026.
    QCOMPARE(m_fixture->database
                 .scalar(QStringLiteral("SELECT ProjectID || '|' || AutoLineCustomer || '|' || "
                                        "PurchaseDate FROM Licence WHERE CustomerName = "
                                        "'Fjord Sailing Club' AND ProjectID = 'Shop Till'"))
                 .toString(),
             QStringLiteral("Shop Till|3|2026-12-22"));
    QCOMPARE(licence()->Text1(6)->text(), QStringLiteral("22.12.2026"));

    // The copies typed afterwards go with the row when another licence is shown.
    licence()->Text1(1)->setText(QStringLiteral("2"));
    // Selecting the bakery's licence makes the register write the row it is leaving, with the 2
    // just typed.
    m_fixture->control<QListWidget>(QStringLiteral("List2"))->setCurrentRow(0);
    QCOMPARE(m_fixture->database
                 .scalar(QStringLiteral("SELECT NoOfProgrammes FROM Licence WHERE CustomerName = "
                                        "'Fjord Sailing Club' AND ProjectID = 'Shop Till'"))
                 .toInt(),
             2);
}

void TestLicence::newSaleWithoutACustomerIsNotWritten()
{
    open();
    chooseProject(QStringLiteral("Shop Till"));
    const int licences = stored("SELECT count(*) FROM Licence").toInt();
    button(QStringLiteral("btnNew"))->click();
    auto *customer = m_fixture->control<QComboBox>(QStringLiteral("cmbCustomer"));
    // The box accepts free text, so a name that belongs to no customer can be typed; Tab then
    // tries to leave with it.
    QTest::keyClicks(customer, QStringLiteral("Nobody"));
    QTest::keyClick(customer, Qt::Key_Tab);
    QApplication::processEvents();

    // Told once, the row stays pending and the focus goes back to the customer box.
    QCOMPARE(m_fixture->services.messageTitles(), QStringList { "New Sale" });
    QVERIFY(m_fixture->services.messages.first().text.contains(QStringLiteral("Customer list")));
    QVERIFY(licence()->NewRecordPending());
    QCOMPARE(QApplication::focusWidget(), customer);
    // The refused attempt has not added a row.
    QCOMPARE(stored("SELECT count(*) FROM Licence").toInt(), licences);

    // Chosen from the list, the customer saves the sale with the copies typed meanwhile.
    licence()->Text1(1)->setText(QStringLiteral("4"));
    // Choosing the customer and leaving the box again tries the same pending sale a second time,
    // so the count may rise by one only.
    customer->setCurrentIndex(customer->findText(QStringLiteral("Aarhus Marina")));
    QTest::keyClick(customer, Qt::Key_Tab);
    QApplication::processEvents();
    QVERIFY(!licence()->NewRecordPending());
    QCOMPARE(stored("SELECT count(*) FROM Licence").toInt(), licences + 1);
    // The copies were typed while the sale was refused and still have to reach the row. They read
    // "4.0" because the column gives a number with decimals when joined into text.
    QCOMPARE(stored("SELECT AutoLineCustomer || '|' || NoOfProgrammes FROM Licence WHERE "
                    "ProjectID = 'Shop Till' AND CustomerName = 'Aarhus Marina'")
                 .toString(),
             QStringLiteral("1|4.0"));
    QCOMPARE(entries(QStringLiteral("List2")),
             QStringList({ "Aarhus Marina", "Bakery Brot & Co" }));
    // The new licence sorts in ahead of the bakery's, and it is the one selected, not whatever
    // stood at the old position.
    QCOMPARE(m_fixture->control<QListWidget>(QStringLiteral("List2"))->currentItem()->text(),
             QStringLiteral("Aarhus Marina"));
}

void TestLicence::customerArrowClickedDuringANewSale()
{
    open();
    chooseProject(QStringLiteral("Shop Till"));
    const int licences = stored("SELECT count(*) FROM Licence").toInt();
    button(QStringLiteral("btnNew"))->click();
    auto *customer = m_fixture->control<QComboBox>(QStringLiteral("cmbCustomer"));
    // The click on the arrow drops the list down, which takes the focus for a moment.
    customer->showPopup();
    QApplication::processEvents();
    // The focus lost to the drop-down list must not count as leaving the box: no complaint about a
    // missing customer, and no row written.
    QVERIFY2(m_fixture->services.messages.isEmpty(),
             qPrintable(m_fixture->services.messageTitles().join(u',')));
    QCOMPARE(stored("SELECT count(*) FROM Licence").toInt(), licences);
    customer->hidePopup();
    QApplication::processEvents();
    QVERIFY(licence()->NewRecordPending());

    // Escape gives the new sale up: nothing is written, and the register shows what is stored.
    QTest::keyClick(customer, Qt::Key_Escape);
    QVERIFY(!licence()->NewRecordPending());
    QCOMPARE(stored("SELECT count(*) FROM Licence").toInt(), licences);
    // The bakery's licence, the stored one of this project, is shown again in place of the empty
    // new sale.
    QCOMPARE(customer->currentText(), QStringLiteral("Bakery Brot & Co"));
}

void TestLicence::pendingSaleWhenTheWindowCloses()
{
    open();
    chooseProject(QStringLiteral("Shop Till"));
    const int licences = stored("SELECT count(*) FROM Licence").toInt();
    button(QStringLiteral("btnNew"))->click();
    // The version is typed with no customer chosen, so there is something to lose but nothing that
    // can be saved.
    licence()->Text1(5)->setText(QStringLiteral("3.1"));
    // Without a customer, what was typed cannot be written: the window asks, and stays.
    m_fixture->services.answers = { QMessageBox::Yes };
    QTest::keyClick(licence()->Text1(5), Qt::Key_W, Qt::ControlModifier);
    QVERIFY(licence());
    QCOMPARE(m_fixture->services.messageTitles(), QStringList { "License" });
    // Enter picks the default button, and Yes stands for staying, so a hasty key press does not
    // lose the typed values.
    QCOMPARE(m_fixture->services.messages.first().defaultButton, QMessageBox::Yes);
    // The focus is put on the box that is missing its value, not back on the version box where
    // Ctrl+W was pressed.
    QCOMPARE(QApplication::focusWidget(),
             m_fixture->control<QComboBox>(QStringLiteral("cmbCustomer")));

    // With a customer, closing saves the sale as leaving the customer box does.
    auto *customer = m_fixture->control<QComboBox>(QStringLiteral("cmbCustomer"));
    {
        // Let go before the window and its box go.
        const QSignalBlocker quiet(customer);
        customer->setCurrentIndex(customer->findText(QStringLiteral("Fjord Sailing Club")));
    }
    // Choosing the projects window takes the register's place, which closes it; the next line
    // checks that it has gone.
    m_fixture->choose(2, 2);
    QCOMPARE(m_fixture->child()->objectName(), QStringLiteral("frmProjects"));
    QCOMPARE(stored("SELECT count(*) FROM Licence").toInt(), licences + 1);
    // The version typed before the first, refused attempt to close is still written, together with
    // the customer chosen since.
    QCOMPARE(stored("SELECT AutoLineCustomer || '|' || ProgrammeVersion || '|' || PurchaseDate "
                    "FROM Licence WHERE ProjectID = 'Shop Till' AND CustomerName = 'Fjord "
                    "Sailing Club'")
                 .toString(),
             QStringLiteral("3|3.1|2026-12-22"));
}

void TestLicence::deleteRemovesTheShownLicence()
{
    open();
    chooseProject(QStringLiteral("Harbour Booking"));
    // Moves to the second user first, so the test shows that the licence on display is deleted and
    // not the first one in the list.
    m_fixture->control<QListWidget>(QStringLiteral("List2"))->setCurrentRow(1);
    button(QStringLiteral("btnDelete"))->click();
    QCOMPARE(entries(QStringLiteral("List2")), QStringList { "Aarhus Marina" });
    QCOMPARE(m_fixture->database
                 .scalar(QStringLiteral("SELECT count(*) FROM Licence WHERE CustomerName = "
                                        "'Fjord Sailing Club'"))
                 .toInt(),
             0);
}

void TestLicence::refusedBoxStaysWithWhatWasTyped_data()
{
    // Index of the Text1 box: 1 the copies, 2 the price, 6 the date of purchase, 7 the last
    // update.
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    // The way the user tries to leave the licence; a word not handled by name in the test presses
    // New.
    QTest::addColumn<QString>("leaving");
    // Text the message has to contain, mostly the name of the refused box.
    QTest::addColumn<QString>("named");
    QTest::newRow("copies, another user") << 1 << "abc"
                                          << "user"
                                          << "Number of Programmes";
    QTest::newRow("copies, another project") << 1 << "abc"
                                             << "project"
                                             << "Number of Programmes";
    QTest::newRow("copies, navigation bar") << 1 << "abc"
                                            << "navigation"
                                            << "Number of Programmes";
    // A comma followed by three digits may mean 999500 or 999.5, so the price is refused rather
    // than guessed.
    QTest::newRow("price, Ctrl+W") << 2 << "999,500"
                                   << "Ctrl+W"
                                   << "\".\" before the decimals";
    // February has no 31st, so the text has the form of a date but names no day.
    QTest::newRow("day, Ctrl+Q") << 7 << "31.02.2027"
                                 << "Ctrl+Q"
                                 << "Last update \"31.02.2027\"";
    QTest::newRow("day, New") << 6 << "31.02.2027"
                              << "New"
                              << "Date of purchase";
}

void TestLicence::refusedBoxStaysWithWhatWasTyped()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, leaving);
    QFETCH(QString, named);
    open();
    chooseProject(QStringLiteral("Harbour Booking"));
    const QString before = aarhusLicence();
    QLineEdit *edited = licence()->Text1(box);
    edited->setFocus();
    // With the old text selected, the keys replace it, and the box then holds exactly what was
    // typed.
    edited->selectAll();
    QTest::keyClicks(edited, typed);
    // A second box with a good value: it has to stay in the window as typed while the bad one is
    // refused, and must not be saved on its own.
    licence()->Text1(5)->setText(QStringLiteral("9.9"));
    auto *users = m_fixture->control<QListWidget>(QStringLiteral("List2"));
    auto *projects = m_fixture->control<QListWidget>(QStringLiteral("List1"));
    // Leaving the window asks whether to stay; the user stays.
    m_fixture->services.answers = { QMessageBox::Yes };
    if (leaving == u"user") {
        // A real click in the list, not a call that sets the row, so that the focus change and the
        // selection happen in the order a user causes them.
        QTest::mouseClick(users->viewport(), Qt::LeftButton, {},
                          users->visualItemRect(users->item(1)).center());
    } else if (leaving == u"project") {
        const QListWidgetItem *shop
            = projects->findItems(QStringLiteral("Shop Till"), Qt::MatchExactly).first();
        QTest::mouseClick(projects->viewport(), Qt::LeftButton, {},
                          projects->visualItemRect(shop).center());
    } else if (leaving == u"navigation") {
        m_fixture->choose(2, 2);
    } else if (leaving == u"Ctrl+W") {
        QTest::keyClick(edited, Qt::Key_W, Qt::ControlModifier);
    } else if (leaving == u"Ctrl+Q") {
        QTest::keyClick(edited, Qt::Key_Q, Qt::ControlModifier);
    } else {
        button(QStringLiteral("btnNew"))->click();
    }
    QApplication::processEvents();

    // Told in a box naming the field; everything stays as typed, the licence current.
    QCOMPARE(m_fixture->services.messages.size(), 1);
    QCOMPARE(m_fixture->services.messages.first().title, QStringLiteral("License"));
    QVERIFY2(m_fixture->services.messages.first().text.contains(named),
             qPrintable(m_fixture->services.messages.first().text));
    QVERIFY(licence());
    QVERIFY(!licence()->NewRecordPending());
    QCOMPARE(edited->text(), typed);
    QCOMPARE(licence()->Text1(5)->text(), QStringLiteral("9.9"));
    QCOMPARE(QApplication::focusWidget(), edited);
    // The click may have moved the selection already, so both lists have to be back at the licence
    // that is still shown.
    QCOMPARE(projects->currentItem()->text(), QStringLiteral("Harbour Booking"));
    QCOMPARE(users->currentItem()->text(), QStringLiteral("Aarhus Marina"));
    QCOMPARE(m_fixture->control<QComboBox>(QStringLiteral("cmbCustomer"))->currentText(),
             QStringLiteral("Aarhus Marina"));
    // Nothing reaches the table, not even the good version number.
    QCOMPARE(aarhusLicence(), before);

    // Mended, the same way out writes the licence.
    edited->setText(box >= 6 ? QStringLiteral("28.02.2027") : QStringLiteral("2"));
    m_fixture->services.messages.clear();
    // The row that left by the list of users does so again; the others leave by opening the
    // projects window.
    if (leaving == u"user") {
        users->setCurrentRow(1);
    } else {
        m_fixture->choose(2, 2);
    }
    QVERIFY2(m_fixture->services.messages.isEmpty(),
             qPrintable(m_fixture->services.messages.value(0).text));
    // The date of purchase is not among the columns compared, so for that row the difference comes
    // from the version 9.9.
    QVERIFY(aarhusLicence() != before);
    // The bars on both sides tie 9.9 to the version column; without them it could match part of a
    // price.
    QVERIFY(aarhusLicence().contains(QStringLiteral("|9.9|")));
}

void TestLicence::escapeGivesUpTheTypedValues()
{
    open();
    chooseProject(QStringLiteral("Harbour Booking"));
    const QString before = aarhusLicence();
    QLineEdit *copies = licence()->Text1(1);
    copies->setFocus();
    copies->selectAll();
    QTest::keyClicks(copies, QStringLiteral("abc"));
    QTest::keyClick(copies, Qt::Key_Escape);
    // Back to the stored number of copies.
    QCOMPARE(copies->text(), QStringLiteral("1"));
    // With the bad text gone, leaving has nothing to refuse, hence no message and an unchanged
    // row.
    m_fixture->choose(2, 2);
    QVERIFY(m_fixture->services.messages.isEmpty());
    QCOMPARE(aarhusLicence(), before);
}

void TestLicence::commaForTheDecimalPoint_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("price"); // as stored; empty: refused
    QTest::newRow("decimal comma") << "95,50"
                                   << "95.5";
    QTest::newRow("one decimal") << "95,5"
                                 << "95.5";
    QTest::newRow("decimal point") << "95.50"
                                   << "95.5";
    // "1,500" may be 1500 or 1.5 and is refused, whereas one or two digits after the comma, as in
    // "95,5", can only be decimals.
    QTest::newRow("thousands or decimals") << "1,500"
                                           << "";
    QTest::newRow("two commas") << "1,500,5"
                                << "";
}

void TestLicence::commaForTheDecimalPoint()
{
    QFETCH(QString, typed);
    QFETCH(QString, price);
    // In this locale the comma groups thousands, so the test shows that "95,50" is still read as
    // 95.5 and not by the locale's rule.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    open();
    chooseProject(QStringLiteral("Harbour Booking"));
    const QString before = aarhusLicence();
    licence()->Text1(2)->setText(typed);
    // Going to the other user makes the register write the typed price, or refuse it.
    m_fixture->control<QListWidget>(QStringLiteral("List2"))->setCurrentRow(1);
    QApplication::processEvents();
    // Put back before the checks, which leave the function on a failure and would pass the locale
    // on to later tests.
    QLocale::setDefault(QLocale::c());
    if (price.isEmpty()) {
        // A refused price leaves the stored row as it was and is reported once.
        QCOMPARE(aarhusLicence(), before);
        QCOMPARE(m_fixture->services.messages.size(), 1);
        QVERIFY2(m_fixture->services.messages.first().text.contains(
                     QStringLiteral("with \".\" before the decimals")),
                 qPrintable(m_fixture->services.messages.first().text));
    } else {
        QVERIFY(m_fixture->services.messages.isEmpty());
        // Compared as numbers, so it does not matter how the database writes 95.5.
        QCOMPARE(stored("SELECT PriceAProgram FROM Licence WHERE CustomerName = 'Aarhus Marina'")
                     .toDouble(),
                 price.toDouble());
    }
}

void TestLicence::licenceWithoutCustomerIsListedAndMended()
{
    // Rows an older file holds: one without a customer, one of a customer no longer there.
    m_fixture->database.exec(QStringLiteral(
        "INSERT INTO Licence (ProjectID, PurchaseDate) VALUES ('Mailer', '2025-03-01')"));
    // The demo has no customer with key 99, so the licence has a name but no customer behind it.
    m_fixture->database.exec(
        QStringLiteral("INSERT INTO Licence (ProjectID, AutoLineCustomer, CustomerName) VALUES "
                       "('Mailer', 99, 'Gone Ltd')"));
    open();
    chooseProject(QStringLiteral("Mailer"));
    // The stored name is shown where there is one, so the user can tell which customer is missing.
    QCOMPARE(entries(QStringLiteral("List2")),
             QStringList({ "(no customer)", "Gone Ltd (no customer)" }));
    // Without a customer there is no address to send to, and neither row may leave an empty entry
    // among the recipients.
    QVERIFY(licence()->massMailRecipients().isEmpty());

    // Given a customer from the list, the row is that customer's.
    auto *users = m_fixture->control<QListWidget>(QStringLiteral("List2"));
    QVERIFY(chooseEntry(users, QStringLiteral("(no customer)")));
    auto *customer = m_fixture->control<QComboBox>(QStringLiteral("cmbCustomer"));
    const int aarhus = customer->findText(QStringLiteral("Aarhus Marina"));
    customer->setCurrentIndex(aarhus);
    // Qt emits activated() only when a user picks an entry, not from setCurrentIndex(), so the
    // signal is sent by hand.
    emit customer->activated(aarhus);
    // Found by its purchase date, because the customer columns are the ones being changed.
    QCOMPARE(stored("SELECT AutoLineCustomer || '|' || CustomerName FROM Licence WHERE "
                    "PurchaseDate = '2025-03-01'")
                 .toString(),
             QStringLiteral("1|Aarhus Marina"));
    QCOMPARE(entries(QStringLiteral("List2")),
             QStringList({ "Aarhus Marina", "Gone Ltd (no customer)" }));
    // The entry gets a new text and is sorted in anew, and the selection has to stay with it.
    QCOMPARE(users->currentItem()->text(), QStringLiteral("Aarhus Marina"));

    // The other can be deleted.
    QVERIFY(chooseEntry(users, QStringLiteral("Gone Ltd (no customer)")));
    button(QStringLiteral("btnDelete"))->click();
    // Looked up by the missing customer's key, so the licence just mended cannot be mistaken for
    // it.
    QCOMPARE(stored("SELECT count(*) FROM Licence WHERE AutoLineCustomer = 99").toInt(), 0);
    QVERIFY(m_fixture->services.messages.isEmpty());
}

QTEST_MAIN(TestLicence)
#include "tst_licence.moc"
