#include "app/IntegrityCheck.h"

#include "data/Database.h"
#include "data/EngineError.h"

#include <QMetaObject>
#include <QThread>

IntegrityCheck::IntegrityCheck(QObject *parent)
    : QObject(parent)
{
}

IntegrityCheck::~IntegrityCheck()
{
    m_cancel = true;
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

bool IntegrityCheck::isRunning() const
{
    return m_thread && m_thread->isRunning();
}

void IntegrityCheck::start(const QString &file)
{
    if (m_thread) {
        return;
    }
    m_thread = QThread::create([this, file] {
        QString problems;
        try {
            problems = data::Database::quickCheck(file, m_cancel);
        } catch (const data::EngineError &error) {
            problems = error.description();
        }
        if (m_cancel.load()) {
            return;
        }
        // Posted to this object's thread. The destructor waits for this thread, and the posted
        // call is dropped with the object if it is destroyed before the call is delivered.
        QMetaObject::invokeMethod(
            this, [this, problems] { emit finished(problems); }, Qt::QueuedConnection);
    });
    m_thread->start(QThread::LowPriority);
}
