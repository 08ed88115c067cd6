/*
 * Starts the main window on a sound and on a damaged database and waits for the background check
 * to report. The check runs on after load has returned, so both tests wait up to ten seconds for
 * its result.
 */
#include "MdiFixture.h"

#include "app/IntegrityCheck.h"

#include <QSignalSpy>
#include <QTest>

// After start the file is checked in the background; damage is reported plainly.
class TestIntegrityCheck : public QObject
{
    Q_OBJECT
private slots:
    void soundFileSaysNothing();
    void damagedFileIsReportedWithWhatToDo();
};

void TestIntegrityCheck::soundFileSaysNothing()
{
    MdiFixture fixture;
    QVERIFY(fixture.load());
    auto *check = fixture.main->findChild<IntegrityCheck *>();
    QVERIFY(check);
    // The spy must be connected before events run again, or the one finished signal could be
    // missed.
    QSignalSpy finished(check, &IntegrityCheck::finished);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().first().toString(), QString());
    QVERIFY(fixture.services.messages.isEmpty());
}

void TestIntegrityCheck::damagedFileIsReportedWithWhatToDo()
{
    MdiFixture fixture;
    // The damage has to be in the file before load starts the check.
    fixture.database.damageAnIndex();
    QVERIFY(fixture.load());
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.services.messages.isEmpty(), 10000);
    const QString text = fixture.services.messages.first().text;
    QVERIFY2(text.contains(QStringLiteral("is damaged")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("backup")));
    QVERIFY(text.contains(QDir::toNativeSeparators(fixture.database.file())));
    QCOMPARE(fixture.services.messages.first().icon, QMessageBox::Critical);
}

QTEST_MAIN(TestIntegrityCheck)
#include "tst_integritycheck.moc"
