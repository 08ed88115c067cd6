/*
 * Polls every 20 ms from the event loop that exec() itself runs, and acts at most once.
 */
#include "ModalWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

void onNextModal(std::function<void(QWidget *window)> action)
{
    auto *poll = new QTimer;
    auto *clock = new QElapsedTimer;
    clock->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, clock, action] {
        QWidget *window = QApplication::activeModalWidget();
        const bool shown = window && window->isVisible();
        if (!shown && clock->elapsed() < 10000) {
            return;
        }
        // Stopped before the action, which may run an event loop of its own and would otherwise be
        // triggered again.
        poll->stop();
        poll->deleteLater();
        delete clock;
        if (shown) {
            action(window);
        }
    });
    poll->start(20);
}
