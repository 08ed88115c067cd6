#pragma once

#include "invoicing/EInvoice.h"

#include <string>

// Writes the invoice model in one XML syntax. The model knows no syntax; what a profile adds
// (its identifiers, the electronic addresses, the seller's contact) each writer places where
// its syntax keeps it.
class EInvoiceWriter
{
public:
    virtual ~EInvoiceWriter() = default;
    virtual EInvoiceSyntax syntax() const = 0;
    // The invoice or credit note as a whole XML document, UTF-8.
    virtual std::string xml(const EInvoice &invoice) const = 0;
};

// The writer of the syntax; it lives as long as the program.
const EInvoiceWriter &eInvoiceWriter(EInvoiceSyntax syntax);

// The identifier of the profile (BT-24: the guideline in CII, the customization in UBL) that
// its receivers look for.
QString specificationIdentifier(EInvoiceProfile profile);
// The business process (BT-23) of a billing invoice; the Peppol rules require it, and
// XRechnung in UBL; empty for the plain EN 16931 profile.
QString businessProcess(EInvoiceProfile profile);
