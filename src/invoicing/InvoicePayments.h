#pragma once

#include "data/EngineError.h"
#include "invoicing/BankStatement.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace data {
class Database;
}
struct InvoiceStanding;

// One payment received on an invoice, its amount in minor units (cents) of the invoice's
// currency.
struct InvoicePayment
{
    qint64 id = 0;
    int invoiceNo = 0;
    QDate date;
    qint64 amountCents = 0;
    QString paidBy; // how: bank transfer, cash, …
    QString note;
    QString bankReference; // the bank's reference of a statement's entry; empty when typed
};

// A payment as typed in the payment dialog.
struct TypedPayment
{
    QString date; // dd.mm.yyyy
    QString amount;
    QString paidBy;
    QString note;
};

// A payment refused for one of its values: field() names the box ("Date", "Amount") that holds
// it, description() says what is wrong in plain words.
class PaymentRefused : public data::EngineError
{
public:
    PaymentRefused(QString field, const QString &description)
        : data::EngineError(description)
        , m_field(std::move(field))
    {
    }
    const QString &field() const { return m_field; }

private:
    QString m_field;
};

// An amount as the user types it ("1,234.50", "975", "12,5" where a comma can only be the
// decimal separator), in minor units of a currency of minorDigits decimals; nothing for a text
// that is no amount or holds fractions of the minor unit.
std::optional<qint64> minorUnitsFromTyped(const QString &text, int minorDigits);
// The payment the typed values make for the invoice, its amount in minor units of a currency
// of minorDigits decimals; throws PaymentRefused naming the box of a date that is no date, or
// of an amount that is no number, is 0 or less, or is more than a payment can be.
InvoicePayment paymentFromTyped(int invoiceNo, const TypedPayment &typed, int minorDigits = 2);

// Where the invoice stands, in words: "Total 1,975.00 EUR, paid 1,000.00 EUR, open
// 975.00 EUR", or "… overpaid by …" when more was paid than is owed (an overpayment is kept).
QString standingText(const InvoiceStanding &standing, const QString &currency);

// The payments of the invoices, on the invoice store's connection. Each write runs in a
// transaction of its own, which holds the file's write lock: two programs recording payments
// on one invoice at once both have theirs kept.
class InvoicePayments
{
public:
    explicit InvoicePayments(data::Database &database);

    // Records the payment and returns its number; refuses (PaymentRefused, nothing written) an
    // amount of 0 or less and a payment without a valid date, and (EngineError) an invoice
    // the file does not hold, a draft, a credit note and a bank reference that is recorded
    // already.
    qint64 record(const InvoicePayment &payment);
    // Records the statement's payments in one transaction, each only when its bank reference
    // is not recorded yet; returns those recorded. Every payment must carry a reference.
    QList<InvoicePayment> recordFromStatement(const QList<InvoicePayment> &payments);

    // The invoice's payments in the order they were received.
    QList<InvoicePayment> of(int invoiceNo) const;
    // What was paid on the invoice, in cents.
    qint64 paidCents(int invoiceNo) const;
    // What was paid on each invoice that has payments, in one pass over the payments.
    QHash<int, qint64> paidCentsByInvoice() const;
    // The bank references of the statement entries recorded already.
    QSet<QString> bankReferences() const;
    // Every issued invoice that is no credit note, with what is still open of it (its total
    // less its credit notes and payments), in one query, for matching a bank statement.
    QList<OpenInvoice> openInvoices() const;

private:
    // Checks and writes the payment inside the caller's transaction.
    qint64 insert(const InvoicePayment &payment);

    data::Database &m_database;
};
