#include "FaultyVfs.h"
#include "data/Backup.h"
#include "data/Compaction.h"
#include "data/Database.h"
#include "data/Recordset.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// A compaction or a daily copy killed at any instant, as a crash or a power cut would stop it:
// the child process that does the work is killed at each write of its copy in turn, and at
// every step that renames a file. The database's name always holds the whole database, no file
// it leaves can be read by other users, and the next run clears what it left.
class TestKilledWrites : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void compactionKilledAnywhere_data();
    void compactionKilledAnywhere();
    void dailyCopyKilledAnywhere();
};

namespace {

constexpr int keptRows = 900;
const QDate day(2026, 12, 22);

// A database with many rows of which some were deleted again, so a compaction rewrites it.
void makeDatabase(const QString &file)
{
    auto database = data::Database::CreateDatabase(file);
    database->execute(QStringLiteral("CREATE TABLE Notes (Id INTEGER PRIMARY KEY, Body MEMO)"));
    database->transaction([&] {
        for (int i = 0; i < 1200; ++i) {
            database->execute(QStringLiteral("INSERT INTO Notes (Body) VALUES (?)"),
                              { QString(200, QChar(u'a' + i % 26)) });
        }
    });
    database->execute(QStringLiteral("DELETE FROM Notes WHERE Id > ?"), { keptRows });
}

// What the database holds, row by row; empty when it is no whole database.
QByteArray contentsOf(const QString &file)
{
    if (!QFileInfo(file).isFile()
        || !data::Database::quickCheck(file, std::atomic_bool(false)).isEmpty()) {
        return {};
    }
    auto database = data::Database::OpenDatabase(file, data::Database::Mode::ReadOnly);
    auto notes = database->OpenRecordset(QStringLiteral("Notes"));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int row = 0; row < notes->rowCount(); ++row) {
        hash.addData(notes->valueAt(row, 0).toByteArray() + ':'
                     + notes->valueAt(row, 1).toByteArray());
    }
    return notes->rowCount() == keptRows ? hash.result() : QByteArray();
}

// The files of the folder that users other than the owner may read or write.
QStringList filesOthersMayOpen(const QString &folder)
{
    QStringList open;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        struct stat info
        {
        };
        if (::stat(QFile::encodeName(dir.filePath(name)).constData(), &info) == 0
            && (info.st_mode & 077) != 0) {
            open.append(QStringLiteral("%1 (%2)").arg(name).arg(info.st_mode & 0777, 3, 8));
        }
    }
    return open;
}

int s_stepsLeft = -1;

// A step of the work that a kill may fall just before or after.
void stepReached()
{
    if (s_stepsLeft >= 0 && s_stepsLeft-- == 0) {
        ::raise(SIGKILL);
    }
}

enum class KillAt { Write, Step };

// Runs `work` in a child process that is killed before its `point`-th write of a page, or at
// its `point`-th step. Returns whether the child was killed; false when it finished.
bool killedMidway(const std::function<void()> &work, KillAt kind, int point)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        // The child's random names differ from those of the parent's next run, which would
        // otherwise reuse, and so hide, what the child left.
        QRandomGenerator::global()->generate();
        FaultyVfs::makeDefault();
        if (kind == KillAt::Write) {
            FaultyVfs::setFault(FaultyVfs::Fault::Killed, qint64(point) * 4096);
        } else {
            s_stepsLeft = point;
        }
        try {
            work();
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
        return true;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        qWarning("the child failed without being killed (status %d)", status);
    }
    return false;
}

bool realRename(const QString &from, const QString &to)
{
    stepReached();
    const bool renamed
        = std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    stepReached();
    return renamed;
}

bool realLink(const QString &file, const QString &to)
{
    stepReached();
    const bool linked
        = ::link(QFile::encodeName(file).constData(), QFile::encodeName(to).constData()) == 0;
    stepReached();
    return linked;
}

} // namespace

void TestKilledWrites::initTestCase()
{
    // The usual mask, which gives a file made without a mode of its own 0644.
    ::umask(022);
}

void TestKilledWrites::compactionKilledAnywhere_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("at each write of the copy") << int(KillAt::Write);
    QTest::newRow("before and after each rename") << int(KillAt::Step);
}

void TestKilledWrites::compactionKilledAnywhere()
{
    QFETCH(int, kind);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Shop.mdb"));
    const QString backup = folder.filePath(QStringLiteral("Shop.bck"));
    makeDatabase(file);
    const QByteArray whole = contentsOf(file);
    QVERIFY(!whole.isEmpty());
    data::CompactionSteps steps;
    steps.rename = realRename;
    steps.link = realLink;

    int kills = 0;
    for (int point = 0;
         killedMidway([&] { data::compactDatabase(file, backup, steps); }, KillAt(kind), point);
         ++point) {
        ++kills;
        const QString at = QStringLiteral("killed at point %1").arg(point);
        QVERIFY2(contentsOf(file) == whole, qPrintable(at));
        QVERIFY2(filesOthersMayOpen(folder.path()).isEmpty(),
                 qPrintable(at + u' ' + filesOthersMayOpen(folder.path()).join(u' ')));
        // The next run compacts the file and leaves nothing of the killed one.
        data::compactDatabase(file, backup);
        QCOMPARE(contentsOf(file), whole);
        QCOMPARE(contentsOf(backup), whole);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({ QStringLiteral("Shop.bck"), QStringLiteral("Shop.mdb") }));
    }
    // The copy spans many pages; the kills before and after the link and both renames.
    QVERIFY2(kills >= (KillAt(kind) == KillAt::Write ? 20 : 6), qPrintable(QString::number(kills)));
    QCOMPARE(contentsOf(file), whole);
}

void TestKilledWrites::dailyCopyKilledAnywhere()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Codework.mdb"));
    const QString backups = folder.filePath(QStringLiteral("backups"));
    makeDatabase(file);
    const QByteArray whole = contentsOf(file);
    const QString copy = QDir(backups).filePath(QStringLiteral("Codework-2026-12-22.mdb"));

    int kills = 0;
    for (int point = 0;
         killedMidway([&] { data::backupDatabase(file, backups, day); }, KillAt::Write, point);
         ++point) {
        ++kills;
        const QString at = QStringLiteral("killed at write %1").arg(point);
        QVERIFY2(contentsOf(file) == whole, qPrintable(at));
        QVERIFY2(filesOthersMayOpen(backups).isEmpty(),
                 qPrintable(at + u' ' + filesOthersMayOpen(backups).join(u' ')));
        // A copy that has its name is whole; the next run makes it and clears the partial.
        QVERIFY2(!QFileInfo::exists(copy), qPrintable(at));
        QCOMPARE(data::backupDatabase(file, backups, day), copy);
        QCOMPARE(contentsOf(copy), whole);
        QCOMPARE(QDir(backups).entryList(QDir::Files | QDir::Hidden),
                 QStringList { QFileInfo(copy).fileName() });
        QFile::remove(copy);
    }
    QVERIFY2(kills >= 20, qPrintable(QString::number(kills)));
    QCOMPARE(contentsOf(copy), whole);
}

QTEST_GUILESS_MAIN(TestKilledWrites)
#include "tst_killedwrites.moc"
