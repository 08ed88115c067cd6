#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A file a mail carried, as Python's email parser read it.
struct ArrivedAttachment
{
    QString fileName;
    QString contentType;
    QString disposition;
    QByteArray content;
};

// A mail as it arrived at the loopback server, read with Python's email parser.
struct ArrivedMail
{
    QStringList envelopeTo; // the RCPT TO addresses
    QStringList to; // the To header's addresses
    QStringList from;
    QString fromName;
    QString subject;
    QString body;
    QString date;
    QString messageId;
    QString charset;
    QStringList headers; // header names, in order
    QStringList headerLines; // every header as "Name: value", decoded, in order
    QStringList defects; // of the message and of each of its parts
    int longestHeaderLine = 0; // in characters, without the line end
    int longestLine = 0; // of the whole message, parts included
    QString contentType; // the message's own ("multipart/mixed")
    QList<ArrivedAttachment> attachments;
};

// A real SMTP server on loopback (aiosmtpd) on a free port, started by the test and stopped
// with the object. It keeps what it takes and refuses recipients named "refused@...". The mail
// settings of the test are written to send through it, by SMTP or by msmtp.
class SmtpPeer
{
public:
    SmtpPeer();
    ~SmtpPeer();

    bool isRunning() const { return m_running; }
    int port() const { return m_port; }
    QList<ArrivedMail> arrived() const;

    // Points the user's mail settings at this server: SMTP without encryption or log-in.
    void useSmtp() const;
    // Points them at msmtp, configured for this server, as the sendmail-compatible command.
    void useMsmtp() const;

    // Keeps the mail settings of the test process in a folder of its own, never the user's.
    static void isolateSettings();

private:
    QTemporaryDir m_folder;
    QProcess m_server;
    int m_port = 0;
    bool m_running = false;
};
