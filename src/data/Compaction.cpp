#include "data/Compaction.h"

#include "data/EngineError.h"
#include "data/FileHolders.h"
#include "data/NewFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace data {

namespace {

QString shown(const QString &file)
{
    return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
}

struct HandleCloser
{
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};
using Handle = std::unique_ptr<sqlite3, HandleCloser>;

QString messageOf(sqlite3 *db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// std::rename replaces an existing target in one step, which an older backup needs; QFile::rename
// would refuse. On failure errno holds the reason for errnoText.
bool realRename(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A name in the folder that no database file of the folder has: database files end in .mdb.
QString workFileFor(const QString &file)
{
    // The work file shares the database's folder, and so its file system: a rename cannot move a
    // file across file systems.
    const QDir folder = QFileInfo(file).absoluteDir();
    for (;;) {
        // The 64 random bits become 16 hex digits padded with zeros: the number 255 gives
        // ".compacting-00000000000000ff.tmp".
        const QString name
            = QStringLiteral(".compacting-%1.tmp")
                  .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        if (!folder.exists(name)) {
            return folder.filePath(name);
        }
    }
}

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The compacted copy is made for its owner alone; before it takes the file's name it gets the
// mode the file has, so that compacting changes nothing of who may read the database.
void giveModeOf(const QString &file, const QString &copy)
{
    struct stat original
    {
    };
    if (::stat(QFile::encodeName(file).constData(), &original) != 0
        || ::chmod(QFile::encodeName(copy).constData(), original.st_mode & 07777) != 0) {
        throw EngineError(
            QCoreApplication::translate("Compaction",
                                        "The compacted copy cannot be given the mode of '%1': %2")
                .arg(QFileInfo(file).fileName(), errnoText()));
    }
}

// The new names are recorded on disk: after a power failure the folder holds them, not the
// names before the compaction.
void syncFolder(const QString &folder)
{
    const int fd
        = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Gives `file` the second name `to`. Where the file system has no hard links, `to` becomes a
// copy of the file, made and synced in full before the caller goes on.
bool realLink(const QString &file, const QString &to)
{
    if (::link(QFile::encodeName(file).constData(), QFile::encodeName(to).constData()) == 0) {
        return true;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EXDEV) {
        return false;
    }
    try {
        createPrivateFile(to);
        QFile source(file);
        QFile copy(to);
        bool copied = source.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly);
        while (copied && !source.atEnd()) {
            const QByteArray block = source.read(1 << 20);
            copied = !block.isEmpty() && copy.write(block) == block.size();
        }
        copied = copied && copy.flush() && ::fsync(copy.handle()) == 0;
        copy.close();
        if (copied) {
            giveModeOf(file, to);
            return true;
        }
    } catch (const EngineError &) {
    }
    const int error = errno ? errno : EIO;
    QFile::remove(to);
    errno = error;
    return false;
}

void refuseAccessFile(const QString &file)
{
    QFile probe(file);
    if (!probe.open(QIODevice::ReadOnly)) {
        throw EngineError(
            QCoreApplication::translate("Compaction", "The file '%1' cannot be opened: %2")
                .arg(shown(file), probe.errorString()));
    }
    const QByteArray signature = probe.read(19).mid(4);
    if (signature == QByteArrayLiteral("Standard Jet DB")
        || signature == QByteArrayLiteral("Standard ACE DB")) {
        throw EngineError(
            QCoreApplication::translate("Compaction",
                                        "'%1' is an Access file: Codework reads Access files but "
                                        "does not write them, so it cannot compact it.")
                .arg(QFileInfo(file).fileName()));
    }
}

Handle openForCompaction(const QString &file)
{
    sqlite3 *db = nullptr;
    const int rc
        = sqlite3_open_v2(QFile::encodeName(file).constData(), &db,
                          SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    // Ownership is taken before the result is tested, because SQLite can hand back a handle even
    // when opening fails; it carries the message and still has to be closed.
    Handle handle(db);
    if (rc != SQLITE_OK) {
        throw EngineError(messageOf(db), rc);
    }
    sqlite3_extended_result_codes(db, 1);
    // Proves the file is a database and takes the write lock for a moment: a file that a
    // connection is writing right now is refused with the engine's message.
    const int locked = sqlite3_exec(db,
                                    "SELECT count(*) FROM sqlite_master; BEGIN EXCLUSIVE; "
                                    "COMMIT",
                                    nullptr, nullptr, nullptr);
    if (locked != SQLITE_OK) {
        throw EngineError(messageOf(db), locked);
    }
    return handle;
}

// VACUUM INTO the work file, through the VFS asked for.
void writeCompactedCopy(sqlite3 *db, const QString &work, const QString &vfs)
{
    QString target = work;
    if (!vfs.isEmpty()) {
        target = QUrl::fromLocalFile(work).toString(QUrl::FullyEncoded) + QStringLiteral("?vfs=")
            + vfs;
    }
    sqlite3_stmt *statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "VACUUM INTO ?", -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        const QByteArray name = target.toUtf8();
        sqlite3_bind_text(statement, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    // The message is copied before the statement is finalized, while the failure is still the
    // connection's latest result. Finalizing the null statement of a failed prepare does nothing.
    const QString message = messageOf(db);
    sqlite3_finalize(statement);
    if (rc != SQLITE_OK) {
        throw EngineError(message, rc);
    }
}

void flushToDisk(const QString &file)
{
    QFile copy(file);
    // Read-only suffices for fsync, and the copy may have the mode of a read-only file by now.
    if (!copy.open(QIODevice::ReadOnly) || ::fsync(copy.handle()) != 0) {
        throw EngineError(QCoreApplication::translate(
                              "Compaction", "The compacted copy cannot be written to disk: %1")
                              .arg(QString::fromLocal8Bit(std::strerror(errno))));
    }
}

void refuseLeftJournal(const QString &file)
{
    for (const char *suffix : { "-wal", "-journal" }) {
        const QString journal = file + QLatin1String(suffix);
        if (QFileInfo::exists(journal)) {
            throw EngineError(
                QCoreApplication::translate("Compaction",
                                            "'%1' has changes in its journal '%2' that are not "
                                            "yet in the file; open it once in Codework and "
                                            "compact it again.")
                    .arg(QFileInfo(file).fileName(), QFileInfo(journal).fileName()));
        }
    }
}

} // namespace

QStringList removeLeftWorkFiles(const QString &folder)
{
    static const QRegularExpression workFile(
        QStringLiteral("\\.compacting-[0-9a-f]{16}\\.tmp(-journal)?"));
    return removeUnheldFiles(folder, workFile);
}

void compactDatabase(const QString &file, const QString &backup, const CompactionSteps &steps)
{
    const auto rename = steps.rename ? steps.rename : realRename;
    const auto link = steps.link ? steps.link : realLink;
    refuseAccessFile(file);
    const QStringList holders = processesHoldingOpen(file);
    if (!holders.isEmpty()) {
        throw EngineError(
            QCoreApplication::translate("Compaction", "%1: database is locked (held open by %2)")
                .arg(QFileInfo(file).fileName(), holders.join(QStringLiteral(", "))),
            SQLITE_BUSY);
    }
    const QString folder = QFileInfo(file).absolutePath();
    removeLeftWorkFiles(folder);
    const QString work = workFileFor(file);
    try {
        createPrivateFile(work);
        Handle db = openForCompaction(file);
        writeCompactedCopy(db.get(), work, steps.workVfs);
        db.reset();
        refuseLeftJournal(file);
        giveModeOf(file, work);
        flushToDisk(work);
    } catch (...) {
        QFile::remove(work);
        throw;
    }
    // The file keeps its name throughout: a second name for it becomes the backup, replacing
    // an older backup in one step, and only then does the compacted copy take the file's name,
    // again in one step. A kill at any instant leaves a whole database under the name.
    const QString second = workFileFor(file);
    if (!link(file, second)) {
        const QString reason = errnoText();
        QFile::remove(work);
        throw EngineError(
            QCoreApplication::translate("Compaction", "'%1' cannot be kept as its backup '%2': %3")
                .arg(QFileInfo(file).fileName(), QFileInfo(backup).fileName(), reason));
    }
    if (!rename(second, backup)) {
        const QString reason = errnoText();
        QFile::remove(second);
        QFile::remove(work);
        throw EngineError(
            QCoreApplication::translate("Compaction",
                                        "'%1' cannot be renamed to its backup '%2': %3")
                .arg(QFileInfo(file).fileName(), QFileInfo(backup).fileName(), reason));
    }
    // A backup that is the file already (a compaction killed before its last step) is left as
    // it is by the rename, and so is the second name.
    QFile::remove(second);
    if (!rename(work, file)) {
        const QString reason = errnoText();
        QFile::remove(work);
        throw EngineError(
            QCoreApplication::translate("Compaction",
                                        "The compacted copy cannot take the name '%1': %2. "
                                        "The database is unchanged.")
                .arg(QFileInfo(file).fileName(), reason));
    }
    syncFolder(folder);
}

} // namespace data
