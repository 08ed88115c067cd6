#include "SmtpPeer.h"

#include "mail/MailMessage.h"
#include "mail/SendMail.h"

#include <QTest>

// Mails with files: multipart/mixed with the text and each file, sent to a real SMTP server
// on loopback (by SMTP and through msmtp) and read back with Python's email parser, which
// must find every file's name and bytes as they were given and no defect.
class TestMailAttachments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void filesArriveWithTheirNamesAndBytes_data();
    void filesArriveWithTheirNamesAndBytes();
    void aMailWithoutFilesStaysPlainText();

private:
    const mail::Sender m_from { QStringLiteral("office@nordlys.example"),
                                QStringLiteral("Nordlys Software") };
};

namespace {

// Bytes of every value, with lines that look like a boundary and a base64 end, so that a file
// is read back only when it was carried whole.
QByteArray everyByte()
{
    QByteArray bytes = "%PDF-1.7\r\n--=_codework_\r\n==\r\n.\r\n";
    for (int round = 0; round < 40; ++round) {
        for (int value = 0; value < 256; ++value) {
            bytes.append(char(value));
        }
    }
    return bytes;
}

} // namespace

void TestMailAttachments::initTestCase()
{
    SmtpPeer::isolateSettings();
}

void TestMailAttachments::filesArriveWithTheirNamesAndBytes_data()
{
    QTest::addColumn<bool>("msmtp");
    QTest::addColumn<QString>("given"); // the name as the program gives it
    QTest::addColumn<QString>("shown"); // the name the recipient's reader finds

    const QString longName = QStringLiteral("Rechnung 1001 für die Größenänderung der Anlegestelle "
                                            "Ærøskøbing – Übersicht über alle Stunden.pdf");
    QTest::newRow("plain name") << false << "Invoice 1001.pdf"
                                << "Invoice 1001.pdf";
    QTest::newRow("plain name, msmtp") << true << "Invoice 1001.pdf"
                                       << "Invoice 1001.pdf";
    QTest::newRow("umlauts") << false << "Rechnung 1001 Müller.pdf"
                             << "Rechnung 1001 Müller.pdf";
    QTest::newRow("chinese and emoji") << false << "发票 1001 😀.pdf"
                                       << "发票 1001 😀.pdf";
    QTest::newRow("long name, several pieces") << true << longName << longName;
    QTest::newRow("quotes and semicolons") << false << "Invoice \"1001\"; copy=1.pdf"
                                           << "Invoice \"1001\"; copy=1.pdf";
    QTest::newRow("line break and header in the name")
        << false << "a.pdf\r\nBcc: thief@evil.example"
        << "a.pdfBcc: thief@evil.example";
    QTest::newRow("a path") << false << "/var/cache/codework/Invoice 7.pdf" << "Invoice 7.pdf";
    QTest::newRow("a path with backslashes")
        << false << "C:\\Documents\\Invoice 8.pdf" << "Invoice 8.pdf";
    QTest::newRow("encoded word look-alike") << false << "=?UTF-8?B?ZXZpbA==?=.pdf"
                                             << "=?UTF-8?B?ZXZpbA==?=.pdf";
}

void TestMailAttachments::filesArriveWithTheirNamesAndBytes()
{
    QFETCH(bool, msmtp);
    QFETCH(QString, given);
    QFETCH(QString, shown);
    SmtpPeer peer;
    QVERIFY(peer.isRunning());
    msmtp ? peer.useMsmtp() : peer.useSmtp();
    const QByteArray pdf = everyByte();
    const QByteArray xml = "<?xml version=\"1.0\"?><invoice>1001</invoice>\n";
    const QString body
        = QStringLiteral("Dear customer,\r\n\r\nplease find the invoice attached.\r\n");
    const mail::SendResult result = mail::SendMail(
        QStringLiteral("Invoice 1001"), QStringLiteral("buyer@harbour.example"), body, m_from,
        { { given, "application/pdf", pdf }, { QStringLiteral("factur-x.xml"), "text/xml", xml } });
    QVERIFY2(result.sent, qPrintable(result.reason));

    const QList<ArrivedMail> arrived = peer.arrived();
    QCOMPARE(arrived.size(), 1);
    const ArrivedMail &mail = arrived.first();
    QCOMPARE(mail.contentType, QStringLiteral("multipart/mixed"));
    QVERIFY2(mail.defects.isEmpty(), qPrintable(mail.defects.join(u',')));
    QCOMPARE(mail.body, body);
    QCOMPARE(mail.attachments.size(), 2);
    QCOMPARE(mail.attachments[0].fileName, shown);
    QCOMPARE(mail.attachments[0].contentType, QStringLiteral("application/pdf"));
    QCOMPARE(mail.attachments[0].disposition, QStringLiteral("attachment"));
    QCOMPARE(mail.attachments[0].content, pdf);
    QCOMPARE(mail.attachments[1].fileName, QStringLiteral("factur-x.xml"));
    QCOMPARE(mail.attachments[1].contentType, QStringLiteral("text/xml"));
    QCOMPARE(mail.attachments[1].content, xml);
    // No line of the message, the files' headers included, is longer than RFC 5322 asks, and
    // a name never adds a header of its own.
    QVERIFY2(mail.longestLine <= 78, qPrintable(QString::number(mail.longestLine)));
    QVERIFY(!mail.headers.contains(QStringLiteral("Bcc")));
    QCOMPARE(mail.envelopeTo, QStringList { "buyer@harbour.example" });
}

void TestMailAttachments::aMailWithoutFilesStaysPlainText()
{
    mail::Outgoing plain;
    plain.fromAddress = m_from.address;
    plain.to = { QStringLiteral("buyer@harbour.example") };
    plain.subject = QStringLiteral("Hello");
    plain.body = QStringLiteral("Text");
    const QByteArray message = mail::buildMessage(plain, "<1@nordlys.example>");
    QVERIFY(message.contains("Content-Type: text/plain; charset=UTF-8\r\n"));
    QVERIFY(!message.contains("multipart"));
}

QTEST_MAIN(TestMailAttachments)
#include "tst_mailattachments.moc"
