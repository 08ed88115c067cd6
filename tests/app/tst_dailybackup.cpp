/*
 * Checks that the first change to a database on a given day is preceded by a dated copy in its
 * backups folder. Each test points RecordingServices at a temporary database's folder, constructs
 * a DailyBackup and then runs plain SQL; nothing calls the backup directly, so it has to notice
 * the change by itself. The results are read from the folder, the last status and the log.
 */
#include "RecordingServices.h"
#include "TempDatabase.h"

#include "app/DailyBackup.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The copy of the program's database before the first change of each day.
class TestDailyBackup : public QObject
{
    Q_OBJECT
private slots:
    void firstChangeOfEachDayIsPrecededByACopy();
    void otherFilesAndReadingMakeNoCopy();
    void failingCopyIsToldAndTheChangeGoesAhead();
};

namespace {

const QString change = QStringLiteral("INSERT INTO Projects (ProjectID) VALUES ('%1')");

// A folder that does not exist gives an empty list, the same as one without copies.
QStringList copies(const TempDatabase &database)
{
    return QDir(QDir(database.folder()).filePath(QStringLiteral("backups")))
        .entryList(QDir::Files, QDir::Name);
}

} // namespace

void TestDailyBackup::firstChangeOfEachDayIsPrecededByACopy()
{
    TempDatabase database;
    RecordingServices services;
    services.folder = database.folder();
    DailyBackup backup(services);

    database.exec(change.arg(QStringLiteral("First")));
    QCOMPARE(copies(database), QStringList { QStringLiteral("Codework-2026-12-22.mdb") });
    QVERIFY2(services.lastStatus().startsWith(QStringLiteral("Today's backup")),
             qPrintable(services.lastStatus()));
    // The copy holds the file as it was before the change.
    const QString copy = QDir(database.folder()).filePath("backups/Codework-2026-12-22.mdb");
    TempDatabase scratch;
    // QFile::copy does not overwrite, so scratch's own file must go before the backup can take its
    // place and be queried.
    QFile::remove(scratch.file());
    QVERIFY(QFile::copy(copy, scratch.file()));
    QCOMPARE(scratch.scalar("SELECT COUNT(*) FROM Projects WHERE ProjectID = 'First'").toInt(), 0);

    // Later changes that day make none, even when the copy was taken away.
    QFile::remove(copy);
    database.exec(change.arg(QStringLiteral("Second")));
    QCOMPARE(copies(database), QStringList());

    // The day comes from the services' clock: 22 December plus one gives the 23rd. The first copy
    // was removed above, so only the new one is listed.
    services.clock = services.clock.addDays(1);
    database.exec(change.arg(QStringLiteral("Next day")));
    QCOMPARE(copies(database), QStringList { QStringLiteral("Codework-2026-12-23.mdb") });
    QVERIFY(services.log.isEmpty());
}

void TestDailyBackup::otherFilesAndReadingMakeNoCopy()
{
    TempDatabase database;
    TempDatabase other;
    RecordingServices services;
    services.folder = database.folder();
    DailyBackup backup(services);
    // services.folder names the first database's folder, so this insert concerns another file; the
    // SELECT below reads the right file but changes nothing.
    other.exec(change.arg(QStringLiteral("Elsewhere")));
    QCOMPARE(database.scalar("SELECT COUNT(*) FROM Projects").isValid(), true);
    QCOMPARE(copies(database), QStringList());
    QCOMPARE(copies(other), QStringList());
    QCOMPARE(services.lastStatus(), QString());
}

void TestDailyBackup::failingCopyIsToldAndTheChangeGoesAhead()
{
    TempDatabase database;
    // A plain file takes the name of the backups folder, so the folder cannot be made and the copy
    // fails.
    QFile blocker(QDir(database.folder()).filePath(QStringLiteral("backups")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    RecordingServices services;
    services.folder = database.folder();
    DailyBackup backup(services);

    database.exec(change.arg(QStringLiteral("Kept")));
    QCOMPARE(database.scalar("SELECT COUNT(*) FROM Projects WHERE ProjectID = 'Kept'").toInt(), 1);
    QVERIFY2(services.lastStatus().startsWith(QStringLiteral("No backup today.")),
             qPrintable(services.lastStatus()));
    // One failure gives one log entry, worded like the status.
    QCOMPARE(services.log.size(), 1);
    QCOMPARE(services.log.first().level, Services::LogLevel::Error);
    QCOMPARE(services.log.first().text, services.lastStatus());
}

QTEST_MAIN(TestDailyBackup)
#include "tst_dailybackup.moc"
