#pragma once

#include "data/Database.h"
#include "data/RecordSource.h"
#include "data/Recordset.h"
#include "invoicing/EInvoiceFields.h"
#include "invoicing/HourLines.h"
#include "invoicing/InvoiceList.h"
#include "invoicing/InvoicePayments.h"
#include "invoicing/InvoicePrint.h"
#include "invoicing/InvoiceRows.h"
#include "invoicing/IssuedInvoices.h"
#include "invoicing/ReminderLetter.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

// One invoice as the file holds it: its row, its header and, when read with them, its lines.
struct Invoice
{
    data::Bookmark row = data::NoBookmark;
    int number = 0;
    QDate date;
    QVariant customerNo;
    QString customerName;
    QString deliveryAddress1;
    QString deliveryAddress2;
    QString deliveryAddress3;
    QString deliveryZip;
    QString deliveryTown;
    QString deliveryCountry;
    QString language;
    QString payment;
    QVariant paymentDays;
    bool calcVat = false;
    ServicePeriod period;
    QList<InvoiceLine> lines;
};

// One line of a credit note: the item of a line of the invoice, with the quantity and the price
// credited.
struct CreditLine
{
    QVariant itemId;
    QVariant itemText;
    double price = 0;
    double quantity = 0;
};

// What the lines from hours are made of: the project, the period and the rate, read already.
struct HoursToBill
{
    QString project;
    QDate first;
    QDate last;
    double hourlyRate = 0;
    HourLineGrouping grouping = HourLineGrouping::OneLinePerDay;
};

// What adding lines from hours did: the lines added, the hour rows they bill, and the hour rows
// of the period left out because a line bills them already (with those lines' invoices).
struct HoursBilled
{
    int lines = 0;
    int rows = 0;
    int leftOut = 0;
    QList<int> leftOutInvoices;
};

// The invoices, their lines and what an invoice reads from the rest of the file (the company
// record, the customers, the payment terms, the invoice and due-date texts, the hours), on a
// connection of the store's own. Every query of the invoice register is here, bound by
// parameters. Failures throw data::EngineError with a sentence a person can act on.
class InvoiceStore
{
public:
    // Opens the database file for the invoice register.
    explicit InvoiceStore(const QString &databaseFile);
    ~InvoiceStore();
    InvoiceStore(const InvoiceStore &) = delete;
    InvoiceStore &operator=(const InvoiceStore &) = delete;

    // What the register's bound sources read: every invoice, its number read with the rows,
    // and the lines of one invoice (those whose number, as a whole number, is the invoice's;
    // the range around it lets the engine use the index on InvoiceNo).
    static data::RecordSource allInvoices();
    data::RecordSource linesOf(int invoiceNo) const;

    // The invoice in the row, with its service period; with its lines when asked.
    enum class Lines { Without, With };
    Invoice load(data::Bookmark row, Lines lines = Lines::Without) const;

    // Takes the company record's next invoice number and raises it, in one transaction, so
    // that two windows or programs never take the same number.
    int takeNextNumber();
    // Writes a new invoice's number, date and customer (its customer number as the customer
    // pick list's current row gives it); refuses a number that is taken. Returns its row.
    data::Bookmark insertNew(const Invoice &invoice);
    // Writes the header of the invoice in its row.
    void saveHeader(const Invoice &invoice);
    // Removes the draft in the row with its lines and its service period, and gives its number
    // back when it was the last one taken, in one transaction; refuses an issued invoice.
    void remove(data::Bookmark row);
    // Gives the number of a new invoice that was never saved back, when it was the last taken.
    void giveBackNumber(int number);

    // Issues the draft in the row: keeps its total, due date, VAT rate and currency and the
    // customer's identifiers as they stand today, in one transaction; from then on the
    // invoice is locked. Refuses an invoice issued already.
    IssuedRecord issue(data::Bookmark row, const QDate &today);
    // A new invoice to the customer of that number with the customer's address, language,
    // VAT choice and payment terms (the company's where the customer has none), as choosing the
    // customer in the invoice window fills them in; no number, date or lines yet. Throws when
    // the customer is not in the file.
    Invoice invoiceFor(const QVariant &customerNo) const;
    // A whole invoice made at once: its header, lines and service period (the number is taken
    // from the counter), and whether it is issued at once.
    struct NewInvoice
    {
        Invoice invoice;
        bool issue = false;
    };
    // Makes a whole invoice in one transaction: `make`, run inside it on the store's
    // connection, says what to make (nothing: nothing is made); the invoice takes the next
    // number of the counter and is written with its lines and service period, issued on
    // `today` when asked, and `made` runs in the same transaction with the invoice as written,
    // for what belongs with it. When anything fails, nothing of it is written and the number
    // stays untaken. Returns the new invoice's number.
    std::optional<int>
    createInvoice(const std::function<std::optional<NewInvoice>(data::Database &)> &make,
                  const std::function<void(data::Database &, const Invoice &)> &made,
                  const QDate &today);
    // What the invoice was issued with; nothing for a draft.
    std::optional<IssuedRecord> issued(int invoiceNo) const;
    // Where the invoice stands; a draft's total is computed from its lines.
    InvoiceStanding standing(const Invoice &invoice) const;
    void markSent(int invoiceNo, const QDate &date);
    // The reminder letter of that level and fee (in minor units) for the invoice on `today`;
    // refuses an invoice that is not overdue (a draft, one not yet due, a paid or credited one,
    // a credit note), a level outside 1 to 3 and a fee below nought. Writes nothing.
    ReminderLetter reminderLetter(int invoiceNo, int level, qint64 feeCents,
                                  const QDate &today) const;
    // Records the reminder of the letter on its invoice, checking again in the same
    // transaction that the invoice may still be reminded.
    void recordReminder(const ReminderLetter &letter);
    // The reminders written for the invoice, the lowest level first.
    QList<ReminderRecord> reminders(int invoiceNo) const;
    // Every invoice as the invoice list shows it on `today`.
    QList<InvoiceListRow> invoiceList(const QDate &today) const;
    // Makes a credit note for the issued invoice in the row, in one transaction: the next
    // number of the counter, the invoice's customer, address and terms, the lines, and issued
    // at once with what the invoice was issued with. Refuses a draft, a credit note, no lines,
    // a line without a positive quantity or with a negative price, and lines that come to more
    // than the invoice's total less its earlier credit notes. Returns the credit note's row.
    data::Bookmark createCreditNote(data::Bookmark invoiceRow, const QList<CreditLine> &lines,
                                    const QDate &today);
    void keepServicePeriod(int invoiceNo, const ServicePeriod &period);

    // Appends lines made from the hours registered on the project in the period that no line
    // bills yet to the invoice, numbered after its last line, and marks each hour row with the
    // invoice and line that bill it, in one transaction. Refuses a period without hours, and
    // one whose hours are all billed already.
    HoursBilled addHourLines(int invoiceNo, const HoursToBill &hours, const QString &currency);
    // The hour rows that these lines of the invoice billed are free to be billed again, where
    // the invoice has no line of that number any more.
    void releaseHours(int invoiceNo, const QList<int> &lineNumbers);
    // The projects, sorted as a person reads them.
    QStringList projects() const;

    // The customers, as the customer pick list walks them.
    data::Recordset &customers();
    // The days of the first payment term of exactly that text; nothing when none has days.
    std::optional<int> paymentDaysOf(const QString &terms) const;

    // The company record's values that an invoice shows; throws when there is none.
    InvoiceCompany company() const;
    // The company's currency for a new line and its hourly rate for lines from hours.
    QString companyCurrency() const;
    double companyHourlyRate() const;

    // The labels of the language, else the English ones; an unfound row when neither is there.
    LanguageRow invoiceText(const QString &language) const;
    LanguageRow dueDateText(const QString &language) const;

    // Everything a print or an electronic invoice reads for the invoice; for an issued one the
    // values it was issued with.
    InvoicePrintInput printInput(const Invoice &invoice) const;
    EInvoiceExtras eInvoiceExtras(const InvoicePrintInput &input, const QVariant &customerNo) const;

    // The payments of the invoices, on the store's connection.
    InvoicePayments payments() const { return InvoicePayments(*m_database); }
    // The mail address of the customer of that number; empty when it has none.
    QString customerMailAddress(const QVariant &customerNo) const;

private:
    std::unique_ptr<data::Recordset> companyRecord() const;
    // issue() inside a transaction that is running.
    IssuedRecord issueInTransaction(data::Bookmark row, const QDate &today);
    void refuseWhenIssued(int invoiceNo, const QString &what) const;
    // The rows of the credit notes for the invoice.
    QList<data::Bookmark> creditNoteRows(int invoiceNo) const;
    // takeNextNumber inside a transaction that is running.
    int takeNumber();
    void insertLines(int invoiceNo, int firstLineNo, const QList<InvoiceLine> &lines);
    // Writes the numbered invoice's header, its lines from 1 on and its service period, inside
    // a transaction that is running; returns its row.
    data::Bookmark insertWhole(const Invoice &invoice);
    // The one row of the table with that row identity.
    data::RecordSource rowOf(const QString &table, data::Bookmark row) const;

    std::unique_ptr<data::Database> m_database;
    // The pick list and the tables of texts, walked as they were read when the store opened.
    std::unique_ptr<data::Recordset> m_customers;
    std::unique_ptr<data::Recordset> m_invoiceTexts;
    std::unique_ptr<data::Recordset> m_payments;
    std::unique_ptr<data::Recordset> m_dueDateTexts;
};
