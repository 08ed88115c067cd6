#include "app/AccessFileImport.h"

#include "app/Services.h"
#include "app/WorkWithProgress.h"
#include "data/AccessImport.h"
#include "data/EngineError.h"
#include "data/NewFile.h"
#include "pictures/PngPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString shown(const QString &file)
{
    return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
}

} // namespace

QString accessKeptName(const QString &file)
{
    const QFileInfo info(file);
    // Only the last dot splits off the suffix: "a.b.mdb" becomes "a.b (Access).mdb".
    return info.dir().filePath(
        QStringLiteral("%1 (Access).%2").arg(info.completeBaseName(), info.suffix()));
}

QString importAccessDatabaseFile(Services &services, QWidget *parent, const QString &file)
{
    const QString kept = accessKeptName(file);
    const QString title = QStringLiteral("LoadForm");
    // An Access file of another program is told before anything is imported, and not imported
    // unless the user wants it all the same.
    // The table list is read by the Access reader, off the window thread as all its work.
    bool olderProgram = false;
    try {
        runWithProgress(parent, title,
                        QCoreApplication::translate("AccessFileImport",
                                                    "Reading the Access database's tables…"),
                        [&](WorkProgress &progress) {
                            olderProgram
                                = !data::programTablesIn(file, progress.cancelFlag()).isEmpty();
                        });
    } catch (const data::EngineError &error) {
        return error.description();
    }
    const QString question = olderProgram
        ? QCoreApplication::translate(
            "AccessFileImport",
            "'%1' is an Access database of the older program.\n\n"
            "Import it into a new file? The Access file is kept, unchanged, as "
            "'%2'.")
        : QCoreApplication::translate(
            "AccessFileImport",
            "'%1' is an Access database, but not one of the older program: none "
            "of its tables is one of Codework's.\n\nImport it into a new file? "
            "Its tables are brought across as they are, beside the tables of a "
            "new database; the Access file is kept, unchanged, as '%2'.");
    if (services.question(parent, title, question.arg(shown(file), shown(kept)),
                          QMessageBox::Yes | QMessageBox::No,
                          olderProgram ? QMessageBox::Yes : QMessageBox::No)
        != QMessageBox::Yes) {
        return QCoreApplication::translate(
                   "AccessFileImport",
                   "The database file '%1' is an Access database; it was not "
                   "imported.")
            .arg(shown(file));
    }
    if (QFileInfo::exists(kept)) {
        return QCoreApplication::translate(
                   "AccessFileImport",
                   "'%1' exists already; the Access file cannot be kept under that "
                   "name. Move it away and start again.")
            .arg(shown(kept));
    }
    // The new file is made under a name of its own; the names change only when it is complete.
    // The file is read and written on a thread of its own, so the window keeps answering and
    // Cancel stops it.
    const QString imported = data::partialNameFor(file);
    try {
        data::ImportReport report;
        runWithProgress(
            parent, title,
            QCoreApplication::translate("AccessFileImport", "Reading the Access database…"),
            [&](WorkProgress &progress) {
                report = data::importAccessDatabase(
                    file, imported, pictures::pictureAsPng,
                    [&](int done, int total, const QString &table) {
                        progress.show(done, total,
                                      table.isEmpty()
                                          ? QString()
                                          : QCoreApplication::translate("AccessFileImport",
                                                                        "Importing table '%1'…")
                                                .arg(table));
                    },
                    {}, progress.cancelFlag());
            });
        // The Access file only changes its name (QFile::rename never replaces a file); should
        // the new file fail to take the name, the Access file gets its name back.
        QFile old(file);
        if (!old.rename(kept)) {
            throw data::EngineError(QCoreApplication::translate(
                                        "AccessFileImport", "'%1' cannot be renamed to '%2': %3")
                                        .arg(shown(file), shown(kept), old.errorString()));
        }
        try {
            data::moveIntoPlace(imported, file);
        } catch (const data::EngineError &) {
            QFile::rename(kept, file);
            throw;
        }
        services.messageBox(
            parent, title,
            QCoreApplication::translate("AccessFileImport",
                                        "The Access database was imported; it is kept as "
                                        "'%1'.\n\n%2")
                .arg(shown(kept), report.text()),
            QMessageBox::Information);
    } catch (const data::EngineError &error) {
        QFile::remove(imported);
        return error.description();
    }
    return {};
}
