#include "mail/MailMessage.h"

#include <QLocale>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <optional>

namespace mail {

namespace {

// No header line is longer than this, folding included (RFC 5322 asks for 78 characters; a
// line beyond 998 is refused by servers).
constexpr int maxLineLength = 78;
// An encoded word, "=?UTF-8?B?" and "?=" included, is at most 75 characters long (RFC 2047).
constexpr int maxEncodedWord = 75;
constexpr int encodedWordFrame = 12; // "=?UTF-8?B?" and "?="

// The pair CR LF is replaced first, so that it becomes one blank and not two.
QString withoutLineBreaks(const QString &text)
{
    QString flat = text;
    flat.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    flat.replace(QLatin1Char('\r'), QLatin1Char(' '));
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return flat;
}

// The range runs from blank to tilde, so a tab or other control character also leads to encoding.
// An empty text counts as printable.
bool isPrintableAscii(const QString &text)
{
    for (const QChar character : text) {
        if (character.unicode() < 0x20 || character.unicode() > 0x7e) {
            return false;
        }
    }
    return true;
}

// Text that a reader would take as it stands: printable ASCII, not beginning with a blank
// (blanks at the start of a header value are taken as folding and lost), and nothing that
// looks like the start of an encoded word, which a reader would decode into other text.
bool standsAsTyped(const QString &text)
{
    return isPrintableAscii(text) && !text.startsWith(QLatin1Char(' '))
        && !text.contains(QLatin1String("=?"));
}

QByteArray encodedWord(const QByteArray &utf8)
{
    return "=?UTF-8?B?" + utf8.toBase64() + "?=";
}

// The most bytes of UTF-8 an encoded word on `room` characters of a line can carry.
int encodedBytesIn(int room)
{
    const int length = std::min(room, maxEncodedWord);
    return length < encodedWordFrame + 4 ? 0 : 3 * ((length - encodedWordFrame) / 4);
}

// The value folded before blanks so that no line, the first after `used` characters (the field
// name and ": "), is longer than the limit. Blanks stay with the word after them, so that no
// folded line is blank. Nothing when a word is too long for a line of its own.
std::optional<QByteArray> foldedAtBlanks(const QByteArray &value, qsizetype used)
{
    // The pieces between fold points: each but the first begins with its blanks.
    QList<QByteArray> pieces;
    qsizetype start = 0;
    while (start < value.size()) {
        qsizetype end = start;
        while (end < value.size() && value.at(end) == ' ') {
            ++end;
        }
        while (end < value.size() && value.at(end) != ' ') {
            ++end;
        }
        const QByteArray piece = value.mid(start, end - start);
        if (!pieces.isEmpty() && piece.trimmed().isEmpty()) {
            pieces.last() += piece; // blanks at the end: never a line of their own
        } else {
            pieces.append(piece);
        }
        start = end;
    }
    QByteArray folded;
    qsizetype line = used;
    for (const QByteArray &piece : pieces) {
        if (line + piece.size() > maxLineLength && !folded.isEmpty()) {
            folded += "\r\n";
            line = 0;
        }
        if (line + piece.size() > maxLineLength) {
            return std::nullopt;
        }
        folded += piece;
        line += piece.size();
    }
    return folded;
}

// The text as encoded words on folded lines, the first after `used` characters; the length of
// the last line is left in `lastLineLength`. Each word holds whole characters, so that each
// decodes alone.
QByteArray encodedWords(const QString &text, qsizetype used, qsizetype *lastLineLength)
{
    QByteArray header;
    QByteArray word;
    qsizetype line = used;
    auto flush = [&] {
        const QByteArray encoded = encodedWord(word);
        if (!header.isEmpty()) {
            header += "\r\n ";
            line = 1;
        }
        header += encoded;
        line += encoded.size();
        word.clear();
    };
    for (qsizetype index = 0; index < text.size(); ++index) {
        // A pair of surrogates is one character; a half of one standing alone is one as well
        // (UTF-8 has no form for it and writes a question mark).
        const qsizetype length = text.at(index).isHighSurrogate() && index + 1 < text.size()
                && text.at(index + 1).isLowSurrogate()
            ? 2
            : 1;
        const QByteArray character = text.mid(index, length).toUtf8();
        index += length - 1;
        // The word being filled goes on the current line when it is the first, else on a line
        // of its own after a fold.
        const int room = header.isEmpty() ? int(maxLineLength - used) : maxLineLength - 1;
        if (!word.isEmpty() && word.size() + character.size() > encodedBytesIn(room)) {
            flush();
        }
        word += character;
    }
    if (!word.isEmpty() || header.isEmpty()) {
        flush();
    }
    *lastLineLength = line;
    return header;
}

// A display name as a phrase (RFC 5322): a quoted string where the name is plain ASCII, with
// quotes and backslashes escaped, else encoded words; `used` characters precede it on its line.
QByteArray displayName(const QString &name, qsizetype used, qsizetype *lastLineLength)
{
    if (standsAsTyped(name)) {
        QByteArray quoted = name.toLatin1();
        quoted.replace('\\', "\\\\");
        quoted.replace('"', "\\\"");
        quoted = '"' + quoted + '"';
        if (const std::optional<QByteArray> folded = foldedAtBlanks(quoted, used)) {
            const qsizetype lastBreak = folded->lastIndexOf('\n');
            *lastLineLength
                = lastBreak < 0 ? used + folded->size() : folded->size() - lastBreak - 1;
            return *folded;
        }
    }
    return encodedWords(name, used, lastLineLength);
}

// The C locale keeps day and month names English whatever the user's language, and converting to
// UTC first makes the fixed +0000 true: 14:30 at +02:00 becomes 12:30:00 +0000.
QByteArray rfc5322Date(const QDateTime &date)
{
    const QDateTime utc = date.toUTC();
    return QLocale::c().toString(utc, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1()
        + " +0000";
}

// Bytes in base64, in lines of 76 characters (RFC 2045).
QByteArray base64Lines(const QByteArray &bytes)
{
    const QByteArray encoded = bytes.toBase64();
    QByteArray lines;
    for (qsizetype start = 0; start < encoded.size(); start += 76) {
        lines += encoded.mid(start, 76) + "\r\n";
    }
    return lines;
}

QByteArray bodyLines(const QString &body)
{
    QString text = body;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return base64Lines(text.toUtf8());
}

// The name the recipient sees: the last part of a path, without control characters, never
// empty.
QString shownFileName(const QString &fileName)
{
    QString name = fileName.mid(
        std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')))
        + 1);
    name.removeIf(
        [](QChar character) { return character.unicode() < 0x20 || character == u'\x7f'; });
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("attachment") : name;
}

// A MIME type as a header takes it: type/subtype of token characters, else the neutral one.
QByteArray mimeTypeOf(const QByteArray &type)
{
    static const QRegularExpression valid(
        QStringLiteral("^[A-Za-z0-9!#$&^_.+-]+/[A-Za-z0-9!#$&^_.+-]+$"));
    return valid.match(QString::fromLatin1(type)).hasMatch() ? type.toLower()
                                                             : "application/octet-stream";
}

// A boundary that no base64 line and no line of the text can hold: base64 has no "=_", and
// the text is base64 too.
QByteArray newBoundary()
{
    return "=_codework_" + QUuid::createUuid().toByteArray(QUuid::Id128);
}

} // namespace

QStringList splitRecipients(const QString &text)
{
    QStringList addresses;
    for (const QString &part : text.split(QLatin1Char(';'))) {
        const QString address = part.trimmed();
        if (!address.isEmpty()) {
            addresses.append(address);
        }
    }
    return addresses;
}

bool isMailAddress(const QString &text)
{
    // The domain may be a single label, so root@localhost passes, but no label may start or end
    // with a hyphen, so a@-b.de fails.
    static const QRegularExpression address(
        QStringLiteral("^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?"
                       "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*$"));
    return text.size() <= 254 && address.match(text).hasMatch();
}

QByteArray headerField(const QByteArray &name, const QString &text)
{
    const QString flat = withoutLineBreaks(text);
    const QByteArray start = name + ": ";
    if (standsAsTyped(flat)) {
        if (const std::optional<QByteArray> folded
            = foldedAtBlanks(flat.toLatin1(), start.size())) {
            return start + *folded;
        }
    }
    qsizetype lastLine = 0;
    return start + encodedWords(flat, start.size(), &lastLine);
}

QByteArray newMessageId(const QString &fromAddress)
{
    // An address that fails the check must not reach the header, so localhost stands in for its
    // domain.
    const qsizetype at = fromAddress.lastIndexOf(QLatin1Char('@'));
    const QString domain = at >= 0 && isMailAddress(fromAddress) ? fromAddress.mid(at + 1)
                                                                 : QStringLiteral("localhost");
    return "<" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@" + domain.toLatin1()
        + ">";
}

QByteArray fileNameParameters(const QByteArray &parameter, const QString &fileName)
{
    const QString shown = shownFileName(fileName);
    const QByteArray plain = shown.toLatin1();
    // A quoted name on a line of its own: " filename=\"…\";" in 78 characters.
    const bool quotable = standsAsTyped(shown) && !shown.contains(QLatin1Char('"'))
        && !shown.contains(QLatin1Char('\\'))
        && plain.size() + parameter.size() + 5 <= maxLineLength;
    if (quotable) {
        return ";\r\n " + parameter + "=\"" + plain + "\"";
    }
    // RFC 2231: the UTF-8 bytes, every one but the plain attribute characters as %XX, in
    // numbered pieces that never split a %XX.
    static const QByteArray attributeCharacters
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$&+-.^_`|~";
    QList<QByteArray> pieces { "UTF-8''" };
    for (const char byte : shown.toUtf8()) {
        const QByteArray encoded = attributeCharacters.contains(byte)
            ? QByteArray(1, byte)
            : "%" + QByteArray::number(uchar(byte), 16).toUpper().rightJustified(2, '0');
        const QByteArray start
            = " " + parameter + "*" + QByteArray::number(pieces.size() - 1) + "*=";
        if (start.size() + pieces.last().size() + encoded.size() + 1 > maxLineLength) {
            pieces.append(QByteArray());
        }
        pieces.last() += encoded;
    }
    QByteArray parameters;
    for (qsizetype index = 0; index < pieces.size(); ++index) {
        parameters += ";\r\n " + parameter + "*" + QByteArray::number(index) + "*=" + pieces[index];
    }
    return parameters;
}

QByteArray buildMessage(const Outgoing &mail, const QByteArray &messageId)
{
    const QByteArray sender = mail.fromAddress.toLatin1();
    QByteArray from = "From: " + sender;
    const QString name = withoutLineBreaks(mail.fromName).trimmed();
    if (!name.isEmpty()) {
        qsizetype line = 0;
        from = "From: " + displayName(name, 6, &line);
        // The address follows on the name's last line, or on a line of its own.
        const QByteArray angled = " <" + sender + ">";
        from += (line + angled.size() > maxLineLength ? "\r\n" : "") + angled;
    }
    const auto addressList = [](const QStringList &addresses) {
        QByteArrayList list;
        for (const QString &address : addresses) {
            list.append(address.toLatin1());
        }
        return list.join(",\r\n ");
    };
    QByteArray message;
    message += from + "\r\n";
    message += "To: " + addressList(mail.to) + "\r\n";
    if (!mail.bcc.isEmpty()) {
        message += "Bcc: " + addressList(mail.bcc) + "\r\n";
    }
    message += headerField("Subject", mail.subject) + "\r\n";
    message += "Date: " + rfc5322Date(mail.date) + "\r\n";
    message += "Message-ID: " + messageId + "\r\n";
    message += "MIME-Version: 1.0\r\n";
    const QByteArray text = "Content-Type: text/plain; charset=UTF-8\r\n"
                            "Content-Transfer-Encoding: base64\r\n"
                            "\r\n"
        + bodyLines(mail.body);
    if (mail.attachments.isEmpty()) {
        return message + text;
    }
    const QByteArray boundary = newBoundary();
    message += "Content-Type: multipart/mixed;\r\n boundary=\"" + boundary + "\"\r\n";
    message += "\r\n";
    message += "This is a message in MIME format.\r\n";
    message += "\r\n--" + boundary + "\r\n" + text;
    for (const Attachment &attachment : mail.attachments) {
        const QString fileName = shownFileName(attachment.fileName);
        message += "\r\n--" + boundary + "\r\n";
        message += "Content-Type: " + mimeTypeOf(attachment.mimeType);
        if (standsAsTyped(fileName)) {
            message += fileNameParameters("name", fileName);
        } else {
            // Readers that know no RFC 2231 in a Content-Type read encoded words there, on
            // folded lines inside the quotes (room left for the closing one).
            qsizetype lastLine = 0;
            message += ";\r\n name=\"" + encodedWords(fileName, 8, &lastLine) + "\"";
        }
        message += "\r\nContent-Disposition: attachment" + fileNameParameters("filename", fileName);
        message += "\r\nContent-Transfer-Encoding: base64\r\n\r\n";
        message += base64Lines(attachment.content);
    }
    message += "\r\n--" + boundary + "--\r\n";
    return message;
}

} // namespace mail
