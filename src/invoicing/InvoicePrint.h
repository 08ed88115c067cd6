#pragma once

#include "data/CompanyRecord.h"
#include "office/WordApplication.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// A row chosen from a table of texts by language. When no row was found every read fails,
// so that a label of a language without texts is simply missing from the document.
class LanguageRow
{
public:
    LanguageRow() = default;
    explicit LanguageRow(QHash<QString, QVariant> values)
        : m_found(true)
        , m_values(std::move(values))
    {
    }
    bool found() const { return m_found; }
    // The column's value; nothing when there is no row.
    std::optional<QVariant> value(const QString &column) const;

private:
    bool m_found = false;
    QHash<QString, QVariant> m_values;
};

// One row of the line source as the print reads it.
struct InvoicePrintLine
{
    QVariant itemId;
    QVariant itemText;
    QVariant itemPrice;
    QVariant quantity;
};

// The company record, whose name, address, currency, VAT, bank account and logo the printed
// invoice shows.
using InvoiceCompany = data::Company;

// What the law asks on an invoice beyond its figures (the EU VAT Directive, Article 226): the
// seller's VAT identifier and tax number, the buyer's VAT identifier, the delivery date or the
// service period, and for an invoice without VAT why there is none.
struct InvoiceParticulars
{
    QString sellerVatId;
    QString sellerTaxNumber;
    QString buyerVatId;
    QDate periodStart; // the delivery date, or the first day of the service period
    QDate periodEnd;
    bool reverseCharge = false; // the customer accounts for the VAT
    QString exemptionText; // why an invoice without VAT has none
};

// The invoice a credit note credits, as the credit note refers to it.
struct CreditedInvoice
{
    QString number;
    QDate date;
};

// Everything one print reads: the saved invoice row, the texts of its language, the boxes of
// the window as they stand, and the saved lines.
struct InvoicePrintInput
{
    InvoiceCompany company;
    LanguageRow invoiceText;
    LanguageRow dueDateText;
    QVariant payment;
    QVariant paymentDays;
    QString customer;
    QString number;
    QString date; // the date box as shown, dd.mm.yyyy
    QString deliveryAddress1;
    QString deliveryAddress2;
    QString deliveryZip;
    QString deliveryTown;
    QString deliveryCountry;
    bool vat = false; // the VAT box on the screen
    QList<InvoicePrintLine> lines;
    InvoiceParticulars particulars;
    // The payment QR code drawn on the giro form (PNG); empty for none.
    QByteArray paymentCode;
    // For a credit note, the invoice it credits: it is printed as a credit note, with the
    // reference and without the giro form.
    std::optional<CreditedInvoice> credits;
};

// One line as the print reads and prices it: the price and the quantity when they could be
// read, and the amount printed in its row, in minor units.
struct PricedLine
{
    std::optional<double> price;
    std::optional<double> quantity;
    qint64 amount = 0;
};

// The invoice's money in minor units of its currency (cents for EUR): each line price ×
// quantity rounded once at the minor unit, the sum the sum of the rounded lines, the VAT
// rounded once at the minor unit from the sum.
struct InvoiceAmounts
{
    int minorDigits = 2; // the decimals of the currency's minor unit
    qint64 lineAmount = 0;
    QList<PricedLine> lines; // every line in its order, as printed
    qint64 invoiceSum = 0; // after the VAT row, the total
    qint64 vatAmount = 0;
    QDate dueDate;
};

// round(x) to the nearest whole number, halves to the even one, as a 32-bit whole number;
// nothing when the result does not fit or x is no number.
std::optional<int> roundToWhole(double value);
// A price or quantity as a line holds it (a number, or a number typed as text); nothing for an
// empty value or one that is no number.
std::optional<double> numberOf(const QVariant &value);
// A price as the line table prints it: the money format, with up to the four decimals a price
// holds where it has them; nothing for no price.
std::optional<QString> printedPrice(const std::optional<double> &price, int minorDigits);
// A quantity as printed, with the decimals it has: 1.5 stays 1.5.
std::optional<QString> printedQuantity(const std::optional<double> &quantity);
// An amount of the invoice in the money format: 131200 cents is "1,312.00", 50 is "0.50".
QString moneyText(const InvoiceAmounts &amounts, qint64 amount);
// The invoice's amounts as the print computes them, without writing anything: the payment
// code needs the total before the document is begun.
InvoiceAmounts computeAmounts(const InvoicePrintInput &input);
// The due date: the date box plus the saved payment days; an invoice without payment days is
// due on its date. Invalid when the date box holds no date.
QDate dueDateOf(const InvoicePrintInput &input);

// The sentence under the totals of an invoice without VAT: the reverse-charge note with its
// article of the VAT Directive, or the exemption text; empty for an invoice with VAT.
QString vatNote(const InvoicePrintInput &input);

// Types the invoice into a new document from programFolder + "/ProgramInvoiceWithGiro.ott":
// the page header with the particulars, one row of the line table per line (the currency
// stands in the amount column's heading), the sum row and, with VAT, the VAT and total rows,
// the VAT note, and the footer with the giro form, which the template prints on the last
// page only. Every statement that fails is
// skipped and the next one runs. The document is handed over when `word` is released.
InvoiceAmounts PrintInvoice(office::WordApplication &word, const QString &programFolder,
                            const InvoicePrintInput &input);
