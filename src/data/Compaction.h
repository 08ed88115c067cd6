#pragma once

#include <QString>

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
};

// Compacts an SQLite database file in place and keeps the file as it was under `backup`.
//
// The engine writes a compacted, consistent copy of the file into a work file of the same
// folder whose name no database of the folder can have (VACUUM INTO); the work file is
// flushed to disk; only then is the file renamed to the backup name (replacing an older
// backup in one step) and the work file renamed to the file's name. No connection is open on
// the file while it is renamed: a file that any process holds open is refused before anything
// is written. After a failure at any step the file, or failing that its backup, holds the data
// as it was, and no work file is left behind.
//
// Throws EngineError with the reason; an Access file is refused as not compactable here.
void compactDatabase(const QString &file, const QString &backup, const CompactionSteps &steps = {});

// The process ids and names of the processes (this one included) that hold the file open;
// empty when none does, or when the system does not say.
QStringList processesHoldingOpen(const QString &file);

} // namespace data
