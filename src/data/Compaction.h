#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace data {

// How a compaction touches the file system; the defaults are the real ones, tests put failing
// ones in their place.
struct CompactionSteps
{
    // The SQLite VFS the compacted copy is written through; empty: the default one.
    QString workVfs;
    // Renames a file within its folder, replacing the target; false on failure, with errno.
    std::function<bool(const QString &from, const QString &to)> rename;
    // Gives a file a second name in its folder (a hard link, or a full copy where the file
    // system has none); false on failure, with errno.
    std::function<bool(const QString &file, const QString &to)> link;
};

// Compacts an SQLite database file in place and keeps the file as it was under `backup`.
//
// The engine writes a compacted, consistent copy of the file into a work file of the same
// folder whose name no database of the folder can have (VACUUM INTO); the work file is made
// for its owner alone, given the file's mode once complete, and flushed to disk. Only then does
// the file get a second name that replaces an older backup in one step, and the work file
// takes the file's name, replacing it in one step; the folder is synced. At every instant the
// file's name holds a whole database, the old one or the compacted one. No connection is open
// on the file meanwhile: a file that any process holds open is refused before anything is
// written. After a failure at any step the file holds the data as it was and no work file is
// left behind; work files that a compaction killed midway left in the folder are removed.
//
// Throws EngineError with the reason; an Access file is refused as not compactable here.
void compactDatabase(const QString &file, const QString &backup, const CompactionSteps &steps = {});

// Removes the work files (".compacting-….tmp") of the folder that no process has open: a
// compaction killed midway leaves its work file and its journal, or a second name of the file
// as it was; neither is the database, which kept its name throughout. Returns the names removed.
QStringList removeLeftWorkFiles(const QString &folder);

} // namespace data
