/*
 * Drives the licence register through its real controls and checks what reaches the database and
 * the mail server. For each test, init starts an SMTP peer and a fresh database, and cleanup takes
 * both down. A test first arranges its customers, then calls open and chooseProject, and after
 * that clicks buttons or moves the focus. Mass mails are typed and sent in a modal window by a
 * callback placed before the click; the mail is then read back from the peer and the log row from
 * the MassMail table. Dates and times are compared with fixed values, so the tests rely on the
 * fixture's day being 22 December 2026.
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
#include <QPlainTextEdit>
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
    void newSaleWithoutACustomerReportsEachStep();
    void deleteRemovesTheShownLicence();

private:
    // Adds customers (name, address or null, on the mailing list) licensed for "Mailer".
    void arrangeMailer(const Customers &customers);
    void open();
    void chooseProject(const QString &id);
    QStringList entries(const QString &list) const;
    QAbstractButton *button(const QString &name) const;
    // Null when the fixture's child is a window of another type; open() checks this before a test
    // uses it.
    frmLicence *licence() const { return qobject_cast<frmLicence *>(m_fixture->child()); }
    int loggedMails() const
    {
        return m_fixture->database.scalar(QStringLiteral("SELECT count(*) FROM MassMail")).toInt();
    }

    std::unique_ptr<MdiFixture> m_fixture;
    std::unique_ptr<SmtpPeer> m_peer;
};

void TestLicence::initTestCase()
{
    SmtpPeer::isolateSettings();
}

// The peer is running and the mail settings point at it before the fixture is built. The project
// "Mailer" is added to each test's database without any licence.
void TestLicence::init()
{
    m_peer = std::make_unique<SmtpPeer>();
    QVERIFY(m_peer->isRunning());
    m_peer->useSmtp();
    m_fixture = std::make_unique<MdiFixture>();
    m_fixture->database.exec(QStringLiteral(
        "INSERT INTO Projects (ProjectID, ProjectText) VALUES ('Mailer', 'Newsletter program')"));
}

void TestLicence::cleanup()
{
    // The window goes before the server it may talk to. Left to the destructor, the members would
    // go in reverse order of declaration, the peer first.
    m_fixture.reset();
    m_peer.reset();
}

// Adds each customer and then a licence that points at it. A null address is stored as NULL and an
// empty one as an empty text, a difference the recipient tests depend on. The values are put into
// the statements as they stand, so names and addresses here must not contain a single quote.
void TestLicence::arrangeMailer(const Customers &customers)
{
    for (const auto &[name, address, onList] : customers) {
        const QString quoted = address.isNull() ? QStringLiteral("NULL")
                                                : QStringLiteral("'%1'").arg(address.toString());
        m_fixture->database.exec(
            QStringLiteral("INSERT INTO Customer (CustomerName, CustomerEMail, CustomerOnMailList) "
                           "VALUES ('%1', %2, %3)")
                .arg(name, quoted)
                .arg(onList ? 1 : 0));
        // max(AutoLine) is the customer inserted just before, which holds only as long as this
        // statement directly follows that insert.
        m_fixture->database.exec(
            QStringLiteral("INSERT INTO Licence (ProjectID, AutoLineCustomer, CustomerName) "
                           "SELECT 'Mailer', max(AutoLine), '%1' FROM Customer")
                .arg(name));
    }
}

// Call it after the test's data is in the database. A failed check in here marks the test as
// failed but returns only from this helper, not from the test that called it.
void TestLicence::open()
{
    QVERIFY(m_fixture->load());
    m_fixture->choose(2, 3);
    QVERIFY(licence());
    // Focus changes are delivered only in an active window, and the new-sale tests depend on them:
    // leaving the customer box is what saves the record.
    m_fixture->main->activateWindow();
    QApplication::setActiveWindow(m_fixture->main.get());
}

// Selects by exact text and insists on a single match, so a missing or doubled project fails here
// with its name. Setting the current item causes the same change of selection as a user's choice.
void TestLicence::chooseProject(const QString &id)
{
    auto *list = m_fixture->control<QListWidget>(QStringLiteral("List1"));
    const QList<QListWidgetItem *> found = list->findItems(id, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(id));
    list->setCurrentItem(found.first());
}

QStringList TestLicence::entries(const QString &name) const
{
    QStringList texts;
    auto *list = m_fixture->control<QListWidget>(name);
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
    QCOMPARE(m_fixture->control<QListWidget>(QStringLiteral("List1"))->currentRow(), 0);
    QVERIFY(entries(QStringLiteral("List2")).isEmpty());

    chooseProject(QStringLiteral("Harbour Booking"));
    QCOMPARE(m_fixture->control<QGroupBox>(QStringLiteral("Frame1"))->title(),
             QStringLiteral("Berth booking system for small harbours"));
    QCOMPARE(entries(QStringLiteral("List2")),
             QStringList({ "Aarhus Marina", "Fjord Sailing Club" }));
    // The sailing club has no address and is not on the mailing list.
    QCOMPARE(entries(QStringLiteral("List3")), QStringList { "office@aarhusmarina.example" });
    // No user has been picked in List2 yet: choosing the project already shows the licence of its
    // first user.
    QCOMPARE(licence()->Text1(0)->text(), QStringLiteral("Harbour Booking"));
    QCOMPARE(m_fixture->control<QComboBox>(QStringLiteral("cmbCustomer"))->currentText(),
             QStringLiteral("Aarhus Marina"));

    // Choosing the other user shows its licence.
    m_fixture->control<QListWidget>(QStringLiteral("List2"))->setCurrentRow(1);
    QCOMPARE(m_fixture->control<QComboBox>(QStringLiteral("cmbCustomer"))->currentText(),
             QStringLiteral("Fjord Sailing Club"));
    QVERIFY(licence()->Text1(7)->text().isEmpty());
}

// The expected recipients are one text with semicolons between the addresses, in the order in
// which the customers were added.
void TestLicence::recipientsFollowTheMailingList_data()
{
    QTest::addColumn<Customers>("customers");
    QTest::addColumn<QString>("recipients");
    QTest::newRow("three on the list") << Customers { { "Anna", "anna@a.example", true },
                                                      { "Bent", "bent@b.example", true },
                                                      { "Carl", "carl@c.example", true } }
                                       << "anna@a.example;bent@b.example;carl@c.example";
    QTest::newRow("one not on the list") << Customers { { "Anna", "anna@a.example", true },
                                                        { "Bent", "bent@b.example", false },
                                                        { "Carl", "carl@c.example", true } }
                                         << "anna@a.example;carl@c.example";
    // An empty address on the mailing list is not left out: it keeps its place, which shows as two
    // semicolons in a row.
    QTest::newRow("an empty address") << Customers {
        { "Anna", "anna@a.example", true }, { "Bent", "", true }, { "Carl", "carl@c.example", true }
    } << "anna@a.example;;carl@c.example";
    // A NULL address is left out together with its separator, unlike the empty text in the row
    // above.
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
    // List2 shows each licensed customer whether or not it is on the mailing list. In the second
    // row that makes three entries but two recipients.
    QCOMPARE(entries(QStringLiteral("List2")).size(), customers.size());
    QCOMPARE(licence()->massMailRecipients(), recipients);
}

// Runs the same test over both ways of sending, which must give the same mail and the same log
// row.
void TestLicence::massMailSendsOneMailAndOneLogRow_data()
{
    QTest::addColumn<bool>("msmtp");
    QTest::newRow("smtp") << false;
    QTest::newRow("msmtp") << true;
}

void TestLicence::massMailSendsOneMailAndOneLogRow()
{
    QFETCH(bool, msmtp);
    if (msmtp) {
        // Replaces the SMTP setting made by init, and does so before the window is opened.
        m_peer->useMsmtp();
    }
    arrangeMailer({ { "Anna", "anna@a.example", true },
                    { "Bent", "bent@b.example", true },
                    { "Carl", "carl@c.example", true } });
    open();
    chooseProject(QStringLiteral("Mailer"));
    const int activations = licence()->activationCount();
    const int before = loggedMails();
    QString shownRecipients;
    // The dash and the ü lie outside ASCII, so the subject arrives unchanged only if it is encoded
    // and decoded correctly.
    const QString subject = QStringLiteral("Mailer 2.0 – nü og bedre");
    // The callback has to be in place before the button is clicked, because that click returns
    // only when the modal window has closed. For the same reason it can capture local variables by
    // reference.
    onNextModal([&](QWidget *window) {
        auto *to = findControl<QPlainTextEdit>(window, QStringLiteral("Text1(0)"));
        shownRecipients = to->toPlainText();
        findControl<QPlainTextEdit>(window, QStringLiteral("Text1(1)"))->setPlainText(subject);
        auto *message = findControl<QTextEdit>(window, QStringLiteral("RichText1"));
        // The message already holds the signature. Typing at the start keeps it below the text,
        // and the checks on the arrived body look for both.
        message->moveCursor(QTextCursor::Start);
        message->insertPlainText(QStringLiteral("Kære kunde, version 2.0 er klar."));
        findControl<QAbstractButton>(window, QStringLiteral("btnSend"))->click();
    });
    button(QStringLiteral("btnMassMail"))->click();

    QCOMPARE(shownRecipients, QStringLiteral("anna@a.example;bent@b.example;carl@c.example"));
    QVERIFY2(m_fixture->services.messages.isEmpty(),
             qPrintable(m_fixture->services.messageTitles().join(u',')));
    const QList<ArrivedMail> arrived = m_peer->arrived();
    // One mail carries all three envelope recipients; a mail for each customer would arrive as
    // three.
    QCOMPARE(arrived.size(), 1);
    QCOMPARE(arrived.first().envelopeTo,
             QStringList({ "anna@a.example", "bent@b.example", "carl@c.example" }));
    QCOMPARE(arrived.first().subject, subject);
    QVERIFY(arrived.first().body.startsWith(QStringLiteral("Kære kunde, version 2.0 er klar.")));
    QVERIFY(arrived.first().body.contains(QStringLiteral("Nordlys Software")));
    QCOMPARE(arrived.first().from, QStringList { "office@nordlys.example" });
    QCOMPARE(loggedMails(), before + 1);
    // Sorting by rowid downwards puts the newest row first. It holds the recipients as a single
    // text, matching the one log row for the one mail.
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
    // Only the subject is filled in, so the body that arrives is exactly what the mail window
    // offers by itself.
    onNextModal([&](QWidget *window) {
        findControl<QPlainTextEdit>(window, QStringLiteral("Text1(1)"))
            ->setPlainText(QStringLiteral("Harbour Booking 1.3"));
        findControl<QAbstractButton>(window, QStringLiteral("btnSend"))->click();
    });
    button(QStringLiteral("btnMassMail"))->click();
    const QList<ArrivedMail> arrived = m_peer->arrived();
    QCOMPARE(arrived.size(), 1);
    // The project has two users, but the sailing club is no recipient, so the marina is the only
    // one.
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
    // One refused address is enough to stop the whole mail: Anna's address is fine, and still
    // nothing arrives and nothing is logged.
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
        // Read right after the click, while still inside the modal window: a failed send must
        // leave it open with its text kept, so that the user can try again.
        stillOpen = window->isVisible();
        keptSubject
            = findControl<QPlainTextEdit>(window, QStringLiteral("Text1(1)"))->toPlainText();
        // A successful send closes the window by itself; here it stays open, and without this call
        // the click on btnMassMail would never return.
        window->close();
    });
    button(QStringLiteral("btnMassMail"))->click();
    QVERIFY(stillOpen);
    QCOMPARE(keptSubject, QStringLiteral("Offer"));
    QCOMPARE(m_fixture->services.messageTitles(), QStringList { "Send Mail" });
    // The server's reply code 550 has to appear in the message, so the user sees the server's
    // reason.
    QVERIFY(m_fixture->services.messages.first().text.contains(QStringLiteral("550")));
    QVERIFY(m_peer->arrived().isEmpty());
    QCOMPARE(loggedMails(), before);
}

void TestLicence::projectWithoutLicencesSendsNothing()
{
    open();
    chooseProject(QStringLiteral("Codework"));
    const int activations = licence()->activationCount();
    // No callback is arranged, as no mail window may open. The unchanged activation count confirms
    // that the register was never left.
    button(QStringLiteral("btnMassMail"))->click();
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
    QCOMPARE(QApplication::focusWidget(), customer);
    customer->setCurrentIndex(customer->findText(QStringLiteral("Fjord Sailing Club")));
    // The new record stays pending while the customer box has the focus. Moving on to another
    // field, as a mouse click would, saves it, and processEvents lets the work that follows take
    // place.
    licence()->Text1(1)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();

    QVERIFY(!licence()->NewRecordPending());
    QVERIFY2(m_fixture->services.messages.isEmpty(),
             qPrintable(m_fixture->services.messages.value(0).text));
    QCOMPARE(entries(QStringLiteral("List2")),
             QStringList({ "Bakery Brot & Co", "Fjord Sailing Club" }));
    // The row stores the customer's number 3 and the day as 2026-12-22, while the field on the
    // form shows the same day as 22.12.2026.
    QCOMPARE(m_fixture->database
                 .scalar(QStringLiteral("SELECT ProjectID || '|' || AutoLineCustomer || '|' || "
                                        "PurchaseDate FROM Licence WHERE CustomerName = "
                                        "'Fjord Sailing Club' AND ProjectID = 'Shop Till'"))
                 .toString(),
             QStringLiteral("Shop Till|3|2026-12-22"));
    QCOMPARE(licence()->Text1(6)->text(), QStringLiteral("22.12.2026"));

    // The copies typed afterwards go with the row when another licence is shown.
    licence()->Text1(1)->setText(QStringLiteral("2"));
    // Typing alone does not write the number of copies; selecting another licence does, and only
    // then is the table read.
    m_fixture->control<QListWidget>(QStringLiteral("List2"))->setCurrentRow(0);
    QCOMPARE(m_fixture->database
                 .scalar(QStringLiteral("SELECT NoOfProgrammes FROM Licence WHERE CustomerName = "
                                        "'Fjord Sailing Club' AND ProjectID = 'Shop Till'"))
                 .toInt(),
             2);
}

// Leaves the customer box without a choice. Three messages and three beeps are expected from this
// single change of focus, and the record is saved all the same.
void TestLicence::newSaleWithoutACustomerReportsEachStep()
{
    open();
    chooseProject(QStringLiteral("Shop Till"));
    const int licences
        = m_fixture->database.scalar(QStringLiteral("SELECT count(*) FROM Licence")).toInt();
    button(QStringLiteral("btnNew"))->click();
    licence()->Text1(1)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();

    QCOMPARE(m_fixture->services.messageTitles(),
             QStringList({ "New Sale", "New Sale", "New Sale" }));
    QCOMPARE(m_fixture->services.beeps, 3);
    // Saved with the project and the day alone, and not listed.
    QCOMPARE(m_fixture->database.scalar(QStringLiteral("SELECT count(*) FROM Licence")).toInt(),
             licences + 1);
    // The count of rows has gone up by one, and this query shows which row it is: the project and
    // the day are filled and the customer is NULL.
    QCOMPARE(m_fixture->database
                 .scalar(QStringLiteral("SELECT count(*) FROM Licence WHERE ProjectID = 'Shop "
                                        "Till' AND AutoLineCustomer IS NULL AND PurchaseDate = "
                                        "'2026-12-22'"))
                 .toInt(),
             1);
    QCOMPARE(entries(QStringLiteral("List2")), QStringList { "Bakery Brot & Co" });
}

void TestLicence::deleteRemovesTheShownLicence()
{
    open();
    chooseProject(QStringLiteral("Harbour Booking"));
    // Row 1 is the sailing club, the second of the project's two users, so the test deletes a
    // licence other than the one shown at first.
    m_fixture->control<QListWidget>(QStringLiteral("List2"))->setCurrentRow(1);
    button(QStringLiteral("btnDelete"))->click();
    QCOMPARE(entries(QStringLiteral("List2")), QStringList { "Aarhus Marina" });
    // The query does not name a project, so it also shows that no licence of this customer is left
    // anywhere.
    QCOMPARE(m_fixture->database
                 .scalar(QStringLiteral("SELECT count(*) FROM Licence WHERE CustomerName = "
                                        "'Fjord Sailing Club'"))
                 .toInt(),
             0);
}

QTEST_MAIN(TestLicence)
#include "tst_licence.moc"
