#pragma once

#include "app/TableGridWindow.h"

// The payment terms: their texts and the days until an invoice on those terms is due.
class frmPayments : public TableGridWindow
{
    Q_OBJECT
public:
    // Made with ChildWindow::create, which alone destroys it.
    explicit frmPayments(Services &services, QWidget *parent = nullptr);

protected:
    ~frmPayments() override = default;
};
