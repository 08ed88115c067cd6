/*
 * Chooses where the database and the templates lie, and writes a new database on a first start.
 * installedInputs() gathers the facts about the running process, locateData() decides from them
 * and from which files exist, and prepareDataFolder() acts on the result. The inUserDataFolder
 * flag carries the decision to that last step: unless it is set, nothing is created.
 */
#include "app/DataLocation.h"

#include "data/EngineError.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

const QString databaseName = QStringLiteral("Codework.mdb");

// Whether this process may create files in the folder (access(2) asks for the real user, as
// the program's own writes will be made).
bool writableFolder(const QString &folder)
{
    // Creating a file in a folder takes search permission as well as write permission, hence both
    // bits.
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
    return QFileInfo(databaseFile).dir().filePath(QStringLiteral("backups"));
}

DataLocation locateData(const DataLocationInputs &inputs)
{
    const QDir program(inputs.programFolder);
    DataLocation location = DataLocation::inFolder(inputs.programFolder);
    const bool installed
        = !inputs.programFolderWritable || QFileInfo(inputs.installedTemplateFolder).isDir();
    if (!program.exists(databaseName) && installed) {
        location.databaseFile = QDir(inputs.userDataFolder).filePath(databaseName);
        location.templateFolder = inputs.installedTemplateFolder;
        location.inUserDataFolder = true;
    }
    // A named file replaces only the database path, so an installed program still reads its
    // templates from the installed folder. Clearing the flag also keeps prepareDataFolder() from
    // creating a database at a mistyped path.
    if (!inputs.databaseOption.isEmpty()) {
        location.databaseFile = QFileInfo(inputs.databaseOption).absoluteFilePath();
        location.inUserDataFolder = false;
    }
    return location;
}

DataLocationInputs installedInputs(const QString &databaseOption)
{
    const QString program = QCoreApplication::applicationDirPath();
    // These values fill DataLocationInputs in the order its fields are declared; swapping two of
    // the text fields there would still compile and mix up the folders.
    return { program, writableFolder(program),
             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
             QDir::cleanPath(QDir(program).filePath(QStringLiteral(CODEWORK_TEMPLATES_FROM_BIN))),
             databaseOption };
}

QString prepareDataFolder(const DataLocation &location)
{
    if (!location.inUserDataFolder || QFileInfo::exists(location.databaseFile)) {
        return {};
    }
    // mkpath() also succeeds for a folder that is already there, so the permissions are set on an
    // existing folder too.
    const QString folder = QFileInfo(location.databaseFile).absolutePath();
    // The folder holds a year of hours and invoices: for its owner only.
    if (!QDir().mkpath(folder)
        || !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        return QStringLiteral("The data folder '%1' could not be created. Make sure that its "
                              "parent folder exists and that you may write to it, or start "
                              "Codework with --database FILE.")
            .arg(shown(folder));
    }
    try {
        data::writeNewDatabase(location.databaseFile, false, QDate::currentDate());
    } catch (const data::EngineError &error) {
        return QStringLiteral("A new database could not be written to '%1': %2")
            .arg(shown(location.databaseFile), error.description());
    }
    return {};
}
