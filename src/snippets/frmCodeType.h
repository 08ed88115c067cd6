#pragma once

#include "app/TableGridWindow.h"

// The code types: a data grid over the CodeType table, whose names the snippet library offers.
class frmCodeType : public TableGridWindow
{
    Q_OBJECT
public:
    // Made with ChildWindow::create, which alone destroys it.
    explicit frmCodeType(Services &services, QWidget *parent = nullptr);

protected:
    ~frmCodeType() override = default;
};
