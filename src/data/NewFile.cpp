/*
 * Carries a new database from a temporary name beside its destination to its final name. The
 * folder is checked first, then a free partial name is picked, the file is created and filled
 * under it, and moveIntoPlace comes last. Since moveIntoPlace removes the partial name whether it
 * succeeds or throws, removeLeftPartials is there for writers that never reached that step.
 * Failures are thrown as EngineError with a text meant for the user.
 */
#include "data/NewFile.h"

#include "data/Database.h"
#include "data/EngineError.h"
#include "data/FileHolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace data {

namespace {

// createPartialDatabase searches error texts for exactly this absolute, native form, so a change
// here affects that replacement too.
QString shown(const QString &file)
{
    return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
}

} // namespace

QString partialNameFor(const QString &file)
{
    static constexpr char16_t letters[]
        = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // The bound 62 counts the 26 + 26 + 10 characters and leaves out the literal's closing null. A
    // free name is not reserved by this check; O_EXCL in createPrivateFile settles a clash.
    for (;;) {
        QString suffix;
        for (int i = 0; i < 6; ++i) {
            suffix += QChar(letters[QRandomGenerator::global()->bounded(62)]);
        }
        const QString name = file + QStringLiteral(".partial-") + suffix;
        if (!QFileInfo::exists(name)) {
            return name;
        }
    }
}

void createPrivateFile(const QString &path)
{
    // The mode is given at creation, not afterwards: no other user can open the file between
    // its creation and a later change of mode.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        throw EngineError(QCoreApplication::translate("NewFile", "'%1' could not be created: %2")
                              .arg(shown(path), QString::fromLocal8Bit(std::strerror(errno))));
    }
    ::close(fd);
}

QStringList removeLeftPartials(const QString &folder)
{
    // The six characters must stay in step with the suffix partialNameFor makes:
    // "books.db.partial-aB3xY9-wal" matches, "books.db" does not.
    static const QRegularExpression partial(
        QStringLiteral(".+\\.partial-[A-Za-z0-9]{6}(-journal|-wal|-shm)?"));
    return removeUnheldFiles(folder, partial);
}

void checkFolderForNewFile(const QString &file)
{
    // absolutePath() resolves a bare name such as "new.db" against the current directory, so the
    // message can name a full folder.
    const QFileInfo folder(QFileInfo(file).absolutePath());
    if (!folder.isDir()) {
        throw EngineError(
            QCoreApplication::translate("NewFile",
                                        "The folder '%1' does not exist, so '%2' cannot be "
                                        "written there.")
                .arg(QDir::toNativeSeparators(folder.absoluteFilePath()),
                     QFileInfo(file).fileName()));
    }
    if (!folder.isWritable() || !folder.permission(QFile::WriteOwner)) {
        throw EngineError(
            QCoreApplication::translate("NewFile",
                                        "The folder '%1' is read-only, so '%2' cannot be "
                                        "written there. Make the folder writable, or choose "
                                        "another.")
                .arg(QDir::toNativeSeparators(folder.absoluteFilePath()),
                     QFileInfo(file).fileName()));
    }
}

std::unique_ptr<Database> createPartialDatabase(const QString &partial, const QString &file)
{
    try {
        return Database::CreateDatabase(partial);
    } catch (const EngineError &error) {
        // Only the path is swapped; code and column are passed on, so callers can still tell
        // errors apart. A text without the partial path stays as it was.
        QString description = error.description();
        description.replace(shown(partial), shown(file));
        throw EngineError(description, error.code(), error.column());
    }
}

void moveIntoPlace(const QString &partial, const QString &file)
{
    const QByteArray from = QFile::encodeName(partial);
    const QByteArray to = QFile::encodeName(file);
    // A hard link gives the file its final name atomically and fails when that name exists,
    // where rename() would silently replace it.
    if (::link(from.constData(), to.constData()) != 0) {
        // Saved at once, because removing the partial file may overwrite errno before it is
        // examined.
        const int error = errno;
        QFile::remove(partial);
        if (error == EEXIST) {
            throw EngineError(
                QCoreApplication::translate("NewFile",
                                            "'%1' exists already; a new database is never "
                                            "written over an existing file.")
                    .arg(shown(file)));
        }
        throw EngineError(
            QCoreApplication::translate("NewFile", "'%1' could not be given its name: %2")
                .arg(shown(file), QString::fromLocal8Bit(std::strerror(error))));
    }
    // Both names now refer to the same file, so removing the partial one leaves the content under
    // the final name.
    QFile::remove(partial);
}

} // namespace data
