#include "MdiFixture.h"
#include "SmtpPeer.h"

#include "licences/frmMassMail.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

// The mail log on the demo data (two logged mails), re-sending through a loopback SMTP server.
class TestMassMail : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loggedMailsListByDateAndTime();
    void reSendingSendsAgainAndLogsANewRow();
    void reSendRefusedAddsNoRow_data();
    void reSendRefusedAddsNoRow();
    void storedRtfShowsWithItsEmphasis();
    void editedRecipientsAreWrittenBack();

private:
    void open();
    QListWidget *list() const { return m_fixture->control<QListWidget>(QStringLiteral("List1")); }
    QPlainTextEdit *box(int index) const
    {
        // The index is part of the object name: box(0) finds "Text1(0)", the recipients, and
        // box(1) finds "Text1(1)", the subject.
        return m_fixture->control<QPlainTextEdit>(QStringLiteral("Text1(%1)").arg(index));
    }
    QTextEdit *message() const
    {
        return m_fixture->control<QTextEdit>(QStringLiteral("RichTextBox1"));
    }
    void reSend() const
    {
        m_fixture->control<QAbstractButton>(QStringLiteral("btnReSend"))->click();
    }
    int loggedMails() const
    {
        // Counted in the table, not in the list widget, because the list takes up a new row only
        // when the window is activated again.
        return m_fixture->database.scalar(QStringLiteral("SELECT count(*) FROM MassMail")).toInt();
    }

    std::unique_ptr<MdiFixture> m_fixture;
    std::unique_ptr<SmtpPeer> m_peer;
};

void TestMassMail::initTestCase()
{
    SmtpPeer::isolateSettings();
}

void TestMassMail::init()
{
    m_peer = std::make_unique<SmtpPeer>();
    QVERIFY(m_peer->isRunning());
    m_peer->useSmtp();
    m_fixture = std::make_unique<MdiFixture>();
}

void TestMassMail::cleanup()
{
    // Reverse of init(): the window goes first, while the server it was set up with still exists.
    m_fixture.reset();
    m_peer.reset();
}

void TestMassMail::open()
{
    QVERIFY(m_fixture->load());
    // The cast also fails when the menu entry opens a different window, so a moved menu entry
    // shows up here.
    QVERIFY(qobject_cast<frmMassMail *>(m_fixture->choose(2, 4)));
}

void TestMassMail::loggedMailsListByDateAndTime()
{
    // Inserted before open(), so the row is in the table when the window first fills its list.
    m_fixture->database.exec(QStringLiteral(
        "INSERT INTO MassMail (MailDate, MailTime, MailTo, Mailregarding, MailContents) "
        "VALUES ('01.12.2026', '08:05', 'x@y.example', 'Third', 'Hello')"));
    open();
    QCOMPARE(list()->count(), 3);
    // The demo mails were sent 25 and 4 days before the test database's day, 22.12.2026.
    QCOMPARE(list()->item(0)->text(), QStringLiteral("27.11.2026 - 10:15"));
    QCOMPARE(list()->item(1)->text(), QStringLiteral("18.12.2026 - 14:40"));
    // Dated before the mail of 18.12.2026 yet listed after it: the list keeps the order of the
    // table and does not sort by date.
    QCOMPARE(list()->item(2)->text(), QStringLiteral("01.12.2026 - 08:05"));
    // The first is shown on opening.
    QCOMPARE(box(0)->toPlainText(),
             QStringLiteral("office@aarhusmarina.example;info@brot.example"));
    QCOMPARE(box(1)->toPlainText(), QStringLiteral("New versions in January"));
    QVERIFY(message()->toPlainText().startsWith(QStringLiteral("Dear customer,")));
    list()->setCurrentRow(2);
    QCOMPARE(box(1)->toPlainText(), QStringLiteral("Third"));
}

void TestMassMail::reSendingSendsAgainAndLogsANewRow()
{
    open();
    list()->setCurrentRow(1);
    // Asked first, No the default: No sends nothing.
    m_fixture->services.answers = { QMessageBox::No };
    reSend();
    QCOMPARE(m_fixture->services.messageTitles(), QStringList { "Re-send" });
    QCOMPARE(m_fixture->services.messages.first().defaultButton, QMessageBox::No);
    QVERIFY2(m_fixture->services.messages.first().text.contains(
                 QStringLiteral("office@aarhusmarina.example")),
             qPrintable(m_fixture->services.messages.first().text));
    QVERIFY(m_peer->arrived().isEmpty());
    QCOMPARE(loggedMails(), 2);

    m_fixture->services.messages.clear();
    m_fixture->services.answers = { QMessageBox::Yes };
    reSend();
    QCOMPARE(m_fixture->services.messageTitles(), QStringList { "Re-send" });
    const QList<ArrivedMail> arrived = m_peer->arrived();
    QCOMPARE(arrived.size(), 1);
    QCOMPARE(arrived.first().to, QStringList { "office@aarhusmarina.example" });
    QCOMPARE(arrived.first().subject, QStringLiteral("Harbour Booking 1.2"));
    QVERIFY(arrived.first().body.contains(QStringLiteral("version 1.2 is ready for download.")));
    QCOMPARE(loggedMails(), 3);
    QCOMPARE(m_fixture->database
                 .scalar(QStringLiteral("SELECT MailDate || '|' || MailTime || '|' || MailTo || "
                                        "'|' || Mailregarding FROM MassMail ORDER BY rowid DESC"))
                 .toString(),
             QStringLiteral("22.12.2026|10:30|office@aarhusmarina.example|Harbour Booking 1.2"));
    // Listed at once, and shown.
    QCOMPARE(list()->count(), 3);
    QCOMPARE(list()->item(2)->text(), QStringLiteral("22.12.2026 - 10:30"));
    QCOMPARE(list()->currentRow(), 2);
    QCOMPARE(box(1)->toPlainText(), QStringLiteral("Harbour Booking 1.2"));
}

void TestMassMail::reSendRefusedAddsNoRow_data()
{
    QTest::addColumn<QString>("arrange");
    QTest::addColumn<QString>("reason");
    // Without a WHERE clause both demo mails get the refused address, so it does not matter which
    // one the window shows on opening.
    QTest::newRow("server refuses") << "UPDATE MassMail SET MailTo = 'refused@x.example'"
                                    << "550";
    QTest::newRow("empty log") << "DELETE FROM MassMail"
                               << "no recipient";
}

void TestMassMail::reSendRefusedAddsNoRow()
{
    QFETCH(QString, arrange);
    QFETCH(QString, reason);
    m_fixture->database.exec(arrange);
    const int before = loggedMails();
    open();
    m_fixture->services.answers = { QMessageBox::Yes };
    reSend();
    QCOMPARE(m_fixture->services.messageTitles().last(), QStringLiteral("Re-send"));
    QVERIFY2(m_fixture->services.messages.last().text.contains(reason),
             qPrintable(m_fixture->services.messages.last().text));
    QCOMPARE(loggedMails(), before);
    QVERIFY(m_peer->arrived().isEmpty());
}

void TestMassMail::storedRtfShowsWithItsEmphasis()
{
    m_fixture->database.exec(QStringLiteral(
        "UPDATE MassMail SET MailContents = '{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
        "\\pard\\f0\\fs20 Dear customer,\\par the \\b new\\b0  version.\\par}' WHERE rowid = 1"));
    open();
    QCOMPARE(message()->toPlainText(), QStringLiteral("Dear customer,\nthe new version.\n"));
    QTextCursor bold = message()->document()->find(QStringLiteral("new"));
    QCOMPARE(bold.charFormat().fontWeight(), int(QFont::Bold));
    // Re-sending sends its text.
    m_fixture->services.answers = { QMessageBox::Yes };
    reSend();
    const QList<ArrivedMail> arrived = m_peer->arrived();
    QCOMPARE(arrived.size(), 1);
    QCOMPARE(arrived.first().body, QStringLiteral("Dear customer,\r\nthe new version.\r\n"));
}

void TestMassMail::editedRecipientsAreWrittenBack()
{
    open();
    box(0)->setPlainText(QStringLiteral("info@brot.example"));
    message()->setPlainText(QStringLiteral("Changed text"));
    // Leaving row 0 is what writes the edited boxes back; until then the edits exist only in the
    // widgets.
    list()->setCurrentRow(1);
    QCOMPARE(
        m_fixture->database.scalar(QStringLiteral("SELECT MailTo FROM MassMail WHERE rowid = 1"))
            .toString(),
        QStringLiteral("info@brot.example"));
    list()->setCurrentRow(0);
    QCOMPARE(message()->toPlainText(), QStringLiteral("Changed text"));
}

QTEST_MAIN(TestMassMail)
#include "tst_massmail.moc"
