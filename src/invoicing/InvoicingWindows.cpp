#include "invoicing/InvoicingWindows.h"

#include "app/WindowRegistry.h"
#include "invoicing/frmInvoice.h"
#include "invoicing/frmQuote.h"

void registerInvoicingWindows(WindowRegistry &registry)
{
    registry.registerChild<frmInvoice>(QStringLiteral("frmInvoice"));
    registry.registerChild<frmQuote>(QStringLiteral("frmQuote"));
    registry.registerAnswer(QString::fromLatin1(invoiceFromHoursRequest),
                            QStringLiteral("frmInvoice"));
}
