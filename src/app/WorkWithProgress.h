#pragma once

#include <QString>

#include <atomic>
#include <functional>

class QProgressDialog;
class QWidget;

// What work on a thread of its own asks and tells while it runs: whether the user has asked it
// to stop, and how far it has come.
class WorkProgress
{
public:
    explicit WorkProgress(QProgressDialog &dialog);

    // Set when the user chose Cancel; the work stops at its next look and throws.
    const std::atomic_bool *cancelFlag() const { return &m_cancelled; }
    bool cancelled() const { return m_cancelled.load(); }
    // Called from the work's thread: shows `done` of `total` (a busy bar for a total of 0) and,
    // when given, a new label.
    void show(int done, int total, const QString &label = QString());

private:
    friend void runWithProgress(QWidget *, const QString &, const QString &,
                                const std::function<void(WorkProgress &)> &);
    QProgressDialog &m_dialog;
    std::atomic_bool m_cancelled = false;
};

// Runs `work` on a thread of its own while a window-modal progress dialog over `parent`, titled
// `title`, shows `label` with a Cancel button; the window thread keeps answering. Returns when
// the work has ended; a failure that the work throws is thrown here, on the window thread.
void runWithProgress(QWidget *parent, const QString &title, const QString &label,
                     const std::function<void(WorkProgress &)> &work);
