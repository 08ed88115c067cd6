#pragma once

#include "app/Services.h"

#include <QList>
#include <QStringList>

#include <optional>

// Services that record what the program asks for instead of showing or sending it.
// Message boxes answer with the queued answers (Ok / the first button when none is queued).
class RecordingServices : public Services
{
public:
    struct Message
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };
    struct FileDialog
    {
        QString caption;
        QString filter;
        QString folder; // with the suggested file name where a save dialog has one
    };
    struct LogEntry
    {
        LogLevel level;
        QString text;
    };

    QMessageBox::StandardButton messageBox(QWidget *parent, const QString &title,
                                           const QString &text, QMessageBox::Icon icon,
                                           QMessageBox::StandardButtons buttons) override;
    QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton) override;
    void beep() override { ++beeps; }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override;
    QString saveFileName(QWidget *, const QString &caption, const QString &suggested,
                         const QString &filter, QString *selectedFilter) override;
    QString existingFolder(QWidget *, const QString &, const QString &) override;
    bool printerSetup(QWidget *, QPrinter *) override { return printerSetupAnswer; }
    // A PDF printer writing to printerOutput, or none when noPrinter is set.
    std::unique_ptr<QPrinter> defaultPrinter() override;
    bool openDocument(const QString &path) override;
    bool openUrl(const QUrl &url) override;
    void logEvent(LogLevel level, const QString &text) override;
    QDate today() const override { return clock.date(); }
    QDateTime now() const override { return clock; }
    QString userName() const override { return user; }
    void setClipboardText(const QString &text) override { clipboard = text; }
    QString clipboardText() const override { return clipboard; }
    QString selectionText() const override { return selection; }
    void clearSelectionText() override { selection.clear(); }
    void setClipboardImage(const QImage &image) override { clipboardPicture = image; }
    QImage clipboardImage() const override { return clipboardPicture; }
    DataLocation dataLocation() const override
    {
        return location ? *location : DataLocation::inFolder(folder);
    }
    std::optional<QString> passphrase(QWidget *, PassphraseRequest request) override;
    // The documents folder the company settings chose, else "Documents" in `folder`, so that
    // no test writes into the real user's documents.
    QString documentsFolder() const override;
    void setDocumentsFolder(const QString &chosen) override { documentsChoice = chosen; }

    // What was asked for.
    QList<Message> messages;
    int beeps = 0;
    QStringList documents;
    QList<QUrl> urls;
    QList<FileDialog> fileDialogs;
    QList<LogEntry> log;
    QString clipboard;
    QString selection; // the X11 primary selection
    QImage clipboardPicture;
    QList<PassphraseRequest> passphraseRequests;

    // How to answer.
    QList<QMessageBox::StandardButton> answers;
    QStringList fileAnswers;
    // The filter entry chosen in each save dialog, in order; with none left, the first entry.
    QStringList filterAnswers;
    bool printerSetupAnswer = true;
    bool noPrinter = false; // as on a computer without any printer set up
    QString printerOutput; // the PDF file the default printer writes; empty: none in `folder`
    bool openUrlAnswer = true; // false: the shell could not open the address
    bool openDocumentAnswer = true; // false: no program on the machine opens documents
    QDateTime clock = QDateTime(QDate(2026, 12, 22), QTime(10, 30));
    QString user = QStringLiteral("tester");
    QString folder;
    // Where the database and templates are when not all in `folder`.
    std::optional<DataLocation> location;
    // Typed at each passphrase request, in order; with none left the user cancels.
    QStringList passphraseAnswers;
    // The documents folder chosen (empty: the default in `folder`).
    QString documentsChoice;

    // The titles of all message boxes shown, in order (handy in assertions).
    QStringList messageTitles() const;
};
