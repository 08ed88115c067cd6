/*
 * Runs a Python SMTP server as a child process and turns the files it leaves in a temporary folder
 * into ArrivedMail values. The constructor picks a port, starts the server and polls until it
 * accepts a connection; isRunning() tells whether that worked. A test then calls useSmtp() or
 * useMsmtp(), lets the program send, and reads the result with arrived(). isolateSettings()
 * belongs before all this, because a changed QSettings path does not affect QSettings objects that
 * already exist.
 */
#include "SmtpPeer.h"

#include "mail/MailSettings.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

const QString python = QStringLiteral("/usr/bin/python3");

QString supportFolder()
{
    return QStringLiteral(CODEWORK_SOURCE_DIR "/tests/support");
}

int freePort()
{
    // Port 0 lets the system choose. The probe gives the port up again on return, so that the
    // server can bind it.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// A missing value or one that is not an array gives an empty list, so an absent field is no error
// here.
QStringList texts(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &item : value.toArray()) {
        list.append(item.toString());
    }
    return list;
}

} // namespace

SmtpPeer::SmtpPeer()
{
    m_port = freePort();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets Python import smtp_keeper from the support folder; an inherited PYTHONPATH is replaced.
    environment.insert(QStringLiteral("PYTHONPATH"), supportFolder());
    m_server.setProcessEnvironment(environment);
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With -n aiosmtpd does not try to switch to the user nobody, which needs root. The folder
    // after the class name is handed to the Keeper as its argument.
    m_server.start(python,
                   { QStringLiteral("-m"), QStringLiteral("aiosmtpd"), QStringLiteral("-n"),
                     QStringLiteral("-l"), QStringLiteral("127.0.0.1:%1").arg(m_port),
                     QStringLiteral("-c"), QStringLiteral("smtp_keeper.Keeper"), m_folder.path() });
    if (!m_server.waitForStarted(10000)) {
        return;
    }
    // Ready once it accepts a connection.
    for (int attempt = 0; attempt < 200 && !m_running; ++attempt) {
        // Each try takes a new socket. The pauses alone give the server 200 × 50 ms = 10 seconds;
        // if each try also waits its full 100 ms, it is 30 seconds.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(m_port));
        m_running = socket.waitForConnected(100);
        if (!m_running) {
            QThread::msleep(50);
        }
    }
}

SmtpPeer::~SmtpPeer()
{
    // The server gets five seconds to end by itself before it is killed. Waiting here matters,
    // since m_folder, where it keeps the mails, is removed right after.
    m_server.terminate();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

QList<ArrivedMail> SmtpPeer::arrived() const
{
    QList<ArrivedMail> mails;
    const QDir folder(m_folder.path());
    // Sorted by file name, which gives the list a fixed order.
    for (const QString &name :
         folder.entryList({ QStringLiteral("*.eml") }, QDir::Files, QDir::Name)) {
        QProcess reader;
        reader.start(python,
                     { supportFolder() + QStringLiteral("/read_mail.py"), folder.filePath(name) });
        reader.waitForFinished(20000);
        // If the reader fails or prints no valid JSON, the object is empty; the mail is still
        // added with empty fields, so the count matches the files.
        const QJsonObject parsed = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
        // "a.eml" has its envelope in "a.json". The envelope names the recipients of the SMTP
        // dialogue, which can differ from the To header, as with blind copies.
        QFile envelopeFile(folder.filePath(
            QString(name).replace(QStringLiteral(".eml"), QStringLiteral(".json"))));
        envelopeFile.open(QIODevice::ReadOnly);
        const QJsonObject envelope = QJsonDocument::fromJson(envelopeFile.readAll()).object();
        ArrivedMail mail;
        mail.envelopeTo = texts(envelope.value(QStringLiteral("to")));
        mail.to = texts(parsed.value(QStringLiteral("to")));
        mail.from = texts(parsed.value(QStringLiteral("from")));
        // value(0) gives an empty string when the list is empty, where at(0) would assert.
        mail.fromName = texts(parsed.value(QStringLiteral("fromName"))).value(0);
        mail.subject = parsed.value(QStringLiteral("subject")).toString();
        mail.body = parsed.value(QStringLiteral("body")).toString();
        mail.date = parsed.value(QStringLiteral("date")).toString();
        mail.messageId = parsed.value(QStringLiteral("messageId")).toString();
        mail.charset = parsed.value(QStringLiteral("charset")).toString();
        mail.headers = texts(parsed.value(QStringLiteral("headers")));
        mail.headerLines = texts(parsed.value(QStringLiteral("headerLines")));
        mail.defects = texts(parsed.value(QStringLiteral("defects")));
        mail.longestHeaderLine = parsed.value(QStringLiteral("longestHeaderLine")).toInt();
        mail.longestLine = parsed.value(QStringLiteral("longestLine")).toInt();
        mail.contentType = parsed.value(QStringLiteral("contentType")).toString();
        for (const QJsonValue &part : parsed.value(QStringLiteral("attachments")).toArray()) {
            mail.attachments.append(
                { part[QStringLiteral("filename")].toString(),
                  part[QStringLiteral("contentType")].toString(),
                  part[QStringLiteral("disposition")].toString(),
                  QByteArray::fromBase64(part[QStringLiteral("content")].toString().toLatin1()) });
        }
        mails.append(mail);
    }
    return mails;
}

void SmtpPeer::useSmtp() const
{
    mail::MailSettings settings;
    settings.transport = mail::MailSettings::Transport::Smtp;
    settings.server = QStringLiteral("127.0.0.1");
    settings.port = m_port;
    settings.security = mail::MailSettings::Security::None;
    settings.save();
}

void SmtpPeer::useMsmtp() const
{
    // Lies beside the mails, but arrived() reads only *.eml and passes over it.
    const QString file = QDir(m_folder.path()).filePath(QStringLiteral("msmtprc"));
    QFile rc(file);
    rc.open(QIODevice::WriteOnly | QIODevice::Truncate);
    rc.write(QStringLiteral("account default\nhost 127.0.0.1\nport %1\nauth off\ntls off\n"
                            "from office@nordlys.example\n")
                 .arg(m_port)
                 .toUtf8());
    rc.close();
    // msmtp can refuse a configuration file that other users may read.
    rc.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    mail::MailSettings settings;
    settings.transport = mail::MailSettings::Transport::Command;
    // The quotes keep a path with spaces in one piece. -t takes the recipients from the mail's
    // headers, and -oi keeps a line with a single dot from ending the mail.
    settings.command = QStringLiteral("/usr/bin/msmtp -C \"%1\" -t -oi").arg(file);
    settings.save();
}

void SmtpPeer::isolateSettings()
{
    // Static, so the folder outlives each SmtpPeer and repeated calls use the same one.
    static QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
}
