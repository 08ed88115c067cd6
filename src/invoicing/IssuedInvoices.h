#pragma once

#include "invoicing/InvoiceLife.h"
#include "invoicing/InvoicePrint.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace data {
class Database;
}

// What an invoice was issued with, as the IssuedInvoice table keeps it: what it printed that
// the rest of the file may change later (the VAT rate, the currency, the customer's
// identifiers), its total and due date, when it was sent, and for a credit note the invoice it
// credits.
struct IssuedRecord
{
    int invoiceNo = 0;
    QDate issuedDate;
    QDate dueDate;
    qint64 totalCents = 0;
    QVariant vatRate;
    QString currency;
    QDate sentDate;
    std::optional<int> creditFor;
    QString buyerVatId;
    QString buyerCountryCode;
    QString vatCategory; // the code (E, AE, O), or empty for an invoice with VAT
    QString exemptionText;
    QString buyerReference;
    // The e-invoice format's code and the customer's electronic address; an empty format for an
    // invoice issued before formats were kept, which was EN 16931 in CII.
    QString eInvoiceFormat;
    QString electronicAddress;
    QString addressScheme;
};

// One reminder written for an invoice.
struct ReminderRecord
{
    int invoiceNo = 0;
    int level = 0;
    QDate date;
    qint64 feeCents = 0;
};

// The total an invoice's amounts come to, in cents.
qint64 totalCentsOf(const InvoiceAmounts &amounts);

// The issued invoice of that number; nothing for a draft.
std::optional<IssuedRecord> readIssued(data::Database &database, int invoiceNo);
// Records the invoice as issued; refuses one issued already. Run it inside the transaction
// that belongs with it.
void writeIssued(data::Database &database, const IssuedRecord &record);
void markSent(data::Database &database, int invoiceNo, const QDate &date);
// The sum of the credit notes that refer to the invoice.
qint64 creditedCents(data::Database &database, int invoiceNo);
// The sum of the payments recorded for the invoice.
qint64 paidCents(data::Database &database, int invoiceNo);
// The invoice's standing from what the file holds; totalCents is the issued total (a draft's
// is left to the caller, who computes it from the lines).
InvoiceStanding standingOf(data::Database &database, int invoiceNo);

QList<ReminderRecord> remindersOf(data::Database &database, int invoiceNo);
void writeReminder(data::Database &database, const ReminderRecord &reminder);
