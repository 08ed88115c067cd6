/*
 * Turns a document's kind and title into a path without extension that no existing file occupies.
 * newDocumentBase picks the folder with folderFor and hands it to freeBasePath, which cleans the
 * title through fileNameOf and counts up until a name is free. The user's own choice of folder is
 * kept apart from that path, in the user settings, while the naming functions take their folder
 * from Services.
 */
#include "app/DocumentFolder.h"

#include "app/Services.h"
#include "office/WordApplication.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace documents {

namespace {

const QString folderKey = QStringLiteral("documents/folder");

QSettings userSettings()
{
    // QSettings cannot be copied; the returned object is built directly in the caller.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Codework"),
                     QStringLiteral("Codework"));
}

// One hit blocks the whole base name: with .odt and .pdf asked for, a lone "Invoice 1005.pdf"
// makes "Invoice 1005" taken.
bool anyTaken(const QString &basePath, const QStringList &extensions)
{
    for (const QString &extension : extensions) {
        if (QFileInfo::exists(basePath + extension)) {
            return true;
        }
    }
    return false;
}

} // namespace

QString defaultFolder()
{
    QString home = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (home.isEmpty()) {
        home = QDir::homePath();
    }
    return QDir(home).filePath(QStringLiteral("Codework"));
}

QString chosenFolder()
{
    return userSettings().value(folderKey).toString().trimmed();
}

void keepChosenFolder(const QString &folder)
{
    QSettings settings = userSettings();
    const QString kept = folder.trimmed();
    if (kept.isEmpty()) {
        settings.remove(folderKey);
    } else {
        settings.setValue(folderKey, QDir::cleanPath(kept));
    }
}

QString folderFor(const QString &documentsFolder, Kind kind)
{
    switch (kind) {
    case Kind::Invoice:
        return QDir(documentsFolder).filePath(QStringLiteral("Invoices"));
    case Kind::Other:
        break;
    }
    return documentsFolder;
}

QString fileNameOf(const QString &name)
{
    QString text = name;
    static const QRegularExpression unfit(QStringLiteral("[/\\\\:\\x00-\\x1f\\x7f]"));
    // Unfit characters become blanks before blanks are merged, and leading dots go last: "../a:b"
    // turns into ".. a b" and then "a b".
    text.replace(unfit, QStringLiteral(" "));
    text = text.simplified();
    static const QRegularExpression leading(QStringLiteral("^[. ]+"));
    text.remove(leading);
    // A name longer than a file system takes is cut, leaving room for " (99).odt".
    return text.left(200).trimmed();
}

QString freeBasePath(const QString &folder, const QString &name, const QStringList &extensions)
{
    QString fileName = fileNameOf(name);
    if (fileName.isEmpty()) {
        fileName = QStringLiteral("Document");
    }
    const QDir dir(folder);
    QString base = dir.filePath(fileName);
    // Counting starts at 2 because the plain name is the first copy.
    for (int copy = 2; anyTaken(base, extensions); ++copy) {
        base = dir.filePath(QStringLiteral("%1 (%2)").arg(fileName).arg(copy));
    }
    return base;
}

QString newDocumentBase(const Services &services, Kind kind, const QString &name,
                        const QStringList &extensions)
{
    return freeBasePath(folderFor(services.documentsFolder(), kind), name, extensions);
}

void nameDocument(const Services &services, office::WordApplication &word, Kind kind,
                  const QString &name)
{
    const QString odt = QStringLiteral(".odt");
    word.setOutputFile(newDocumentBase(services, kind, name, { odt }) + odt);
}

} // namespace documents
