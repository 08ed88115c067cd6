#pragma once

#include <QString>

namespace mail {

// How mail leaves the machine, as the user set it up in the mail settings. Stored with
// QSettings in the user's configuration folder; the SMTP password is never stored here (see
// MailPassword.h).
struct MailSettings
{
    enum class Transport { Command, Smtp };
    enum class Security { None, StartTls, ImplicitTls };

    Transport transport = Transport::Command;
    // A sendmail-compatible command that reads the message, its recipients included, on its
    // standard input.
    QString command = QStringLiteral("sendmail -t -oi");
    QString server;
    int port = 587;
    Security security = Security::StartTls;
    QString user;
    // A command whose output is the password, as mail programs take one ("pass show mail"):
    // a program and its arguments, run without a shell. Empty: the keyring.
    QString passwordCommand;
    // The envelope sender; empty: the company's mail address.
    QString sender;

    static MailSettings load();
    void save() const;
    // Whether the SMTP server wants a log-in (and so a password).
    bool needsPassword() const { return transport == Transport::Smtp && !user.isEmpty(); }
    // Whether the log-in would cross the network readable by anyone on the way.
    bool sendsLoginInTheClear() const { return needsPassword() && security == Security::None; }
};

} // namespace mail
