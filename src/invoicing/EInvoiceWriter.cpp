/*
 * Chooses the writer for a syntax and the identifiers for a profile; eInvoiceXml passes the
 * invoice on to the chosen writer, with CII where no syntax is named.
 */
#include "invoicing/EInvoiceWriter.h"

#include "invoicing/CiiWriter.h"
#include "invoicing/UblWriter.h"

const EInvoiceWriter &eInvoiceWriter(EInvoiceSyntax syntax)
{
    // Both writers are built at the first call and shared by all later ones, so a returned
    // reference stays valid after the call.
    static const CiiWriter cii;
    static const UblWriter ubl;
    // The cast gives both branches one type, so a reference is returned without a copy.
    return syntax == EInvoiceSyntax::Ubl ? static_cast<const EInvoiceWriter &>(ubl) : cii;
}

QString specificationIdentifier(EInvoiceProfile profile)
{
    switch (profile) {
    case EInvoiceProfile::En16931:
        break;
    case EInvoiceProfile::XRechnung:
        return QStringLiteral("urn:cen.eu:en16931:2017#compliant#urn:xeinkauf.de:kosit:"
                              "xrechnung_3.0");
    case EInvoiceProfile::Peppol:
        return QStringLiteral("urn:cen.eu:en16931:2017#compliant#urn:fdc:peppol.eu:2017:"
                              "poacc:billing:3.0");
    }
    return QStringLiteral("urn:cen.eu:en16931:2017");
}

QString businessProcess(EInvoiceProfile profile)
{
    return profile == EInvoiceProfile::En16931
        ? QString()
        : QStringLiteral("urn:fdc:peppol.eu:2017:poacc:billing:01:1.0");
}

std::string eInvoiceXml(const EInvoice &invoice, EInvoiceSyntax syntax)
{
    return eInvoiceWriter(syntax).xml(invoice);
}

std::string eInvoiceXml(const EInvoice &invoice)
{
    return eInvoiceXml(invoice, EInvoiceSyntax::Cii);
}
