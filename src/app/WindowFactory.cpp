#include "app/WindowFactory.h"

#include "time/frmProjects.h"

ChildWindow *createChildWindow(const QString &name, Services &services)
{
    if (name == u"frmProjects") {
        return new frmProjects(services);
    }
    return nullptr;
}

QWidget *createSeparateWindow(const QString &, Services &, QWidget *)
{
    return nullptr;
}
