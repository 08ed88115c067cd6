#pragma once

#include <QString>

#include <memory>

namespace data {

class Database;

// A new file is written under a name of its own in the folder of its final name and moved into
// place only when complete, so that a writer killed midway never leaves a half-written file
// under the name the program opens.

// A name in the same folder as `file` that no file has: "<file>.partial-XXXXXX".
QString partialNameFor(const QString &file);

// Creates the empty file `path`, readable and writable by its owner alone from its first byte,
// or fails (an EngineError) when the name is taken or the folder cannot be written. Partial and
// work files hold a whole database: what they hold is as private as the database itself.
void createPrivateFile(const QString &path);

// Removes the partial files ("<name>.partial-XXXXXX" and their journals) of the folder that no
// process is writing: a writer killed midway leaves its partial behind. Returns the names
// removed.
QStringList removeLeftPartials(const QString &folder);

// Refuses, before anything is written, a new file whose folder does not exist or is
// read-only (by its owner's write bit, also for a user whom the file system would let write),
// naming that folder.
void checkFolderForNewFile(const QString &file);

// Creates the empty database `partial` that will become `file`; a failure names `file`, as
// the user gave it, never the partial name.
std::unique_ptr<Database> createPartialDatabase(const QString &partial, const QString &file);

// Gives the complete file `partial` its final name `file`, in one step and without ever
// replacing a file that took that name meanwhile (the partial file is then removed and the
// failure thrown as an EngineError).
void moveIntoPlace(const QString &partial, const QString &file);

} // namespace data
