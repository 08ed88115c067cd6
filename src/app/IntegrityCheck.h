#pragma once

#include <QObject>
#include <QString>

#include <atomic>

class QThread;

// Runs the engine's quick check of a database file on a thread of its own, so that the program
// answers at once after start while a large file is checked. `finished` arrives on the thread
// that started the check. Destroying the check stops it and waits for its thread.
class IntegrityCheck : public QObject
{
    Q_OBJECT

public:
    explicit IntegrityCheck(QObject *parent = nullptr);
    ~IntegrityCheck() override;

    void start(const QString &file);
    bool isRunning() const;

signals:
    // The problems found, one per line; empty when the file is sound.
    void finished(const QString &problems);

private:
    QThread *m_thread = nullptr;
    std::atomic_bool m_cancel = false;
};
