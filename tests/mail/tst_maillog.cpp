/*
 * Each test makes its own temporary database, lets a mail::MailLog write to it or read from it,
 * and checks the outcome past the log: by plain SQL, by the returned values or by a digest of the
 * file. Rows are written through append in the log's default access, while sender and signature
 * are read in ReadOnly access. As no test shares a database with another, their order does not
 * matter.
 */
#include "TempDatabase.h"

#include "data/EngineError.h"
#include "mail/MailLog.h"

#include <QRegularExpression>
#include <QTest>

// The mail log store on a new file: what a logged mail writes, read back with plain SQL, and
// the company's sender and signature it reads.
class TestMailLog : public QObject
{
    Q_OBJECT
private slots:
    void appendWritesTheRowAsLogged();
    void companySenderAndSignature_data();
    void companySenderAndSignature();
    void readOnlyLogWritesNothing();
};

void TestMailLog::appendWritesTheRowAsLogged()
{
    const TempDatabase file;
    // Emptied first, so that the count of 1 and the selects without a WHERE clause can only be
    // about the row appended below.
    file.exec(QStringLiteral("DELETE FROM MassMail"));
    // Quotes and a statement in the values stay text: they are bound, never part of the SQL.
    const QString subject = QStringLiteral("O'Brien's \"offer\"; DELETE FROM MassMail");
    qint64 row = 0;
    {
        // The inner scope destroys the log before plain SQL looks at the file, so the row is
        // judged as it stands after the log has gone. The row number is declared outside because
        // it has to outlive it.
        mail::MailLog log(file.file());
        row = log.append(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 41)),
                   QStringLiteral("  a@x.example; b@x.example \n"),
                   QStringLiteral("  ") + subject + QStringLiteral("  "),
                   QStringLiteral("{\\rtf1 Hello}"));
    }
    QCOMPARE(file.scalar(QStringLiteral("SELECT count(*) FROM MassMail")).toInt(), 1);
    // All columns are compared as one text, and a NULL in any of them would make the whole result
    // NULL. The seconds are dropped (09:05:41 becomes 09:05), and the blanks and line break around
    // recipients and subject are trimmed.
    QCOMPARE(
        file.scalar(QStringLiteral("SELECT MailDate || '|' || MailTime || '|' || MailTo || "
                                   "'|' || Mailregarding || '|' || MailContents FROM MassMail"))
            .toString(),
        QStringLiteral("07.03.2026|09:05|a@x.example; b@x.example|") + subject
            + QStringLiteral("|{\\rtf1 Hello}"));
    // The row told is the row written, so the log window can show it.
    QCOMPARE(
        file.scalar(QStringLiteral("SELECT %1 FROM MassMail").arg(file.rowIdentity())).toLongLong(),
        row);
}

void TestMailLog::companySenderAndSignature_data()
{
    QTest::addColumn<QString>("arrange");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("signature");

    QTest::newRow("the company row, blanks around the sender aside, the signature as stored")
        << QStringLiteral("UPDATE User SET CompanyEMail = ' me@x.example ', CompanyName = "
                          "' Me Ltd ', ElectronicSign = '  Kind regards\r\nMe'")
        << QStringLiteral("me@x.example") << QStringLiteral("Me Ltd")
        << QStringLiteral("  Kind regards\r\nMe");
    QTest::newRow("empty fields") << QStringLiteral(
        "UPDATE User SET CompanyEMail = NULL, CompanyName = NULL, ElectronicSign = NULL")
                                  << QString() << QString() << QString();
    // The file comes with a company row of its own, so this insert makes a second one. The
    // expected values are those of the first: a name, but no address and no signature.
    QTest::newRow("the first of two rows")
        << QStringLiteral("INSERT INTO User (CompanyName, CompanyEMail, ElectronicSign) VALUES "
                          "('Second', 'second@x.example', 'Second sign')")
        << QString() << QStringLiteral("My Software Business") << QString();
    QTest::newRow("no company row")
        << QStringLiteral("DELETE FROM User") << QString() << QString() << QString();
}

void TestMailLog::companySenderAndSignature()
{
    QFETCH(QString, arrange);
    QFETCH(QString, address);
    QFETCH(QString, name);
    QFETCH(QString, signature);
    const TempDatabase file;
    // The rows write the table as User, and its name in this database is put in here. The word
    // boundaries leave longer words alone, but a stand-alone User inside a value would be replaced
    // too.
    file.exec(arrange.replace(QRegularExpression(QStringLiteral("\\bUser\\b")),
                              file.name(QStringLiteral("User"))));
    const mail::MailLog log(file.file(), mail::MailLog::Access::ReadOnly);
    const mail::Sender sender = log.companySender();
    QCOMPARE(sender.address, address);
    QCOMPARE(sender.name, name);
    QCOMPARE(log.signature(), signature);
}

void TestMailLog::readOnlyLogWritesNothing()
{
    const TempDatabase file;
    const QByteArray before = file.digest();
    mail::MailLog log(file.file(), mail::MailLog::Access::ReadOnly);
    QVERIFY_THROWS_EXCEPTION(data::EngineError,
                             log.append(QDateTime(QDate(2026, 1, 2), QTime(10, 0)),
                                        QStringLiteral("a@x.example"), QStringLiteral("s"),
                                        QStringLiteral("c")));
    // Closed before the second digest, so that anything written on closing would show up as a
    // difference as well.
    log.close();
    QCOMPARE(file.digest(), before);
}

QTEST_GUILESS_MAIN(TestMailLog)
#include "tst_maillog.moc"
