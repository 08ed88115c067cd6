/*
 * Turns a window name into a newly made window by an exact, case-sensitive comparison; a name that
 * matches nothing gives nullptr, as does every separate window.
 */
#include "app/WindowFactory.h"

#include "time/frmCodework.h"
#include "time/frmProjects.h"

ChildWindow *createChildWindow(const QString &name, Services &services)
{
    if (name == u"frmCodework") {
        return ChildWindow::create<frmCodework>(services);
    }
    if (name == u"frmProjects") {
        return ChildWindow::create<frmProjects>(services);
    }
    return nullptr;
}

QWidget *createSeparateWindow(const QString &, Services &, QWidget *)
{
    return nullptr;
}
