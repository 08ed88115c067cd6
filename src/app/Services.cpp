/*
 * Carries out requests to the desktop, printer, system log, clock and clipboard, mostly as
 * stateless calls passed straight to Qt or to the POSIX functions for log and user. The object
 * itself holds only a data location worked out on first use, the last status message with its
 * folder, and two callbacks. Those callbacks are set from outside and may be empty: a status
 * message is then just stored, and a request to open a window yields nullptr. The modal dialogs
 * block their caller until the user answers.
 */
#include "app/Services.h"

#include "app/DocumentFolder.h"
#include "app/PassphraseDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <pwd.h>
#include <syslog.h>
#include <unistd.h>

Services::~Services() = default;

QMessageBox::StandardButton Services::messageBox(QWidget *parent, const QString &title,
                                                 const QString &text, QMessageBox::Icon icon,
                                                 QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // exec() returns the chosen standard button as a plain int, so the cast only restores its
    // type.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton Services::question(QWidget *parent, const QString &title,
                                               const QString &text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QMessageBox::Question, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void Services::beep()
{
    QApplication::beep();
}

QString Services::openFileName(QWidget *parent, const QString &caption, const QString &folder,
                               const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString Services::saveFileName(QWidget *parent, const QString &caption, const QString &folder,
                               const QString &filter, QString *selectedFilter)
{
    return QFileDialog::getSaveFileName(parent, caption, folder, filter, selectedFilter);
}

QString Services::existingFolder(QWidget *parent, const QString &caption, const QString &folder)
{
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

bool Services::printerSetup(QWidget *parent, QPrinter *printer)
{
    // The dialog works on the caller's printer object, so the user's choices are in it once this
    // returns true.
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<QPrinter> Services::defaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        return nullptr;
    }
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

QString Services::documentsFolder() const
{
    // Looked up afresh on each call, so nothing held in this object can go stale after a new
    // choice is kept.
    const QString chosen = documents::chosenFolder();
    return chosen.isEmpty() ? documents::defaultFolder() : chosen;
}

void Services::setDocumentsFolder(const QString &folder)
{
    documents::keepChosenFolder(folder);
}

bool Services::openDocument(const QString &path)
{
    // fromLocalFile() takes the path literally; parsed as a URL, a file name containing # or %
    // would be misread.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool Services::openUrl(const QUrl &url)
{
    if (!url.isValid()) {
        return false;
    }
    return QDesktopServices::openUrl(url);
}

void Services::logEvent(LogLevel level, const QString &text)
{
    // Information has no branch of its own and keeps this starting value.
    int priority = LOG_INFO;
    if (level == LogLevel::Warning) {
        priority = LOG_WARNING;
    } else if (level == LogLevel::Error) {
        priority = LOG_ERR;
    }
    openlog("codework", LOG_PID, LOG_USER);
    // The text is passed as an argument, never as the format.
    syslog(priority, "%s", text.toLocal8Bit().constData());
    closelog();
}

QDate Services::today() const
{
    return QDate::currentDate();
}

QDateTime Services::now() const
{
    return QDateTime::currentDateTime();
}

QString Services::userName() const
{
    // getpwuid() returns a pointer to static storage that a later call may overwrite, so the name
    // is copied into a QString at once. The effective user id decides whose name it is.
    if (const passwd *entry = getpwuid(geteuid()); entry && entry->pw_name) {
        return QString::fromLocal8Bit(entry->pw_name);
    }
    // Reached when the user id has no passwd entry; the result is empty if USER is unset too.
    return qEnvironmentVariable("USER");
}

std::optional<QString> Services::passphrase(QWidget *parent, PassphraseRequest request)
{
    return PassphraseDialog::ask(parent, request);
}

void Services::setClipboardText(const QString &text)
{
    QApplication::clipboard()->setText(text);
}

QString Services::clipboardText() const
{
    return QApplication::clipboard()->text();
}

QString Services::selectionText() const
{
    const QClipboard *clipboard = QApplication::clipboard();
    return clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection) : QString();
}

void Services::clearSelectionText()
{
    if (QApplication::clipboard()->supportsSelection()) {
        QApplication::clipboard()->clear(QClipboard::Selection);
    }
}

void Services::setClipboardImage(const QImage &image)
{
    QApplication::clipboard()->setImage(image);
}

QImage Services::clipboardImage() const
{
    return QApplication::clipboard()->image();
}

DataLocation Services::dataLocation() const
{
    // Located once and then kept, which is why the member is mutable. A location set before the
    // first call means the search never runs; one set later replaces the found one.
    if (!m_dataLocation) {
        m_dataLocation = locateData(installedInputs());
    }
    return *m_dataLocation;
}

void Services::setDataLocation(const DataLocation &location)
{
    m_dataLocation = location;
}

void Services::showStatus(const QString &text)
{
    showStatus(text, QString());
}

void Services::showStatus(const QString &text, const QString &folder)
{
    m_lastStatus = text;
    // A folder never outlives its message: showStatus("", "/tmp") stores an empty folder, and
    // clearStatus() relies on this path to drop both.
    m_lastStatusFolder = text.isEmpty() ? QString() : folder;
    // Called after both members are stored, so a display that reads lastStatusFolder() gets the
    // folder belonging to this text.
    if (m_statusDisplay) {
        m_statusDisplay(text);
    }
}

void Services::clearStatus()
{
    showStatus(QString());
}

void Services::setStatusDisplay(std::function<void(const QString &)> display)
{
    m_statusDisplay = std::move(display);
}

QWidget *Services::openAnswering(const QString &request)
{
    return m_windowOpener ? m_windowOpener(request) : nullptr;
}

void Services::setWindowOpener(std::function<QWidget *(const QString &)> opener)
{
    m_windowOpener = std::move(opener);
}
