/*
 * Keeps what an invoice was issued with and derives from it where the invoice stands. A row in
 * IssuedInvoice is what makes an invoice issued: readIssued looks for it, writeIssued adds it once
 * readIssued finds none, and standingOf combines it with the sums of credit notes and payments. A
 * credit note is a row of the same table that names its invoice in CreditFor. The functions work
 * on the caller's database and start no transaction themselves, so steps that belong together need
 * one around them.
 */
#include "invoicing/IssuedInvoices.h"

#include "invoicing/InvoicePayments.h"

#include "data/Database.h"
#include "data/DateText.h"
#include "data/EngineError.h"
#include "data/Statement.h"

using data::EngineError;
using data::Statement;

namespace {

// NULL becomes an invalid QDate, which stands for "no date" in the records; dateValue turns it
// back into NULL for writing.
QDate dateAt(const Statement &statement, int column)
{
    return statement.isNull(column) ? QDate() : data::dateOf(statement.column(column));
}

QVariant dateValue(const QDate &date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

// A sum over no rows still yields one row, holding NULL, so the null check is what turns "nothing
// found" into 0.
qint64 sumOf(data::Database &database, const QString &sql, int invoiceNo)
{
    Statement statement(*database.connection(), sql);
    statement.bindInt64(1, invoiceNo);
    return statement.step() && !statement.isNull(0) ? statement.columnInt64(0) : 0;
}

} // namespace

qint64 totalCentsOf(const InvoiceAmounts &amounts)
{
    // The print's amounts are minor units of the currency already.
    return amounts.invoiceSum;
}

std::optional<IssuedRecord> readIssued(data::Database &database, int invoiceNo)
{
    // The columns are read below by position, 0 to 14, so a change to this list has to move those
    // indexes too.
    Statement statement(*database.connection(),
                        QStringLiteral("SELECT IssuedDate, DueDate, TotalCents, VatRate, Currency, "
                                       "SentDate, CreditFor, BuyerVatId, BuyerCountryCode, "
                                       "VatCategory, ExemptionText, BuyerReference, "
                                       "EInvoiceFormat, ElectronicAddress, "
                                       "ElectronicAddressScheme "
                                       "FROM IssuedInvoice WHERE InvoiceNo = ?"));
    statement.bindInt64(1, invoiceNo);
    if (!statement.step()) {
        return std::nullopt;
    }
    IssuedRecord record;
    record.invoiceNo = invoiceNo;
    record.issuedDate = dateAt(statement, 0);
    record.dueDate = dateAt(statement, 1);
    record.totalCents = statement.columnInt64(2);
    record.vatRate = statement.column(3);
    record.currency = statement.columnText(4);
    record.sentDate = dateAt(statement, 5);
    // Left empty on NULL, because standingOf takes any value here, even 0, as the mark of a credit
    // note.
    if (!statement.isNull(6)) {
        record.creditFor = int(statement.columnInt64(6));
    }
    record.buyerVatId = statement.columnText(7);
    record.buyerCountryCode = statement.columnText(8);
    record.vatCategory = statement.columnText(9);
    record.exemptionText = statement.columnText(10);
    record.buyerReference = statement.columnText(11);
    record.eInvoiceFormat = statement.columnText(12);
    record.electronicAddress = statement.columnText(13);
    record.addressScheme = statement.columnText(14);
    return record;
}

void writeIssued(data::Database &database, const IssuedRecord &record)
{
    // Check and insert are two statements; without a transaction around both, another connection
    // could issue the invoice in between.
    if (readIssued(database, record.invoiceNo)) {
        throw EngineError(
            QStringLiteral("Invoice No. %1 is issued already.").arg(record.invoiceNo));
    }
    // The values bind by position in the order of the column list. Invalid dates and an absent
    // creditFor go in as NULL, the form readIssued tests for.
    database.execute(
        QStringLiteral("INSERT INTO IssuedInvoice (InvoiceNo, IssuedDate, DueDate, TotalCents, "
                       "VatRate, Currency, SentDate, CreditFor, BuyerVatId, BuyerCountryCode, "
                       "VatCategory, ExemptionText, BuyerReference, EInvoiceFormat, "
                       "ElectronicAddress, ElectronicAddressScheme) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { record.invoiceNo, dateValue(record.issuedDate), dateValue(record.dueDate),
          record.totalCents, record.vatRate, record.currency, dateValue(record.sentDate),
          record.creditFor ? QVariant(*record.creditFor) : QVariant(), record.buyerVatId,
          record.buyerCountryCode, record.vatCategory, record.exemptionText, record.buyerReference,
          record.eInvoiceFormat, record.electronicAddress, record.addressScheme });
}

// For a draft the update matches no row, so no date is kept; a second call replaces the earlier
// date.
void markSent(data::Database &database, int invoiceNo, const QDate &date)
{
    database.execute(QStringLiteral("UPDATE IssuedInvoice SET SentDate = ? WHERE InvoiceNo = ?"),
                     { date, invoiceNo });
}

// Adds the totals as stored: credit notes with 2000 and 500 give 2500, and an invoice without any
// gives 0.
qint64 creditedCents(data::Database &database, int invoiceNo)
{
    return sumOf(database,
                 QStringLiteral("SELECT sum(TotalCents) FROM IssuedInvoice WHERE CreditFor = ?"),
                 invoiceNo);
}

qint64 paidCents(data::Database &database, int invoiceNo)
{
    return InvoicePayments(database).paidCents(invoiceNo);
}

InvoiceStanding standingOf(data::Database &database, int invoiceNo)
{
    InvoiceStanding standing;
    const std::optional<IssuedRecord> issued = readIssued(database, invoiceNo);
    // A draft gets the standing as constructed, and the sums below are not queried for it.
    if (!issued) {
        return standing;
    }
    standing.issued = true;
    // There is no separate flag for sending: an invoice counts as sent once it has a valid
    // SentDate.
    standing.sent = issued->sentDate.isValid();
    standing.creditNote = issued->creditFor.has_value();
    standing.dueDate = issued->dueDate;
    standing.totalCents = issued->totalCents;
    standing.creditedCents = creditedCents(database, invoiceNo);
    standing.paidCents = paidCents(database, invoiceNo);
    return standing;
}

QList<ReminderRecord> remindersOf(data::Database &database, int invoiceNo)
{
    // Reminders of the same level follow each other by date; an invoice without reminders gives an
    // empty list.
    Statement statement(*database.connection(),
                        QStringLiteral("SELECT Level, ReminderDate, FeeCents FROM InvoiceReminder "
                                       "WHERE InvoiceNo = ? ORDER BY Level, ReminderDate"));
    statement.bindInt64(1, invoiceNo);
    QList<ReminderRecord> reminders;
    while (statement.step()) {
        reminders.append({ invoiceNo, int(statement.columnInt64(0)), dateAt(statement, 1),
                           statement.columnInt64(2) });
    }
    return reminders;
}

// Adds a row on every call without looking at the invoice, so the caller settles beforehand
// whether it may be reminded.
void writeReminder(data::Database &database, const ReminderRecord &reminder)
{
    database.execute(QStringLiteral("INSERT INTO InvoiceReminder (InvoiceNo, Level, ReminderDate, "
                                    "FeeCents) VALUES (?, ?, ?, ?)"),
                     { reminder.invoiceNo, reminder.level, reminder.date, reminder.feeCents });
}
