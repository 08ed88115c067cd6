/*
 * Turns typed or bank-supplied payments into stored rows and works out what is paid and what is
 * still open. Typed values pass through paymentFromTyped(), which refuses a bad one by naming its
 * box. record() and recordFromStatement() both write through insert(), which makes its own checks
 * against the file and depends on the transaction its caller has opened. The reading methods query
 * the tables on each call and keep nothing between calls, so they see payments recorded since.
 */
#include "invoicing/InvoicePayments.h"

#include "data/Database.h"
#include "data/DateText.h"
#include "data/Dialect.h"
#include "data/Money.h"
#include "data/Statement.h"
#include "data/TypedNumber.h"
#include "invoicing/InvoicePrint.h"
#include "invoicing/IssuedInvoices.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

using data::EngineError;

namespace {

// More than any one payment of this business: ten thousand million in the currency. A larger
// figure is a slip of the keyboard, and it keeps every sum of cents far inside 64 bits.
constexpr qint64 LargestPaymentCents = 1'000'000'000'000LL;

// paymentIn() reads these columns by position, so the order here and the indexes there must change
// together.
const QString selectPayments = QStringLiteral(
    "SELECT PaymentID, InvoiceNo, PaymentDate, AmountCents, PaidBy, Note, BankReference "
    "FROM InvoicePayment");

InvoicePayment paymentIn(const data::Statement &row)
{
    InvoicePayment payment;
    payment.id = row.columnInt64(0);
    payment.invoiceNo = int(row.columnInt64(1));
    // A NULL date leaves the payment's date invalid.
    if (!row.isNull(2)) {
        payment.date = data::dateTimeFromStored(row.column(2)).date();
    }
    payment.amountCents = row.columnInt64(3);
    payment.paidBy = row.columnText(4);
    payment.note = row.columnText(5);
    payment.bankReference = row.columnText(6);
    return payment;
}

QVariant textOrNull(const QString &text)
{
    // Blank text is stored as NULL, which bankReferences() relies on: it leaves out NULL, so
    // payments typed by hand add no empty reference to its set.
    return text.trimmed().isEmpty() ? QVariant() : QVariant(text.trimmed());
}

void checkAmount(qint64 cents, const QString &typed)
{
    // The text in typed serves the message alone; the decision rests on cents. Zero is refused and
    // 1 is the smallest amount taken.
    if (cents <= 0) {
        throw PaymentRefused(QStringLiteral("Amount"),
                             QStringLiteral("The Amount box holds %1: a payment is more than "
                                            "0. Nothing was recorded.")
                                 .arg(typed));
    }
    // The limit itself still passes; one cent more is refused.
    if (cents > LargestPaymentCents) {
        throw PaymentRefused(QStringLiteral("Amount"),
                             QStringLiteral("The Amount box holds %1, more than any payment "
                                            "can be. Nothing was recorded.")
                                 .arg(typed));
    }
}

} // namespace

std::optional<qint64> minorUnitsFromTyped(const QString &text, int minorDigits)
{
    // Group separators are accepted, so "1,234.50" reads as 1234.5 and gives 123450 units with two
    // decimals. A text that is no number ends here with nothing, and the caller words the refusal.
    const std::optional<double> number
        = data::typedNumber(text.trimmed(), data::GroupSeparators::Accepted);
    if (!number) {
        return std::nullopt;
    }
    const std::optional<qint64> units = data::decimalUnits(*number, minorDigits);
    if (!units) {
        return std::nullopt;
    }
    // A typed figure with more decimals than the currency has lies off its minor units.
    const double scaled = *number * std::pow(10.0, minorDigits);
    if (std::abs(scaled - double(*units)) > 1e-6 * std::max(1.0, std::abs(scaled))) {
        return std::nullopt;
    }
    return units;
}

// Checks the date before the amount and throws at the first fault, so one box is named at a time.
// The invoice number is taken over unchecked, since insert() looks it up in the file. The id stays
// 0 and the bank reference empty, as befits a payment not yet stored and not taken from a
// statement.
InvoicePayment paymentFromTyped(int invoiceNo, const TypedPayment &typed, int minorDigits)
{
    InvoicePayment payment;
    payment.invoiceNo = invoiceNo;
    payment.date = data::dateFromShownText(typed.date);
    if (!payment.date.isValid()) {
        throw PaymentRefused(QStringLiteral("Date"),
                             QStringLiteral("The Date box holds '%1', which is no date. Type the "
                                            "day the payment was received as dd.mm.yyyy. "
                                            "Nothing was recorded.")
                                 .arg(typed.date));
    }
    const std::optional<qint64> cents = minorUnitsFromTyped(typed.amount, minorDigits);
    if (!cents) {
        QString advice = data::decimalSeparatorAdvice(typed.amount);
        // The sample is 123450 minor units written with the currency's own decimals, such as
        // 1234.50 for two, so that the user sees a form this currency accepts.
        throw PaymentRefused(QStringLiteral("Amount"),
                             QStringLiteral("The Amount box holds '%1', which is no amount of "
                                            "money. Type it as a number with at most %2 "
                                            "decimals, such as %3.%4 Nothing was recorded.")
                                 .arg(typed.amount)
                                 .arg(minorDigits)
                                 .arg(data::plainDecimalText(123450, minorDigits),
                                      advice.isEmpty() ? QString() : u' ' + advice));
    }
    // The message quotes the user's own text, not the converted figure.
    checkAmount(*cents, u'\'' + typed.amount.trimmed() + u'\'');
    payment.amountCents = *cents;
    payment.paidBy = typed.paidBy.trimmed();
    payment.note = typed.note.trimmed();
    return payment;
}

QString standingText(const InvoiceStanding &standing, const QString &currency)
{
    // The number of decimals comes from the currency, so the same count of minor units reads
    // differently from one currency to another.
    const auto money = [&](qint64 cents) {
        return data::moneyText(cents, data::minorUnitDigits(currency)) + u' ' + currency;
    };
    // A list of figures joined by commas: each figure is a whole phrase of its own, so that a
    // translation may word it as its language does.
    QStringList figures {
        QCoreApplication::translate("InvoicePayments", "Total %1").arg(money(standing.totalCents)),
        QCoreApplication::translate("InvoicePayments", "paid %1").arg(money(standing.paidCents))
    };
    // Credits are mentioned only where there are some, which keeps the usual line to three
    // figures.
    if (standing.creditedCents != 0) {
        figures << QCoreApplication::translate("InvoicePayments", "credited %1")
                       .arg(money(standing.creditedCents));
    }
    // An open amount of -2500 in a currency with two decimals reads "overpaid by 25.00": the words
    // carry the sign, so the figure is negated. Exactly 0 reads as open 0.00.
    const qint64 open = openCents(standing);
    if (open < 0) {
        figures
            << QCoreApplication::translate("InvoicePayments", "overpaid by %1").arg(money(-open));
    } else {
        figures << QCoreApplication::translate("InvoicePayments", "open %1").arg(money(open));
    }
    return figures.join(QStringLiteral(", "));
}

InvoicePayments::InvoicePayments(data::Database &database)
    : m_database(database)
{
}

qint64 InvoicePayments::record(const InvoicePayment &payment)
{
    // The id is carried out of the lambda by reference and returned once transaction() has ended;
    // an exception from insert() passes through and no id is returned.
    qint64 id = 0;
    m_database.transaction([&] { id = insert(payment); });
    return id;
}

// Must run inside a transaction opened by the caller, so that the invoice and the reference
// checked here are still as they were when the row is written.
qint64 InvoicePayments::insert(const InvoicePayment &payment)
{
    // Checked here as well as in paymentFromTyped(), because payments from a bank statement or
    // built by other callers do not pass through there.
    if (!payment.date.isValid()) {
        throw PaymentRefused(QStringLiteral("Date"),
                             QStringLiteral("The payment has no date. Nothing was recorded."));
    }
    checkAmount(payment.amountCents, data::plainDecimalText(payment.amountCents, 2));
    {
        data::Statement invoice(*m_database.connection(),
                                QStringLiteral("SELECT count(*) FROM Invoice WHERE InvoiceNo = ?"));
        invoice.bind(1, payment.invoiceNo);
        // count(*) yields a row even when nothing matches, so a missing invoice shows as 0. This
        // comes before the draft check, or an invoice no longer in the file would be reported as a
        // draft.
        if (!invoice.step() || invoice.columnInt64(0) == 0) {
            throw EngineError(QStringLiteral("Invoice No. %1 is no longer in the file; the "
                                             "payment was not recorded.")
                                  .arg(payment.invoiceNo));
        }
        // A draft may still change or go, and a credit note is paid by no one: payments are
        // kept for issued invoices.
        const std::optional<IssuedRecord> issued = readIssued(m_database, payment.invoiceNo);
        if (!issued) {
            throw EngineError(QStringLiteral("Invoice No. %1 is a draft: it is not issued yet, "
                                             "so it takes no payment. Issue it first (Print or "
                                             "Issue). Nothing was recorded.")
                                  .arg(payment.invoiceNo));
        }
        // creditFor holds the number of the invoice being credited, which the message offers as
        // the place for the payment.
        if (issued->creditFor) {
            throw EngineError(QStringLiteral("No. %1 is a credit note, which takes no payment. "
                                             "Record the payment on invoice %2. Nothing was "
                                             "recorded.")
                                  .arg(payment.invoiceNo)
                                  .arg(*issued->creditFor));
        }
        // An empty reference is not compared, so any number of typed payments may go without one.
        // recordFromStatement() has already passed over known references, so this refusal mainly
        // concerns record().
        if (!payment.bankReference.isEmpty()) {
            data::Statement kept(
                *m_database.connection(),
                QStringLiteral("SELECT count(*) FROM InvoicePayment WHERE BankReference = ?"));
            kept.bind(1, payment.bankReference);
            if (kept.step() && kept.columnInt64(0) > 0) {
                throw EngineError(QStringLiteral("The bank's entry %1 is recorded already; it "
                                                 "was not recorded again.")
                                      .arg(payment.bankReference));
            }
        }
        m_database.execute(QStringLiteral("INSERT INTO InvoicePayment (InvoiceNo, PaymentDate, "
                                          "AmountCents, PaidBy, Note, BankReference) VALUES (?, "
                                          "?, ?, ?, ?, ?)"),
                           { payment.invoiceNo, payment.date, payment.amountCents,
                             textOrNull(payment.paidBy), textOrNull(payment.note),
                             textOrNull(payment.bankReference) });
    }
    // Asked on the same connection straight after the INSERT; another insert in between would give
    // its own id instead.
    return m_database.dialect().lastInsertId(*m_database.connection());
}

QList<InvoicePayment> InvoicePayments::recordFromStatement(const QList<InvoicePayment> &payments)
{
    QList<InvoicePayment> recorded;
    m_database.transaction([&] {
        // The list lives outside the lambda, so it is emptied first: a second run would otherwise
        // add to the results of an abandoned one.
        recorded.clear();
        // Asked inside the transaction, which holds the write lock: a reference recorded by
        // another program a moment ago is seen here.
        const QSet<QString> kept = bankReferences();
        // kept was read before the loop and does not learn of rows written in it, so this set
        // covers repeats within the statement: of entries A, B, A, the second A is passed over.
        QSet<QString> now;
        for (const InvoicePayment &payment : payments) {
            // One entry without a reference ends the whole call with an exception, and with it the
            // shared transaction, including the payments handled before it.
            if (payment.bankReference.trimmed().isEmpty()) {
                throw EngineError(QStringLiteral("A payment from a bank statement needs the "
                                                 "bank's reference of its entry."));
            }
            const QString reference = payment.bankReference.trimmed();
            // Known entries are passed over quietly, so a statement that overlaps an earlier one
            // can be read in again; leaving them to insert() would throw and lose the whole batch.
            if (kept.contains(reference) || now.contains(reference)) {
                continue;
            }
            // The copy takes the trimmed reference and the new id, so the caller gets back the
            // payments with their stored numbers.
            InvoicePayment stored = payment;
            stored.bankReference = reference;
            stored.id = insert(stored);
            now.insert(reference);
            recorded.append(stored);
        }
    });
    return recorded;
}

QList<InvoicePayment> InvoicePayments::of(int invoiceNo) const
{
    // Payments of the same day follow their PaymentID, which keeps the order stable between calls.
    data::Statement rows(*m_database.connection(),
                         selectPayments
                             + QStringLiteral(" WHERE InvoiceNo = ? ORDER BY PaymentDate, "
                                              "PaymentID"));
    rows.bind(1, invoiceNo);
    QList<InvoicePayment> payments;
    while (rows.step()) {
        payments.append(paymentIn(rows));
    }
    return payments;
}

qint64 InvoicePayments::paidCents(int invoiceNo) const
{
    // sum() over no rows is NULL, so coalesce() gives 0 for an invoice without payments.
    data::Statement sum(
        *m_database.connection(),
        QStringLiteral("SELECT coalesce(sum(AmountCents), 0) FROM InvoicePayment WHERE "
                       "InvoiceNo = ?"));
    sum.bind(1, invoiceNo);
    return sum.step() ? sum.columnInt64(0) : 0;
}

QHash<int, qint64> InvoicePayments::paidCentsByInvoice() const
{
    // An invoice without payments has no group and so no entry in the hash; a lookup must treat a
    // missing key as 0.
    data::Statement sums(*m_database.connection(),
                         QStringLiteral("SELECT InvoiceNo, sum(AmountCents) FROM InvoicePayment "
                                        "GROUP BY InvoiceNo"));
    QHash<int, qint64> paid;
    while (sums.step()) {
        paid.insert(int(sums.columnInt64(0)), sums.columnInt64(1));
    }
    return paid;
}

QSet<QString> InvoicePayments::bankReferences() const
{
    data::Statement rows(*m_database.connection(),
                         QStringLiteral("SELECT BankReference FROM InvoicePayment WHERE "
                                        "BankReference IS NOT NULL"));
    QSet<QString> references;
    while (rows.step()) {
        references.insert(rows.columnText(0));
    }
    return references;
}

// Joining credit notes and payments directly would multiply them: with one credit of 100 and
// payments of 200 and 300, the credit would count twice. Summed first, a total of 1000 leaves 1000
// - 100 - 500 = 400. The LEFT JOINs with coalesce() keep invoices that have neither. Settled and
// overpaid invoices are returned too, with 0 or a negative amount.
QList<OpenInvoice> InvoicePayments::openInvoices() const
{
    // The credit notes and payments summed per invoice first, so that each is read once.
    data::Statement rows(
        *m_database.connection(),
        QStringLiteral("SELECT i.InvoiceNo, v.CustomerName, i.Currency, i.TotalCents - "
                       "coalesce(c.Credited, 0) - coalesce(p.Paid, 0) FROM IssuedInvoice i JOIN "
                       "Invoice v ON v.InvoiceNo = i.InvoiceNo LEFT JOIN (SELECT CreditFor, "
                       "sum(TotalCents) AS Credited FROM IssuedInvoice WHERE CreditFor IS NOT "
                       "NULL GROUP BY CreditFor) c ON c.CreditFor = i.InvoiceNo LEFT JOIN (SELECT "
                       "InvoiceNo, sum(AmountCents) AS Paid FROM InvoicePayment GROUP BY "
                       "InvoiceNo) p ON p.InvoiceNo = i.InvoiceNo WHERE i.CreditFor IS NULL "
                       "ORDER BY i.InvoiceNo"));
    QList<OpenInvoice> invoices;
    while (rows.step()) {
        // The values fill OpenInvoice by position. The currency is trimmed and put in capitals, so
        // that "eur " and "EUR" compare as equal.
        invoices.append({ int(rows.columnInt64(0)), rows.columnText(1).trimmed(),
                          rows.columnText(2).trimmed().toUpper(), rows.columnInt64(3) });
    }
    return invoices;
}
