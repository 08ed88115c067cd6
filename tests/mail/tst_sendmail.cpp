/*
 * Each test picks a transport, calls mail::SendMail and compares both the result and what the
 * peer's server received. SendMail is given no transport, so a test has to choose it beforehand,
 * through the peer or by saving MailSettings. A new peer is started before each test row and
 * dropped after it, so the mails counted are those of that row alone. Refused mails are checked
 * from two sides: the reason in the result, and that nothing arrived.
 */
#include "SmtpPeer.h"

#include "mail/SendMail.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <QTimer>

// SendMail against a real SMTP server on loopback, by SMTP (libcurl) and through msmtp as the
// sendmail-compatible command; what arrived is read with Python's email parser.
class TestSendMail : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void oneMailToSeveralRecipientsArrivesIntact_data();
    void oneMailToSeveralRecipientsArrivesIntact();
    void refusedRecipientIsReportedWithTheServersReason_data();
    void refusedRecipientIsReportedWithTheServersReason();
    void lineBreaksInTheSubjectAddNoHeader();
    void hostileHeadersArriveAsTyped_data();
    void hostileHeadersArriveAsTyped();
    void badRecipientsAreRefusedBeforeSending_data();
    void badRecipientsAreRefusedBeforeSending();
    void unreachableTransportsReportWhy_data();
    void unreachableTransportsReportWhy();
    void eventsGoOnWhileTheTransportWorks();

private:
    std::unique_ptr<SmtpPeer> m_peer;
    // The name is not plain ASCII, so mails sent from this sender also put an encoded name into
    // the From header.
    const mail::Sender m_from { QStringLiteral("office@nordlys.example"),
                                QStringLiteral("Nordlys Søftware") };
};

void TestSendMail::initTestCase()
{
    SmtpPeer::isolateSettings();
}

void TestSendMail::init()
{
    // Qt Test calls init and cleanup around every data row, not just once for each function. When
    // the check below fails, the test function is not run, so the tests can rely on a running
    // peer.
    m_peer = std::make_unique<SmtpPeer>();
    QVERIFY(m_peer->isRunning());
}

void TestSendMail::cleanup()
{
    // This also works after a test that has already dropped the peer itself: resetting an empty
    // pointer does nothing.
    m_peer.reset();
}

void TestSendMail::oneMailToSeveralRecipientsArrivesIntact_data()
{
    QTest::addColumn<bool>("msmtp");
    QTest::newRow("smtp") << false;
    QTest::newRow("msmtp") << true;
}

void TestSendMail::oneMailToSeveralRecipientsArrivesIntact()
{
    QFETCH(bool, msmtp);
    msmtp ? m_peer->useMsmtp() : m_peer->useSmtp();
    // In UTF-8 this is 88 bytes, 48 before the run of x and 40 in it. An encoded word may be no
    // longer than 75 characters, so the subject takes several, and the reader must join them
    // without a gap.
    const QString subject
        = QStringLiteral("Neue Version – größer, schöner: Ærø 😀 ") + QString(40, u'x');
    // A line with a single dot ends the mail in SMTP, so the body would be cut off there if it
    // went out as it stands.
    const QString body = QStringLiteral("Kære kunde,\r\n\r\n.\r\nversion 2.0 — klar.\r\n");
    const mail::SendResult result = mail::SendMail(
        subject, QStringLiteral("a@one.example; b@two.example;c@three.example"), body, m_from);
    QVERIFY2(result.sent, qPrintable(result.reason));

    const QList<ArrivedMail> arrived = m_peer->arrived();
    QCOMPARE(arrived.size(), 1);
    const ArrivedMail &mail = arrived.first();
    const QStringList three { "a@one.example", "b@two.example", "c@three.example" };
    // Addressed to the sender, who gets a copy; the recipients get it unseen, each finding no
    // other's address in any header.
    QCOMPARE(mail.envelopeTo, QStringList { "office@nordlys.example" } + three);
    QCOMPARE(mail.to, QStringList { "office@nordlys.example" });
    // Makes sure that there are header lines to search: with an empty list the loop below would
    // pass without checking anything.
    QVERIFY(mail.headerLines.size() >= 5);
    for (const QString &line : mail.headerLines) {
        for (const QString &recipient : three) {
            QVERIFY2(!line.contains(recipient), qPrintable(line));
        }
    }
    QCOMPARE(mail.subject, subject);
    // The body arrives in the canonical form of text: CRLF line ends.
    QCOMPARE(mail.body, body);
    QCOMPARE(mail.charset, QStringLiteral("utf-8"));
    QCOMPARE(mail.from, QStringList { "office@nordlys.example" });
    QCOMPARE(mail.fromName, QStringLiteral("Nordlys Søftware"));
    QVERIFY(!mail.date.isEmpty());
    QVERIFY(mail.messageId.endsWith(QStringLiteral("@nordlys.example>")));
    QVERIFY2(mail.defects.isEmpty(), qPrintable(mail.defects.join(u',')));
}

void TestSendMail::refusedRecipientIsReportedWithTheServersReason_data()
{
    QTest::addColumn<bool>("msmtp");
    QTest::newRow("smtp") << false;
    QTest::newRow("msmtp") << true;
}

void TestSendMail::refusedRecipientIsReportedWithTheServersReason()
{
    QFETCH(bool, msmtp);
    msmtp ? m_peer->useMsmtp() : m_peer->useSmtp();
    const mail::SendResult result = mail::SendMail(
        QStringLiteral("Hello"), QStringLiteral("a@one.example;refused@two.example"),
        QStringLiteral("Body"), m_from);
    // One refused recipient fails the whole mail: the first address is a good one, yet nothing
    // arrives for it either. The reason has to carry both the server's code and its text,
    // whichever transport was used.
    QVERIFY(!result.sent);
    QVERIFY2(result.reason.contains(QStringLiteral("550")), qPrintable(result.reason));
    QVERIFY2(result.reason.contains(QStringLiteral("Recipient address rejected")),
             qPrintable(result.reason));
    QVERIFY(m_peer->arrived().isEmpty());
}

void TestSendMail::lineBreaksInTheSubjectAddNoHeader()
{
    m_peer->useSmtp();
    // Each line break becomes one blank, CRLF as well as a lone LF, so the words that follow stay
    // part of the subject. The body holds a line that looks like a header too, which must not turn
    // up among the headers.
    const mail::SendResult result = mail::SendMail(
        QStringLiteral("Offer\r\nBcc: evil@x.example\nX-Injected: yes"),
        QStringLiteral("a@one.example"), QStringLiteral("Body\r\nBcc: body@x.example"), m_from);
    QVERIFY2(result.sent, qPrintable(result.reason));
    const QList<ArrivedMail> arrived = m_peer->arrived();
    QCOMPARE(arrived.size(), 1);
    // With a single recipient the mail goes to that address alone. The sender is not added to the
    // envelope, unlike in the mail to three recipients.
    QCOMPARE(arrived.first().envelopeTo, QStringList { "a@one.example" });
    QVERIFY(!arrived.first().headers.contains(QStringLiteral("Bcc")));
    QVERIFY(!arrived.first().headers.contains(QStringLiteral("X-Injected")));
    QCOMPARE(arrived.first().subject, QStringLiteral("Offer Bcc: evil@x.example X-Injected: yes"));
}

void TestSendMail::hostileHeadersArriveAsTyped_data()
{
    // Each row but the last bends one of the two texts and leaves the other ordinary, so a failure
    // points to the header at fault.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("subject");
    const QString plain = QStringLiteral("Version 2.0");
    const QString company = QStringLiteral("Nordlys Software");
    // Names that would read as addresses, quoting or encoding of their own.
    QTest::newRow("name opening an encoded word") << "=?x?= <evil@attacker.example>, Real" << plain;
    QTest::newRow("name that is an encoded word") << "=?UTF-8?B?RXZpbA==?=" << plain;
    QTest::newRow("name with an address") << "Real <evil@attacker.example>" << plain;
    // The quote in the name would end a quoted string early, and the rest would be read as further
    // addresses, unless it is escaped or encoded.
    QTest::newRow("name closing its quotes") << "Real\" <evil@attacker.example>, \"x" << plain;
    QTest::newRow("name with backslashes") << "Back\\slash \\\"quoted\\\"" << plain;
    QTest::newRow("name with a group") << "Team: evil@attacker.example;" << plain;
    QTest::newRow("name with a comment") << "Real (evil@attacker.example)" << plain;
    QTest::newRow("non-ascii name with an address")
        << "Søren <evil@attacker.example>, Æbeltoft" << plain;
    QTest::newRow("name with a line break") << "Nordlys\r\nBcc: evil@attacker.example" << plain;
    // A hex escape takes in every hex digit that follows it. These are followed by l, a blank and
    // w, which are none; a letter from a to f there would change the character.
    QTest::newRow("name with control characters") << "Nord\x01lys\x1B Soft\x7Fware" << plain;
    QTest::newRow("long name")
        << QString(QStringLiteral("Nordlys Software ")).repeated(12).trimmed() << plain;
    // The name above is about as long, 203 characters, but has blanks to fold at. This one has
    // none and must still keep to short lines.
    QTest::newRow("long name without blanks") << QString(200, u'n') << plain;
    // Subjects that would be decoded into other text, or run past what a line may hold.
    QTest::newRow("subject that is an encoded word") << company << "=?UTF-8?B?SGFja2Vk?=";
    QTest::newRow("subject holding encoded words")
        << company << "Offer =?utf-8?q?Hacked?= and =?ISO-8859-1?Q?=E6?=";
    QTest::newRow("non-ascii subject with an encoded word")
        << company << QStringLiteral("Ærø =?UTF-8?B?SGFja2Vk?= tür");
    // With the 9 characters of the field name, colon and blank, this would make a line of 999
    // characters, one more than the 998 that RFC 5322 allows.
    QTest::newRow("subject of 990 characters") << company << QString(990, u'x');
    QTest::newRow("subject of 5000 characters") << company << QString(5000, u'y');
    QTest::newRow("subject of many words")
        << company << QString(QStringLiteral("Release notes ")).repeated(150).trimmed();
    QTest::newRow("long non-ascii subject")
        << company << QString(QStringLiteral("Æblegrød og 😀 ")).repeated(90).trimmed();
    QTest::newRow("subject with a tab and blank runs") << company << "Tab\there,   three blanks";
    // UTF-8 has no form for half a surrogate pair: it arrives as a question mark, and the
    // character after it whole.
    QTest::newRow("lone surrogates before whole ones")
        << QString(QChar(0xD83D)) + QString(20, QChar(0xD83D)) + QStringLiteral("😀 Nordlys")
        << QString(QChar(0xDE00)) + QString(QChar(0xD83D)) + QStringLiteral("😀").repeated(30);
}

void TestSendMail::hostileHeadersArriveAsTyped()
{
    QFETCH(QString, name);
    QFETCH(QString, subject);
    m_peer->useSmtp();
    const mail::Sender from { QStringLiteral("office@nordlys.example"), name };
    const mail::SendResult result
        = mail::SendMail(subject, QStringLiteral("a@one.example"), QStringLiteral("Body"), from);
    QVERIFY2(result.sent, qPrintable(result.reason));
    const QList<ArrivedMail> arrived = m_peer->arrived();
    QCOMPARE(arrived.size(), 1);
    const ArrivedMail &mail = arrived.first();
    // One sender, one recipient, no header of the text's making.
    QCOMPARE(mail.from, QStringList { "office@nordlys.example" });
    QCOMPARE(mail.to, QStringList { "a@one.example" });
    // The envelope is checked apart from the To header, as it decides who gets the mail: an
    // address read out of the name would show up here.
    QCOMPARE(mail.envelopeTo, QStringList { "a@one.example" });
    QVERIFY(!mail.headers.contains(QStringLiteral("Bcc")));
    // The texts as typed (a line break in the name is a blank: a header has one line).
    const auto asSent = [](const QString &text) {
        // Taking the expected text through UTF-8 gives it the same loss as the mail. In the
        // surrogate row the 21 lone halves of the name become 21 question marks before the whole
        // emoji, and the subject starts with two.
        return QString::fromUtf8(text.toUtf8());
    };
    // Replacing changes a QString in place, so it is done on a copy. The subject below needs no
    // such step, since no row puts a line break into it.
    QCOMPARE(mail.fromName,
             asSent(QString(name).replace(QStringLiteral("\r\n"), QStringLiteral(" "))));
    QCOMPARE(mail.subject, asSent(subject));
    QVERIFY2(mail.longestHeaderLine <= 78, qPrintable(QString::number(mail.longestHeaderLine)));
    QVERIFY2(mail.defects.isEmpty(), qPrintable(mail.defects.join(u',')));
}

void TestSendMail::badRecipientsAreRefusedBeforeSending_data()
{
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("reason");
    QTest::newRow("blanks only") << "   "
                                 << "no recipient";
    QTest::newRow("separators only") << " ; "
                                     << "no recipient";
    // One bad entry refuses the whole list, though the other address is good, and the reason names
    // the entry.
    QTest::newRow("not an address") << "a@one.example;Jens Holm"
                                    << "\"Jens Holm\" is not a mail address";
    // Only the end of the sentence is compared, because the quoted entry before it holds the line
    // break.
    QTest::newRow("header in an address") << "a@one.example\r\nBcc: evil@x.example"
                                          << "is not a mail address";
    // The comma does not separate, so the reason has to quote the whole text as one entry.
    QTest::newRow("comma instead of semicolon") << "a@one.example, b@two.example"
                                                << "\"a@one.example, b@two.example\"";
}

void TestSendMail::badRecipientsAreRefusedBeforeSending()
{
    QFETCH(QString, to);
    QFETCH(QString, reason);
    m_peer->useSmtp();
    const mail::SendResult result
        = mail::SendMail(QStringLiteral("Hello"), to, QStringLiteral("Body"), m_from);
    QVERIFY(!result.sent);
    QVERIFY2(result.reason.contains(reason), qPrintable(result.reason));
    // The peer is up and chosen as the transport, so an empty list means that the refusal came
    // before anything was handed to it.
    QVERIFY(m_peer->arrived().isEmpty());
}

void TestSendMail::unreachableTransportsReportWhy_data()
{
    // The words smtp, starttls and sender each stand for an arrangement made in the test; any
    // other text is used as the mail command itself.
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no server listening") << "smtp"
                                         << "The server 127.0.0.1:%1 could not be reached.";
    QTest::newRow("no encryption offered") << "starttls"
                                           << "The server 127.0.0.1:%1 offers no encryption";
    QTest::newRow("command missing") << "/nonexistent/sendmail -t"
                                     << "could not be started";
    QTest::newRow("command fails") << "/bin/false"
                                   << "refused the mail (exit code 1)";
    QTest::newRow("no sender") << "sender"
                               << "sender's address";
}

void TestSendMail::unreachableTransportsReportWhy()
{
    QFETCH(QString, transport);
    QFETCH(QString, reason);
    mail::MailSettings settings;
    mail::Sender from = m_from;
    // Read while the peer still exists: the smtp case drops it below, and both the settings and
    // the expected reason need the number afterwards.
    const int port = m_peer->port();
    if (transport == QLatin1String("smtp") || transport == QLatin1String("starttls")) {
        settings.transport = mail::MailSettings::Transport::Smtp;
        settings.server = QStringLiteral("127.0.0.1");
        settings.port = port;
        if (transport == QLatin1String("smtp")) {
            settings.security = mail::MailSettings::Security::None;
            m_peer.reset(); // nobody listens there any more
        } else {
            // Here the peer keeps running. The server is reached, but it offers no encryption, and
            // the mail has to fail rather than go out unencrypted.
            settings.security = mail::MailSettings::Security::StartTls;
        }
    } else if (transport == QLatin1String("sender")) {
        // This is not an address, so the mail has to fail over the sender. The settings are saved
        // as constructed.
        from.address = QStringLiteral("not set");
    } else {
        // The transport is left at its default here, so these rows count on a new MailSettings
        // using the command.
        settings.command = transport;
    }
    // Saving is what brings the settings to SendMail, which is not given them, so it has to come
    // before the call.
    settings.save();
    const mail::SendResult result = mail::SendMail(
        QStringLiteral("Hello"), QStringLiteral("a@one.example"), QStringLiteral("Body"), from);
    QVERIFY(!result.sent);
    // The port is filled in only where the text has a place for it, as QString::arg prints a
    // warning when there is none.
    const QString wanted = reason.contains(QStringLiteral("%1")) ? reason.arg(port) : reason;
    QVERIFY2(result.reason.contains(wanted), qPrintable(result.reason));
    // In plain words, not the mail library's ("Couldn't connect to server").
    QVERIFY2(!result.reason.contains(QStringLiteral("Couldn't"))
                 && !result.reason.contains(QStringLiteral("Failed")),
             qPrintable(result.reason));
}

void TestSendMail::eventsGoOnWhileTheTransportWorks()
{
    // A mail command that takes its time before it takes the mail.
    mail::MailSettings settings;
    // The command sleeps 0.6 seconds and then reads its input to the end, so the mail is taken
    // whole and the command ends with success.
    settings.command = QStringLiteral("/bin/sh -c \"sleep 0.6; cat > /dev/null\"");
    settings.save();
    int ticks = 0;
    QTimer clock;
    connect(&clock, &QTimer::timeout, this, [&] { ++ticks; });
    // SendMail returns only when the mail is done, so the timer can fire in the meantime only if
    // events are handled inside that call. If it blocked, the count would stay at 0.
    clock.start(50);
    const mail::SendResult result = mail::SendMail(
        QStringLiteral("Hello"), QStringLiteral("a@one.example"), QStringLiteral("Body"), m_from);
    clock.stop();
    QVERIFY2(result.sent, qPrintable(result.reason));
    // At 50 ms a tick, 0.6 seconds have room for about 12. Asking for 5 leaves slack for a busy
    // machine and still tells a running event loop from a blocked one.
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
}

// No window is needed, but the timer and its events need an application object, which this macro
// creates without the GUI part.
QTEST_GUILESS_MAIN(TestSendMail)
#include "tst_sendmail.moc"
