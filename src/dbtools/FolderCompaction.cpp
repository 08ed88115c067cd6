/*
 * Compacts a list of database files one after another and reports each step by signal. One failing
 * file does not end the run: its reason goes to the log and to a signal, and the next file
 * follows. A stop request is looked at only between files.
 */
#include "dbtools/FolderCompaction.h"

#include "app/Skip.h"
#include "data/NewFile.h"
#include "dbtools/FileSizeText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

FolderCompaction::FolderCompaction(QObject *parent)
    : QObject(parent)
{
}

QString FolderCompaction::backupNameOf(const QString &file)
{
    // Exactly three characters are replaced and the dot stays: "orders.mdb" keeps "orders." and
    // becomes "orders.bck".
    return file.left(file.size() - 3) + QStringLiteral("bck");
}

QString FolderCompaction::logFileOf(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("RepairLog.tmp"));
}

void FolderCompaction::run(const QString &folder, const QStringList &files)
{
    m_stop = false;
    // What a run killed midway left behind: its work files, and partial files of the program's
    // own. Its log file is written anew below.
    data::removeLeftWorkFiles(folder);
    data::removeLeftPartials(folder);
    int errorCount = 0;
    const QString logFile = logFileOf(folder);
    QFile log(logFile);
    QString logProblem;
    if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        logProblem = log.errorString();
        // The run goes on without a log, but the count is no longer 0, so the end is not reported
        // as a success.
        ++errorCount;
    }
    for (int index = 0; index < files.size() && !m_stop; ++index) {
        const QString name = files.at(index);
        const QString path = QDir(folder).filePath(name);
        emit fileStarted(index, path);
        QString before;
        const QString failure = attempt([&] {
            before = FileSizeText(path);
            data::compactDatabase(path, backupNameOf(path), steps);
        });
        if (failure.isEmpty()) {
            emit fileCompacted(name, before, FileSizeText(path));
            continue;
        }
        ++errorCount;
        if (log.isOpen()) {
            log.write((u'"' + name + QStringLiteral(":  ") + failure + QStringLiteral("\"\r\n"))
                          .toLocal8Bit());
            // Flushed per failure, so a run killed later still leaves this line in the file.
            log.flush();
        }
        emit fileFailed(name, failure);
    }
    log.close();
    if (errorCount == 0) {
        QFile::remove(logFile);
    }
    emit finished(errorCount, logFile, logProblem);
}
