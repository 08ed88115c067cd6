/*
 * Carries the mail settings between the user's QSettings store and a MailSettings value. Both
 * directions open the store under the same scope and names and use the same keys, so a field added
 * to one needs its twin in the other. The enums are stored as short words, not numbers, so
 * reordering their values does not change what a stored setting means.
 */
#include "mail/MailSettings.h"

#include <QSettings>

namespace mail {

MailSettings MailSettings::load()
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                             QStringLiteral("Codework"), QStringLiteral("Codework"));
    MailSettings mail;
    const QString transport = settings.value(QStringLiteral("mail/transport")).toString();
    // Only the exact word "smtp" selects SMTP; a missing or unknown value gives the command
    // transport.
    mail.transport = transport == QLatin1String("smtp") ? Transport::Smtp : Transport::Command;
    // The fresh object's own initial value serves as the fallback, so the defaults are kept in the
    // struct alone; the port does the same.
    mail.command = settings.value(QStringLiteral("mail/command"), mail.command).toString();
    mail.server = settings.value(QStringLiteral("mail/server")).toString();
    mail.port = settings.value(QStringLiteral("mail/port"), mail.port).toInt();
    const QString security = settings.value(QStringLiteral("mail/security")).toString();
    // An unknown or missing word falls to StartTls, so an unencrypted connection comes only from
    // an explicit "none".
    mail.security = security == QLatin1String("none") ? Security::None
        : security == QLatin1String("tls")            ? Security::ImplicitTls
                                                      : Security::StartTls;
    mail.user = settings.value(QStringLiteral("mail/user")).toString();
    mail.passwordCommand = settings.value(QStringLiteral("mail/passwordCommand")).toString();
    mail.sender = settings.value(QStringLiteral("mail/sender")).toString();
    return mail;
}

void MailSettings::save() const
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Codework"),
                       QStringLiteral("Codework"));
    settings.setValue(QStringLiteral("mail/transport"),
                      transport == Transport::Smtp ? QStringLiteral("smtp")
                                                   : QStringLiteral("command"));
    settings.setValue(QStringLiteral("mail/command"), command);
    settings.setValue(QStringLiteral("mail/server"), server);
    settings.setValue(QStringLiteral("mail/port"), port);
    // These words must match the ones load compares with, where "starttls" is simply what remains
    // after the other two.
    settings.setValue(QStringLiteral("mail/security"),
                      security == Security::None              ? QStringLiteral("none")
                          : security == Security::ImplicitTls ? QStringLiteral("tls")
                                                              : QStringLiteral("starttls"));
    settings.setValue(QStringLiteral("mail/user"), user);
    settings.setValue(QStringLiteral("mail/passwordCommand"), passwordCommand);
    settings.setValue(QStringLiteral("mail/sender"), sender);
    // Writes the changes out now instead of leaving it to a later event loop pass or the
    // destructor.
    settings.sync();
}

} // namespace mail
