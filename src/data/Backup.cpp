#include "data/Backup.h"

#include "data/EngineError.h"
#include "data/NewFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace data {

namespace {

struct CloseConnection
{
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};
using ConnectionHandle = std::unique_ptr<sqlite3, CloseConnection>;

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

ConnectionHandle openConnection(const QString &file, int flags)
{
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &db, flags, nullptr);
    ConnectionHandle handle(db);
    if (rc != SQLITE_OK) {
        throw EngineError(QCoreApplication::translate("Backup", "'%1' could not be opened: %2")
                              .arg(shown(file), QString::fromUtf8(sqlite3_errstr(rc))),
                          rc);
    }
    sqlite3_busy_timeout(db, 250);
    return handle;
}

// Copies every page of the source into the target; a writer holding the file briefly makes the
// copy wait and try again, for about three seconds at most, since the change the user made waits
// for the copy. A lasting lock or an error fails.
void copyPages(sqlite3 *source, sqlite3 *target)
{
    sqlite3_backup *backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup) {
        throw EngineError(QString::fromUtf8(sqlite3_errmsg(target)), sqlite3_errcode(target));
    }
    int rc = SQLITE_OK;
    for (int attempt = 0; attempt < 8; ++attempt) {
        rc = sqlite3_backup_step(backup, -1);
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED) {
            break;
        }
        QThread::msleep(100);
    }
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        QString reason = QString::fromUtf8(sqlite3_errstr(rc));
        if (rc == SQLITE_FULL || (rc & 0xff) == SQLITE_IOERR) {
            reason = QStringLiteral("the disk is full or cannot be written (%1)").arg(reason);
        }
        throw EngineError(reason, rc);
    }
}

// Whether the engine's quick check finds the copy sound.
bool isSound(sqlite3 *db)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &statement, nullptr) != SQLITE_OK) {
        return false;
    }
    const bool sound = sqlite3_step(statement) == SQLITE_ROW
        && QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))) == "ok";
    sqlite3_finalize(statement);
    return sound;
}

// The name of a daily copy of the database named `base`: "<base>-yyyy-MM-dd.mdb".
QRegularExpression dailyCopyName(const QString &base)
{
    return QRegularExpression(
        QStringLiteral("^%1-\\d{4}-\\d{2}-\\d{2}\\.mdb$").arg(QRegularExpression::escape(base)));
}

void removeOldCopies(const QString &folder, const QString &base, int keep)
{
    const QRegularExpression name = dailyCopyName(base);
    QStringList copies;
    for (const QString &entry : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        if (name.match(entry).hasMatch()) {
            copies.append(entry);
        }
    }
    // ISO dates sort as the days they name.
    std::sort(copies.begin(), copies.end(), std::greater<>());
    for (qsizetype i = keep; i < copies.size(); ++i) {
        QFile::remove(QDir(folder).filePath(copies.at(i)));
    }
}

// What writeCopy does with the engine's quick check of the copy.
enum class Check {
    Later, // none: the caller checks the named copy when nothing waits on it any more
    Required, // a copy found damaged is thrown away instead of named
};

// Copies the database `source` into the new file `target` through the engine's online backup:
// the copy is written under a partial name for its owner alone and takes its name only when
// complete, never replacing a file.
void writeCopy(const QString &sourceFile, const QString &target, Check check)
{
    const QString partial = partialNameFor(target);
    bool sound = false;
    try {
        createPrivateFile(partial);
        {
            ConnectionHandle source = openConnection(sourceFile, SQLITE_OPEN_READONLY);
            ConnectionHandle copy = openConnection(partial, SQLITE_OPEN_READWRITE);
            // A copy that fails is thrown away whole, so the new file needs no journal of its
            // own; it is still synced to disk before it takes its name.
            sqlite3_exec(copy.get(), "PRAGMA journal_mode = OFF", nullptr, nullptr, nullptr);
            copyPages(source.get(), copy.get());
            sound = check == Check::Later || isSound(copy.get());
        }
        if (!sound) {
            throw EngineError(QCoreApplication::translate("Backup", "the copy is damaged"));
        }
        moveIntoPlace(partial, target);
    } catch (const EngineError &) {
        QFile::remove(partial);
        QFile::remove(partial + QStringLiteral("-journal"));
        throw;
    }
}

bool isSoundFile(const QString &file)
{
    try {
        ConnectionHandle copy = openConnection(file, SQLITE_OPEN_READONLY);
        return isSound(copy.get());
    } catch (const EngineError &) {
        return false;
    }
}

} // namespace

QList<FoundCopy> copiesOf(const QString &databaseFile, const QString &backupFolder)
{
    const QFileInfo database(databaseFile);
    const QString base = database.completeBaseName();
    QStringList candidates;
    const QString compacted = database.dir().filePath(base + QStringLiteral(".bck"));
    if (QFileInfo(compacted).isFile()) {
        candidates.append(compacted);
    }
    const QRegularExpression daily = dailyCopyName(base);
    const QDir backups(backupFolder);
    for (const QString &entry : backups.entryList(QDir::Files)) {
        if (daily.match(entry).hasMatch()) {
            candidates.append(backups.filePath(entry));
        }
    }
    QList<FoundCopy> copies;
    for (const QString &candidate : candidates) {
        copies.append({ candidate, QFileInfo(candidate).lastModified(), isSoundFile(candidate) });
    }
    std::sort(copies.begin(), copies.end(), [](const FoundCopy &left, const FoundCopy &right) {
        return left.modified > right.modified;
    });
    return copies;
}

void restoreCopy(const QString &copy, const QString &databaseFile)
{
    try {
        writeCopy(copy, databaseFile, Check::Required);
    } catch (const EngineError &error) {
        throw EngineError(
            QCoreApplication::translate("Backup", "'%1' could not be restored from '%2': %3")
                .arg(shown(databaseFile), shown(copy), error.description()),
            error.code());
    }
}

DailyCopy copyDatabase(const QString &databaseFile, const QString &backupFolder, const QDate &day)
{
    const QString base = QFileInfo(databaseFile).completeBaseName();
    const QString target
        = QDir(backupFolder)
              .filePath(QStringLiteral("%1-%2.mdb")
                            .arg(base, day.toString(QStringLiteral("yyyy-MM-dd"))));
    // A copy left by a run that was killed midway is never completed: it goes.
    removeLeftPartials(backupFolder);
    if (QFileInfo::exists(target)) {
        return { target, false };
    }
    if (!QFileInfo::exists(databaseFile)) {
        throw EngineError(
            QCoreApplication::translate("Backup", "'%1' does not exist.").arg(shown(databaseFile)));
    }
    if (!QDir().mkpath(backupFolder)) {
        throw EngineError(
            QCoreApplication::translate("Backup", "The backup folder '%1' could not be created.")
                .arg(shown(backupFolder)));
    }
    try {
        writeCopy(databaseFile, target, Check::Later);
    } catch (const EngineError &error) {
        throw EngineError(
            QCoreApplication::translate("Backup", "The backup of '%1' into '%2' failed: %3")
                .arg(shown(databaseFile), shown(backupFolder), error.description()),
            error.code());
    }
    return { target, true };
}

bool keepNewestIfSound(const QString &copy, int keep)
{
    if (!isSoundFile(copy)) {
        return false;
    }
    // "<base>-yyyy-MM-dd.mdb": the database's name is what comes before the date.
    const QFileInfo named(copy);
    const QString base = named.completeBaseName().chopped(11);
    removeOldCopies(named.absolutePath(), base, keep);
    return true;
}

QString backupDatabase(const QString &databaseFile, const QString &backupFolder, const QDate &day,
                       int keep)
{
    const DailyCopy made = copyDatabase(databaseFile, backupFolder, day);
    if (made.madeNow) {
        keepNewestIfSound(made.path, keep);
    }
    return made.path;
}

} // namespace data
