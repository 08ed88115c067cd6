/*
 * Replaces an SQLite file with a smaller copy of itself through two renames, keeping the old file
 * as the backup. compactDatabase runs the helpers in a fixed order: the checks that refuse come
 * first, then one connection writes the work file, then that connection is closed, the copy is
 * flushed and the journals are looked for. Until the first rename the original keeps its name, so
 * an earlier failure needs no more than the work file removed. Failures travel as EngineError, and
 * errno is read before any further file call can change it.
 */
#include "data/Compaction.h"

#include "data/EngineError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>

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

void refuseAccessFile(const QString &file)
{
    QFile probe(file);
    if (!probe.open(QIODevice::ReadOnly)) {
        throw EngineError(QStringLiteral("The file '%1' cannot be opened: %2")
                              .arg(shown(file), probe.errorString()));
    }
    // Skips 4 bytes and keeps the next 15, the length of both signatures. A shorter file yields
    // fewer bytes, matches neither and goes on to the SQLite check.
    const QByteArray signature = probe.read(19).mid(4);
    if (signature == QByteArrayLiteral("Standard Jet DB")
        || signature == QByteArrayLiteral("Standard ACE DB")) {
        throw EngineError(QStringLiteral("'%1' is an Access file: Codework reads Access files but "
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
    // ReadWrite opens the finished copy without truncating it; WriteOnly alone would empty it. The
    // fsync comes before the renames so that a power loss cannot leave the database's name on
    // unwritten contents.
    if (!copy.open(QIODevice::ReadWrite) || ::fsync(copy.handle()) != 0) {
        throw EngineError(QStringLiteral("The compacted copy cannot be written to disk: %1")
                              .arg(QString::fromLocal8Bit(std::strerror(errno))));
    }
}

// Must run after the connection is closed, since closing can itself fold a WAL into the file and
// delete it. A journal that remained would stay beside the renamed files and be taken for the
// compacted copy's own.
void refuseLeftJournal(const QString &file)
{
    for (const char *suffix : { "-wal", "-journal" }) {
        const QString journal = file + QLatin1String(suffix);
        if (QFileInfo::exists(journal)) {
            throw EngineError(QStringLiteral("'%1' has changes in its journal '%2' that are not "
                                             "yet in the file; open it once in Codework and "
                                             "compact it again.")
                                  .arg(QFileInfo(file).fileName(), QFileInfo(journal).fileName()));
        }
    }
}

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

// Compares device and inode rather than paths, so a file opened through a link is found too. A
// process whose descriptors may not be listed is passed over silently.
QStringList processesHoldingOpen(const QString &file)
{
    struct stat wanted
    {
    };
    if (::stat(QFile::encodeName(file).constData(), &wanted) != 0) {
        return {};
    }
    QStringList holders;
    const QDir processes(QStringLiteral("/proc"));
    for (const QString &pid : processes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        pid.toInt(&number);
        if (!number) {
            continue;
        }
        const QDir descriptors(processes.filePath(pid + QStringLiteral("/fd")));
        for (const QString &fd :
             descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            struct stat seen
            {
            };
            // stat follows the descriptor's link to the opened file; a descriptor that was closed
            // meanwhile fails here and is skipped.
            if (::stat(QFile::encodeName(descriptors.filePath(fd)).constData(), &seen) == 0
                && seen.st_dev == wanted.st_dev && seen.st_ino == wanted.st_ino) {
                QFile comm(processes.filePath(pid + QStringLiteral("/comm")));
                comm.open(QIODevice::ReadOnly);
                holders.append(QStringLiteral("%1 (process %2)")
                                   .arg(QString::fromLocal8Bit(comm.readAll()).trimmed(), pid));
                break;
            }
        }
    }
    return holders;
}

void compactDatabase(const QString &file, const QString &backup, const CompactionSteps &steps)
{
    const auto rename = steps.rename ? steps.rename : realRename;
    refuseAccessFile(file);
    // Comes after refuseAccessFile has closed its probe and before openForCompaction, because this
    // process is searched as well and would find its own descriptor.
    const QStringList holders = processesHoldingOpen(file);
    if (!holders.isEmpty()) {
        throw EngineError(QStringLiteral("%1: database is locked (held open by %2)")
                              .arg(QFileInfo(file).fileName(), holders.join(QStringLiteral(", "))),
                          SQLITE_BUSY);
    }
    const QString work = workFileFor(file);
    try {
        Handle db = openForCompaction(file);
        writeCompactedCopy(db.get(), work, steps.workVfs);
        // Closes the connection before the journal check and the renames, both of which rely on it
        // being gone.
        db.reset();
        flushToDisk(work);
        refuseLeftJournal(file);
    } catch (...) {
        QFile::remove(work);
        throw;
    }
    if (!rename(file, backup)) {
        const QString reason = errnoText();
        QFile::remove(work);
        throw EngineError(
            QStringLiteral("'%1' cannot be renamed to its backup '%2': %3")
                .arg(QFileInfo(file).fileName(), QFileInfo(backup).fileName(), reason));
    }
    // Between the two renames no file has the database's name. If this one fails, the backup is
    // renamed back, and the message tells which name holds the data.
    if (!rename(work, file)) {
        const QString reason = errnoText();
        // The file as it was goes back to its name; if even that fails, it is in the backup.
        const bool restored = rename(backup, file);
        QFile::remove(work);
        throw EngineError(QStringLiteral("The compacted copy cannot take the name '%1': %2. %3")
                              .arg(QFileInfo(file).fileName(), reason,
                                   restored ? QStringLiteral("The database is unchanged.")
                                            : QStringLiteral("The database as it was is in '%1'.")
                                                  .arg(QFileInfo(backup).fileName())));
    }
}

} // namespace data
