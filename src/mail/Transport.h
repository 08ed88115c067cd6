#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace mail {

struct MailSettings;

// Whether a mail left, and if not, why (the transport's own words where it gave any).
struct SendResult
{
    bool sent = false;
    QString reason;
};

// Hands a finished message to the transport of the settings and waits for its answer. Blocks;
// runs on any thread, touches no widget.
SendResult deliver(const MailSettings &settings, const QString &password,
                   const QString &envelopeSender, const QStringList &recipients,
                   const QByteArray &message);

} // namespace mail
