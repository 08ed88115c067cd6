#pragma once

#include "mail/MailMessage.h"
#include "mail/MailSettings.h"
#include "mail/Transport.h"

#include <QString>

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

// Sends one mail through the transport of the mail settings and says whether it left. A mail to
// several recipients is addressed to the sender (To:) and goes to each recipient unseen (Bcc),
// so that no recipient learns another's address. The
// transport works on a thread of its own while the calling thread goes on handling its events,
// all but user input, so a window repaints and answers the desktop meanwhile; showing that it
// is busy is the caller's part. The attachments go with it as files (see buildMessage).
SendResult SendMail(const QString &subject, const QString &to, const QString &body,
                    const Sender &from, const QList<Attachment> &attachments = {});
// The same over settings that need not be the stored ones (the settings dialog's test mail);
// an empty password is looked up as for a stored setting.
SendResult SendMail(const MailSettings &settings, const QString &password, const QString &subject,
                    const QString &to, const QString &body, const Sender &from,
                    const QList<Attachment> &attachments = {});

} // namespace mail
