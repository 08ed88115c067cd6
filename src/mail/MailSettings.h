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
    // The envelope sender; empty: the company's mail address.
    QString sender;

    static MailSettings load();
    void save() const;
    // Whether the SMTP server wants a log-in (and so a password).
    bool needsPassword() const { return transport == Transport::Smtp && !user.isEmpty(); }
};

} // namespace mail
