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
    // Recipients no other recipient sees. They are written as a Bcc header only for a mail
    // handed to a sendmail-compatible command, which reads the recipients from the headers and
    // removes that one before it delivers (sendmail -t); by SMTP they are named to the server
    // alone.
    QStringList bcc;
    QString subject;
    QString body;
    QDateTime date;
};

// The addresses of a recipients text: split at ";", blanks around each removed, empty entries
// (two separators in a row) dropped.
QStringList splitRecipients(const QString &text);
// A plain address "local@domain" in ASCII, without blanks, line breaks or angle brackets.
bool isMailAddress(const QString &text);

// A header field "Name: value" with unstructured text (a subject). Printable ASCII goes as it
// is, folded at blanks; any other text (non-ASCII, control characters, a blank at the start,
// text that looks like an encoded word, a word too long for a line) goes as RFC 2047 encoded
// words, so that the reader sees the text as typed. No line is longer than 78 characters, and
// line breaks in the text become blanks, so a value can never start a header of its own.
QByteArray headerField(const QByteArray &name, const QString &text);

// The whole message (RFC 5322) with CRLF line ends: From, To, Bcc when given, Subject, Date,
// Message-ID and a UTF-8 text body in base64, which keeps every line short and 7-bit. The sender's
// name is a quoted string or encoded words, never bare text a reader could take for addresses.
QByteArray buildMessage(const Outgoing &mail, const QByteArray &messageId);
// A new Message-ID for a mail from that address: <unique@domain>.
QByteArray newMessageId(const QString &fromAddress);

} // namespace mail
