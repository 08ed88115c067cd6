/*
 * Settles where the database and the templates lie, then sees to it that a missing database file
 * is restored or made before it is opened. installedInputs gathers the facts about the process, so
 * that locateData can decide from plain values, looking at the disk only for the database and the
 * template folder. prepareDataFolder takes the resulting location from Services and goes through
 * its cases in a fixed order: server, file present, copies to restore, new database. Failures come
 * back as text for the user, an EngineError included; an empty text lets the start go on.
 */
#include "app/DataLocation.h"

#include "app/Services.h"
#include "data/Backup.h"
#include "data/EngineError.h"
#include "data/NewFile.h"
#include "data/Schema.h"
#include "data/ServerEngine.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

#include <algorithm>

namespace {

const QString databaseName = QStringLiteral("Codework.mdb");

// Whether this process may create files in the folder (access(2) asks for the real user, as
// the program's own writes will be made).
bool writableFolder(const QString &folder)
{
    // Making a file in a folder takes search permission as well as write permission, hence both
    // flags. A folder that does not exist fails the call too and counts as not writable.
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

} // namespace

DataLocation DataLocation::inFolder(const QString &folder)
{
    return { QDir(folder).filePath(databaseName), folder, false };
}

QString DataLocation::backupFolder() const
{
    // Derived from the database file, not from the template folder, so the copies follow a
    // database named on the command line: /data/x.mdb has its copies in /data/backups.
    return QFileInfo(databaseFile).dir().filePath(QStringLiteral("backups"));
}

bool DataLocation::onServer() const
{
    return data::namesServer(databaseFile);
}

QString DataLocation::shownDatabase() const
{
    // A connection URI must not go through shown(), which cleans its text as a file path.
    return onServer() ? data::shownServerName(databaseFile) : shown(databaseFile);
}

QString DataLocation::backupsText() const
{
    if (onServer()) {
        return QCoreApplication::translate(
            "DataLocation",
            "The server's: back the database up with the server's own tools (pg_dump). The "
            "program makes no daily copy of it and does not compact or check it.");
    }
    return QCoreApplication::translate("DataLocation",
                                       "A copy each day before the first change, kept in %1.")
        .arg(shown(backupFolder()));
}

DataLocation locateData(const DataLocationInputs &inputs)
{
    const QDir program(inputs.programFolder);
    DataLocation location = DataLocation::inFolder(inputs.programFolder);
    // Either sign is enough: a writable program folder still counts as installed when the template
    // folder exists.
    const bool installed
        = !inputs.programFolderWritable || QFileInfo(inputs.installedTemplateFolder).isDir();
    // A database beside the executable outweighs the signs of an installation; the templates are
    // then looked for beside it as well.
    if (!program.exists(databaseName) && installed) {
        location.databaseFile = QDir(inputs.userDataFolder).filePath(databaseName);
        location.templateFolder = inputs.installedTemplateFolder;
        location.inUserDataFolder = true;
    }
    // Applied last, so the option overrides both places above while the template folder stays as
    // decided. A relative name is resolved against the current folder: started in /home/u, "a.mdb"
    // becomes /home/u/a.mdb. Clearing the flag keeps prepareDataFolder from making a new database
    // under a mistyped name.
    if (!inputs.databaseOption.isEmpty()) {
        // A server's connection URI is taken as it is; a file by its full name.
        location.databaseFile = data::namesServer(inputs.databaseOption)
            ? inputs.databaseOption
            : QFileInfo(inputs.databaseOption).absoluteFilePath();
        location.inUserDataFolder = false;
    }
    return location;
}

DataLocationInputs installedInputs(const QString &databaseOption)
{
    const QString program = QCoreApplication::applicationDirPath();
    // The values stand in the order of the struct's fields. The template path is built relative to
    // the executable's folder, and cleanPath takes out any ".." steps.
    return { program, writableFolder(program),
             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
             QDir::cleanPath(QDir(program).filePath(QStringLiteral(CODEWORK_TEMPLATES_FROM_BIN))),
             databaseOption };
}

namespace {

QString changedOn(const data::FoundCopy &copy)
{
    return copy.modified.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
}

QString describedCopy(const data::FoundCopy &copy)
{
    // All three texts go into one arg() call: a "%2" inside a file name is then left alone, where
    // chained calls would take it for a placeholder.
    return QCoreApplication::translate("DataLocation", "%1, last changed %2%3")
        .arg(shown(copy.path), changedOn(copy),
             copy.sound ? QString() : QCoreApplication::translate("DataLocation", " (damaged)"));
}

// The database is missing but copies of it lie beside it: most likely it was lost, not never
// made, so a new empty database in its place would hide the copies' data.
QString offerRestore(Services &services, QWidget *parent, const QString &file,
                     const QList<data::FoundCopy> &copies)
{
    QStringList found;
    for (const data::FoundCopy &copy : copies) {
        found.append(QStringLiteral("• ") + describedCopy(copy));
    }
    // Takes the first sound copy as the newest, so it relies on copiesOf listing the newest first.
    // With damaged, sound, sound the second is offered.
    const auto newestSound = std::find_if(copies.begin(), copies.end(),
                                          [](const data::FoundCopy &copy) { return copy.sound; });
    if (newestSound == copies.end()) {
        return QCoreApplication::translate(
                   "DataLocation",
                   "The database file '%1' is missing. Beside it lie only damaged "
                   "copies of it:\n\n%2\n\nNone was restored and no new database was "
                   "made. Repair a copy with the database tools and put it in the "
                   "file's place.")
            .arg(shown(file), found.join(u'\n'));
    }
    const QString question
        = QCoreApplication::translate(
              "DataLocation",
              "The database file '%1' is missing. Beside it lie these copies of it:"
              "\n\n%2\n\nRestore the newest sound copy, '%3'?\n\nNo ends Codework and "
              "changes nothing. To start with a new, empty database instead, move "
              "the copies away first.")
              .arg(shown(file), found.join(u'\n'), shown(newestSound->path));
    // Anything but Yes leaves the disk as it is; the text returned tells the caller that there is
    // still no database.
    if (services.question(parent, QStringLiteral("LoadForm"), question,
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        != QMessageBox::Yes) {
        return QCoreApplication::translate(
                   "DataLocation", "The database file '%1' is missing; nothing was restored.")
            .arg(shown(file));
    }
    try {
        data::restoreCopy(newestSound->path, file);
    } catch (const data::EngineError &error) {
        return error.description();
    }
    const QString restored
        = QCoreApplication::translate("DataLocation",
                                      "The database '%1' was restored from '%2' (last changed %3).")
              .arg(shown(file), shown(newestSound->path), changedOn(*newestSound));
    // Reached only when restoreCopy did not throw. The date in the text tells the user from when
    // on changes may be lacking.
    services.logEvent(Services::LogLevel::Warning, restored);
    services.showStatus(restored);
    return {};
}

} // namespace

QString prepareDataFolder(Services &services, QWidget *parent)
{
    const DataLocation location = services.dataLocation();
    if (data::namesServer(location.databaseFile)) {
        // A database on a server is made and kept there (codework-newdb --to-postgresql).
        return {};
    }
    const QString folder = QFileInfo(location.databaseFile).absolutePath();
    // Done before the file is looked for, so that leftovers go even when the database is there,
    // and before the copies are gathered.
    data::removeLeftPartials(folder);
    if (QFileInfo::exists(location.databaseFile)) {
        return {};
    }
    // Asked before the test for the user's data folder, so a restore is also offered for a
    // database beside the executable or named by the option.
    const QList<data::FoundCopy> copies
        = data::copiesOf(location.databaseFile, location.backupFolder());
    if (!copies.isEmpty()) {
        return offerRestore(services, parent, location.databaseFile, copies);
    }
    // Elsewhere a missing file is left missing and the empty text lets the opening report it. In
    // the user's data folder mkpath also succeeds on an existing folder, whose permissions are
    // then narrowed as well.
    if (!location.inUserDataFolder) {
        return {};
    }
    // The folder holds a year of hours and invoices: for its owner only.
    if (!QDir().mkpath(folder)
        || !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        return QCoreApplication::translate(
                   "DataLocation",
                   "The data folder '%1' could not be created. Make sure that its "
                   "parent folder exists and that you may write to it, or start "
                   "Codework with --database FILE.")
            .arg(shown(folder));
    }
    // The folder has its owner-only permissions by now, so the new file does not lie in a folder
    // open to others meanwhile.
    try {
        data::writeNewDatabase(location.databaseFile, false, QDate::currentDate());
    } catch (const data::EngineError &error) {
        return QCoreApplication::translate("DataLocation",
                                           "A new database could not be written to '%1': %2")
            .arg(shown(location.databaseFile), error.description());
    }
    return {};
}
