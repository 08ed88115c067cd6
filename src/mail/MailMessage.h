#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace mail {

// One mail as it leaves the program: who sends it, the recipients, the subject and the body.
struct Outgoing
{
    QString fromAddress;
    QString fromName;
    QStringList to;
    QString subject;
    QString body;
    QDateTime date;
};

// The addresses of a recipients text: split at ";", blanks around each removed, empty entries
// (two separators in a row) dropped.
QStringList splitRecipients(const QString &text);
// A plain address "local@domain" in ASCII, without blanks, line breaks or angle brackets.
bool isMailAddress(const QString &text);

// A header value: ASCII as it is, any other text (and text starting with a blank) as RFC 2047
// encoded words. Line breaks in the text become blanks, so a value can never start a header of
// its own.
QByteArray headerText(const QString &text);

// The whole message (RFC 5322) with CRLF line ends: From, To, Subject, Date, Message-ID and a
// UTF-8 text body in base64, which keeps every line short and 7-bit.
QByteArray buildMessage(const Outgoing &mail, const QByteArray &messageId);
// A new Message-ID for a mail from that address: <unique@domain>.
QByteArray newMessageId(const QString &fromAddress);

} // namespace mail
