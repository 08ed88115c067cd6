#pragma once

#include "app/TableGridWindow.h"

// The projects table editor: a data grid over the Projects table. A renamed project takes its
// hours, wishes and licences with it; a project they still refer to is not deleted.
class frmProjects : public TableGridWindow
{
    Q_OBJECT
public:
    // Made with ChildWindow::create, which alone destroys it.
    explicit frmProjects(Services &services, QWidget *parent = nullptr);

protected:
    ~frmProjects() override = default;
};
