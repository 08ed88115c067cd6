#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace mail {

// A file sent with a mail: the name the recipient sees (any text; a path is cut off), its MIME
// type and its bytes.
struct Attachment
{
    QString fileName;
    QByteArray mimeType = QByteArrayLiteral("application/octet-stream");
    QByteArray content;
};

// One mail as it leaves the program: who sends it, the recipients, the subject, the body and
// the files it carries.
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
    QList<Attachment> attachments;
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

// The name parameter of a MIME header for a file name (RFC 2045, RFC 2231): `; filename="…"`
// for a short name of printable ASCII, else the name in UTF-8, percent-encoded in numbered
// pieces (`; filename*0*=UTF-8''…; filename*1*=…`), each on a folded line of its own, so that
// no line is longer than 78 characters and no character of the name can end the header. For
// a Content-Type's `name` the older readers' form, encoded words in a quoted string
// (RFC 2047), stands beside it when the name is not plain.
QByteArray fileNameParameters(const QByteArray &parameter, const QString &fileName);

// The whole message (RFC 5322) with CRLF line ends: From, To, Bcc when given, Subject, Date,
// Message-ID and a UTF-8 text body in base64, which keeps every line short and 7-bit. The sender's
// name is a quoted string or encoded words, never bare text a reader could take for addresses.
// A mail with attachments is multipart/mixed (RFC 2046): the text first, then each file in
// base64 with its type and its name as an attachment.
QByteArray buildMessage(const Outgoing &mail, const QByteArray &messageId);
// A new Message-ID for a mail from that address: <unique@domain>.
QByteArray newMessageId(const QString &fromAddress);

} // namespace mail
