#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace data {

// A consistent copy of a database file, made through SQLite's online backup while other
// connections may have the file open. The copy is written under a name of its own and given
// its final name "<base>-<yyyy-MM-dd>.mdb" only when complete; of those copies in the folder the
// newest `keep` stay, unless the new copy is damaged, when none is removed. The database file
// itself is opened read-only and never changed.
//
// Returns the copy's path. When a copy of that day exists already it is kept and its path
// returned. A failure (a folder that cannot be made, a full disk) throws an EngineError and
// leaves no partial file behind. The partial file is its owner's alone from its creation on;
// one that a run killed midway left in the folder is removed by the next copy.
QString backupDatabase(const QString &databaseFile, const QString &backupFolder, const QDate &day,
                       int keep = 14);

// The two halves of backupDatabase, for a caller that lets the work waiting on the copy go
// ahead before the copy is checked. The first makes the day's copy and gives it its name (or
// finds it made already) and returns its path and whether it was made now; it throws as
// backupDatabase does.
struct DailyCopy
{
    QString path;
    bool madeNow = false;
};
DailyCopy copyDatabase(const QString &databaseFile, const QString &backupFolder, const QDate &day);
// The second: the engine's quick check of the copy just made; when the copy is sound, of the
// daily copies of that database in its folder the newest `keep` stay. A damaged copy (made of
// a damaged database) removes none, however many days the damage goes unrepaired. Returns
// whether the copy was found sound. Reads only the copy; safe on any thread.
bool keepNewestIfSound(const QString &copy, int keep = 14);

// A copy of a database lying beside it: the backup a compaction kept ("<base>.bck" in the
// database's folder) or a daily copy in its backup folder.
struct FoundCopy
{
    QString path;
    QDateTime modified;
    // Whether the engine's quick check finds the copy whole.
    bool sound = false;
};

// The copies of the database file beside it, newest first.
QList<FoundCopy> copiesOf(const QString &databaseFile, const QString &backupFolder);

// Puts the copy in the place of the missing database file, through the engine's online backup:
// written under a partial name of its own for its owner alone, named only when complete and
// sound, never written over a file. Throws an EngineError with the reason.
void restoreCopy(const QString &copy, const QString &databaseFile);

} // namespace data
