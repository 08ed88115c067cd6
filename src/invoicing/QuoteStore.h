#pragma once

#include "data/CompanyRecord.h"
#include "data/EngineError.h"
#include "invoicing/InvoicePrint.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace data {
class Database;
}

// Where a quote stands: a draft until it is sent; then sent; accepted or declined by the
// customer; expired once its validity date has passed without an answer.
enum class QuoteState { Draft, Sent, Accepted, Declined, Expired };

// The state as the quote window and list show it ("accepted").
QString quoteStateName(QuoteState state);

// One line of a quote: an item with its price and quantity as typed, and the invoice that
// bills it once it is invoiced.
struct QuoteLine
{
    int lineNo = 0;
    QVariant itemId;
    QVariant itemText;
    QVariant price;
    QString currency;
    QVariant quantity;
    std::optional<int> invoiceNo;
};

// One quote as the file holds it, with its lines.
struct Quote
{
    qint64 id = 0; // the row's QuoteID; 0 for a quote not yet written
    QString number;
    QDate date;
    QDate validUntil;
    QVariant customerNo;
    QString customerName;
    QString address1;
    QString address2;
    QString zip;
    QString town;
    QString country;
    QString language;
    bool calcVat = false;
    // The answer given and the mail sent, as stored: draft, sent, accepted or declined.
    QString storedState = QStringLiteral("draft");
    QDate sentDate;
    QDate answeredDate;
    // The customer's own order number, given with the acceptance; empty for none.
    QString orderReference;
    QList<QuoteLine> lines;

    QuoteState state(const QDate &today) const;
    // Whether its boxes and lines may be changed: only a draft's.
    bool editable() const { return storedState == QLatin1String("draft"); }
    // The invoices that bill its lines, in the order they were made.
    QList<int> invoices() const;
    bool fullyInvoiced() const;
};

// A quote as the quote list shows it.
struct QuoteListEntry
{
    qint64 id = 0;
    QString number;
    QDate date;
    QString customerName;
    QuoteState state = QuoteState::Draft;
};

// A quote accepted after its validity date: the window asks the user, and accepts it when told
// to go on.
class QuoteAcceptedLate : public data::EngineError
{
public:
    using data::EngineError::EngineError;
};

// Whether the user was asked and confirmed accepting a quote after its validity date.
enum class LateAcceptance { Refuse, Confirmed };

// What "Invoice from quote" made: the draft invoice's number and its row.
struct InvoiceFromQuote
{
    int invoiceNo = 0;
    qint64 invoiceRow = 0;
};

// The quote that the invoice's lines come from, for the invoice's order reference: the
// customer's order reference given with the acceptance, else the quote's number. Empty for an
// invoice made from no quote.
QString orderReferenceOfInvoice(data::Database &database, int invoiceNo);
// The quote lines billed by the invoice are free to be invoiced again (its draft was deleted).
// Inside the caller's transaction.
void releaseQuoteLines(data::Database &database, int invoiceNo);

// The quotes and their lines on a connection of the store's own: numbering from the company
// record's pattern, the states, and invoices made from quotes. Failures throw
// data::EngineError with a sentence a person can act on; the column names the box at fault
// where it is one of the quote's.
class QuoteStore
{
public:
    explicit QuoteStore(const QString &databaseFile);
    ~QuoteStore();
    QuoteStore(const QuoteStore &) = delete;
    QuoteStore &operator=(const QuoteStore &) = delete;

    QList<QuoteListEntry> quotes(const QDate &today) const;
    // The quote of that id with its lines; throws when it is gone.
    Quote load(qint64 id) const;

    // Writes a new quote dated `today`, numbered from the company's pattern, with the header
    // and lines given; the number is taken in the same transaction, the counter's row locked.
    // Refuses a quote without customer. Returns it as written.
    Quote create(const Quote &quote, const QDate &today);
    // Writes the header and lines of a draft; refuses a quote that is no draft, one without
    // customer, a validity date before its date and a line whose price or quantity is no number.
    void save(const Quote &quote);
    // Removes a draft with its lines; its number goes back to the counter when it was the last
    // one taken.
    void remove(qint64 id);

    // Records that the quote was sent on the day: a draft becomes sent. Refuses a quote
    // without lines or customer, and one declined.
    void markSent(qint64 id, const QDate &date);
    // What markSent refuses, without writing: called before the mail is made.
    void checkMaySend(qint64 id) const;
    // The customer accepted the quote (with an order reference of their own, or none). Refuses
    // a quote without lines, one answered already, and, unless confirmed, one past its validity
    // date (QuoteAcceptedLate).
    void accept(qint64 id, const QDate &today, const QString &orderReference,
                LateAcceptance late = LateAcceptance::Refuse);
    void decline(qint64 id, const QDate &today);

    // Makes a draft invoice dated `today` of the quote's lines of those numbers (all lines not
    // yet invoiced when the list is empty), marks each line with the invoice and the quote as
    // accepted when it was not, in one transaction. Refuses a declined quote, one fully
    // invoiced (naming the invoices), a chosen line invoiced already, and, unless confirmed, a
    // quote not yet accepted that is past its validity date.
    InvoiceFromQuote createInvoice(qint64 id, const QList<int> &lineNumbers, const QDate &today,
                                   LateAcceptance late = LateAcceptance::Refuse);

    // The company record, whose pattern numbers the quotes and whose name the print shows.
    data::Company company() const;
    // What the print and the e-mail read of a quote: the company, the labels of the quote's
    // language, its lines and the VAT, in the form the invoice print reads.
    InvoicePrintInput printInput(const Quote &quote) const;
    InvoiceAmounts amounts(const Quote &quote) const;
    // The subject and text of the mail that sends a quote, of the quote's language, else the
    // English ones, else the program's own.
    QPair<QString, QString> mailTexts(const QString &language) const;
    QString customerMailAddress(const QVariant &customerNo) const;
    // The customer's name, address, language and VAT choice for a new quote.
    void copyCustomer(Quote &quote, const QVariant &customerNo) const;
    // The customers by name with their numbers, as the customer box lists them.
    QList<QPair<QString, QVariant>> customers() const;
    QString companyCurrency() const;

private:
    Quote loadIn(qint64 id) const;
    void writeLines(const Quote &quote);
    void check(const Quote &quote) const;

    std::unique_ptr<data::Database> m_database;
};
