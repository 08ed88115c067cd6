// The peer of the program's start: a bare QMainWindow built the same way, shown maximised on
// the screen's free area, ending once it has been painted.
#include "app/StartMeasurement.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    if (const QScreen *screen = window.screen()) {
        window.setGeometry(screen->availableGeometry());
    }
    quitOnceShownIfAsked(&window);
    window.showMaximized();
    return application.exec();
}
