#pragma once

#include <QPointer>

class QWidget;

// While a long step runs on the window's behalf (a mail leaving): a busy cursor over the whole
// program and no input to the window, which keeps painting. Both are put back as they were when
// the object goes, also when the step throws or the window is closed meanwhile.
class BusyWindow
{
public:
    explicit BusyWindow(QWidget *window);
    ~BusyWindow();
    BusyWindow(const BusyWindow &) = delete;
    BusyWindow &operator=(const BusyWindow &) = delete;

private:
    QPointer<QWidget> m_window;
    bool m_wasEnabled = true;
};
