/*
 * Hands the window registry what invoicing offers: two child windows, a separate window made by a
 * factory, a piece of daily work, and the window that answers a request for an invoice from hours.
 */
#include "invoicing/InvoicingWindows.h"

#include "app/WindowRegistry.h"
#include "invoicing/RecurringRun.h"
#include "invoicing/frmInvoice.h"
#include "invoicing/frmQuote.h"
#include "invoicing/frmRecurringPlans.h"

void registerInvoicingWindows(WindowRegistry &registry)
{
    registry.registerChild<frmInvoice>(QStringLiteral("frmInvoice"));
    registry.registerChild<frmQuote>(QStringLiteral("frmQuote"));
    registry.registerSeparate(QStringLiteral("frmRecurringPlans"),
                              [](Services &services, QWidget *parent) -> QWidget * {
                                  return new frmRecurringPlans(services, parent);
                              });
    registry.registerDailyWork(
        [](Services &services, QWidget *parent) { makeDueInvoicesNow(services, parent); });
    // This name must stay the one frmInvoice is registered under above.
    registry.registerAnswer(QString::fromLatin1(invoiceFromHoursRequest),
                            QStringLiteral("frmInvoice"));
}
