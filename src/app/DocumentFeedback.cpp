/*
 * Opens a written document through Services and reports the result in the status line, adding a
 * message box only when opening failed.
 */
#include "app/DocumentFeedback.h"

#include "app/Services.h"

#include <QDir>

void presentDocument(Services &services, QWidget *parent, const QString &title, const QString &what,
                     const QString &path)
{
    // Only the messages use native separators; openDocument() gets the path as passed. Giving
    // arg() both texts at once keeps a "%1" inside a path from being replaced.
    const QString shown = QDir::toNativeSeparators(path);
    if (services.openDocument(path)) {
        services.showStatus(
            QStringLiteral("The %1 was written to %2 and opened.").arg(what, shown));
        return;
    }
    services.showStatus(QStringLiteral("The %1 was written to %2.").arg(what, shown));
    services.messageBox(parent, title,
                        QStringLiteral("The %1 was written to\n%2\n\nNo program on this computer "
                                       "opened it. Open it from there with a word processor "
                                       "(LibreOffice Writer, for example) to read or print it.")
                            .arg(what, shown),
                        QMessageBox::Information);
}
