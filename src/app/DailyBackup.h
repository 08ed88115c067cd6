#pragma once

#include <QDate>
#include <QString>

class Services;

// Copies the program's database into the backups folder beside it before the first change of
// each day. A copy that fails is told in the status line and the event log; the change goes
// ahead all the same. While one exists it is told of every change the program makes.
class DailyBackup
{
public:
    explicit DailyBackup(Services &services);
    ~DailyBackup();
    DailyBackup(const DailyBackup &) = delete;
    DailyBackup &operator=(const DailyBackup &) = delete;

    // A change of `file` is about to be made.
    void beforeWrite(const QString &file);

private:
    Services &m_services;
    QDate m_triedOn;
};
