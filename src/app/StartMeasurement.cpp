#include "app/StartMeasurement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Ends the event loop once the watched window has finished its first paint.
class QuitAfterFirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so the paint that is under way reaches the screen first.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }
};

} // namespace

void quitOnceShownIfAsked(QWidget *window)
{
    if (!qEnvironmentVariableIsSet("CODEWORK_QUIT_WHEN_SHOWN")) {
        return;
    }
    window->installEventFilter(new QuitAfterFirstPaint(window));
}
