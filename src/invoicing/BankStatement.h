#pragma once

#include "data/EngineError.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One booked movement of money on the account, as a bank statement (ISO 20022 camt.053) tells
// it: a credit is money received. An entry the bank booked as a batch (several transfers in
// one sum) is read as one movement per transfer.
struct StatementEntry
{
    QString reference; // unique for the account: the bank's reference of the entry (and transfer)
    QDate bookingDate;
    qint64 amountMinor = 0; // in minor units of `currency`, never negative
    QString currency;
    bool credit = false;
    bool reversal = false; // the bank takes back an earlier entry
    QString payerName; // the debtor, for a credit
    QString remittance; // the remittance information: unstructured lines and references
};

// What a statement file holds: the account(s) it is of and its entries in the file's order.
struct BankStatementFile
{
    QString version; // "001.02", "001.08"
    int statements = 0;
    QStringList ibans; // of each statement, without blanks, in capitals
    QList<StatementEntry> entries;
};

// The largest statement file read: a year of a busy account is far smaller, and a larger one is
// refused before it is read (a hostile file may be made of one huge text).
constexpr qint64 LargestStatementBytes = 64LL * 1024 * 1024;

// Reads a camt.053 statement (BankToCustomerStatement, versions 001.02 to 001.08) from its
// bytes; `fileName` names it in messages. The XML is read without a document type and without
// entities beyond XML's own, and nothing is fetched from anywhere: a file with a DOCTYPE is
// refused, as are one that is no camt.053 statement, one larger than LargestStatementBytes
// and one holding a text longer than any field of a statement. Throws data::EngineError with
// a sentence a person can act on.
BankStatementFile readBankStatement(const QByteArray &bytes, const QString &fileName);
// The same from a file.
BankStatementFile readBankStatementFile(const QString &path);

// An IBAN as statements and the company record compare it: blanks out, capitals.
QString normalisedIban(const QString &text);
// Refuses (EngineError) a statement of an account other than the company's, and one read when
// the company record holds no account number.
void checkStatementAccount(const BankStatementFile &statement, const QString &companyAccount,
                           const QString &fileName);

// An issued invoice as the matching of a statement sees it.
struct OpenInvoice
{
    int number = 0;
    QString customerName;
    QString currency;
    qint64 openMinor = 0; // what is still owed; nought or below when paid
};

// How an entry of a statement was matched to an invoice.
enum class EntryMatch {
    ByNumber, // the invoice's number stands in the remittance information
    ByAmountAndPayer, // the exact open amount, from a payer of the customer's name
    None, // for the user to assign by hand
    Recorded, // recorded already (a statement or entry read before)
    NotAPayment, // a debit or a reversal
};

struct MatchedEntry
{
    StatementEntry entry;
    EntryMatch match = EntryMatch::None;
    int invoiceNo = 0; // of a match; 0 for none
};

// Matches each entry to an invoice in one pass over the entries, with the invoices looked up
// by number and by amount and payer: a credit whose remittance information names an issued
// invoice's number (a run of digits equal to it) in its currency is matched by number; else
// a credit of exactly an invoice's open amount in its currency from a payer of the customer's
// name (case and blanks aside), when exactly one invoice is so, by amount and payer. Entries
// whose reference is in `recorded` are Recorded; debits and reversals NotAPayment.
QList<MatchedEntry> matchStatement(const QList<StatementEntry> &entries,
                                   const QList<OpenInvoice> &invoices,
                                   const QSet<QString> &recorded);
