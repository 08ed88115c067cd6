#include "invoicing/InvoicingWindows.h"

#include "app/WindowRegistry.h"
#include "invoicing/frmInvoice.h"

void registerInvoicingWindows(WindowRegistry &registry)
{
    registry.registerChild<frmInvoice>(QStringLiteral("frmInvoice"));
    registry.registerAnswer(QString::fromLatin1(invoiceFromHoursRequest),
                            QStringLiteral("frmInvoice"));
}
