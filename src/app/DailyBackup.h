#pragma once

#include <QDate>
#include <QString>

#include <memory>

class QThread;

class Services;

// Copies the program's database into the backups folder beside it before the first change of
// each day. A copy that fails is told in the status line and the event log; the change goes
// ahead all the same. The change waits only for the copy: the engine's check of it, and the
// removal of the oldest copies once it is found sound, run afterwards on a thread of their own,
// and a copy found damaged is told as a failure is. While one exists it is told of every change
// the program makes.
class DailyBackup
{
public:
    explicit DailyBackup(Services &services);
    ~DailyBackup();
    DailyBackup(const DailyBackup &) = delete;
    DailyBackup &operator=(const DailyBackup &) = delete;

    // A change of `file` is about to be made.
    void beforeWrite(const QString &file);

    // Waits until the check of the last copy is done and told (for a caller that reads the
    // folder or the log afterwards, and for the end of the program).
    void waitForCheck();

private:
    void checkLater(const QString &copy);

    Services &m_services;
    QDate m_triedOn;
    std::unique_ptr<QThread> m_check;
};
