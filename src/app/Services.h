#pragma once

#include "app/DataLocation.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QMessageBox>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

// Everything that leaves the process goes through one Services object that the main window
// hands to every window: message boxes, beep, dialogs, printer, the word processor, the shell,
// the event log, the clock, the user name and the clipboard. The real implementations are the
// default; tests put a recording subclass in their place so that no test waits on a modal box.
class Services
{
public:
    enum class LogLevel { Information, Warning, Error };
    // What a passphrase is asked for: to unlock, or a new one (typed twice, with a hint of
    // its strength) for a notebook that has none yet or whose passphrase is being changed.
    enum class PassphraseRequest { Unlock, Choose, Change };

    virtual ~Services();

    // A modal message box; returns the button the user chose.
    virtual QMessageBox::StandardButton
    messageBox(QWidget *parent, const QString &title, const QString &text, QMessageBox::Icon icon,
               QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    virtual void beep();
    // A question box with the question icon whose default button (Enter) is the one given.
    virtual QMessageBox::StandardButton question(QWidget *parent, const QString &title,
                                                 const QString &text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton);

    // Standard dialogs; an empty result means the user cancelled.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter);
    // `folder` may end in a suggested file name. Where `selectedFilter` is given it receives
    // the filter entry the user chose.
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter, QString *selectedFilter = nullptr);
    virtual QString existingFolder(QWidget *parent, const QString &caption, const QString &folder);
    virtual bool printerSetup(QWidget *parent, QPrinter *printer);
    // The default printer of the system (CUPS), at high resolution; nullptr when no printer is
    // set up at all.
    virtual std::unique_ptr<QPrinter> defaultPrinter();

    // Hands a finished document to the desktop's default application for it.
    virtual bool openDocument(const QString &path);
    // The shell's default action for a web or mail address.
    virtual bool openUrl(const QUrl &url);

    // The application event log (syslog / the journal).
    virtual void logEvent(LogLevel level, const QString &text);

    virtual QDate today() const;
    virtual QDateTime now() const;
    virtual QString userName() const;

    virtual void setClipboardText(const QString &text);
    virtual QString clipboardText() const;
    // The text that selecting puts on the X11 primary selection (empty where there is none),
    // and taking it away again.
    virtual QString selectionText() const;
    virtual void clearSelectionText();
    virtual void setClipboardImage(const QImage &image);
    virtual QImage clipboardImage() const;

    // Asks for the notebook's passphrase; nothing when the user cancels. The text is never
    // written anywhere by the services.
    virtual std::optional<QString> passphrase(QWidget *parent, PassphraseRequest request);

    // Where the database file and the templates are (see DataLocation). The real services
    // decide it from this process's installation unless the program sets it.
    virtual DataLocation dataLocation() const;
    void setDataLocation(const DataLocation &location);
    // The folder the documents the program writes are kept in (see DocumentFolder): the one
    // the user chose in the company settings, else the default; and keeping a new choice
    // (empty: back to the default).
    virtual QString documentsFolder() const;
    virtual void setDocumentsFolder(const QString &folder);

    // The folder the templates lie in: beside the executable for a program run from its build
    // folder, the installed data folder for an installed one.
    QString programFolder() const { return dataLocation().templateFolder; }
    // The program's own database file.
    QString databaseFile() const { return dataLocation().databaseFile; }

    // The main window's status line, which says what was just printed, saved or deleted. The
    // main window gives the display; without one the text is only kept.
    void showStatus(const QString &text);
    // The same for a written document: the status line offers to open the folder it lies in.
    void showStatus(const QString &text, const QString &folder);
    // Takes the message away: it has been read, or belongs to a window that is going.
    void clearStatus();
    QString lastStatus() const { return m_lastStatus; }
    // The folder the status line offers to open, empty when it offers none.
    QString lastStatusFolder() const { return m_lastStatusFolder; }
    void setStatusDisplay(std::function<void(const QString &)> display);

    // Opens the window registered as answering a request of another window (see
    // WindowRegistry::registerAnswer), through the main window, which gives the way; nullptr
    // when there is no main window, nothing answers, or the window could not be opened.
    QWidget *openAnswering(const QString &request);
    bool opensWindows() const { return bool(m_windowOpener); }
    void setWindowOpener(std::function<QWidget *(const QString &request)> opener);

private:
    mutable std::optional<DataLocation> m_dataLocation;
    std::function<void(const QString &)> m_statusDisplay;
    std::function<QWidget *(const QString &)> m_windowOpener;
    QString m_lastStatus;
    QString m_lastStatusFolder;
};
