#include "app/WorkWithProgress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>

#include <exception>
#include <memory>

WorkProgress::WorkProgress(QProgressDialog &dialog)
    : m_dialog(dialog)
{
}

void WorkProgress::show(int done, int total, const QString &label)
{
    // Queued to the dialog's thread; dropped when the dialog is gone.
    QMetaObject::invokeMethod(
        &m_dialog,
        [dialog = &m_dialog, done, total, label] {
            dialog->setMaximum(total);
            dialog->setValue(done);
            if (!label.isEmpty()) {
                dialog->setLabelText(label);
            }
        },
        Qt::QueuedConnection);
}

void runWithProgress(QWidget *parent, const QString &title, const QString &label,
                     const std::function<void(WorkProgress &)> &work)
{
    QProgressDialog dialog(label, QCoreApplication::translate("WorkWithProgress", "Cancel"), 0, 0,
                           parent);
    dialog.setWindowTitle(title);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(0);
    WorkProgress progress(dialog);
    // The dialog's own answer to Cancel hides it; it stays until the work has stopped.
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] {
        progress.m_cancelled = true;
        dialog.setLabelText(QCoreApplication::translate("WorkWithProgress", "Stopping…"));
        if (auto *button = dialog.findChild<QPushButton *>()) {
            button->setEnabled(false);
        }
        dialog.show();
    });
    std::exception_ptr failure;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            work(progress);
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QEventLoop waiting;
    QObject::connect(thread.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    // Shown at once: while it is shown, the windows under it take no input that could start
    // the same work again.
    dialog.show();
    thread->start();
    if (!thread->isFinished()) {
        waiting.exec();
    }
    thread->wait();
    if (failure) {
        std::rethrow_exception(failure);
    }
}
