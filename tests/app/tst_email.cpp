/*
 * Drives the mail window through its own buttons and keys, then compares what the loopback server
 * received with what the MassMail table gained. Before a test runs, a new database, cleared
 * services and a new server are set up; openWindow() then builds the window on those services,
 * loads it and shows it. The window reports back through the shared m_services object, so tests
 * queue answers there before an action and read messages and beeps there after it. Changes to the
 * database, the data location or the mail settings are made before openWindow(), because the
 * window has to start from them.
 */
#include "RecordingServices.h"
#include "SmtpPeer.h"
#include "TempDatabase.h"

#include "app/frmEmail.h"
#include "mail/MailSettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

// The mail window on the demo data, sending through a loopback SMTP server.
class TestEmail : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void messageStartsFourLinesAboveTheSignature_data();
    void messageStartsFourLinesAboveTheSignature();
    void sentMailIsLoggedOnceWithoutBlanksAround();
    void mailNotSentIsNotLoggedAndKeepsWhatWasTyped_data();
    void mailNotSentIsNotLoggedAndKeepsWhatWasTyped();
    void emptyRecipientsCloseWithoutSending();
    void closingWithSomethingTypedAsks_data();
    void closingWithSomethingTypedAsks();
    void windowIsBusyWhileTheMailLeaves();
    void missingDatabaseReportsLoadForm();
    void installedProgramReadsItsOwnDatabase();

private:
    std::unique_ptr<frmEmail> openWindow(const QString &recipients);
    // Counts the whole table, so tests take the number before sending and compare the difference;
    // rows that are already there then do not matter.
    int loggedMails() const
    {
        return m_database->scalar(QStringLiteral("SELECT count(*) FROM MassMail")).toInt();
    }

    // Held by pointer so that init() can replace the database and the server between tests, while
    // m_services stays the same object and is reset by assignment.
    std::unique_ptr<TempDatabase> m_database;
    std::unique_ptr<SmtpPeer> m_peer;
    RecordingServices m_services;
};

void TestEmail::initTestCase()
{
    // Runs once, ahead of the first init(), so it is in force before
    // windowIsBusyWhileTheMailLeaves() saves mail settings of its own.
    SmtpPeer::isolateSettings();
}

void TestEmail::init()
{
    m_database = std::make_unique<TempDatabase>(true);
    // Drops messages, beeps, answers and the data location left by the test before. It has to come
    // ahead of the folder assignment, which it would otherwise wipe out.
    m_services = RecordingServices();
    m_services.folder = m_database->folder();
    m_peer = std::make_unique<SmtpPeer>();
    // A failed check in init() makes Qt Test skip the test function, so no test runs against a
    // server that did not start.
    QVERIFY(m_peer->isRunning());
    m_peer->useSmtp();
}

void TestEmail::cleanup()
{
    // Windows are locals of the test functions and are already gone here, so nothing still uses
    // the server or the database when they are released.
    m_peer.reset();
    m_database.reset();
}

// Gives null when load() fails, with the reason left in m_services. The recipients are filled in
// after loading, and the window is shown because several tests judge closing by isVisible().
std::unique_ptr<frmEmail> TestEmail::openWindow(const QString &recipients)
{
    auto window = std::make_unique<frmEmail>(m_services);
    if (!window->load()) {
        return nullptr;
    }
    window->setRecipients(recipients);
    window->show();
    return window;
}

void TestEmail::messageStartsFourLinesAboveTheSignature_data()
{
    // An empty signatureSql leaves the demo data as it is. The other two rows tell a NULL
    // signature from a missing User row; both must still give the four line breaks, with nothing
    // after them.
    QTest::addColumn<QString>("signatureSql");
    QTest::addColumn<QString>("message");
    QTest::newRow("company signature")
        << ""
        << "\n\n\n\nBest regards\nNordlys Software\nhttps://nordlys.example";
    QTest::newRow("no signature") << "UPDATE User SET ElectronicSign = NULL"
                                  << "\n\n\n\n";
    QTest::newRow("no company record") << "DELETE FROM User"
                                       << "\n\n\n\n";
}

void TestEmail::messageStartsFourLinesAboveTheSignature()
{
    QFETCH(QString, signatureSql);
    QFETCH(QString, message);
    // The change has to reach the database before the window opens, since the message text is
    // compared straight after opening.
    if (!signatureSql.isEmpty()) {
        m_database->exec(signatureSql);
    }
    const auto window = openWindow(QStringLiteral("a@one.example"));
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("E-mail"));
    QCOMPARE(window->RichText1()->toPlainText(), message);
    // Text1(1) is the subject box and Text1(0) the recipients box; a new mail starts without a
    // subject.
    QVERIFY(window->Text1(1)->toPlainText().isEmpty());
}

void TestEmail::sentMailIsLoggedOnceWithoutBlanksAround()
{
    const auto window = openWindow(QStringLiteral(" a@one.example;b@two.example "));
    window->Text1(1)->setPlainText(QStringLiteral("  Nyhed: version 2.0  "));
    // The typed text must land above the signature, because the body is later checked from its
    // first character. Inserting HTML also keeps the signature and brings in bold text for the log
    // check below.
    window->RichText1()->moveCursor(QTextCursor::Start);
    window->RichText1()->insertHtml(QStringLiteral("Kære kunde, <b>version 2.0</b> er klar."));
    const int before = loggedMails();
    // click() returns once sending has ended, so the results can be checked at once without
    // waiting for a signal.
    window->findChild<QAbstractButton *>(QStringLiteral("btnSend"))->click();

    QVERIFY(window->mailSent());
    QCOMPARE(window->result(), int(QDialog::Accepted));
    QVERIFY(!window->isVisible());
    QVERIFY(m_services.messages.isEmpty());
    const QList<ArrivedMail> arrived = m_peer->arrived();
    QCOMPARE(arrived.size(), 1);
    // The mail goes as typed, the log row without the blanks around.
    QCOMPARE(arrived.first().subject, QStringLiteral("  Nyhed: version 2.0  "));
    // Two recipients see neither the other's address nor their own: the mail goes to them unseen.
    QVERIFY(arrived.first().envelopeTo.contains(QStringLiteral("a@one.example")));
    QVERIFY(arrived.first().envelopeTo.contains(QStringLiteral("b@two.example")));
    QVERIFY(!arrived.first().headerLines.join(u'\n').contains(QStringLiteral("@one.example")));
    // The body compared here is plain text: the bold tags are gone and the words between them
    // remain.
    QVERIFY(arrived.first().body.startsWith(QStringLiteral("Kære kunde, version 2.0 er klar.")));
    // Exactly one more row: two recipients share a single log entry, so 5 rows before would be 6
    // after, not 7.
    QCOMPARE(loggedMails(), before + 1);
    // Joining the columns in SQL checks four values in one comparison. A NULL in one of them would
    // make the whole result NULL and fail the test. Descending rowid puts the newest row first.
    QCOMPARE(m_database
                 ->scalar(QStringLiteral("SELECT MailDate || '|' || MailTime || '|' || MailTo || "
                                         "'|' || Mailregarding FROM MassMail ORDER BY rowid DESC"))
                 .toString(),
             QStringLiteral("22.12.2026|10:30|a@one.example;b@two.example|Nyhed: version 2.0"));
    // The message is kept as rich text, its emphasis included.
    const QString contents
        = m_database
              ->scalar(QStringLiteral("SELECT MailContents FROM MassMail ORDER BY rowid DESC"))
              .toString();
    // Qt writes bold as a font-weight style in its HTML, so this would be absent if the message
    // had been stored as plain text.
    QVERIFY(contents.contains(QStringLiteral("font-weight")));
    QVERIFY(contents.contains(QStringLiteral("version 2.0")));
}

void TestEmail::mailNotSentIsNotLoggedAndKeepsWhatWasTyped_data()
{
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("reason");
    // One refused recipient stops the whole mail: the good address in the same list gets nothing
    // either, as the empty arrived() list checks.
    QTest::newRow("server refuses") << "a@one.example;refused@two.example"
                                    << "550";
    QTest::newRow("not an address") << "a@one.example;Jens Holm"
                                    << "\"Jens Holm\"";
    // Blanks count as a failed attempt with a message, unlike the truly empty text in
    // emptyRecipientsCloseWithoutSending(), which closes the window silently.
    QTest::newRow("blanks only") << "   "
                                 << "no recipient";
}

void TestEmail::mailNotSentIsNotLoggedAndKeepsWhatWasTyped()
{
    QFETCH(QString, to);
    QFETCH(QString, reason);
    const auto window = openWindow(to);
    window->Text1(1)->setPlainText(QStringLiteral("Offer"));
    window->RichText1()->setPlainText(QStringLiteral("A long message typed with care"));
    const int before = loggedMails();
    window->findChild<QAbstractButton *>(QStringLiteral("btnSend"))->click();

    QVERIFY(!window->mailSent());
    QVERIFY(window->isVisible());
    // Comparing the whole list also proves that there was one message and no second one.
    QCOMPARE(m_services.messageTitles(), QStringList { "Send Mail" });
    QVERIFY2(m_services.messages.first().text.contains(reason),
             qPrintable(m_services.messages.first().text));
    QCOMPARE(m_services.beeps, 1);
    // The recipients must come back exactly as given, so the three blanks of the last row are not
    // trimmed in the box.
    QCOMPARE(window->Text1(0)->toPlainText(), to);
    QCOMPARE(window->Text1(1)->toPlainText(), QStringLiteral("Offer"));
    QCOMPARE(window->RichText1()->toPlainText(), QStringLiteral("A long message typed with care"));
    QCOMPARE(loggedMails(), before);
    QVERIFY(m_peer->arrived().isEmpty());
    // Sending disables the window, so a failure has to enable it again or the user could not
    // correct the mail.
    QVERIFY(window->isEnabled());
}

void TestEmail::emptyRecipientsCloseWithoutSending()
{
    const auto window = openWindow(QString());
    const int before = loggedMails();
    window->findChild<QAbstractButton *>(QStringLiteral("btnSend"))->click();
    // Rejected is also the result a dialog has before it is closed, so the visibility check below
    // is what proves that it closed.
    QCOMPARE(window->result(), int(QDialog::Rejected));
    QVERIFY(!window->isVisible());
    QVERIFY(m_services.messages.isEmpty());
    QCOMPARE(loggedMails(), before);
    QVERIFY(m_peer->arrived().isEmpty());
}

void TestEmail::closingWithSomethingTypedAsks_data()
{
    // Holds the object name of the box, which findChild() looks up. Recipients passed to
    // openWindow() do not count as typed: the first row has them and still closes without a
    // question.
    QTest::addColumn<QString>("typed"); // into which box: "" for none
    QTest::addColumn<bool>("closeBox"); // the close box instead of Escape
    QTest::newRow("nothing typed") << "" << false;
    QTest::newRow("a subject, Escape") << "Text1(1)" << false;
    QTest::newRow("a message, close box") << "RichText1" << true;
    QTest::newRow("a recipient, Escape") << "Text1(0)" << false;
}

void TestEmail::closingWithSomethingTypedAsks()
{
    QFETCH(QString, typed);
    QFETCH(bool, closeBox);
    const auto window = openWindow(QStringLiteral("a@one.example"));
    // Without an active window QApplication::focusWidget() can be null, and the Escape key would
    // have no widget to go to.
    QApplication::setActiveWindow(window.get());
    if (!typed.isEmpty()) {
        QWidget *box = window->findChild<QWidget *>(typed);
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("Nyhed"));
    }
    const auto leave = [&] {
        if (closeBox) {
            window->close();
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
    };
    // No, the default, keeps the window with what was typed.
    m_services.answers = { QMessageBox::No };
    // The question is asked inside leave(), so its answer has to be queued beforehand.
    leave();
    if (typed.isEmpty()) {
        QVERIFY(m_services.messages.isEmpty());
        QVERIFY(!window->isVisible());
        return;
    }
    QCOMPARE(m_services.messages.size(), 1);
    QCOMPARE(m_services.messages.first().defaultButton, QMessageBox::No);
    QVERIFY(window->isVisible());
    // The box may be a plain or a rich text edit; both have a plainText property, so one check
    // serves for both. It uses contains() because the message box also holds the signature.
    QVERIFY(window->findChild<QWidget *>(typed)
                ->property("plainText")
                .toString()
                .contains(QStringLiteral("Nyhed")));
    m_services.answers = { QMessageBox::Yes };
    leave();
    QVERIFY(!window->isVisible());
    QCOMPARE(window->result(), int(QDialog::Rejected));
    QVERIFY(m_peer->arrived().isEmpty());
}

void TestEmail::windowIsBusyWhileTheMailLeaves()
{
    // A mail command that takes its time before it takes the mail.
    mail::MailSettings settings;
    // The default settings send through a command, so saving them replaces the SMTP choice made in
    // init(). Reading the input to its end with cat lets the program finish writing the mail.
    settings.command = QStringLiteral("/bin/sh -c \"sleep 0.6; cat > /dev/null\"");
    settings.save();
    const auto window = openWindow(QStringLiteral("a@one.example"));
    window->Text1(1)->setPlainText(QStringLiteral("Offer"));
    int ticks = 0;
    bool busyAndLocked = true;
    QTimer clock;
    // The timer can fire during click() only if sending keeps the event loop running. One bad tick
    // turns busyAndLocked false for good, and the cursor pointer is tested first because it is
    // null when no override is set.
    connect(&clock, &QTimer::timeout, this, [&] {
        ++ticks;
        const QCursor *cursor = QApplication::overrideCursor();
        busyAndLocked
            = busyAndLocked && cursor && cursor->shape() == Qt::BusyCursor && !window->isEnabled();
    });
    clock.start(50);
    window->findChild<QAbstractButton *>(QStringLiteral("btnSend"))->click();
    clock.stop();
    QVERIFY2(window->mailSent(), qPrintable(m_services.messageTitles().join(u',')));
    // busyAndLocked starts out true, so without ticks it would prove nothing. A wait of 600 ms at
    // 50 ms a tick allows about 12; asking for 5 leaves room for a slow machine.
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
    QVERIFY(busyAndLocked);
    QVERIFY(window->isEnabled());
    // Override cursors are stacked for the whole application, so one left behind would outlive
    // this window.
    QVERIFY(!QApplication::overrideCursor());
}

void TestEmail::missingDatabaseReportsLoadForm()
{
    QTemporaryDir empty;
    m_services.folder = empty.path();
    // Built directly instead of through openWindow(), which would return null and hide the window
    // whose load() is being tested.
    frmEmail window(m_services);
    QVERIFY(!window.load());
    QCOMPARE(m_services.messageTitles(), QStringList { "LoadForm" });
    QCOMPARE(m_services.messages.first().icon, QMessageBox::Critical);
}

// An installed program keeps its templates apart from the database in the user's data folder:
// the signature is read from that database and the mail is logged there.
void TestEmail::installedProgramReadsItsOwnDatabase()
{
    QTemporaryDir templates;
    // Must be set before the window is built. The database file and the templates folder are in
    // different places, so a path worked out from the wrong one would show.
    m_services.location = DataLocation { m_database->file(), templates.path(), true };
    const auto window = openWindow(QStringLiteral("a@one.example"));
    QVERIFY2(window, qPrintable(m_services.messageTitles().join(u',')));
    QVERIFY(window->RichText1()->toPlainText().endsWith(
        QStringLiteral("Nordlys Software\nhttps://nordlys.example")));
    const int before = loggedMails();
    window->Text1(1)->setPlainText(QStringLiteral("Nyhed"));
    window->findChild<QAbstractButton *>(QStringLiteral("btnSend"))->click();
    QVERIFY2(window->mailSent(), qPrintable(m_services.messageTitles().join(u',')));
    QCOMPARE(loggedMails(), before + 1);
    // The row counted above is in m_database; this makes sure that no second database appeared
    // beside the templates.
    QVERIFY(!QFileInfo::exists(QDir(templates.path()).filePath(QStringLiteral("Codework.mdb"))));
}

QTEST_MAIN(TestEmail)
#include "tst_email.moc"
