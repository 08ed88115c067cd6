#pragma once

// A child window made, shown and loaded on a benchmark's services, as the main window opens
// one; the benchmark times what the user does in it afterwards.

#include "app/ChildWindow.h"

#include <memory>

template<typename Window> class ShownWindow
{
public:
    explicit ShownWindow(Services &services)
        : m_window(ChildWindow::create<Window>(services))
        , m_owner(m_window)
    {
        m_window->resize(1200, 800);
        m_window->show();
        m_loaded = m_window->load();
        m_window->activateWindow();
    }

    // False when the window could not open its data.
    bool isLoaded() const { return m_loaded; }
    Window &operator*() const { return *m_window; }
    Window *operator->() const { return m_window; }

private:
    Window *m_window;
    std::unique_ptr<ChildWindow> m_owner;
    bool m_loaded = false;
};
