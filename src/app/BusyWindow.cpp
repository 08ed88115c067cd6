/*
 * Ties an override cursor and a disabled window to one object's lifetime; a window that was
 * already disabled stays disabled afterwards.
 */
#include "app/BusyWindow.h"

#include <QApplication>
#include <QWidget>

BusyWindow::BusyWindow(QWidget *window)
    : m_window(window)
{
    QApplication::setOverrideCursor(Qt::BusyCursor);
    if (m_window) {
        m_wasEnabled = m_window->isEnabled();
        m_window->setEnabled(false);
    }
}

BusyWindow::~BusyWindow()
{
    if (m_window) {
        m_window->setEnabled(m_wasEnabled);
    }
    QApplication::restoreOverrideCursor();
}
