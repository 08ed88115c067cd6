#pragma once

#include <QString>

namespace mail {

struct MailSettings;

// The SMTP password lives in the desktop keyring (QtKeychain), under the server and user it
// belongs to. Where no keyring runs (a server, a test), it is read from the environment
// variable CODEWORK_SMTP_PASSWORD, which takes precedence when set. It is never written to a
// file, the database or a log.
inline const char *passwordVariable = "CODEWORK_SMTP_PASSWORD";

struct PasswordResult
{
    QString password;
    QString problem; // empty when the password was found
};

// Waits for the keyring while the window's events go on.
PasswordResult readPassword(const MailSettings &settings);
// Stores the password in the keyring; returns the keyring's complaint, or empty on success.
QString storePassword(const MailSettings &settings, const QString &password);

} // namespace mail
