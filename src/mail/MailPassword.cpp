/*
 * Finds the SMTP password in the environment or the desktop keyring, and stores it in the keyring.
 * Keyring jobs report back by signal; runJob() waits for that signal, so both functions return a
 * finished result.
 */
#include "mail/MailPassword.h"

#include "mail/MailSettings.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace mail {

namespace {

const QString keyringService = QStringLiteral("Codework mail");

QString keyringKey(const MailSettings &settings)
{
    return settings.user + QLatin1Char('@') + settings.server;
}

// Runs a keyring job to its end; the job's finished signal ends the local loop.
void runJob(QKeychain::Job &job)
{
    // The jobs are local variables of the callers, so they must not delete themselves when
    // finished; their error and text are also read afterwards.
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

} // namespace

PasswordResult readPassword(const MailSettings &settings)
{
    // A variable that is set but empty counts as not set.
    const QByteArray fromEnvironment = qgetenv(passwordVariable);
    if (!fromEnvironment.isEmpty()) {
        return { QString::fromUtf8(fromEnvironment), QString() };
    }
    QKeychain::ReadPasswordJob job(keyringService);
    job.setKey(keyringKey(settings));
    runJob(job);
    if (job.error() != QKeychain::NoError) {
        return { QString(),
                 QStringLiteral("The password for %1 could not be read from the desktop "
                                "keyring (%2). Enter it in the mail settings, or set the "
                                "environment variable %3.")
                     .arg(keyringKey(settings), job.errorString(),
                          QString::fromLatin1(passwordVariable)) };
    }
    return { job.textData(), QString() };
}

QString storePassword(const MailSettings &settings, const QString &password)
{
    QKeychain::WritePasswordJob job(keyringService);
    job.setKey(keyringKey(settings));
    job.setTextData(password);
    runJob(job);
    return job.error() == QKeychain::NoError ? QString() : job.errorString();
}

} // namespace mail
