#pragma once

#include "invoicing/EInvoiceWriter.h"

// OASIS UBL 2.1, the syntax of Peppol: an Invoice document, or a CreditNote for a credit
// note.
class UblWriter : public EInvoiceWriter
{
public:
    EInvoiceSyntax syntax() const override { return EInvoiceSyntax::Ubl; }
    std::string xml(const EInvoice &invoice) const override;
};
