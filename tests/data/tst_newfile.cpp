/*
 * Looks at the file system to check how a new database file comes into being: its permission bits,
 * the names left in the folder and the bytes under the final name. A new file is written under a
 * partial name and then moved to its own, and the tests cover a normal run, a name taken in the
 * meantime and a tool stopped midway. The last test turns to existing files and checks that
 * quickCheck finds damage that opening does not.
 */
#include "TempDatabase.h"

#include "data/Database.h"
#include "data/EngineError.h"
#include "data/NewFile.h"
#include "data/Schema.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace data;

namespace {

// Gives only the permission bits, without the file type. A failed stat gives -1, which equals no
// mode, so a missing file fails the comparison.
int modeOf(const QString &file)
{
    struct stat status
    {
    };
    return ::stat(QFile::encodeName(file).constData(), &status) == 0 ? int(status.st_mode & 0777)
                                                                     : -1;
}

QStringList filesIn(const QString &folder)
{
    // Hidden files are listed too, so a leftover whose name begins with a dot is noticed.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

// A new database file: for its owner alone, and never half-written under its name.
class TestNewFile : public QObject
{
    Q_OBJECT
private slots:
    void newFileIsForItsOwnerOnly();
    void writtenFileTakesItsNameOnlyWhenComplete();
    void fileThatAppearedMeanwhileIsNotReplaced();
    void interruptedToolLeavesNoFileUnderTheName_data();
    void interruptedToolLeavesNoFileUnderTheName();
    void quickCheckFindsDamageInAFileThatOpens();
};

void TestNewFile::newFileIsForItsOwnerOnly()
{
    TempDatabase db;
    // Octal 0600 lets the owner read and write and gives group and others nothing.
    QCOMPARE(modeOf(db.file()), 0600);
    // Writing keeps the mode (the journal the engine makes takes the file's mode too).
    db.exec(QStringLiteral("INSERT INTO Projects (ProjectID) VALUES ('A')"));
    QCOMPARE(modeOf(db.file()), 0600);

    QTemporaryDir folder;
    const QString empty = folder.filePath(QStringLiteral("empty.mdb"));
    Database::CreateDatabase(empty)->Close();
    QCOMPARE(modeOf(empty), 0600);
}

void TestNewFile::writtenFileTakesItsNameOnlyWhenComplete()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Codework.mdb"));
    writeNewDatabase(file, true, QDate(2026, 12, 22));
    QCOMPARE(filesIn(folder.path()), QStringList { QStringLiteral("Codework.mdb") });
    QVERIFY(Database::OpenDatabase(file)->tableNames().contains(QStringLiteral("Projects")));

    // A second write is refused and leaves neither a partial file nor a change behind.
    const QByteArray before = [&] {
        // The lambda closes the file again before the second write. If it could not be opened, the
        // empty result would differ from the contents read later.
        QFile data(file);
        return data.open(QIODevice::ReadOnly) ? data.readAll() : QByteArray();
    }();
    QVERIFY_THROWS_EXCEPTION(EngineError, writeNewDatabase(file, false, QDate(2026, 12, 22)));
    QFile data(file);
    QVERIFY(data.open(QIODevice::ReadOnly));
    QCOMPARE(data.readAll(), before);
    QCOMPARE(filesIn(folder.path()), QStringList { QStringLiteral("Codework.mdb") });
}

void TestNewFile::fileThatAppearedMeanwhileIsNotReplaced()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Codework.mdb"));
    const QString partial = partialNameFor(file);
    // The partial name begins with the full target path, which keeps both in one folder, so the
    // move stays within one file system.
    QVERIFY(partial.startsWith(file + QStringLiteral(".partial-")));
    QFile written(partial);
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write("new");
    written.close();
    // Plays the part of another program that takes the name after the partial file was written but
    // before it is moved.
    QFile other(file);
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("someone else's");
    other.close();

    try {
        moveIntoPlace(partial, file);
        QFAIL("an existing file was replaced");
    } catch (const EngineError &error) {
        QVERIFY2(error.description().contains(QStringLiteral("exists already")),
                 qPrintable(error.description()));
    }
    QVERIFY(other.open(QIODevice::ReadOnly));
    QCOMPARE(other.readAll(), QByteArray("someone else's"));
    // A refused move also removes the partial file.
    QVERIFY(!QFileInfo::exists(partial));
}

void TestNewFile::interruptedToolLeavesNoFileUnderTheName_data()
{
    QTest::addColumn<bool>("terminate"); // a polite stop, or killed outright
    QTest::newRow("terminated") << true;
    QTest::newRow("killed") << false;
}

void TestNewFile::interruptedToolLeavesNoFileUnderTheName()
{
    QFETCH(bool, terminate);
    const QString tool = QStringLiteral(CODEWORK_BIN_DIR "/codework-newdb");
    QVERIFY(QFileInfo::exists(tool));
    // Stopped at moments spread over the tool's run: before, while and after it writes.
    for (int delay = 0; delay <= 60; delay += 4) {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("Codework.mdb"));
        QProcess run;
        run.start(tool, { QStringLiteral("--demo"), file });
        QVERIFY(run.waitForStarted());
        QTest::qWait(delay);
        if (terminate) {
            // On Unix terminate() sends SIGTERM, which a program can catch to clean up; kill()
            // sends SIGKILL, which it cannot.
            run.terminate();
        } else {
            run.kill();
        }
        // waitForFinished() returns false when the process has already ended, so the state is
        // checked as well.
        QVERIFY(run.waitForFinished() || run.state() == QProcess::NotRunning);
        if (QFileInfo::exists(file)) {
            // The tool finished first: the file is whole.
            QVERIFY(
                Database::OpenDatabase(file)->tableNames().contains(QStringLiteral("Projects")));
            continue;
        }
        // Only a terminated tool is held to an empty folder; a killed one has no chance to remove
        // its partial file.
        if (terminate) {
            QVERIFY2(filesIn(folder.path()).isEmpty(),
                     qPrintable(filesIn(folder.path()).join(u' ')));
        }
        // The name is free for the next try, which completes.
        QProcess again;
        // After a kill a partial file may still lie in the folder, and this run must succeed
        // beside it.
        again.start(tool, { file });
        QVERIFY(again.waitForFinished());
        QCOMPARE(again.exitCode(), 0);
        QVERIFY(Database::OpenDatabase(file)->tableNames().contains(QStringLiteral("Projects")));
    }
}

void TestNewFile::quickCheckFindsDamageInAFileThatOpens()
{
    TempDatabase db(true);
    const std::atomic_bool goOn = false;
    // An empty text means that no damage was found.
    QCOMPARE(Database::quickCheck(db.file(), goOn), QString());

    db.damageAnIndex();
    // Opening the file and listing its tables still works, so neither reveals the damaged index.
    QVERIFY(Database::OpenDatabase(db.file())->tableNames().contains(QStringLiteral("Projects")));
    QVERIFY(!Database::quickCheck(db.file(), goOn).isEmpty());

    const std::atomic_bool cancelled = true;
    // A cancelled check returns an empty text even for this damaged file. Callers must look at the
    // flag before taking an empty result as good news.
    QCOMPARE(Database::quickCheck(db.file(), cancelled), QString());
}

QTEST_GUILESS_MAIN(TestNewFile)
#include "tst_newfile.moc"
