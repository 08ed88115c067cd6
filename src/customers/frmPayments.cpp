/*
 * Passes TableGridWindow the settings for one grid on the Payment table; the base class does all
 * further work.
 */
#include "customers/frmPayments.h"

frmPayments::frmPayments(Services &services, QWidget *parent)
    : TableGridWindow(services,
                      cornerGrid(QStringLiteral("frmPayments"), QStringLiteral("Payments"),
                                 QStringLiteral("Payment"), QStringLiteral("Grid1"),
                                 QSize(480, 320)),
                      parent)
{
}
