#include "app/DailyBackup.h"

#include "app/Services.h"
#include "data/Backup.h"
#include "data/EngineError.h"
#include "data/Statement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

DailyBackup::DailyBackup(Services &services)
    : m_services(services)
{
    data::setBeforeWrite([this](const QString &file) { beforeWrite(file); });
}

DailyBackup::~DailyBackup()
{
    data::setBeforeWrite({});
    waitForCheck();
}

void DailyBackup::waitForCheck()
{
    if (m_check) {
        m_check->wait();
        // A damaged copy is told through the window thread's event queue.
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
        m_check.reset();
    }
}

void DailyBackup::checkLater(const QString &copy)
{
    waitForCheck();
    Services *services = &m_services;
    m_check.reset(QThread::create([copy, services] {
        if (data::keepNewestIfSound(copy)) {
            return;
        }
        QMetaObject::invokeMethod(QCoreApplication::instance(), [copy, services] {
            const QString text
                = QCoreApplication::translate(
                      "DailyBackup",
                      "Today's backup %1 is damaged, as the database is: the older "
                      "copies are kept. Repair the database with the database tools.")
                      .arg(QDir::toNativeSeparators(copy));
            services->logEvent(Services::LogLevel::Error, text);
            services->showStatus(text);
        });
    }));
    m_check->start();
}

void DailyBackup::beforeWrite(const QString &file)
{
    const QDate today = m_services.today();
    // The status line and the log belong to the window thread; work on other threads changes
    // the files the database tools were pointed at, not the program's own.
    const QCoreApplication *application = QCoreApplication::instance();
    if (m_triedOn == today || !application || QThread::currentThread() != application->thread()) {
        return;
    }
    const DataLocation location = m_services.dataLocation();
    const QFileInfo own(location.databaseFile);
    if (!own.exists() || QFileInfo(file).canonicalFilePath() != own.canonicalFilePath()) {
        return;
    }
    // Tried once a day: a failing copy is told once and does not slow every later change.
    m_triedOn = today;
    try {
        const data::DailyCopy copy
            = data::copyDatabase(own.absoluteFilePath(), location.backupFolder(), today);
        m_services.showStatus(QCoreApplication::translate("DailyBackup", "Today's backup: %1")
                                  .arg(QDir::toNativeSeparators(copy.path)));
        if (copy.madeNow) {
            checkLater(copy.path);
        }
    } catch (const data::EngineError &error) {
        const QString text = QCoreApplication::translate("DailyBackup", "No backup today. %1")
                                 .arg(error.description());
        m_services.logEvent(Services::LogLevel::Error, text);
        m_services.showStatus(text);
    }
}
