/*
 * Fills in the mail settings dialog by the object names of its controls, accepts it or presses its
 * test button, and checks the result from outside: settings are loaded again from storage,
 * passwords are asked for through mail::readPassword(), and mails are read from a loopback server.
 * Before a test runs, default settings are saved, which send through a command; finding that
 * transport later therefore means that nothing was stored. showSmtp() gives tests a complete SMTP
 * setup to vary. The session bus address points nowhere, so tests that type a password do so
 * without a desktop keyring.
 */
#include "MdiFixture.h"
#include "ModalWindow.h"
#include "SmtpPeer.h"

#include "app/frmMailSettings.h"
#include "mail/MailPassword.h"
#include "mail/MailSettings.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>

// The mail settings dialog under Files: what it stores, where the password goes, and its test
// mail through a loopback SMTP server.
class TestMailSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void settingsAreStoredAndThePasswordIsNot();
    void passwordFromTheEnvironment();
    void testMailSaysWhatHappened_data();
    void testMailSaysWhatHappened();
    void filesMenuOpensTheDialog();
    void withoutAKeyringTheDialogSaysSoPlainly();
    void passwordCommandGivesThePassword_data();
    void passwordCommandGivesThePassword();
    void logInWithoutEncryptionIsWarnedOf_data();
    void logInWithoutEncryptionIsWarnedOf();
    void unreachableServerIsToldInPlainWords();

private:
    // The name must be the control's object name and T its type or a base of it; findChild() gives
    // null otherwise, and the callers use the pointer directly.
    template<typename T> T *field(const QString &name) const
    {
        return m_dialog->findChild<T *>(name);
    }
    void showSmtp(int port) const;

    // The dialog works on the services inside the fixture, so the fixture has to be created before
    // it and released after it.
    std::unique_ptr<MdiFixture> m_fixture;
    std::unique_ptr<frmMailSettings> m_dialog;
};

void TestMailSettings::initTestCase()
{
    // init() saves settings before each test, so this has to be done first.
    SmtpPeer::isolateSettings();
    // As on a server or in a plain X session: no session bus, so no desktop keyring.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/codework-test-bus");
}

void TestMailSettings::init()
{
    m_fixture = std::make_unique<MdiFixture>();
    // Overwrites what the test before stored. It comes before the dialog is built, because the
    // dialog shows the stored values from the start, such as the default command.
    mail::MailSettings().save();
    m_dialog = std::make_unique<frmMailSettings>(m_fixture->services);
}

void TestMailSettings::cleanup()
{
    // The dialog goes first because it still refers to the fixture's services.
    m_dialog.reset();
    m_fixture.reset();
}

// Transport index 1 is SMTP. Security index 0 is no encryption, 1 is STARTTLS and 2 is implicit
// TLS. As this sets the security back to 0, a test that wants encryption must choose it after
// calling this.
void TestMailSettings::showSmtp(int port) const
{
    field<QComboBox>(QStringLiteral("cmbTransport"))->setCurrentIndex(1);
    field<QLineEdit>(QStringLiteral("txtServer"))->setText(QStringLiteral("127.0.0.1"));
    field<QSpinBox>(QStringLiteral("txtPort"))->setValue(port);
    field<QComboBox>(QStringLiteral("cmbSecurity"))->setCurrentIndex(0);
}

void TestMailSettings::settingsAreStoredAndThePasswordIsNot()
{
    // Shows that the dialog was filled from the defaults saved in init(), before SMTP is chosen.
    QCOMPARE(field<QLineEdit>(QStringLiteral("txtCommand"))->text(),
             QStringLiteral("sendmail -t -oi"));
    showSmtp(2525);
    // Chosen after showSmtp(), which would reset it. With encryption on, accept() does not stop to
    // ask about an unencrypted log-in.
    field<QComboBox>(QStringLiteral("cmbSecurity"))->setCurrentIndex(2);
    field<QLineEdit>(QStringLiteral("txtUser"))->setText(QStringLiteral("office"));
    // Unusual enough that finding it in a file cannot be a coincidence.
    const QString password = QStringLiteral("Wh1te-Horse-Battery");
    field<QLineEdit>(QStringLiteral("txtPassword"))->setText(password);
    field<QLineEdit>(QStringLiteral("txtSender"))->setText(QStringLiteral("me@nordlys.example"));
    m_dialog->accept();

    const mail::MailSettings stored = mail::MailSettings::load();
    QCOMPARE(stored.transport, mail::MailSettings::Transport::Smtp);
    QCOMPARE(stored.server, QStringLiteral("127.0.0.1"));
    QCOMPARE(stored.port, 2525);
    QCOMPARE(stored.security, mail::MailSettings::Security::ImplicitTls);
    QCOMPARE(stored.user, QStringLiteral("office"));
    QCOMPARE(stored.sender, QStringLiteral("me@nordlys.example"));
    // Nowhere in the settings folder, the database or what the program said.
    const QString file = QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                   QStringLiteral("Codework"), QStringLiteral("Codework"))
                             .fileName();
    // The settings object above serves to learn where the file lives. The whole folder is then
    // searched, subfolders included, so a password put in a separate file would be found as well.
    QDirIterator files(QFileInfo(file).absolutePath(), QDir::Files, QDirIterator::Subdirectories);
    // With no files the loop would pass without checking anything.
    QVERIFY(files.hasNext());
    while (files.hasNext()) {
        QFile settings(files.next());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(!settings.readAll().contains(password.toUtf8()));
    }
    // Searched as raw bytes, so the check does not depend on knowing which table or column might
    // hold the password.
    QFile database(m_fixture->database.file());
    QVERIFY(database.open(QIODevice::ReadOnly));
    QVERIFY(!database.readAll().contains(password.toUtf8()));
    // Saving a typed password without a keyring brings up a message, and that message must not
    // repeat the password.
    for (const RecordingServices::Message &message : m_fixture->services.messages) {
        QVERIFY(!message.text.contains(password));
    }
}

void TestMailSettings::passwordFromTheEnvironment()
{
    mail::MailSettings settings;
    settings.transport = mail::MailSettings::Transport::Smtp;
    settings.user = QStringLiteral("office");
    // SMTP with a user name is what calls for a password here. The settings are passed on directly
    // and need no saving.
    QVERIFY(settings.needsPassword());
    qputenv(mail::passwordVariable, "from-the-environment");
    const mail::PasswordResult found = mail::readPassword(settings);
    // Removed before the checks, because a failing check leaves the function at once and the
    // variable would stay set for the tests that follow.
    qunsetenv(mail::passwordVariable);
    QCOMPARE(found.password, QStringLiteral("from-the-environment"));
    QVERIFY(found.problem.isEmpty());
}

void TestMailSettings::testMailSaysWhatHappened_data()
{
    // The last column is a fragment of the message, not its full text. An empty address reports a
    // missing recipient instead of falling back to the company's address.
    QTest::addColumn<QString>("to");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QString>("said");
    QTest::newRow("arrives") << "me@nordlys.example" << QMessageBox::Information << "has left";
    QTest::newRow("refused") << "refused@nordlys.example" << QMessageBox::Warning << "550";
    QTest::newRow("no address") << "" << QMessageBox::Warning << "no recipient";
}

void TestMailSettings::testMailSaysWhatHappened()
{
    QFETCH(QString, to);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QString, said);
    SmtpPeer peer;
    QVERIFY(peer.isRunning());
    // The test mail goes to the company's address unless another is typed.
    QCOMPARE(field<QLineEdit>(QStringLiteral("txtTestTo"))->text(),
             QStringLiteral("office@nordlys.example"));
    // No user name is set, so the missing encryption brings up no question and the single message
    // expected below is the outcome of the test mail.
    showSmtp(peer.port());
    // Set in all rows, so the empty one really clears the address that was filled in beforehand.
    field<QLineEdit>(QStringLiteral("txtTestTo"))->setText(to);
    m_dialog->findChild<QPushButton *>(QStringLiteral("btnTestMail"))->click();

    QCOMPARE(m_fixture->services.messages.size(), 1);
    QCOMPARE(m_fixture->services.messages.first().icon, icon);
    QVERIFY2(m_fixture->services.messages.first().text.contains(said),
             qPrintable(m_fixture->services.messages.first().text));
    const QList<ArrivedMail> arrived = peer.arrived();
    // The icon stands for the outcome: Information means one mail arrived, Warning means none did.
    QCOMPARE(arrived.size(), icon == QMessageBox::Information ? 1 : 0);
    if (!arrived.isEmpty()) {
        QCOMPARE(arrived.first().to, QStringList { to });
        QCOMPARE(arrived.first().subject, QStringLiteral("Codework test mail"));
        // From the company, as every mail of the program.
        QCOMPARE(
            arrived.first().fromName,
            m_fixture->database.scalar(QStringLiteral("SELECT CompanyName FROM User")).toString());
        QCOMPARE(arrived.first().from, QStringList { "office@nordlys.example" });
    }
    // Testing saves nothing.
    QCOMPARE(mail::MailSettings::load().transport, mail::MailSettings::Transport::Command);
}

void TestMailSettings::filesMenuOpensTheDialog()
{
    QVERIFY(m_fixture->load());
    QString opened;
    // Has to be registered before the menu action is triggered, because a modal dialog holds up
    // trigger() until it closes. Closing it in the callback lets the test go on; if no dialog came
    // up, the name would stay empty and the comparison fail.
    onNextModal([&](QWidget *window) {
        opened = window->objectName();
        window->close();
    });
    m_fixture->control<QAction>(QStringLiteral("mnuMailSettings"))->trigger();
    QCOMPARE(opened, QStringLiteral("frmMailSettings"));
}

void TestMailSettings::withoutAKeyringTheDialogSaysSoPlainly()
{
    showSmtp(2525);
    field<QLineEdit>(QStringLiteral("txtUser"))->setText(QStringLiteral("office"));
    // Read once a user name is typed, since it is the log-in that needs a password.
    const QString note = field<QLabel>(QStringLiteral("lblPasswordNote"))->text();
    QVERIFY2(note.contains(QStringLiteral("No desktop keyring is running")), qPrintable(note));
    // It offers the other ways, and hides the keyring library's words.
    QVERIFY(note.contains(QStringLiteral("password command")));
    QVERIFY(note.contains(QString::fromLatin1(mail::passwordVariable)));
    field<QLineEdit>(QStringLiteral("txtPassword"))->setText(QStringLiteral("secret"));
    // STARTTLS keeps accept() from asking about an unencrypted log-in, so the one message counted
    // below is the one about the keyring.
    field<QComboBox>(QStringLiteral("cmbSecurity"))->setCurrentIndex(1);
    m_dialog->accept();
    QCOMPARE(m_fixture->services.messages.size(), 1);
    const QString said = m_fixture->services.messages.first().text;
    QVERIFY2(said.contains(QStringLiteral("No desktop keyring is running")), qPrintable(said));
    // The note in the dialog and the message on saving are held to the same rule; the comparison
    // ignores case, so "DBus" is caught too.
    for (const QString &text : { note, said }) {
        for (const char *jargon : { "dbus", "D-Bus", "child process", "org.freedesktop" }) {
            QVERIFY2(!text.contains(QLatin1String(jargon), Qt::CaseInsensitive), qPrintable(text));
        }
    }
    // Sending without a password command then says where the password would come from.
    const mail::PasswordResult found = mail::readPassword(mail::MailSettings::load());
    // No password was kept and no command is set, so the result is empty and its problem text has
    // to point the user to a way out.
    QVERIFY(found.password.isEmpty());
    QVERIFY2(found.problem.contains(QStringLiteral("password command")), qPrintable(found.problem));
}

void TestMailSettings::passwordCommandGivesThePassword_data()
{
    // The problem column is a fragment of the expected text; empty means that reading must
    // succeed.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("problem");
    // printf turns the two \n into line ends, giving two lines; the password is the first one,
    // "s3cret", without its line end.
    QTest::newRow("first line, without its line end") << "printf 's3cret\\nsecond line\\n'"
                                                      << "s3cret"
                                                      << "";
    // The quotes group the words into one argument and are removed; the blank between the words
    // stays.
    QTest::newRow("blanks inside the password") << "echo 'two words'"
                                                << "two words"
                                                << "";
    // A shell would print the home folder and then run id. Here echo gets "$HOME;id" as a single
    // plain argument and prints it unchanged.
    QTest::newRow("no shell expands anything") << "echo $HOME;id"
                                               << "$HOME;id"
                                               << "";
    // Here the shell is named explicitly. What it writes to the error output and its exit code
    // both end up in the problem text.
    QTest::newRow("fails") << "sh -c 'echo locked >&2; exit 3'"
                           << ""
                           << "failed (exit code 3): locked";
    // The program succeeds with exit code 0, yet an empty output still counts as a problem.
    QTest::newRow("prints nothing") << "true"
                                    << ""
                                    << "gave no password";
    QTest::newRow("no such program") << "/nonexistent/pass show mail"
                                     << ""
                                     << "could not be started";
}

void TestMailSettings::passwordCommandGivesThePassword()
{
    QFETCH(QString, command);
    QFETCH(QString, password);
    QFETCH(QString, problem);
    // Typed in the dialog and stored with the settings; the password itself is not.
    showSmtp(2525);
    field<QLineEdit>(QStringLiteral("txtUser"))->setText(QStringLiteral("office"));
    // An encrypted choice, so accept() saves without asking first.
    field<QComboBox>(QStringLiteral("cmbSecurity"))->setCurrentIndex(1);
    field<QLineEdit>(QStringLiteral("txtPasswordCommand"))->setText(command);
    m_dialog->accept();
    const mail::MailSettings stored = mail::MailSettings::load();
    // The command is stored character for character, quotes and backslashes included.
    QCOMPARE(stored.passwordCommand, command);
    const mail::PasswordResult found = mail::readPassword(stored);
    QCOMPARE(found.password, password);
    QVERIFY2(found.problem.contains(problem), qPrintable(found.problem));
    // The check above is true for any text when the expected fragment is empty, so this one makes
    // sure that successful rows report no problem.
    QCOMPARE(found.problem.isEmpty(), problem.isEmpty());
}

void TestMailSettings::logInWithoutEncryptionIsWarnedOf_data()
{
    QTest::addColumn<QString>("user");
    // An index into the security box, as in showSmtp(): 0 for no encryption, 1 for STARTTLS. The
    // warning needs both a user name and index 0.
    QTest::addColumn<int>("security");
    QTest::addColumn<bool>("warned");
    QTest::newRow("log-in, no encryption") << "office" << 0 << true;
    QTest::newRow("log-in, STARTTLS") << "office" << 1 << false;
    QTest::newRow("no log-in, no encryption") << "" << 0 << false;
}

void TestMailSettings::logInWithoutEncryptionIsWarnedOf()
{
    QFETCH(QString, user);
    QFETCH(int, security);
    QFETCH(bool, warned);
    // A label inside a hidden window reports isVisible() as false whatever its own state, so the
    // dialog has to be shown for the warning label to be judged.
    m_dialog->show();
    showSmtp(2525);
    field<QComboBox>(QStringLiteral("cmbSecurity"))->setCurrentIndex(security);
    field<QLineEdit>(QStringLiteral("txtUser"))->setText(user);
    QCOMPARE(field<QLabel>(QStringLiteral("lblLoginInTheClear"))->isVisible(), warned);
    // Asked before saving; No, the default, keeps the dialog open with nothing saved.
    m_fixture->services.answers = { QMessageBox::No };
    // No password is typed, so the message about the keyring cannot mix with the question. Where
    // no warning is due, the queued No goes unused and this call saves and closes.
    m_dialog->accept();
    QCOMPARE(m_fixture->services.messageTitles(),
             warned ? QStringList { "Mail Settings" } : QStringList {});
    if (warned) {
        QCOMPARE(m_fixture->services.messages.first().defaultButton, QMessageBox::No);
        QVERIFY(m_dialog->isVisible());
        // Still the transport saved by init(), so answering No stored nothing.
        QCOMPARE(mail::MailSettings::load().transport, mail::MailSettings::Transport::Command);
        m_fixture->services.answers = { QMessageBox::Yes };
        m_dialog->accept();
    }
    // Both ways meet here: saved at once without a warning, or saved by the second accept() after
    // Yes.
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(mail::MailSettings::load().transport, mail::MailSettings::Transport::Smtp);
}

void TestMailSettings::unreachableServerIsToldInPlainWords()
{
    // Declared outside the block so that the number outlives the server, which is destroyed at the
    // closing brace and gives up its port.
    int port = 0;
    {
        SmtpPeer peer; // a free port, then nobody listens there
        port = peer.port();
    }
    showSmtp(port);
    // The test address is already filled in with the company's, so the attempt gets as far as
    // connecting.
    m_dialog->findChild<QPushButton *>(QStringLiteral("btnTestMail"))->click();
    QCOMPARE(m_fixture->services.messages.size(), 1);
    const QString said = m_fixture->services.messages.first().text;
    QVERIFY2(
        said.contains(QStringLiteral("The server 127.0.0.1:%1 could not be reached.").arg(port)),
        qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("Couldn't")), qPrintable(said));
}

// Q_OBJECT is used in a .cpp file, so the generated moc code has to be included below, after the
// class it refers to.
QTEST_MAIN(TestMailSettings)
#include "tst_mailsettings.moc"
