#pragma once

#include <QString>

class QWidget;

class Services;

// When the program's database file is an Access file of the older program, offers to import it
// into a new file, which then takes the database's name; the Access file is kept, never
// written, beside it under the name accessKeptName() gives. Shows a progress dialog while the
// tables are read and the import's report at the end. Returns an empty text when the program's
// file is now a database the program opens, otherwise why not (the user declined, or the
// import failed), for the load-failure message.
QString importAccessDatabaseFile(Services &services, QWidget *parent, const QString &file);

// "Codework.mdb" is kept as "Codework (Access).mdb" in the same folder.
QString accessKeptName(const QString &file);
