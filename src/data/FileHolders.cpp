/*
 * Answers which processes have a file open by walking the descriptor entries under /proc, and
 * builds on that answer to clear out leftover files. removeUnheldFiles filters a folder by name
 * first and scans the processes only for the entries that match, since each scan visits every
 * process it can read.
 */
#include "data/FileHolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace data {

QStringList processesHoldingOpen(const QString &file, bool thisProcess)
{
    struct stat wanted
    {
    };
    // A file that cannot be examined, for instance because it is gone, gives the same empty list
    // as one that no process holds.
    if (::stat(QFile::encodeName(file).constData(), &wanted) != 0) {
        return {};
    }
    const QString own = QString::number(::getpid());
    QStringList holders;
    const QDir processes(QStringLiteral("/proc"));
    for (const QString &pid : processes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        pid.toInt(&number);
        if (!number || (!thisProcess && pid == own)) {
            continue;
        }
        const QDir descriptors(processes.filePath(pid + QStringLiteral("/fd")));
        for (const QString &fd :
             descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            struct stat seen
            {
            };
            // stat() follows the descriptor's link to the opened file, so device and inode
            // identify it even when it was opened through another hard link.
            if (::stat(QFile::encodeName(descriptors.filePath(fd)).constData(), &seen) == 0
                && seen.st_dev == wanted.st_dev && seen.st_ino == wanted.st_ino) {
                QFile comm(processes.filePath(pid + QStringLiteral("/comm")));
                comm.open(QIODevice::ReadOnly);
                holders.append(QStringLiteral("%1 (process %2)")
                                   .arg(QString::fromLocal8Bit(comm.readAll()).trimmed(), pid));
                // One match is enough: a process with several descriptors on the file is listed
                // once.
                break;
            }
        }
    }
    return holders;
}

QStringList removeUnheldFiles(const QString &folder, const QRegularExpression &name)
{
    // pattern() returns the text alone, so the options, such as case insensitivity, are passed on
    // separately.
    const QRegularExpression whole(QRegularExpression::anchoredPattern(name.pattern()),
                                   name.patternOptions());
    const QDir dir(folder);
    QStringList removed;
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!whole.match(entry).hasMatch()) {
            continue;
        }
        const QString path = dir.filePath(entry);
        if (processesHoldingOpen(path).isEmpty() && QFile::remove(path)) {
            removed.append(entry);
        }
    }
    return removed;
}

} // namespace data
