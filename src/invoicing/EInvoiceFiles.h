#pragma once

#include "invoicing/EInvoice.h"
#include "office/FacturXPdf.h"

// What writing a customer's e-invoice came to.
struct WrittenEInvoice
{
    QString failure; // what kept it from being written; empty when it was
    EInvoiceFormat format; // the customer's
    // The CII invoice the Factur-X PDF copy carries: the written file itself for a customer of
    // CII, the same invoice in CII for one of UBL (XRechnung stays XRechnung; Peppol, which
    // Factur-X has no level for, becomes EN 16931).
    office::FacturXInvoice facturX;
};

// Checks the invoice by the rules of the customer's format and writes it in that format's
// syntax to path; nothing is written when the checks fail.
WrittenEInvoice writeCustomerEInvoice(const EInvoice &invoice, const EInvoiceFormat &format,
                                      const QString &path);
