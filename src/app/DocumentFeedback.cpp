/*
 * Tells the user how a print ended. finishPrint releases the word processor and sorts the outcome
 * into written, written with steps left out, or not written; presentDocument takes the path of a
 * written document, tries to open it and falls back to a message box. Both report through
 * Services.
 */
#include "app/DocumentFeedback.h"

#include "app/Services.h"
#include "office/WordApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

void presentDocument(Services &services, QWidget *parent, const QString &title, const QString &what,
                     const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QString folder = QFileInfo(path).absolutePath();
    // The status line is set whether or not the document opens; only the box depends on it. The
    // folder goes along as an argument of its own, apart from the text.
    if (services.openDocument(path)) {
        services.showStatus(
            QCoreApplication::translate("DocumentFeedback", "The %1 was written to %2 and opened.")
                .arg(what, shown),
            folder);
        return;
    }
    services.showStatus(QCoreApplication::translate("DocumentFeedback", "The %1 was written to %2.")
                            .arg(what, shown),
                        folder);
    services.messageBox(
        parent, title,
        QCoreApplication::translate("DocumentFeedback",
                                    "The %1 was written to\n%2\n\nNo program on this computer "
                                    "opened it. Open it from there with a word processor "
                                    "(LibreOffice Writer, for example) to read or print it.")
            .arg(what, shown),
        QMessageBox::Information);
}

bool finishPrint(Services &services, office::WordApplication &word, const QString &what)
{
    // A document that was there and could not be written has that as its reason; without a
    // document, the first failure is why there was none.
    const bool writeFailed = !word.release();
    // The output path decides whether a document came of it, so a failed step beside a path is
    // only logged and the result stays true.
    if (!word.outputPath().isEmpty()) {
        // Written, but with a step left out: the document lacks something, which the log says.
        if (!word.firstError().isEmpty()) {
            services.logEvent(
                Services::LogLevel::Warning,
                QCoreApplication::translate("DocumentFeedback",
                                            "The %1 was written without all of its steps: %2")
                    .arg(what, word.firstError()));
        }
        return true;
    }
    // If the template cannot be opened and later steps fail for want of it, firstError still names
    // the template, while lastError would name a consequence.
    QString reason = writeFailed ? word.lastError() : word.firstError();
    // Without this the message would break off after its colon.
    if (reason.isEmpty()) {
        reason = QCoreApplication::translate("DocumentFeedback",
                                             "the word processor made no document.");
    }
    const QString text = QCoreApplication::translate("DocumentFeedback", "No %1 was written: %2")
                             .arg(what, reason);
    services.showStatus(text);
    services.logEvent(Services::LogLevel::Error, text);
    return false;
}
