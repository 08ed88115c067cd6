#pragma once

#include "app/TableGridWindow.h"

// The due-date sentences printed under the payment terms, one per language.
class frmDueDate : public TableGridWindow
{
    Q_OBJECT
public:
    // Made with ChildWindow::create, which alone destroys it.
    explicit frmDueDate(Services &services, QWidget *parent = nullptr);

protected:
    ~frmDueDate() override = default;
};
