#include "app/NewRecordOnLeavingKey.h"

#include "app/Skip.h"

#include <QApplication>
#include <QFocusEvent>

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

bool NewRecordOnLeavingKey::withinKeyControl(const QWidget *widget) const
{
    // A popup is a window of its own, so the walk goes past windows.
    for (; widget; widget = widget->parentWidget()) {
        if (widget == m_keyControl) {
            return true;
        }
    }
    return false;
}

bool NewRecordOnLeavingKey::eventFilter(QObject *watched, QEvent *event)
{
    // The key control's own list dropping down (a click on a combo box's arrow) or a menu
    // popping up takes the focus for a moment, and so does the window's frame, which a click on
    // a button that takes no focus gives it to: the control is not left.
    if (watched == m_keyControl && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        QWidget *focused = QApplication::focusWidget();
        if (focused && m_keyControl && focused->isAncestorOf(m_keyControl)) {
            // The frame hands the focus on to its window's last focused control, which is the
            // key control again; should it not, the key control gets it back.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QWidget *now = QApplication::focusWidget();
                    if (m_pending && m_keyControl && now && now->isAncestorOf(m_keyControl)) {
                        m_keyControl->setFocus(Qt::OtherFocusReason);
                    }
                },
                Qt::QueuedConnection);
        } else if (!withinKeyControl(focused)) {
            keyControlLeft();
        }
    }
    return QObject::eventFilter(watched, event);
}
