/*
 * Refuses a mail whose addresses do not pass, works out its sender and recipients, and has it sent
 * while the calling thread goes on handling events. The longer SendMail works in a fixed order:
 * addresses, password, message, delivery. The first problem ends it with a SendResult that is not
 * sent and carries the reason. deliverAside then runs deliver on a worker thread and hands its
 * result back.
 */
#include "mail/SendMail.h"

#include "mail/MailMessage.h"
#include "mail/MailPassword.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QThread>

namespace mail {

namespace {

SendResult deliverAside(const MailSettings &settings, const QString &password,
                        const QString &envelopeSender, const QStringList &recipients,
                        const QByteArray &message)
{
    SendResult result;
    QEventLoop loop;
    QThread *worker = QThread::create(
        [&] { result = deliver(settings, password, envelopeSender, recipients, message); });
    // Connected before the start, so the signal cannot be missed. The loop belongs to the calling
    // thread, so quit is queued there and ends the loop even if the worker is done before exec().
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    // User input waits until the mail has gone; painting and the rest go on.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // finished is emitted just before the thread ends. The worker uses result and the arguments by
    // reference, so this function must not return, nor delete the thread, until wait() has.
    worker->wait();
    delete worker;
    return result;
}

} // namespace

QString refusalBeforeSending(const QString &to, const QString &senderAddress)
{
    const QStringList recipients = splitRecipients(to);
    if (recipients.isEmpty()) {
        return QCoreApplication::translate("SendMail",
                                           "There is no recipient address: the mail was not sent.");
    }
    for (const QString &recipient : recipients) {
        if (!isMailAddress(recipient)) {
            return QCoreApplication::translate(
                       "SendMail",
                       "\"%1\" is not a mail address: the mail was not sent. "
                       "Separate several addresses with \";\".")
                .arg(recipient);
        }
    }
    if (!isMailAddress(senderAddress)) {
        return QCoreApplication::translate(
                   "SendMail",
                   "The sender's address \"%1\" is not a mail address: the mail was "
                   "not sent. Enter the company's mail address under Files, User, "
                   "or a sender in the mail settings.")
            .arg(senderAddress);
    }
    return QString();
}

SendResult SendMail(const QString &subject, const QString &to, const QString &body,
                    const Sender &from, const QList<Attachment> &attachments)
{
    return SendMail(MailSettings::load(), QString(), subject, to, body, from, attachments);
}

SendResult SendMail(const MailSettings &settings, const QString &password, const QString &subject,
                    const QString &to, const QString &body, const Sender &from,
                    const QList<Attachment> &attachments)
{
    // The envelope prefers the sender of the settings, the From line that of the caller, and each
    // falls back on the other. With S in the settings and A from the caller, the envelope has S
    // and From has A; with blank settings both are A.
    const QString envelopeSender
        = settings.sender.trimmed().isEmpty() ? from.address.trimmed() : settings.sender.trimmed();
    const QString fromAddress
        = from.address.trimmed().isEmpty() ? envelopeSender : from.address.trimmed();
    if (const QString refusal = refusalBeforeSending(to, fromAddress); !refusal.isEmpty()) {
        return { false, refusal };
    }
    // The recipients have passed by now, so this second call can only return the text about the
    // sender, naming the envelope address.
    if (!isMailAddress(envelopeSender)) {
        return { false, refusalBeforeSending(to, envelopeSender) };
    }
    QString secret = password;
    if (settings.needsPassword() && secret.isEmpty()) {
        const PasswordResult found = readPassword(settings);
        if (!found.problem.isEmpty()) {
            return { false, found.problem };
        }
        secret = found.password;
    }
    Outgoing mail;
    mail.fromAddress = fromAddress;
    mail.fromName = from.name;
    QStringList recipients = splitRecipients(to);
    if (recipients.size() > 1) {
        // Several recipients (a mass mail to customers) never see each other's addresses: the
        // mail is addressed to the sender, who gets a copy, and goes to them unseen.
        mail.to = { fromAddress };
        // A command is given no recipient list by deliver, so the message must carry it; SMTP
        // takes it from the envelope. For recipients A, B, C and sender S, bcc holds A, B, C, and
        // the envelope list becomes S, A, B, C.
        if (settings.transport == MailSettings::Transport::Command) {
            mail.bcc = recipients;
        }
        if (!recipients.contains(fromAddress, Qt::CaseInsensitive)) {
            recipients.prepend(fromAddress);
        }
    } else {
        mail.to = recipients;
    }
    mail.subject = subject;
    mail.body = body;
    mail.date = QDateTime::currentDateTime();
    mail.attachments = attachments;
    const QByteArray message = buildMessage(mail, newMessageId(fromAddress));
    return deliverAside(settings, secret, envelopeSender, recipients, message);
}

} // namespace mail
