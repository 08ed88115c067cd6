/*
 * Fetches the SMTP password from one of three sources and stores it in the desktop keyring,
 * turning asynchronous keyring jobs and child processes into calls that return a finished answer.
 * While a job or command runs, a local event loop keeps the application alive, so other code can
 * run before the call returns. Reading and storing meet through one service name and one key
 * scheme, which must stay in step. Failures come back as translated text for the user, not as
 * exceptions: an empty problem text means success.
 */
#include "mail/MailPassword.h"

#include "mail/MailSettings.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace mail {

namespace {

// Every keyring job here uses this name; with a different one, passwords stored earlier would no
// longer be found.
const QString keyringService = QStringLiteral("Codework mail");

// How long a password command may take: a command may ask for a passphrase of its own (gpg).
constexpr int passwordCommandMs = 120000;

// User "ann" on server "mailhost" gives "ann@mailhost". Changing either setting therefore looks up
// another entry, while the port and the security mode play no part.
QString keyringKey(const MailSettings &settings)
{
    return settings.user + QLatin1Char('@') + settings.server;
}

// Runs a keyring job to its end; the job's finished signal ends the local loop.
void runJob(QKeychain::Job &job)
{
    // The callers keep their jobs on the stack, so the job must not delete itself when it
    // finishes; the callers also read its error and text after this returns.
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

// What the keyring's failure means for the user. The keyring library's own text speaks of
// D-Bus and child processes ("Failed to execute child process 'dbus-launch'"); it is not shown.
QString keyringFailure(QKeychain::Error error)
{
    // Both messages below end with this advice, so each of them must close with a blank before it
    // is appended.
    const QString instead = QCoreApplication::translate(
                                "MailPassword",
                                "Give a password command in the mail settings (its output is the "
                                "password), or set the environment variable %1 before starting "
                                "Codework.")
                                .arg(QString::fromLatin1(passwordVariable));
    switch (error) {
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
        return QCoreApplication::translate("MailPassword",
                                           "The desktop keyring did not allow Codework to use it. ")
            + instead;
    // Every other code lands here, NoError included, so callers must sort out success before they
    // ask for a text.
    default:
        return QCoreApplication::translate(
                   "MailPassword",
                   "No desktop keyring is running on this computer, so Codework "
                   "cannot keep the password there. ")
            + instead;
    }
}

// The words of a command line as a shell splits them, without anything a shell would expand:
// blanks separate words, 'single' and "double" quotes keep blanks in a word, and a backslash
// takes the next character as it is (inside double quotes only before " and \).
QStringList commandWords(const QString &line)
{
    QStringList words;
    QString word;
    // Kept apart from the word's text so that an empty quoted argument counts: the line a "" b
    // gives three words, the second one empty.
    bool inWord = false;
    // The quote now open; a null character means none. Quotes only switch this state and do not
    // end a word, so x"y z"w becomes the single word xy zw.
    QChar quote;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const QChar c = line.at(at);
        if (quote == u'\'') {
            if (c == u'\'') {
                quote = QChar();
            } else {
                word += c;
            }
        } else if (quote == u'"') {
            if (c == u'"') {
                // Before any other character the backslash is kept as text, so "a\b" in double
                // quotes stays a\b.
                quote = QChar();
            } else if (c == u'\\' && at + 1 < line.size()
                       && (line.at(at + 1) == u'"' || line.at(at + 1) == u'\\')) {
                word += line.at(++at);
            } else {
                word += c;
            }
        } else if (c.isSpace()) {
            if (inWord) {
                words.append(word);
                word.clear();
                inWord = false;
            }
        } else {
            inWord = true;
            if (c == u'\'' || c == u'"') {
                quote = c;
            } else if (c == u'\\' && at + 1 < line.size()) {
                // Stepping the index here keeps the loop from looking at the escaped character
                // again, so an escaped blank does not end the word. A backslash that ends the line
                // has nothing to escape and is kept by the branch below.
                word += line.at(++at);
            } else {
                word += c;
            }
        }
    }
    // The last word has no blank after it to close it; a quote left open also ends here, with the
    // rest of the line in its word.
    if (inWord) {
        words.append(word);
    }
    return words;
}

} // namespace

PasswordResult readPassword(const MailSettings &settings)
{
    const QByteArray fromEnvironment = qgetenv(passwordVariable);
    // A variable that is set but empty counts as not set, and the next source is tried.
    if (!fromEnvironment.isEmpty()) {
        return { QString::fromUtf8(fromEnvironment), QString() };
    }
    // Once a command is set up its result is final: when it fails, its problem is returned and the
    // keyring is not asked.
    if (!settings.passwordCommand.trimmed().isEmpty()) {
        return runPasswordCommand(settings.passwordCommand);
    }
    QKeychain::ReadPasswordJob job(keyringService);
    job.setKey(keyringKey(settings));
    runJob(job);
    // A missing entry is told apart from a failing keyring, because the user can cure it by
    // entering the password.
    if (job.error() == QKeychain::EntryNotFound) {
        return { QString(),
                 QCoreApplication::translate(
                     "MailPassword",
                     "No password for %1 is kept in the desktop keyring. Enter it in "
                     "the mail settings (Files, Mail Settings).")
                     .arg(keyringKey(settings)) };
    }
    if (job.error() != QKeychain::NoError) {
        return { QString(),
                 QCoreApplication::translate("MailPassword",
                                             "The password for %1 could not be read. ")
                         .arg(keyringKey(settings))
                     + keyringFailure(job.error()) };
    }
    return { job.textData(), QString() };
}

// Writes to the keyring only, so readPassword still prefers the environment variable or a password
// command over what is stored here.
QString storePassword(const MailSettings &settings, const QString &password)
{
    QKeychain::WritePasswordJob job(keyringService);
    job.setKey(keyringKey(settings));
    job.setTextData(password);
    runJob(job);
    return job.error() == QKeychain::NoError ? QString() : keyringFailure(job.error());
}

PasswordResult runPasswordCommand(const QString &commandLine)
{
    QStringList arguments = commandWords(commandLine);
    if (arguments.isEmpty()) {
        return { QString(),
                 QCoreApplication::translate("MailPassword", "No password command is set up.") };
    }
    const QString program = arguments.takeFirst();
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // What the command prints on its error channel (a prompt, a complaint) stays apart from
    // the password.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // With the loop as its context, the timer cannot fire into a loop that is already gone when
    // the command ends early.
    QTimer::singleShot(passwordCommandMs, &loop, &QEventLoop::quit);
    process.start(QIODevice::ReadOnly);
    // A start that fails at once has already sent its signal, before the loop ran; entering the
    // loop then would wait for the whole time limit.
    if (process.state() != QProcess::NotRunning) {
        // Clicks and keys wait until the command is done, while timers, repaints and the process's
        // own signals are still handled.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Tested before the exit status, which says nothing about a program that never ran.
    if (process.error() == QProcess::FailedToStart) {
        return { QString(),
                 QCoreApplication::translate(
                     "MailPassword",
                     "The password command \"%1\" could not be started: there is no "
                     "such program, or it may not be run.")
                     .arg(program) };
    }
    // Still running after the loop, as when the 120000 ms are over: the process is killed and
    // given up to five seconds to end before its object is destroyed.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
        return { QString(),
                 QCoreApplication::translate("MailPassword",
                                             "The password command \"%1\" did not finish.")
                     .arg(program) };
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return { QString(),
                 QCoreApplication::translate("MailPassword",
                                             "The password command \"%1\" failed (exit code %2)%3")
                     .arg(program)
                     .arg(process.exitCode())
                     .arg(said.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + said) };
    }
    QByteArray output = process.readAllStandardOutput();
    // Only the line end is removed, since other blanks may belong to the password: "abc \r\nnote"
    // becomes "abc \r" and then "abc ". An empty first line counts as no password, whatever
    // follows it.
    output.truncate(output.indexOf('\n') < 0 ? output.size() : output.indexOf('\n'));
    if (output.endsWith('\r')) {
        output.chop(1);
    }
    if (output.isEmpty()) {
        return { QString(),
                 QCoreApplication::translate("MailPassword",
                                             "The password command \"%1\" gave no password.")
                     .arg(program) };
    }
    return { QString::fromUtf8(output), QString() };
}

QString keyringProblem()
{
    QKeychain::ReadPasswordJob job(keyringService);
    // Keys built by keyringKey always hold an "@" and this one does not, so the two cannot meet.
    job.setKey(QStringLiteral("keyring check (never stored)"));
    runJob(job);
    const QKeychain::Error error = job.error();
    // Not finding the entry is the expected good answer: it shows that a keyring was there to
    // look.
    return error == QKeychain::NoError || error == QKeychain::EntryNotFound ? QString()
                                                                            : keyringFailure(error);
}

} // namespace mail
