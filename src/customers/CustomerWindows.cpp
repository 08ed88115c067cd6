#include "customers/CustomerWindows.h"

#include "app/WindowRegistry.h"
#include "customers/frmCountry.h"
#include "customers/frmCustomer.h"

void registerCustomerWindows(WindowRegistry &registry)
{
    registry.registerChild<frmCustomer>(QStringLiteral("frmCustomer"));
    registry.registerChild<frmCountry>(QStringLiteral("frmCountry"));
}
