#include "notebook/KeyDerivation.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>

#include <exception>

std::unique_ptr<crypto::SealingKey> deriveAside(QWidget *parent, const QString &passphrase,
                                                const QByteArray &salt,
                                                const crypto::KdfParameters &parameters)
{
    // A busy bar: the derivation cannot say how far it has got, nor be stopped half-way.
    QProgressDialog progress(QCoreApplication::translate("KeyDerivation",
                                                         "Working out the notebook's key from the "
                                                         "passphrase…"),
                             QString(), 0, 0, parent);
    progress.setObjectName(QStringLiteral("frmKeyDerivation"));
    progress.setWindowTitle(QCoreApplication::translate("KeyDerivation", "Passwords"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setCancelButton(nullptr);
    progress.setMinimumDuration(0);
    progress.show();

    std::unique_ptr<crypto::SealingKey> key;
    std::exception_ptr failure;
    // The thread reads the passphrase and the salt only; they stay untouched until it is done.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            key = crypto::SealingKey::derive(passphrase, salt, parameters);
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    progress.close();
    if (failure) {
        std::rethrow_exception(failure);
    }
    return key;
}
