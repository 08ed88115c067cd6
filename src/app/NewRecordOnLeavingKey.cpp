/*
 * Ties saving a new record to the focus leaving the key control: start sets the pending flag, and
 * the event filter passes each focus loss to keyControlLeft, which acts only while that flag is
 * set.
 */
#include "app/NewRecordOnLeavingKey.h"

#include "app/Skip.h"

#include <QEvent>

NewRecordOnLeavingKey::NewRecordOnLeavingKey(QWidget *keyControl, QObject *parent)
    : QObject(parent)
    , m_keyControl(keyControl)
{
    keyControl->installEventFilter(this);
}

bool NewRecordOnLeavingKey::start(const std::function<void()> &addNew)
{
    if (!attempt(addNew).isEmpty()) {
        return false;
    }
    m_pending = true;
    if (m_keyControl) {
        m_keyControl->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

void NewRecordOnLeavingKey::keyControlLeft()
{
    if (!m_pending || m_saving) {
        return;
    }
    // A message box shown while saving takes the focus away again; that is not a second leave.
    m_saving = true;
    // Without a saveNew function there is no failure text, so the save counts as done.
    const QString failure = saveNew ? attempt(saveNew) : QString();
    bool goOn = failure.isEmpty();
    if (!goOn && onFailure) {
        goOn = onFailure(failure);
    }
    if (goOn) {
        if (afterSave) {
            skip(afterSave);
        }
        // After a failed save the record stays pending even if afterSave ran, so leaving the
        // control again retries it.
        if (failure.isEmpty()) {
            m_pending = false;
        }
    }
    m_saving = false;
}

bool NewRecordOnLeavingKey::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_keyControl && event->type() == QEvent::FocusOut) {
        keyControlLeft();
    }
    return QObject::eventFilter(watched, event);
}
