/*
 * Compacts small SQLite databases made for each test and compares the files byte by byte, by row
 * count and by mode. On success the previous file becomes the backup and a smaller copy takes its
 * name. CompactionSteps lets a test put a faulty file layer under the work copy and replace the
 * rename step, so that each stage can be made to fail. Whatever fails, the current data must be
 * found whole under one of the two names. Databases opened by a test have to be closed before
 * compacting, as an open one is refused as locked.
 */
#include "FaultyVfs.h"
#include "data/Compaction.h"
#include "data/Database.h"
#include "data/EngineError.h"
#include "data/Recordset.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <sys/stat.h>

using data::CompactionSteps;
using data::EngineError;

namespace {

// A file that cannot be opened reads as empty, so a missing file differs from the content of any
// database made here.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A database with many rows of which most were deleted again: compacting it shrinks it.
void makeDatabase(const QString &file, int kept)
{
    auto database = data::Database::CreateDatabase(file);
    database->execute(QStringLiteral("CREATE TABLE Notes (Id INTEGER PRIMARY KEY, Body MEMO)"));
    // One transaction for all 2000 rows spares a commit for each insert. The ids count up from 1,
    // so deleting those above kept leaves exactly kept rows.
    database->transaction([&] {
        for (int i = 0; i < 2000; ++i) {
            database->execute(QStringLiteral("INSERT INTO Notes (Body) VALUES (?)"),
                              { QString(200, QChar(u'a' + i % 26)) });
        }
    });
    // SQLite normally keeps the pages of deleted rows in the file for later use; this is the space
    // that compacting gives back.
    database->execute(QStringLiteral("DELETE FROM Notes WHERE Id > ?"), { kept });
}

int modeOf(const QString &file)
{
    struct stat info
    {
    };
    // The mask removes the file type and leaves the permission bits. A failed stat gives -1, which
    // equals no mode.
    return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

int rowsIn(const QString &file)
{
    // Opened read-only, as counting must not alter a file whose bytes are compared. The database
    // is held in a variable because it has to outlive the recordset opened from it.
    auto database = data::Database::OpenDatabase(file, data::Database::Mode::ReadOnly);
    return database->OpenRecordset(QStringLiteral("Notes"))->rowCount();
}

QStringList leftInFolder(const QTemporaryDir &folder)
{
    // Hidden files are included so that leftovers cannot go unnoticed, and sorting by name lets
    // callers compare with a fixed list.
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestCompaction : public QObject
{
    Q_OBJECT
private slots:
    void compactsAndKeepsTheFileAsItWas();
    void keepsTheFilesMode_data();
    void keepsTheFilesMode();
    void failuresLeaveTheDataAsItWas_data();
    void failuresLeaveTheDataAsItWas();
    void refusesWhatItCannotCompact_data();
    void refusesWhatItCannotCompact();
};

void TestCompaction::compactsAndKeepsTheFileAsItWas()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Shop.mdb"));
    const QString backup = folder.filePath(QStringLiteral("Shop.bck"));
    makeDatabase(file, 10);
    const QByteArray before = contentOf(file);

    data::compactDatabase(file, backup);
    // The backup is equal to the old file in every byte, not merely in its rows.
    QCOMPARE(contentOf(backup), before);
    QVERIFY(QFileInfo(file).size() < before.size());
    QCOMPARE(rowsIn(file), 10);

    // A second run keeps the state before it, not the first backup.
    {
        // The block closes the database before the next compaction, which would otherwise find it
        // locked.
        auto database = data::Database::OpenDatabase(file);
        database->execute(QStringLiteral("DELETE FROM Notes WHERE Id > 5"));
    }
    const QByteArray beforeSecond = contentOf(file);
    data::compactDatabase(file, backup);
    QCOMPARE(contentOf(backup), beforeSecond);
    QCOMPARE(rowsIn(file), 5);
    // Only the database and its backup remain, neither a work file nor a journal.
    QCOMPARE(leftInFolder(folder),
             QStringList({ QStringLiteral("Shop.bck"), QStringLiteral("Shop.mdb") }));
}

void TestCompaction::keepsTheFilesMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("owner only") << 0600;
    QTest::newRow("group reads") << 0640;
    QTest::newRow("everyone reads") << 0644;
}

// The compacted file, and after the next compaction its backup, have the mode the file had.
void TestCompaction::keepsTheFilesMode()
{
    QFETCH(int, mode);
    // A fixed mask makes the result independent of the account running the test. Under 022 a new
    // file usually gets 0644, so the rows with 0600 and 0640 show that the mode is really carried
    // over.
    const mode_t mask = ::umask(022);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Shop.mdb"));
    const QString backup = folder.filePath(QStringLiteral("Shop.bck"));
    makeDatabase(file, 10);
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(mode)), 0);
    data::compactDatabase(file, backup);
    // After the first run the backup is still the original file. The second run makes the first
    // compacted copy the backup, so both files checked below were produced by compacting.
    data::compactDatabase(file, backup);
    ::umask(mask);
    QCOMPARE(modeOf(file), mode);
    QCOMPARE(modeOf(backup), mode);
    QCOMPARE(rowsIn(file), 10);
}

void TestCompaction::failuresLeaveTheDataAsItWas_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("failingRename"); // "backup", "work", "both" or empty
    QTest::addColumn<bool>("dataInBackup");
    // The first two rows fail while the work copy is written, before any rename; the other three
    // let the copy succeed and fail in the exchange of names.
    QTest::newRow("disk full while copying")
        << int(FaultyVfs::Fault::DiskFull) << QString() << false;
    QTest::newRow("read-only folder")
        << int(FaultyVfs::Fault::ReadOnlyFolder) << QString() << false;
    QTest::newRow("file cannot become the backup") << 0 << QStringLiteral("backup") << false;
    QTest::newRow("copy cannot take the name") << 0 << QStringLiteral("work") << false;
    // Here the way back fails too. The current data then stays under the backup's name, the only
    // case in which the file's own name is not checked.
    QTest::newRow("copy cannot take the name, no way back") << 0 << QStringLiteral("both") << true;
}

void TestCompaction::failuresLeaveTheDataAsItWas()
{
    QFETCH(int, fault);
    QFETCH(QString, failingRename);
    QFETCH(bool, dataInBackup);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Shop.mdb"));
    const QString backup = folder.filePath(QStringLiteral("Shop.bck"));
    makeDatabase(file, 10);
    const QByteArray before = contentOf(file);
    QFile::copy(file, backup); // an older backup
    {
        auto database = data::Database::OpenDatabase(file);
        // The older backup holds 10 rows and the file now 3, so the contents tell which of the two
        // states ended up under which name.
        database->execute(QStringLiteral("DELETE FROM Notes WHERE Id > 3"));
    }
    const QByteArray current = contentOf(file);

    CompactionSteps steps;
    steps.workVfs = FaultyVfs::name();
    // The fault is set only now, after the databases have been prepared, and is cleared again
    // before the files are examined.
    FaultyVfs::setFault(FaultyVfs::Fault(fault), 8192);
    int renames = 0;
    // Stands in for the rename step and counts its calls: the first turns the file into the
    // backup, the second gives the copy the file's name, and a third, after a failed second,
    // brings the backup back. With "work" only the second fails and the third restores the file;
    // with "both" the third fails as well.
    steps.rename = [&](const QString &from, const QString &to) {
        ++renames;
        const bool fails = (failingRename == QStringLiteral("backup") && renames == 1)
            || (failingRename == QStringLiteral("work") && renames == 2)
            || (failingRename == QStringLiteral("both") && renames >= 2);
        if (fails) {
            errno = EACCES;
            return false;
        }
        // QFile::rename does not replace an existing target. The older backup is in the way at the
        // first call, so it is removed and the rename tried again.
        return QFile::rename(from, to) || (QFile::remove(to) && QFile::rename(from, to));
    };
    QVERIFY_THROWS_EXCEPTION(EngineError, data::compactDatabase(file, backup, steps));
    FaultyVfs::setFault(FaultyVfs::Fault::None);

    if (dataInBackup) {
        QCOMPARE(contentOf(backup), current);
    } else {
        QCOMPARE(contentOf(file), current);
        QCOMPARE(rowsIn(file), 3);
        // The older backup survives only if the first rename did not happen. In the "work" case it
        // had already been replaced, so nothing is claimed about it.
        if (failingRename.isEmpty() || failingRename == QStringLiteral("backup")) {
            QCOMPARE(contentOf(backup), before);
        }
    }
    // No work file stays behind.
    for (const QString &left : leftInFolder(folder)) {
        QVERIFY2(!left.endsWith(QStringLiteral(".tmp")), qPrintable(left));
    }
}

void TestCompaction::refusesWhatItCannotCompact_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("held open here")
        << QStringLiteral("open") << QStringLiteral("database is locked");
    QTest::newRow("no database") << QStringLiteral("text") << QStringLiteral("not a database");
    QTest::newRow("access file") << QStringLiteral("access") << QStringLiteral("Access file");
}

void TestCompaction::refusesWhatItCannotCompact()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Other.mdb"));
    // Declared outside the branch so that the connection stays open during the compaction below;
    // inside, it would be closed too early.
    std::unique_ptr<data::Database> holder;
    if (kind == QStringLiteral("open")) {
        makeDatabase(file, 10);
        holder = data::Database::OpenDatabase(file);
    } else if (kind == QStringLiteral("text")) {
        QFile text(file);
        text.open(QIODevice::WriteOnly);
        text.write(QByteArray(4096, 'x'));
    } else {
        // CODEWORK_TEST_DATA must be defined by the build as a string literal, since it is joined
        // to the path at compile time.
        QFile::copy(QStringLiteral(CODEWORK_TEST_DATA "/access/testV2000.mdb"), file);
    }
    const QByteArray before = contentOf(file);
    try {
        data::compactDatabase(file, folder.filePath(QStringLiteral("Other.bck")));
        QFAIL("compacted");
    } catch (const EngineError &error) {
        QVERIFY2(error.description().contains(reason), qPrintable(error.description()));
    }
    QCOMPARE(contentOf(file), before);
    // A refusal comes before anything is put in place: neither a backup nor a work file may appear
    // beside the untouched original.
    QCOMPARE(leftInFolder(folder), QStringList { QStringLiteral("Other.mdb") });
}

// Starts with a core application only, so this test needs no display.
QTEST_GUILESS_MAIN(TestCompaction)
#include "tst_compaction.moc"
