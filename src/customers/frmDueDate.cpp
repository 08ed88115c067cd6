/*
 * Opens a table in a grid purely through the settings that cornerGrid builds for TableGridWindow;
 * no behaviour is added here.
 */
#include "customers/frmDueDate.h"

frmDueDate::frmDueDate(Services &services, QWidget *parent)
    : TableGridWindow(services,
                      cornerGrid(QStringLiteral("frmDueDate"),
                                 QStringLiteral("Payment Due Date Text"),
                                 QStringLiteral("DueDateText"), QStringLiteral("Grid1"),
                                 QSize(640, 320)),
                      parent)
{
}
