#pragma once

#include <QString>

class QWidget;
class Services;

// Where the database file and the document templates are. A program run from a folder that
// holds its database, or that it may write to (a build folder), keeps both beside its
// executable. An installed program, whose folder belongs to the system, keeps the database in
// the user's data folder and reads the templates from the installed data folder.
struct DataLocation
{
    QString databaseFile;
    QString templateFolder;
    // True when the database lives in the user's data folder, which the program makes and
    // fills with a new database on its first start.
    bool inUserDataFolder = false;

    // Everything in one folder, as for a program run from its build folder.
    static DataLocation inFolder(const QString &folder);
    // The folder the daily copies of the database are kept in, beside the database.
    QString backupFolder() const;
    // Whether the database is on a server (named by a connection URI) rather than in a file.
    bool onServer() const;
    // The open database as the program shows it: the file's full path, or the server's
    // connection URI without a password.
    QString shownDatabase() const;
    // Who keeps copies of the database, in a sentence for the user: the program's daily
    // copies of a file, the server's own tools for a database on a server.
    QString backupsText() const;
};

// What the decision looks at: the executable's folder and whether the program may write to it,
// the user's data folder, where an installation keeps the templates, and a database file named
// on the command line (empty when none was).
struct DataLocationInputs
{
    QString programFolder;
    bool programFolderWritable = false;
    QString userDataFolder;
    QString installedTemplateFolder;
    QString databaseOption;
};

// The one place that decides where the database and the templates are; every window asks it
// through Services. The database stays beside the executable when it is there, and when the
// folder is writable and no installation lies around it (a build folder); otherwise the
// program counts as installed, even under a prefix its user may write to.
DataLocation locateData(const DataLocationInputs &inputs);

// The inputs of this process: its executable's folder, QStandardPaths' application data
// folder and the templates installed beside the executable's folder.
DataLocationInputs installedInputs(const QString &databaseOption = QString());

// Makes sure a database is where the program looks for it before it is opened. A file that is
// there is never touched, readable or not: opening it then reports what is wrong; partial files
// that a writer killed midway left beside it are removed. A missing file beside copies of it
// (the backup a compaction kept, daily copies) is never replaced by a new one: the user is told
// what was found and asked whether the newest sound copy is to be restored. Otherwise an
// installed program's first start makes the user's data folder and a new database in it.
// Returns an empty text on success, else what went wrong in words a person can act on.
QString prepareDataFolder(Services &services, QWidget *parent);
