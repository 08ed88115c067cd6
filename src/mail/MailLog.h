#pragma once

#include "mail/SendMail.h"

#include <QDateTime>
#include <QString>

namespace data {
class Recordset;
}

namespace mail {

// Appends the row of one mail that left to the mail log (MassMail): the date as "dd.mm.yyyy",
// the time as "hh:mm", the recipients and the subject without blanks around them, and the
// message as rich text. A refused row is cancelled and the failure thrown.
void appendLogRow(data::Recordset &massMail, const QDateTime &sentAt, const QString &to,
                  const QString &subject, const QString &contents);

// The company's mail address and name from the first row of the company record (User).
Sender companySender(data::Recordset &user);

} // namespace mail
