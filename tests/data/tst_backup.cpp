/*
 * Tests data::backupDatabase, which puts a dated copy of a database into a folder and removes
 * older copies. The tests pass a fixed day, so the names of the copies are known in advance, and
 * each works on its own temporary database. They check the copy against an open transaction, how
 * many copies are kept, and that a damaged database, a full disk or an unusable folder costs no
 * existing data.
 */
#include "TempDatabase.h"

#include "data/Backup.h"
#include "data/Database.h"
#include "data/EngineError.h"
#include "data/Recordset.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

// The daily copy of a database file.
class TestBackup : public QObject
{
    Q_OBJECT
private slots:
    void copyIsAConsistentDatabaseOfTheCommittedRows();
    void oneCopyADayAndTheNewestFourteenKept();
    void damagedDatabaseRemovesNoOlderCopy();
    void fullDiskLeavesNoPartialCopyAndTheDatabaseUntouched();
    void folderThatCannotBeMadeIsReported();
};

namespace {

const QDate day(2026, 12, 22);

// Opens its own connection, so it counts just the rows that are committed.
qint64 projectCount(const QString &file)
{
    auto database = data::Database::OpenDatabase(file, data::Database::Mode::ReadOnly);
    return database->OpenRecordset(QStringLiteral("Projects"))->RecordCount();
}

// The name of the copy made `daysBefore` days before the test's day.
QString copyName(int daysBefore)
{
    // copyName(0) is the test day's own copy, Codework-2026-12-22.mdb, and copyName(1) is
    // Codework-2026-12-21.mdb.
    return QStringLiteral("Codework-%1.mdb").arg(day.addDays(-daysBefore).toString(Qt::ISODate));
}

// The backups folder of the database with copies of the `count` days before the test's day.
QDir folderWithCopies(const TempDatabase &database, int count)
{
    const QDir folder(QDir(database.folder()).filePath(QStringLiteral("backups")));
    QDir().mkpath(folder.path());
    // Starts at 1, so there is no copy for the test day yet. The files are empty, as only their
    // names matter here.
    for (int i = 1; i <= count; ++i) {
        QFile old(folder.filePath(copyName(i)));
        old.open(QIODevice::WriteOnly);
    }
    return folder;
}

} // namespace

void TestBackup::copyIsAConsistentDatabaseOfTheCommittedRows()
{
    TempDatabase database(true);
    const qint64 committed = projectCount(database.file());
    const QString folder = QDir(database.folder()).filePath(QStringLiteral("backups"));

    // Another connection is in the middle of a change while the copy is made.
    auto writer = data::Database::OpenDatabase(database.file());
    // Takes the write lock at once, so the copy is made while another connection holds it and has
    // an uncommitted row.
    writer->execute(QStringLiteral("BEGIN IMMEDIATE"));
    writer->execute(QStringLiteral("INSERT INTO Projects (ProjectID) VALUES ('Unfinished')"));
    const QString copy = data::backupDatabase(database.file(), folder, day);
    // Committed only after the copy, which therefore must still show the earlier count.
    writer->execute(QStringLiteral("COMMIT"));

    QCOMPARE(copy, QDir(folder).filePath(QStringLiteral("Codework-2026-12-22.mdb")));
    QCOMPARE(projectCount(copy), committed);
    QCOMPARE(data::Database::quickCheck(copy, std::atomic_bool(false)), QString());
    // The copy holds the same data as the database, so neither the group nor others may read it.
    QCOMPARE(QFileInfo(copy).permissions() & (QFile::ReadOther | QFile::ReadGroup),
             QFile::Permissions());
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { QFileInfo(copy).fileName() });
}

void TestBackup::oneCopyADayAndTheNewestFourteenKept()
{
    TempDatabase database;
    const QDir folder = folderWithCopies(database, 20);
    QCOMPARE(folder.entryList(QDir::Files).size(), 20);
    QFile foreign(folder.filePath(QStringLiteral("notes.txt")));
    QVERIFY(foreign.open(QIODevice::WriteOnly));
    foreign.close();

    const QString copy = data::backupDatabase(database.file(), folder.path(), day);
    QStringList expected { QStringLiteral("notes.txt") };
    // The new copy counts as one of the fourteen: days 0 to 13 stay, and of the 20 older copies
    // days 14 to 20 go. The foreign file is neither counted nor removed.
    for (int i = 0; i < 14; ++i) {
        expected.append(copyName(i));
    }
    expected.sort();
    QCOMPARE(folder.entryList(QDir::Files, QDir::Name), expected);

    // A second copy the same day keeps the first, made before that day's changes.
    database.exec(QStringLiteral("INSERT INTO Projects (ProjectID) VALUES ('Later')"));
    QFile made(copy);
    QVERIFY(made.open(QIODevice::ReadOnly));
    // The content is compared as well as the name, since a copy written again would have the same
    // path but include the new row.
    const QByteArray before = made.readAll();
    made.close();
    QCOMPARE(data::backupDatabase(database.file(), folder.path(), day), copy);
    QVERIFY(made.open(QIODevice::ReadOnly));
    QCOMPARE(made.readAll(), before);
}

void TestBackup::damagedDatabaseRemovesNoOlderCopy()
{
    TempDatabase database;
    database.damageAnIndex();
    const QDir folder = folderWithCopies(database, 14);
    QVERIFY(QFile::exists(data::backupDatabase(database.file(), folder.path(), day)));
    // 14 old copies and the new one make 15. With a sound database the oldest would have gone, but
    // here it may be the last good one.
    QCOMPARE(folder.entryList(QDir::Files).size(), 15);
}

void TestBackup::fullDiskLeavesNoPartialCopyAndTheDatabaseUntouched()
{
    TempDatabase database(true);
    const QString folder = QDir(database.folder()).filePath(QStringLiteral("backups"));
    const QByteArray before = database.digest();

    // A limit on the size of written files stands for a disk that fills up midway: writes past
    // it fail as on a full disk.
    rlimit original {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &original), 0);
    // By default this signal ends the process; when it is ignored, the write fails with an error
    // instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = original;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again.
    small.rlim_cur = 8192;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString failure;
    try {
        data::backupDatabase(database.file(), folder, day);
    } catch (const data::EngineError &error) {
        failure = error.description();
    }
    // Limit and handler are put back before the checks, because a failing check leaves the
    // function at once and later tests would run under the limit.
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY2(failure.contains(QStringLiteral("disk is full")), qPrintable(failure));
    QVERIFY2(failure.contains(QDir::toNativeSeparators(database.file())), qPrintable(failure));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
    QCOMPARE(database.digest(), before);
    // Once there is room again, the copy is made.
    QVERIFY(QFile::exists(data::backupDatabase(database.file(), folder, day)));
}

void TestBackup::folderThatCannotBeMadeIsReported()
{
    TempDatabase database;
    const QString blocker = QDir(database.folder()).filePath(QStringLiteral("backups"));
    // A plain file takes the folder's name, so the folder can't be made.
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY_THROWS_EXCEPTION(data::EngineError,
                             data::backupDatabase(database.file(), blocker, day));
}

QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
