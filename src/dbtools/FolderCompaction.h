#pragma once

#include "data/Compaction.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

// One run of the compaction over the database files of a folder: each file is compacted in
// place with its backup ending in "bck"; failures are counted and written to the folder's log
// file "RepairLog.tmp", which is deleted again when the run had none. What a run killed midway
// left in the folder (work files, partial files) is removed first. Runs on whatever thread
// calls run() and reports through its signals, so a window can run it on a worker thread.
class FolderCompaction : public QObject
{
    Q_OBJECT
public:
    explicit FolderCompaction(QObject *parent = nullptr);

    // How the file system is touched (tests put failing steps here).
    data::CompactionSteps steps;

    static QString backupNameOf(const QString &file);
    static QString logFileOf(const QString &folder);

    // Compacts the files (names within the folder) in their order.
    void run(const QString &folder, const QStringList &files);
    // Asks a run to stop after the file it is compacting.
    void stop() { m_stop = true; }

signals:
    void fileStarted(int index, const QString &path);
    void fileCompacted(const QString &name, const QString &sizeBefore, const QString &sizeAfter);
    void fileFailed(const QString &name, const QString &description);
    // The run is over; logProblem says why there is no log file where there should be one.
    void finished(int errorCount, const QString &logFile, const QString &logProblem);

private:
    std::atomic_bool m_stop { false };
};
