/*
 * Adds a sent mail to the log table as one row, and reads the sender for new mails from the
 * company record.
 */
#include "mail/MailLog.h"

#include "data/RecordSave.h"
#include "data/Recordset.h"

namespace mail {

void appendLogRow(data::Recordset &massMail, const QDateTime &sentAt, const QString &to,
                  const QString &subject, const QString &contents)
{
    data::RecordSave row(massMail, data::RecordSave::Start::AddNew);
    // In Qt's patterns MM is the month and mm the minutes: 5 March 2024, 9:07 is stored as
    // 05.03.2024 and 09:07.
    row.setValue(QStringLiteral("MailDate"), sentAt.date().toString(QStringLiteral("dd.MM.yyyy")));
    row.setValue(QStringLiteral("MailTime"), sentAt.time().toString(QStringLiteral("HH:mm")));
    row.setValue(QStringLiteral("MailTo"), to.trimmed());
    row.setValue(QStringLiteral("Mailregarding"), subject.trimmed());
    row.setValue(QStringLiteral("MailContents"), contents);
    row.commit();
}

Sender companySender(data::Recordset &user)
{
    Sender sender;
    // An empty table gives a Sender with two empty texts, not an error.
    if (user.RecordCount() > 0) {
        const int address = user.fieldPosition(QStringLiteral("CompanyEMail"));
        const int name = user.fieldPosition(QStringLiteral("CompanyName"));
        sender.address = user.valueAt(0, address).toString().trimmed();
        sender.name = user.valueAt(0, name).toString().trimmed();
    }
    return sender;
}

} // namespace mail
