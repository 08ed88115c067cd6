/*
 * Asks for an export's file name and completes it with the chosen filter's ending. Once an ending
 * is added, the name differs from the one the save dialog saw, so the question about replacing a
 * file is asked here for the new name.
 */
#include "app/ExportFileName.h"

#include "app/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// The ending a save dialog's filter entry stands for: ".png" for "PNG picture (*.png)".
QString filterEnding(const QString &filter)
{
    const qsizetype star = filter.indexOf(QStringLiteral("(*."));
    const qsizetype end = filter.indexOf(u')', star);
    if (star < 0 || end < 0) {
        return QString();
    }
    // Starts at the dot and keeps the first pattern: "Pictures (*.png *.jpg)" gives ".png".
    return filter.mid(star + 2, end - star - 2).section(u' ', 0, 0);
}

} // namespace

QString askExportFileName(Services &services, QWidget *parent, const QString &caption,
                          const QString &suggested, const QString &filters,
                          const QString &questionTitle)
{
    QString chosenFilter;
    QString file = services.saveFileName(parent, caption, suggested, filters, &chosenFilter);
    if (file.isEmpty()) {
        return QString();
    }
    // An ending the user typed stays, even if it differs from the filter's.
    if (QFileInfo(file).suffix().isEmpty() && !filterEnding(chosenFilter).isEmpty()) {
        file += filterEnding(chosenFilter);
        if (QFileInfo::exists(file)
            && services.question(
                   parent, questionTitle,
                   QCoreApplication::translate("ExportFileName", "%1 exists already. Replace it?")
                       .arg(QDir::toNativeSeparators(file)),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                != QMessageBox::Yes) {
            // Declining looks the same to the caller as cancelling the dialog.
            return QString();
        }
    }
    return file;
}
