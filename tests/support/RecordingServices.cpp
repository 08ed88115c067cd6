/*
 * Takes the place of the user, the desktop and the printer in tests: requests are noted in public
 * lists and answered at once from queues or flags the test filled beforehand. Answers leave a
 * queue from the front, so they are queued in the order the program will ask. Message boxes and
 * questions share one queue, and the open, save and folder dialogs share another, so an extra
 * dialog uses up the answer meant for the next one. An empty queue does not block; it gives a
 * default, such as an empty path.
 */
#include "RecordingServices.h"

#include <QDir>
#include <QPageSize>
#include <QPrinter>

QMessageBox::StandardButton RecordingServices::messageBox(QWidget *, const QString &title,
                                                          const QString &text,
                                                          QMessageBox::Icon icon,
                                                          QMessageBox::StandardButtons buttons)
{
    messages.append({ title, text, icon, buttons });
    // A queued answer is returned as it stands, even if the box does not offer that button.
    if (!answers.isEmpty()) {
        return answers.takeFirst();
    }
    // Standard buttons are single bits, so the scan finds the lowest value, not the one named
    // first: Cancel | Yes gives Yes (0x4000), ahead of Cancel (0x400000).
    for (int bit = 0; bit < 32; ++bit) {
        const auto button = static_cast<QMessageBox::StandardButton>(1u << bit);
        if (buttons.testFlag(button)) {
            return button;
        }
    }
    // Reached when no button was passed at all.
    return QMessageBox::Ok;
}

QMessageBox::StandardButton RecordingServices::question(QWidget *, const QString &title,
                                                        const QString &text,
                                                        QMessageBox::StandardButtons buttons,
                                                        QMessageBox::StandardButton defaultButton)
{
    messages.append({ title, text, QMessageBox::Question, buttons, defaultButton });
    // Unless told otherwise, the user takes the default button.
    return answers.isEmpty() ? defaultButton : answers.takeFirst();
}

QString RecordingServices::openFileName(QWidget *, const QString &caption, const QString &,
                                        const QString &filter)
{
    fileDialogs.append({ caption, filter, QString() });
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QString RecordingServices::saveFileName(QWidget *, const QString &caption, const QString &suggested,
                                        const QString &filter, QString *selectedFilter)
{
    fileDialogs.append({ caption, filter, suggested });
    // "PDF (*.pdf);;All (*)" gives "PDF (*.pdf)". A queued filter is taken even when
    // selectedFilter is null, so the queue stays in step with the save dialogs.
    const QString chosen = filterAnswers.isEmpty() ? filter.section(QStringLiteral(";;"), 0, 0)
                                                   : filterAnswers.takeFirst();
    if (selectedFilter) {
        *selectedFilter = chosen;
    }
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QString RecordingServices::existingFolder(QWidget *, const QString &, const QString &)
{
    // Folder requests leave no entry in fileDialogs, yet take from the same queue.
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

bool RecordingServices::openDocument(const QString &path)
{
    documents.append(path);
    return openDocumentAnswer;
}

bool RecordingServices::openUrl(const QUrl &url)
{
    urls.append(url);
    return openUrlAnswer;
}

void RecordingServices::logEvent(LogLevel level, const QString &text)
{
    log.append({ level, text });
}

QStringList RecordingServices::messageTitles() const
{
    QStringList titles;
    for (const Message &message : messages) {
        titles.append(message.title);
    }
    return titles;
}

std::unique_ptr<QPrinter> RecordingServices::defaultPrinter()
{
    if (noPrinter) {
        return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setOutputFileName(printerOutput.isEmpty() ? folder + QStringLiteral("/printed.pdf")
                                                       : printerOutput);
    return printer;
}

std::optional<QString> RecordingServices::passphrase(QWidget *, PassphraseRequest request)
{
    passphraseRequests.append(request);
    // No value means cancelled; a queued empty string is still returned as an answer.
    if (passphraseAnswers.isEmpty()) {
        return std::nullopt;
    }
    return passphraseAnswers.takeFirst();
}

QString RecordingServices::documentsFolder() const
{
    if (!documentsChoice.isEmpty()) {
        return documentsChoice;
    }
    return QDir(folder.isEmpty() ? QDir::tempPath() : folder).filePath(QStringLiteral("Documents"));
}
