#pragma once

#include "mail/MailSettings.h"
#include "mail/Transport.h"

#include <QString>

class QWidget;

namespace mail {

// Who a mail is from: the company's mail address and name (the company record).
struct Sender
{
    QString address;
    QString name;
};

// Checks the mail before anything is sent: the recipients text (split at ";") must hold at
// least one address and nothing that is not an address, and the sender must be an address.
// Returns the reason to refuse, or an empty text.
QString refusalBeforeSending(const QString &to, const QString &senderAddress);

// Sends one mail through the transport of the mail settings and says whether it left. The
// transport works on a thread of its own while the window shows a busy cursor and takes no
// input, but repaints and answers the desktop; `window` may be null.
SendResult SendMail(const QString &subject, const QString &to, const QString &body,
                    const Sender &from, QWidget *window = nullptr);
// The same over settings that need not be the stored ones (the settings dialog's test mail);
// an empty password is looked up as for a stored setting.
SendResult SendMail(const MailSettings &settings, const QString &password, const QString &subject,
                    const QString &to, const QString &body, const Sender &from,
                    QWidget *window = nullptr);

} // namespace mail
