#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace office {

// The Factur-X profile of the embedded invoice: EN 16931, or XRechnung (the German rules on
// top of it), whose file receivers look for under a name of its own.
enum class FacturXLevel { En16931, XRechnung };

// The electronic invoice that goes into an invoice's PDF copy.
struct FacturXInvoice
{
    QByteArray xml; // a CII invoice of the level's profile
    QDateTime modified; // when the XML was written
    FacturXLevel level = FacturXLevel::En16931;
};

// The name the embedded invoice has inside the PDF, as receivers look for it.
inline constexpr char facturXFileName[] = "factur-x.xml";
inline constexpr char xrechnungFileName[] = "xrechnung.xml";
const char *facturXFileNameOf(FacturXLevel level);

// Embeds the invoice into the PDF/A-3 at pdfPath so that the one file is both the printed
// invoice and its electronic form (a Factur-X invoice of the EN 16931 or XRECHNUNG conformance
// level): the XML becomes the associated file factur-x.xml (xrechnung.xml) of the document,
// and the document's XMP metadata says what it is. An invoice embedded before is replaced. The PDF
// is written anew through a file beside it that takes its place only when complete. Empty when it
// worked; otherwise what kept it from working, in words for the user, and the PDF is left as it
// was: a PDF that is not PDF/A-3, that qpdf cannot read or finds damaged, or that cannot be
// written.
QString embedFacturX(const QString &pdfPath, const FacturXInvoice &invoice);

// The same with the invoice read from the file xmlPath.
QString embedFacturX(const QString &pdfPath, const QString &xmlPath);

} // namespace office
