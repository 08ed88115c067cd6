#include "mail/MailMessage.h"

#include <QLocale>
#include <QRegularExpression>
#include <QUuid>

namespace mail {

namespace {

// Each encoded word carries at most this many bytes of UTF-8, so with its "=?UTF-8?B?" and
// "?=" it stays under the 75 characters RFC 2047 allows.
constexpr int wordBytes = 45;

QString withoutLineBreaks(const QString &text)
{
    QString flat = text;
    flat.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    flat.replace(QLatin1Char('\r'), QLatin1Char(' '));
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return flat;
}

bool isPrintableAscii(const QString &text)
{
    for (const QChar character : text) {
        if (character.unicode() < 0x20 || character.unicode() > 0x7e) {
            return false;
        }
    }
    return true;
}

QByteArray encodedWord(const QByteArray &utf8)
{
    return "=?UTF-8?B?" + utf8.toBase64() + "?=";
}

QByteArray rfc5322Date(const QDateTime &date)
{
    const QDateTime utc = date.toUTC();
    return QLocale::c().toString(utc, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1()
        + " +0000";
}

QByteArray bodyLines(const QString &body)
{
    QString text = body;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray encoded = text.toUtf8().toBase64();
    QByteArray lines;
    for (qsizetype start = 0; start < encoded.size(); start += 76) {
        lines += encoded.mid(start, 76) + "\r\n";
    }
    return lines;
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
    static const QRegularExpression address(
        QStringLiteral("^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?"
                       "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*$"));
    return text.size() <= 254 && address.match(text).hasMatch();
}

QByteArray headerText(const QString &text)
{
    const QString flat = withoutLineBreaks(text);
    // Blanks at the start of a plain header value are taken as folding and lost; encoded they
    // stay part of the text.
    if (isPrintableAscii(flat) && !flat.startsWith(QLatin1Char(' '))) {
        return flat.toLatin1();
    }
    // Whole characters per word: a surrogate pair is never cut, so each word decodes alone.
    QByteArray header;
    QByteArray word;
    for (qsizetype index = 0; index < flat.size(); ++index) {
        qsizetype length = 1;
        if (flat.at(index).isHighSurrogate() && index + 1 < flat.size()) {
            length = 2;
        }
        const QByteArray character = flat.mid(index, length).toUtf8();
        index += length - 1;
        if (word.size() + character.size() > wordBytes) {
            header += (header.isEmpty() ? QByteArray() : QByteArray("\r\n ")) + encodedWord(word);
            word.clear();
        }
        word += character;
    }
    if (!word.isEmpty()) {
        header += (header.isEmpty() ? QByteArray() : QByteArray("\r\n ")) + encodedWord(word);
    }
    return header;
}

QByteArray newMessageId(const QString &fromAddress)
{
    const qsizetype at = fromAddress.lastIndexOf(QLatin1Char('@'));
    const QString domain = at >= 0 && isMailAddress(fromAddress) ? fromAddress.mid(at + 1)
                                                                 : QStringLiteral("localhost");
    return "<" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@" + domain.toLatin1()
        + ">";
}

QByteArray buildMessage(const Outgoing &mail, const QByteArray &messageId)
{
    QByteArray from = mail.fromAddress.toLatin1();
    if (!mail.fromName.trimmed().isEmpty()) {
        const QByteArray name = headerText(mail.fromName.trimmed());
        // A plain name with specials is quoted; an encoded one stands as it is.
        const bool encoded = name.startsWith("=?");
        QByteArray shown = name;
        if (!encoded) {
            shown.replace('\\', "\\\\");
            shown.replace('"', "\\\"");
            shown = '"' + shown + '"';
        }
        from = shown + " <" + from + ">";
    }
    const auto addressList = [](const QStringList &addresses) {
        QByteArrayList list;
        for (const QString &address : addresses) {
            list.append(address.toLatin1());
        }
        return list.join(",\r\n ");
    };
    QByteArray message;
    message += "From: " + from + "\r\n";
    message += "To: " + addressList(mail.to) + "\r\n";
    if (!mail.bcc.isEmpty()) {
        message += "Bcc: " + addressList(mail.bcc) + "\r\n";
    }
    message += "Subject: " + headerText(mail.subject) + "\r\n";
    message += "Date: " + rfc5322Date(mail.date) + "\r\n";
    message += "Message-ID: " + messageId + "\r\n";
    message += "MIME-Version: 1.0\r\n";
    message += "Content-Type: text/plain; charset=UTF-8\r\n";
    message += "Content-Transfer-Encoding: base64\r\n";
    message += "\r\n";
    message += bodyLines(mail.body);
    return message;
}

} // namespace mail
