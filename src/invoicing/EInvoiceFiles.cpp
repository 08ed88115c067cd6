/*
 * Writes the customer's file first and, once that succeeded, makes the CII invoice for the PDF
 * copy from the same model.
 */
#include "invoicing/EInvoiceFiles.h"

#include "invoicing/EInvoiceWriter.h"

#include <QDateTime>

WrittenEInvoice writeCustomerEInvoice(const EInvoice &invoice, const EInvoiceFormat &format,
                                      const QString &path)
{
    WrittenEInvoice written;
    written.format = format;
    written.failure = writeEInvoice(invoice, format.syntax, path);
    // The Factur-X part is still unfilled here, so callers have to look at failure before they use
    // it.
    if (!written.failure.isEmpty()) {
        return written;
    }
    EInvoice embedded = invoice;
    if (embedded.profile == EInvoiceProfile::Peppol) {
        embedded.profile = EInvoiceProfile::En16931;
    }
    const std::string cii = eInvoiceXml(embedded, EInvoiceSyntax::Cii);
    // The bytes are copied, so they outlive the local string.
    written.facturX.xml = QByteArray(cii.data(), qsizetype(cii.size()));
    written.facturX.modified = QDateTime::currentDateTimeUtc();
    written.facturX.level = embedded.profile == EInvoiceProfile::XRechnung
        ? office::FacturXLevel::XRechnung
        : office::FacturXLevel::En16931;
    return written;
}
