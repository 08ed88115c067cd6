#pragma once

#include <QList>
#include <QString>

#include <optional>

// The rules an electronic invoice is written to. EN 16931 is the European norm; XRechnung
// (the German public buyers' rules) and Peppol BIS Billing 3.0 (the Peppol network's) add
// to it what their receivers require.
enum class EInvoiceProfile { En16931, XRechnung, Peppol };

// The XML the invoice is written in: UN/CEFACT Cross Industry Invoice or OASIS UBL 2.1.
enum class EInvoiceSyntax { Cii, Ubl };

// What a customer receives: a profile in one syntax. Peppol is UBL only; the Factur-X PDF
// carries CII whatever the customer takes.
struct EInvoiceFormat
{
    EInvoiceProfile profile = EInvoiceProfile::En16931;
    EInvoiceSyntax syntax = EInvoiceSyntax::Cii;

    friend bool operator==(const EInvoiceFormat &, const EInvoiceFormat &) = default;
};

// Every format a customer can be given, the default (EN 16931, CII) first.
const QList<EInvoiceFormat> &eInvoiceFormats();
// The code the customer record keeps ("EN16931-CII", "XRECHNUNG-UBL", ...), and back; an
// empty code is the default, an unknown one nothing.
QString eInvoiceFormatCode(const EInvoiceFormat &format);
std::optional<EInvoiceFormat> eInvoiceFormatFromCode(const QString &code);
// The format's name as the customer window shows it ("XRechnung 3.0 (UBL)").
QString eInvoiceFormatName(const EInvoiceFormat &format);

// Which file of a printed invoice goes to the customer: customers of XRechnung and Peppol take
// the XML alone, the others the PDF copy, which carries the e-invoice inside (Factur-X).
enum class SentInvoiceFile { Pdf, Xml };
SentInvoiceFile sentInvoiceFile(const EInvoiceFormat &format);
// The path of the file to send, given the PDF copy's and the XML's paths beside each other.
QString sentInvoicePath(const EInvoiceFormat &format, const QString &pdfPath,
                        const QString &xmlPath);

// An identification scheme of the ISO 6523 / EAS list for electronic addresses (BT-34, BT-49)
// and legal entity identifiers, such as 0184 for a Danish CVR number.
struct IdentifierScheme
{
    const char *code;
    const char *name;
    bool peppol; // the Peppol network routes to it (EM, an e-mail address, it does not)
};

// The schemes the company and customer windows offer, the common ones first; the rules of
// receivers accept no other.
const QList<IdentifierScheme> &electronicAddressSchemes();
// The scheme of that code, or nothing for a code the list does not hold.
std::optional<IdentifierScheme> electronicAddressScheme(const QString &code);
// What is wrong with an identifier written in the scheme of that code, as receivers check it
// (a GLN's check digit, the CVR number's eight digits, ...); empty when nothing is, or when the
// scheme has no form of its own to check.
QString identifierFault(const QString &schemeCode, const QString &id);
// Whether the code is a scheme of register numbers (ISO 6523), which a legal entity is given
// in, such as 0184 for a Danish CVR number.
bool isLegalEntityScheme(const QString &code);
