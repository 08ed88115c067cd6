#pragma once

#include "invoicing/EInvoiceWriter.h"

// UN/CEFACT Cross Industry Invoice XML (D16B), the syntax of Factur-X and ZUGFeRD.
class CiiWriter : public EInvoiceWriter
{
public:
    EInvoiceSyntax syntax() const override { return EInvoiceSyntax::Cii; }
    std::string xml(const EInvoice &invoice) const override;
};
