#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace data {

class Database;

// The program's schema carries a version, and each change of it is a numbered step that turns
// a file of the version before into one of its own version. Version 1 is the schema as it was
// when versions began; a file without a version is one made before then.
//
// A later change of the schema is one more step at the end of schemaSteps() (version 2, 3, …):
// it alters the file with the engine's SQL (through Database::execute) and, where the new
// schema holds a new table or column, writeNewDatabase() makes it so for new files too.
struct SchemaStep
{
    int version; // the version the step brings the file to
    QString what; // what it changes, in a few words, for a failure's message
    std::function<void(Database &)> apply;
};

// The program's steps, in order of their versions.
const QList<SchemaStep> &schemaSteps();
// The version a new file gets, and the newest this program can open.
int currentSchemaVersion();

// Brings the program's database up to the version this program knows: the steps the file
// lacks run in one transaction, which begins by announcing a change of the file, so the day's
// backup is taken first (see setBeforeWrite). A file that is current is not written. Throws
// an EngineError, with the file left as it was, when the file is of a newer version than the
// program knows (so it is never written by a program that does not know its schema), when a
// file without a version lacks the program's tables, and when a step fails.
void upgradeSchema(Database &database);
// The same with the given steps, in order of their versions.
void upgradeSchema(Database &database, const QList<SchemaStep> &steps);

} // namespace data
