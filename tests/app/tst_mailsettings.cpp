/*
 * Drives the mail settings dialog through its controls and compares the outcome with what
 * mail::MailSettings loads afterwards. Before each test, and each data row, init() builds a
 * fixture, stores default settings and then creates the dialog on the fixture's services, which
 * record the message boxes in place of a user reading them. The stored settings outlive a single
 * test, so that reset is what keeps the tests independent of their order.
 */
#include "MdiFixture.h"
#include "ModalWindow.h"
#include "SmtpPeer.h"

#include "mail/MailPassword.h"
#include "mail/MailSettings.h"
#include "app/frmMailSettings.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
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

private:
    // Name and type must both match, or findChild() gives null. Callers use the result unchecked,
    // so the names passed in have to follow the object names in the dialog.
    template<typename T> T *field(const QString &name) const
    {
        return m_dialog->findChild<T *>(name);
    }
    void showSmtp(int port) const;

    // Declared ahead of the dialog, which is built on this fixture's services, so that reverse
    // destruction takes the dialog first, as cleanup() does.
    std::unique_ptr<MdiFixture> m_fixture;
    std::unique_ptr<frmMailSettings> m_dialog;
};

void TestMailSettings::initTestCase()
{
    // Runs once, ahead of the first init(), which already writes settings.
    SmtpPeer::isolateSettings();
}

void TestMailSettings::init()
{
    m_fixture = std::make_unique<MdiFixture>();
    // Overwrites what an earlier test stored. Without it the SMTP settings saved by
    // settingsAreStoredAndThePasswordIsNot() would still be there when a later test expects
    // Transport::Command.
    mail::MailSettings().save();
    m_dialog = std::make_unique<frmMailSettings>(m_fixture->services);
}

void TestMailSettings::cleanup()
{
    m_dialog.reset();
    m_fixture.reset();
}

void TestMailSettings::showSmtp(int port) const
{
    // Index 1 is the entry that is stored as Transport::Smtp.
    field<QComboBox>(QStringLiteral("cmbTransport"))->setCurrentIndex(1);
    field<QLineEdit>(QStringLiteral("txtServer"))->setText(QStringLiteral("127.0.0.1"));
    field<QSpinBox>(QStringLiteral("txtPort"))->setValue(port);
    field<QComboBox>(QStringLiteral("cmbSecurity"))->setCurrentIndex(0);
}

void TestMailSettings::settingsAreStoredAndThePasswordIsNot()
{
    QCOMPARE(field<QLineEdit>(QStringLiteral("txtCommand"))->text(),
             QStringLiteral("sendmail -t -oi"));
    showSmtp(2525);
    // Replaces the index 0 that showSmtp() has just set; index 2 is stored as ImplicitTls.
    field<QComboBox>(QStringLiteral("cmbSecurity"))->setCurrentIndex(2);
    field<QLineEdit>(QStringLiteral("txtUser"))->setText(QStringLiteral("office"));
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
    // Starts at the folder of the settings file and goes down into its subfolders, so a file
    // written beside the settings is searched too.
    QDirIterator files(QFileInfo(file).absolutePath(), QDir::Files, QDirIterator::Subdirectories);
    // Without a file the loop would never run and the test would pass having searched nothing.
    QVERIFY(files.hasNext());
    while (files.hasNext()) {
        QFile settings(files.next());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(!settings.readAll().contains(password.toUtf8()));
    }
    // Searched as raw bytes, so no table or column has to be named.
    QFile database(m_fixture->database.file());
    QVERIFY(database.open(QIODevice::ReadOnly));
    QVERIFY(!database.readAll().contains(password.toUtf8()));
    for (const RecordingServices::Message &message : m_fixture->services.messages) {
        QVERIFY(!message.text.contains(password));
    }
}

void TestMailSettings::passwordFromTheEnvironment()
{
    mail::MailSettings settings;
    settings.transport = mail::MailSettings::Transport::Smtp;
    settings.user = QStringLiteral("office");
    QVERIFY(settings.needsPassword());
    qputenv(mail::passwordVariable, "from-the-environment");
    const mail::PasswordResult found = mail::readPassword(settings);
    // Unset before the comparisons, because a failing QCOMPARE returns at once and would leave the
    // variable set for later tests.
    qunsetenv(mail::passwordVariable);
    QCOMPARE(found.password, QStringLiteral("from-the-environment"));
    QVERIFY(found.problem.isEmpty());
}

void TestMailSettings::testMailSaysWhatHappened_data()
{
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
    showSmtp(peer.port());
    field<QLineEdit>(QStringLiteral("txtTestTo"))->setText(to);
    // The checks below do not wait, so they rely on the message being recorded by the time click()
    // returns.
    m_dialog->findChild<QPushButton *>(QStringLiteral("btnTestMail"))->click();

    QCOMPARE(m_fixture->services.messages.size(), 1);
    QCOMPARE(m_fixture->services.messages.first().icon, icon);
    QVERIFY2(m_fixture->services.messages.first().text.contains(said),
             qPrintable(m_fixture->services.messages.first().text));
    const QList<ArrivedMail> arrived = peer.arrived();
    // The icon also tells whether mail should arrive: one for the Information row, none for the
    // two Warning rows.
    QCOMPARE(arrived.size(), icon == QMessageBox::Information ? 1 : 0);
    if (!arrived.isEmpty()) {
        QCOMPARE(arrived.first().to, QStringList { to });
        QCOMPARE(arrived.first().subject, QStringLiteral("Codework test mail"));
    }
    // Testing saves nothing.
    QCOMPARE(mail::MailSettings::load().transport, mail::MailSettings::Transport::Command);
}

void TestMailSettings::filesMenuOpensTheDialog()
{
    QVERIFY(m_fixture->load());
    QString opened;
    // Set up before trigger(), since a modal window holds up its caller until it closes. The
    // handler notes the name first and then closes the window, which lets trigger() return.
    onNextModal([&](QWidget *window) {
        opened = window->objectName();
        window->close();
    });
    m_fixture->control<QAction>(QStringLiteral("mnuMailSettings"))->trigger();
    QCOMPARE(opened, QStringLiteral("frmMailSettings"));
}

QTEST_MAIN(TestMailSettings)
#include "tst_mailsettings.moc"
