#pragma once

#include <QString>

namespace mail {

struct MailSettings;

// The SMTP password is never written to a file, the database or a log. It comes from, in this
// order: the environment variable CODEWORK_SMTP_PASSWORD (for headless use), the password
// command of the settings (its output is the password, as mail programs take one), or the
// desktop keyring (QtKeychain), under the server and user it belongs to.
inline const char *passwordVariable = "CODEWORK_SMTP_PASSWORD";

struct PasswordResult
{
    QString password;
    QString problem; // empty when the password was found
};

// Waits for the keyring or the command while the window's events go on.
PasswordResult readPassword(const MailSettings &settings);
// Stores the password in the keyring; returns why it could not, in plain words, or empty on
// success.
QString storePassword(const MailSettings &settings, const QString &password);

// Runs a password command: the line is split into a program and its arguments as a shell
// splits words (blanks, 'single' and "double" quotes, backslashes), but no shell runs it, so
// nothing in it is expanded or redirected ("~" and "$HOME" stay as they are). The first line
// of what it prints is the password.
PasswordResult runPasswordCommand(const QString &commandLine);

// Whether a desktop keyring answers here; the reason in plain words when none does. Asks the
// keyring for an entry that is never stored, so nothing is read or unlocked.
QString keyringProblem();

} // namespace mail
