#pragma once

#include "app/EInvoiceFormat.h"
#include "invoicing/InvoicePrint.h"

#include <QDate>
#include <QList>
#include <QString>

#include <string>

// An identifier with the scheme it belongs to (the EAS or ISO 6523 code, e.g. 0184).
struct EInvoiceIdentifier
{
    QString id;
    QString scheme;
};

// Whom the buyer asks about the invoice: the seller's contact (BT-41 to BT-43).
struct EInvoiceContact
{
    QString name;
    QString phone;
    QString email;
};

// A seller or buyer as the electronic invoice names them.
struct EInvoiceParty
{
    QString name;
    QString address1;
    QString address2;
    QString zip;
    QString town;
    QString countryCode; // ISO 3166-1 alpha-2
    QString vatId; // with its country prefix, e.g. DK12345678
    QString taxNumber; // the seller's national tax number; empty for none
    // Where the party receives electronic invoices (BT-34, BT-49): a Peppol endpoint, or for
    // XRechnung also an e-mail address (scheme EM); empty for none.
    EInvoiceIdentifier electronicAddress;
    EInvoiceIdentifier legalEntity; // the register number (BT-30), e.g. a Danish CVR number
    EInvoiceContact contact; // the seller's only
};

// The VAT treatment of a whole invoice. An invoice with VAT is taxed at the standard rate; one
// without carries the category chosen for its customer.
enum class VatCategory { Standard, Exempt, ReverseCharge, OutsideScope };

// The category's code in the UNTDID 5305 list (S, E, AE, O); nothing for an unknown code.
QString vatCategoryCode(VatCategory category);
std::optional<VatCategory> vatCategoryFromCode(const QString &code);

struct EInvoiceLine
{
    QString id;
    QString text;
    std::optional<double> quantity; // with its decimals: 1.5 hours stay 1.5
    std::optional<double> unitPrice;
    qint64 netCents = 0;
};

// An invoice (UNTDID 1001 code 380) or a credit note (381), which names the invoice it
// corrects.
enum class EInvoiceDocument { Invoice, CreditNote };

// Everything one electronic invoice holds, in minor units of its currency where it is money
// (the members say cents, which they are for EUR and DKK). A credit note holds its figures as
// it states them: what is credited is a positive amount.
struct EInvoice
{
    EInvoiceProfile profile = EInvoiceProfile::En16931;
    EInvoiceDocument document = EInvoiceDocument::Invoice;
    QString number;
    QDate issueDate;
    QDate dueDate;
    QString paymentTerms;
    QString currencyCode; // ISO 4217
    int minorDigits = 2; // the decimals of the currency's minor unit
    EInvoiceParty seller;
    EInvoiceParty buyer;
    QString buyerReference;
    // The buyer's order the invoice bills (BT-13): the customer's order number, or the quote
    // the invoice was made from.
    QString orderReference;
    // The invoice a credit note corrects (BT-25, BT-26).
    QString precedingInvoiceNumber;
    QDate precedingInvoiceDate;
    QString iban; // electronic form
    QString bic; // empty where none is known
    // The delivery date, or the first and last day of the service period.
    QDate periodStart;
    QDate periodEnd;
    QList<EInvoiceLine> lines;
    VatCategory category = VatCategory::Standard;
    double vatRate = 0.0; // percent; 0 unless the category is Standard
    QString exemptionText;
    qint64 lineTotalCents = 0;
    qint64 vatCents = 0;
    qint64 grandTotalCents = 0;
};

// What the print's figures lack for an electronic invoice and the company, country and
// customer windows hold.
struct EInvoiceExtras
{
    EInvoiceFormat format; // the customer's
    EInvoiceDocument document = EInvoiceDocument::Invoice;
    QString precedingInvoiceNumber;
    QDate precedingInvoiceDate;
    QString sellerVatId;
    QString sellerTaxNumber;
    QString sellerCountryCode;
    EInvoiceIdentifier sellerElectronicAddress;
    EInvoiceIdentifier sellerLegalEntity;
    // The seller's contact; an empty phone or e-mail is the company record's own.
    EInvoiceContact sellerContact;
    QString currencyCode;
    QString buyerCountryCode;
    QString buyerVatId;
    EInvoiceIdentifier buyerElectronicAddress;
    VatCategory buyerCategory = VatCategory::Exempt; // for an invoice without VAT
    QString exemptionText;
    QString buyerReference;
    QString orderReference;
    QDate periodStart;
    QDate periodEnd;
};

// The electronic invoice of a print: its figures are the print's own, line by line.
EInvoice eInvoiceOf(const InvoicePrintInput &input, const InvoiceAmounts &amounts,
                    const EInvoiceExtras &extras);

// One thing the invoice lacks, and the window and field where it is mended.
struct EInvoiceProblem
{
    QString what;
    QString where;
};

// What keeps the invoice from passing a receiver's checks of its profile; empty when nothing
// does. Every missing field is named with the window and box where it is filled in.
QList<EInvoiceProblem> eInvoiceProblems(const EInvoice &invoice);
// The problems as one text for a message box, one a line.
QString problemsText(const QList<EInvoiceProblem> &problems);

// An amount of the invoice as the file writes it ("2374.38"), and a quantity ("1.5").
QString amountText(const EInvoice &invoice, qint64 amount);
QString quantityText(double quantity);

// The invoice as XML of the syntax, UTF-8, as the writer of that syntax (EInvoiceWriter.h)
// makes it; the profile's identifiers are the invoice's own.
std::string eInvoiceXml(const EInvoice &invoice, EInvoiceSyntax syntax);
// The same in UN/CEFACT Cross Industry Invoice XML (D16B).
std::string eInvoiceXml(const EInvoice &invoice);

// Checks the invoice and writes its XML in the syntax to path, replacing the file only when
// all of it was written. Empty on success, otherwise what kept it from being written; then no
// file is left.
QString writeEInvoice(const EInvoice &invoice, EInvoiceSyntax syntax, const QString &path);
// The same in CII.
QString writeEInvoice(const EInvoice &invoice, const QString &path);
