/*
 * Text goes straight into the functions of mail/MailMessage.h and their results are compared, with
 * no server, settings or database involved. The first tests cover the parts, which are splitting a
 * recipient list, judging one address and folding one header field. The last one builds a whole
 * message and checks how its headers and its encoded body fit together. No state is shared, so the
 * tests can run in any order.
 */
#include "mail/MailMessage.h"

#include <QTest>

// The message text without a transport: recipients, addresses and header encoding.
class TestMailMessage : public QObject
{
    Q_OBJECT

private slots:
    void recipientsSplitAtSemicolons_data();
    void recipientsSplitAtSemicolons();
    void addresses_data();
    void addresses();
    void headerFieldNeverBreaksALine_data();
    void headerFieldNeverBreaksALine();
    void messageCarriesTheRequiredHeaders();
};

void TestMailMessage::recipientsSplitAtSemicolons_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("addresses");
    QTest::newRow("one") << "a@b.example" << QStringList { "a@b.example" };
    QTest::newRow("three, blanks around")
        << " a@b.example ; c@d.example;e@f.example "
        << QStringList { "a@b.example", "c@d.example", "e@f.example" };
    // Empty entries are dropped, not handed on as empty addresses; text made of separators and
    // blanks therefore gives an empty list, as the last row shows.
    QTest::newRow("empty entry between")
        << "a@b.example;;c@d.example" << QStringList { "a@b.example", "c@d.example" };
    QTest::newRow("blanks only") << "   " << QStringList {};
    QTest::newRow("separators only") << " ; ;" << QStringList {};
}

void TestMailMessage::recipientsSplitAtSemicolons()
{
    QFETCH(QString, text);
    QFETCH(QStringList, addresses);
    QCOMPARE(mail::splitRecipients(text), addresses);
}

void TestMailMessage::addresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "office@aarhusmarina.example" << true;
    QTest::newRow("plus and dots") << "jens.holm+news@mail.aarhus.example" << true;
    QTest::newRow("no at") << "office.aarhusmarina.example" << false;
    QTest::newRow("two ats") << "a@b@c.example" << false;
    QTest::newRow("blank inside") << "office @aarhus.example" << false;
    QTest::newRow("line break") << "a@b.example\r\nBcc: x@y.example" << false;
    QTest::newRow("angle brackets") << "<a@b.example>" << false;
    // Only the semicolon separates recipients, so a comma list reaches the address check as one
    // piece and has to fail there.
    QTest::newRow("comma list") << "a@b.example,c@d.example" << false;
    QTest::newRow("empty domain part") << "a@.example" << false;
    QTest::newRow("empty") << "" << false;
}

void TestMailMessage::addresses()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(mail::isMailAddress(text), valid);
}

void TestMailMessage::headerFieldNeverBreaksALine_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii with CRLF") << "Hello\r\nBcc: evil@x.example";
    QTest::newRow("ascii with LF") << "Hello\nX-Injected: yes";
    QTest::newRow("non-ascii with CR") << "Grüße\rBcc: evil@x.example";
    QTest::newRow("long non-ascii")
        << QString(QStringLiteral("Æblegrød og rødgrød med fløde, ")).repeated(6);
    // The emoji is two QChars and four bytes in UTF-8, so one round of the text is 6 bytes and 20
    // rounds are 120. That is more than one encoded word can hold, so the text has to be cut
    // somewhere.
    QTest::newRow("emoji at a word edge") << QString(QStringLiteral("ab😀")).repeated(20);
    QTest::newRow("long ascii words") << QString(QStringLiteral("Release notes ")).repeated(80);
    // There is no blank to fold at here, yet the limit of 78 characters for a line holds all the
    // same.
    QTest::newRow("one ascii word of 990") << QString(990, u'x');
    QTest::newRow("blanks in runs") << QString(QStringLiteral("a   b    ")).repeated(30);
}

void TestMailMessage::headerFieldNeverBreaksALine()
{
    QFETCH(QString, text);
    const QByteArray header = mail::headerField("Subject", text);
    QVERIFY(header.startsWith("Subject: "));
    // A line of its own only ever starts with a blank: a folded encoded word, never a header.
    const QList<QByteArray> lines = header.split('\n');
    for (qsizetype index = 1; index < lines.size(); ++index) {
        QVERIFY2(lines[index].startsWith(' '), lines[index].constData());
    }
    for (const QByteArray &line : lines) {
        // Splitting at LF leaves the CR of a proper CRLF at the end of a piece. One CR is taken
        // off there, so the limit counts the text alone and a CR left over is a bare one, as the
        // row with a lone CR would produce if it were passed on.
        const QByteArray withoutEnd = line.chopped(line.endsWith('\r') ? 1 : 0);
        QVERIFY2(withoutEnd.size() <= 78, withoutEnd.constData());
        QVERIFY(!withoutEnd.contains('\r'));
    }
}

void TestMailMessage::messageCarriesTheRequiredHeaders()
{
    mail::Outgoing outgoing;
    outgoing.fromAddress = QStringLiteral("office@nordlys.example");
    outgoing.fromName = QStringLiteral("Nordlys \"Software\"");
    outgoing.to = { QStringLiteral("a@b.example"), QStringLiteral("c@d.example") };
    outgoing.subject = QStringLiteral("Version 1.2");
    outgoing.body = QStringLiteral("Line one\n.\nLine three");
    outgoing.date = QDateTime(QDate(2026, 12, 22), QTime(10, 30), Qt::UTC);
    const QByteArray message = mail::buildMessage(outgoing, "<id@nordlys.example>");
    // The head ends before the blank line, so the last header has no CRLF in this text. The
    // Content-Type check therefore leaves the line end out and does not depend on that header's
    // place.
    const QByteArray head = message.left(message.indexOf("\r\n\r\n"));
    QVERIFY(head.contains("From: \"Nordlys \\\"Software\\\"\" <office@nordlys.example>\r\n"));
    // The list is folded after the comma, and the next line starts with a blank, which marks it as
    // a continuation of the same header.
    QVERIFY(head.contains("To: a@b.example,\r\n c@d.example\r\n"));
    QVERIFY(head.contains("Subject: Version 1.2\r\n"));
    QVERIFY(head.contains("Date: Tue, 22 Dec 2026 10:30:00 +0000\r\n"));
    QVERIFY(head.contains("Message-ID: <id@nordlys.example>\r\n"));
    QVERIFY(head.contains("Content-Type: text/plain; charset=UTF-8"));
    // Every line ends in CRLF, and the body lines are short base64.
    QVERIFY(!message.contains(QByteArray("\n")) || message.count('\n') == message.count("\r\n"));
    // The 4 skips the CRLF pair that ends the head. Decoding passes over the line breaks within
    // the base64 text. The body was given with bare LF and comes back with CRLF, so line ends are
    // converted before encoding, and the line with a single dot is kept.
    const QByteArray body = message.mid(message.indexOf("\r\n\r\n") + 4);
    QCOMPARE(QByteArray::fromBase64(body), QByteArray("Line one\r\n.\r\nLine three"));
    // The part before the @ is left unchecked; the domain has to be the one of the address given,
    // and the closing angle bracket has to be there.
    QVERIFY(
        mail::newMessageId(QStringLiteral("office@nordlys.example")).endsWith("@nordlys.example>"));
}

QTEST_GUILESS_MAIN(TestMailMessage)
#include "tst_mailmessage.moc"
