/*
 * Pairs each window class with the text name it is opened by. A name changed here must change
 * wherever the window is asked for, or that request finds no window.
 */
#include "customers/CustomerWindows.h"

#include "app/WindowRegistry.h"
#include "customers/frmCountry.h"
#include "customers/frmCustomer.h"
#include "customers/frmDueDate.h"
#include "customers/frmPayments.h"
#include "customers/frmScreenLanguage.h"

void registerCustomerWindows(WindowRegistry &registry)
{
    registry.registerChild<frmCustomer>(QStringLiteral("frmCustomer"));
    registry.registerChild<frmCountry>(QStringLiteral("frmCountry"));
    registry.registerChild<frmPayments>(QStringLiteral("frmPayments"));
    registry.registerChild<frmDueDate>(QStringLiteral("frmDueDate"));
    registry.registerChild<frmScreenLanguage>(QStringLiteral("frmScreenLanguage"));
}
