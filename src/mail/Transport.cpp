/*
 * Delivers a finished message either by feeding it to a local command or by an SMTP transfer
 * through libcurl, as the settings choose in deliver. Both ways block until there is an outcome
 * and report failure as a SendResult with a text for the user, not as an exception. For SMTP,
 * libcurl calls back during the transfer: readMessage feeds it the message and keepServerReply
 * notes refusals. smtpFailure afterwards turns the result code and the noted refusal into the
 * reason.
 */
#include "mail/Transport.h"

#include "mail/MailSettings.h"

#include <QCoreApplication>
#include <QProcess>

#include <curl/curl.h>

#include <cstring>
#include <memory>
#include <mutex>

namespace mail {

namespace {

// --- A sendmail-compatible command ---------------------------------------------------------

SendResult deliverByCommand(const QString &commandLine, const QByteArray &message)
{
    // Splits at blanks outside double quotes; no shell is involved, so pipes and variables in the
    // setting have no effect. The empty case must return before takeFirst, which needs an element.
    QStringList arguments = QProcess::splitCommand(commandLine);
    if (arguments.isEmpty()) {
        return { false,
                 QCoreApplication::translate("Transport",
                                             "No mail command is set up in the mail settings.") };
    }
    const QString program = arguments.takeFirst();
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        return { false,
                 QCoreApplication::translate(
                     "Transport",
                     "The mail command \"%1\" could not be started: %2\nSet up how "
                     "mail is sent under Files, Mail Settings.")
                     .arg(program, process.errorString()) };
    }
    // The command reads local line ends.
    QByteArray local = message;
    local.replace("\r\n", "\n");
    process.write(local);
    // Closing marks the end of the input once the written bytes have gone out. A command that
    // reads to the end of its input would otherwise wait until the time limit below.
    process.closeWriteChannel();
    if (!process.waitForFinished(120000)) {
        // The limit is two minutes. After the kill, up to five seconds are allowed for the process
        // to end before the QProcess is destroyed.
        process.kill();
        process.waitForFinished(5000);
        return { false,
                 QCoreApplication::translate("Transport", "The mail command \"%1\" did not finish.")
                     .arg(program) };
    }
    // A crash counts as a refusal whatever the exit code. With exit code 1 and "queue full" on the
    // error output the text ends in "(exit code 1): queue full"; with no error output it ends in
    // "(exit code 1).".
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return { false,
                 QCoreApplication::translate("Transport",
                                             "The mail command \"%1\" refused the mail (exit code "
                                             "%2)%3")
                     .arg(program)
                     .arg(process.exitCode())
                     .arg(said.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + said) };
    }
    return { true, QString() };
}

// --- SMTP through libcurl ------------------------------------------------------------------

struct Upload
{
    // Held by reference, not copied: the message must outlive the transfer.
    const QByteArray &message;
    // Bytes handed over so far, from 0 up to the size of the message.
    qsizetype sent = 0;
};

// Called by libcurl whenever it wants more data; each call continues where the last one stopped.
// With 40000 bytes and room for 16384, the calls return 16384, 16384 and 7232; a further call
// returns 0, which means the end.
size_t readMessage(char *buffer, size_t size, size_t count, void *userData)
{
    auto *upload = static_cast<Upload *>(userData);
    const qsizetype room = qsizetype(size * count);
    const qsizetype length = qMin(room, upload->message.size() - upload->sent);
    std::memcpy(buffer, upload->message.constData() + upload->sent, size_t(length));
    upload->sent += length;
    return size_t(length);
}

// The server's last refusal (a 4xx or 5xx reply), for the reason shown to the user. Only what
// the server says is read; what the program sends (the log-in included) is never looked at.
int keepServerReply(CURL *, curl_infotype type, char *data, size_t size, void *userData)
{
    if (type == CURLINFO_HEADER_IN && size > 0) {
        // The data has a length but no terminating zero, so the size is passed on; trimming drops
        // the line end. "250 OK" is passed over, "550 No such user" is kept and replaces an
        // earlier refusal.
        const QByteArray line = QByteArray(data, qsizetype(size)).trimmed();
        if (!line.isEmpty() && (line.startsWith('4') || line.startsWith('5'))) {
            *static_cast<QString *>(userData) = QString::fromUtf8(line);
        }
    }
    // libcurl expects 0 from a debug callback.
    return 0;
}

// Why the server did not take the mail, in plain words. The library's own texts ("Couldn't
// connect to server", "Failed sending data to the peer") name its parts, not what to do.
QString smtpFailure(CURLcode code, const QString &where, const QString &serverReply)
{
    const QString check = QCoreApplication::translate(
        "Transport",
        "Check the server name, the port and the encryption under Files, Mail Settings.");
    // Comes before the server's reply: a refused log-in usually brings a 5xx line too, which would
    // otherwise hide this plainer text.
    if (code == CURLE_LOGIN_DENIED) {
        return QCoreApplication::translate("Transport",
                                           "The server %1 refused the user name or the password.")
            .arg(where);
    }
    // The server's own refusal says most ("550 No such user").
    if (!serverReply.isEmpty()) {
        return QCoreApplication::translate("Transport",
                                           "The mail server %1 did not take the mail; it said: %2")
            .arg(where, serverReply);
    }
    // Reached only when no 4xx or 5xx line was kept, so the result code is all there is to go by.
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return QCoreApplication::translate(
                   "Transport",
                   "The server %1 could not be reached: no computer of that name is "
                   "known. Check the server name under Files, Mail Settings, and "
                   "that this computer is connected to the network.")
            .arg(where);
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
        return QCoreApplication::translate(
                   "Transport",
                   "The server %1 could not be reached. Check the server name and "
                   "the port under Files, Mail Settings, and that this computer is "
                   "connected to the network.")
            .arg(where);
    // Follows from CURLUSESSL_ALL in deliverBySmtp, which insists on the upgrade to encryption.
    case CURLE_USE_SSL_FAILED:
        return QCoreApplication::translate("Transport",
                                           "The server %1 offers no encryption (STARTTLS). %2")
            .arg(where, check);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
        return QCoreApplication::translate(
                   "Transport",
                   "No secure connection could be made with the server %1: it "
                   "speaks another encryption, or its certificate is not valid for "
                   "that name. %2")
            .arg(where, check);
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return QCoreApplication::translate(
                   "Transport",
                   "The connection to the server %1 broke off before the mail was "
                   "sent. %2")
            .arg(where, check);
    default:
        break;
    }
    // Anything else is rare; the library's short description names it.
    return QCoreApplication::translate("Transport",
                                       "The mail server %1 did not take the mail (%2).")
        .arg(where, QString::fromUtf8(curl_easy_strerror(code)));
}

struct CurlDeleter
{
    // Runs on each way out of deliverBySmtp, the early returns included.
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter
{
    // Frees the whole list with its strings, so one pointer to the head is enough.
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};

SendResult deliverBySmtp(const MailSettings &settings, const QString &password,
                         const QString &envelopeSender, const QStringList &recipients,
                         const QByteArray &message)
{
    // Each mail may come on a new thread, but libcurl's global set-up must run once for the
    // process; a second thread arriving meanwhile waits for it.
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (settings.server.trimmed().isEmpty()) {
        return { false,
                 QCoreApplication::translate("Transport",
                                             "No mail server is set up in the mail settings.") };
    }
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        return { false,
                 QCoreApplication::translate("Transport",
                                             "The mail transport could not be started.") };
    }
    const bool implicitTls = settings.security == MailSettings::Security::ImplicitTls;
    const QByteArray url = (implicitTls ? QByteArray("smtps://") : QByteArray("smtp://"))
        + settings.server.trimmed().toUtf8() + ':' + QByteArray::number(settings.port);
    const QByteArray from = '<' + envelopeSender.toLatin1() + '>';
    std::unique_ptr<curl_slist, ListDeleter> rcpt;
    for (const QString &recipient : recipients) {
        const QByteArray address = '<' + recipient.toLatin1() + '>';
        // The append takes the old head and returns the head to keep, so release() must give the
        // pointer up first, or reset() would free the list just extended. The first pass hands
        // over null, which starts a list. The text is copied, so address may end with the pass.
        rcpt.reset(curl_slist_append(rcpt.release(), address.constData()));
    }
    const QByteArray user = settings.user.toUtf8();
    const QByteArray secret = password.toUtf8();
    // libcurl keeps only the addresses of upload, serverReply and the recipient list, so all three
    // must live until curl_easy_perform returns. It copies the strings set below.
    Upload upload { message };
    QString serverReply;

    CURL *handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, rcpt.get());
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(handle, CURLOPT_READDATA, &upload);
    // curl_easy_setopt takes variable arguments and converts nothing, so numbers must have the
    // exact type: long here, curl_off_t for the size.
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));
    // Up to 20 seconds for connecting, and 120 for the whole transfer with the connecting
    // included.
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, 120L);
    // Keeps libcurl from using signals for its time limits, which do not suit a program with
    // several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_DEBUGFUNCTION, keepServerReply);
    curl_easy_setopt(handle, CURLOPT_DEBUGDATA, &serverReply);
    curl_easy_setopt(handle, CURLOPT_VERBOSE, 1L); // feeds keepServerReply; nothing is printed
    if (settings.security == MailSettings::Security::StartTls) {
        // Without the upgrade the transfer fails, so neither the log-in nor the mail goes out in
        // the clear.
        curl_easy_setopt(handle, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    }
    // An empty user name means no log-in at all; a password given with it is not used.
    if (!user.isEmpty()) {
        curl_easy_setopt(handle, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, secret.constData());
    }
    const CURLcode code = curl_easy_perform(handle);
    // The result code decides: a refusal noted on the way does not count if the transfer succeeded
    // in the end.
    if (code == CURLE_OK) {
        return { true, QString() };
    }
    const QString where = settings.server.trimmed() + u':' + QString::number(settings.port);
    return { false, smtpFailure(code, where, serverReply) };
}

} // namespace

SendResult deliver(const MailSettings &settings, const QString &password,
                   const QString &envelopeSender, const QStringList &recipients,
                   const QByteArray &message)
{
    if (settings.transport == MailSettings::Transport::Smtp) {
        return deliverBySmtp(settings, password, envelopeSender, recipients, message);
    }
    // The command gets neither the envelope sender nor the recipients, so whatever it needs of
    // them must stand in the message itself.
    return deliverByCommand(settings.command, message);
}

} // namespace mail
