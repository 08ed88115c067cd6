#pragma once

#include "app/TableGridWindow.h"

// The labels printed on invoices, one row per language; the rows are changed, never added or
// deleted.
class frmScreenLanguage : public TableGridWindow
{
    Q_OBJECT
public:
    // Made with ChildWindow::create, which alone destroys it.
    explicit frmScreenLanguage(Services &services, QWidget *parent = nullptr);

protected:
    ~frmScreenLanguage() override = default;
};
