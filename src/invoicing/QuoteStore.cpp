/*
 * Keeps quotes in the database and takes them from draft through sending and answer to one or more
 * invoices. The stored state is a short code; whether a quote has expired is worked out from its
 * validity date whenever it is asked for. Each quote line carries the number of the invoice that
 * billed it, and that link decides what can still be invoiced. The methods that change a quote
 * read it again inside their transaction and judge that stored copy, not what the caller last saw.
 * Quote numbers come from a counter in the company row, which is locked before it is read.
 */
#include "invoicing/QuoteStore.h"

#include "data/Database.h"
#include "data/DateText.h"
#include "data/Dialect.h"
#include "data/QuoteNumber.h"
#include "data/Recordset.h"
#include "data/Schema.h"
#include "data/Statement.h"
#include "invoicing/InvoiceRows.h"
#include "invoicing/InvoiceStore.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>
#include <limits>

using data::EngineError;
using data::Statement;

namespace {

// These codes are written to the State column and compared with it, so they are neither translated
// nor free to change while stored quotes use them. Expired has no code because it is never stored.
const QString draftCode = QStringLiteral("draft");
const QString sentCode = QStringLiteral("sent");
const QString acceptedCode = QStringLiteral("accepted");
const QString declinedCode = QStringLiteral("declined");

// A NULL column becomes an invalid QDate, which the rest of the code reads as "not set".
QDate dateAt(const Statement &statement, int column)
{
    return statement.isNull(column) ? QDate() : data::dateOf(statement.column(column));
}

// A value of blanks only counts as empty too.
bool isEmptyValue(const QVariant &value)
{
    return value.isNull() || value.toString().trimmed().isEmpty();
}

// The numbers 12 and 15 become "12, 15", for use in messages.
QString numberList(const QList<int> &numbers)
{
    QStringList texts;
    for (const int number : numbers) {
        texts.append(QString::number(number));
    }
    return texts.join(QStringLiteral(", "));
}

// The company row for the counter, locked for the running transaction.
std::unique_ptr<data::Recordset> lockedCompany(data::Database &database)
{
    // The lock must come before the read. Otherwise two programs could read the same counter and
    // both give out the same quote number.
    data::lockRows(*database.connection(), QString::fromLatin1(data::companyTable));
    auto company = database.OpenRecordset(QString::fromLatin1(data::companyTable));
    if (!company->hasCurrentRecord()) {
        throw EngineError(QCoreApplication::translate(
            "QuoteStore",
            "There is no company record, so the quote cannot be numbered: the "
            "quote numbers are kept with the company's settings. Enter them "
            "first."));
    }
    return company;
}

// create and remove both read the pattern through here. They have to agree on it, because remove
// rebuilds a number from the counter and compares it with the one create gave out.
QString quoteNumberPatternOf(const data::Recordset &company)
{
    const QString pattern
        = company.value(QStringLiteral("QuoteNumberPattern")).toString().trimmed();
    return pattern.isEmpty() ? data::defaultQuoteNumberPattern() : pattern;
}

// The row's content does not matter; that step finds one is the answer.
bool quoteNumberTaken(data::Database &database, const QString &number)
{
    Statement statement(*database.connection(),
                        QStringLiteral("SELECT 1 FROM Quote WHERE QuoteNo = ?"));
    statement.bindText(1, number);
    return statement.step();
}

} // namespace

QString quoteStateName(QuoteState state)
{
    switch (state) {
    case QuoteState::Draft:
        return QCoreApplication::translate("QuoteStore", "draft");
    case QuoteState::Sent:
        return QCoreApplication::translate("QuoteStore", "sent");
    case QuoteState::Accepted:
        return QCoreApplication::translate("QuoteStore", "accepted");
    case QuoteState::Declined:
        return QCoreApplication::translate("QuoteStore", "declined");
    case QuoteState::Expired:
        return QCoreApplication::translate("QuoteStore", "expired");
    }
    return QString();
}

// An answer outranks the date, so an accepted or declined quote never becomes expired. For the
// others, validity to 31 March still gives sent or draft on that day and expired from 1 April. A
// stored code that is none of the known ones counts as a draft.
QuoteState Quote::state(const QDate &today) const
{
    if (storedState == acceptedCode) {
        return QuoteState::Accepted;
    }
    if (storedState == declinedCode) {
        return QuoteState::Declined;
    }
    // Unanswered: it holds until the end of its validity date.
    if (validUntil.isValid() && today > validUntil) {
        return QuoteState::Expired;
    }
    return storedState == sentCode ? QuoteState::Sent : QuoteState::Draft;
}

// Each invoice is listed once, in the order of the first line that names it: lines billed on 7, 5
// and 7 give 7, 5.
QList<int> Quote::invoices() const
{
    QList<int> numbers;
    for (const QuoteLine &line : lines) {
        if (line.invoiceNo && !numbers.contains(*line.invoiceNo)) {
            numbers.append(*line.invoiceNo);
        }
    }
    return numbers;
}

// all_of is true for an empty list, so the first test is needed: without it createInvoice would
// call a quote without lines fully invoiced instead of asking for its lines.
bool Quote::fullyInvoiced() const
{
    return !lines.isEmpty() && std::all_of(lines.cbegin(), lines.cend(), [](const QuoteLine &line) {
        return line.invoiceNo.has_value();
    });
}

// Finds the quote through the lines billed on the invoice. If lines of several quotes name the
// invoice, the quote with the lowest QuoteID counts. The customer's own reference is preferred,
// the quote number stands in when it is blank, and an invoice that came from no quote gives an
// empty text.
QString orderReferenceOfInvoice(data::Database &database, int invoiceNo)
{
    Statement statement(*database.connection(),
                        QStringLiteral("SELECT Quote.QuoteNo, Quote.OrderReference FROM Quote "
                                       "WHERE Quote.QuoteID IN (SELECT QuoteLine.QuoteID FROM "
                                       "QuoteLine WHERE QuoteLine.InvoiceNo = ?) "
                                       "ORDER BY Quote.QuoteID"));
    statement.bindInt64(1, invoiceNo);
    if (!statement.step()) {
        return QString();
    }
    const QString customers = statement.columnText(1).trimmed();
    return customers.isEmpty() ? statement.columnText(0).trimmed() : customers;
}

// Clears the link to the invoice, after which createInvoice can bill these lines again. The
// quote's state is left as it is, so an accepted quote stays accepted.
void releaseQuoteLines(data::Database &database, int invoiceNo)
{
    database.execute(QStringLiteral("UPDATE QuoteLine SET InvoiceNo = NULL WHERE InvoiceNo = ?"),
                     { invoiceNo });
}

QuoteStore::QuoteStore(const QString &databaseFile)
    : m_database(data::Database::OpenDatabase(databaseFile))
{
}

QuoteStore::~QuoteStore()
{
    if (m_database) {
        // An exception that left the destructor would end the program, so a failing Close is
        // caught here.
        try {
            m_database->Close();
        } catch (const EngineError &) {
            // Closing a connection that failed already has nothing left to lose.
        }
    }
}

QList<QuoteListEntry> QuoteStore::quotes(const QDate &today) const
{
    QList<QuoteListEntry> entries;
    Statement statement(*m_database->connection(),
                        QStringLiteral("SELECT QuoteID, QuoteNo, QuoteDate, CustomerName, State, "
                                       "ValidUntil FROM Quote ORDER BY QuoteID"));
    while (statement.step()) {
        // Only the two fields that Quote::state reads are filled; the quote serves to work out the
        // state for `today` and is then dropped.
        Quote quote;
        quote.storedState = statement.columnText(4);
        quote.validUntil = dateAt(statement, 5);
        entries.append({ statement.columnInt64(0), statement.columnText(1), dateAt(statement, 2),
                         statement.columnText(3).trimmed(), quote.state(today) });
    }
    return entries;
}

Quote QuoteStore::load(qint64 id) const
{
    return loadIn(id);
}

// Reads through the store's own connection, so a call inside a transaction sees what that
// transaction has written so far. Throws when the quote has been deleted in the meantime.
Quote QuoteStore::loadIn(qint64 id) const
{
    Statement header(*m_database->connection(),
                     QStringLiteral("SELECT QuoteNo, QuoteDate, ValidUntil, CustomerAutoLineNo, "
                                    "CustomerName, Address1, Address2, Zip, Town, Country, "
                                    "Language, CalcVAT, State, SentDate, AnsweredDate, "
                                    "OrderReference FROM Quote WHERE QuoteID = ?"));
    header.bindInt64(1, id);
    if (!header.step()) {
        throw EngineError(
            QCoreApplication::translate("QuoteStore", "The quote is no longer in the file."));
    }
    Quote quote;
    quote.id = id;
    quote.number = header.columnText(0);
    quote.date = dateAt(header, 1);
    quote.validUntil = dateAt(header, 2);
    // Stays a QVariant so that NULL, no customer chosen, remains distinct from a number; check and
    // refuseWithoutLines test for it.
    quote.customerNo = header.column(3);
    quote.customerName = header.columnText(4);
    quote.address1 = header.columnText(5);
    quote.address2 = header.columnText(6);
    quote.zip = header.columnText(7);
    quote.town = header.columnText(8);
    quote.country = header.columnText(9);
    quote.language = header.columnText(10);
    quote.calcVat = header.columnInt64(11) != 0;
    quote.storedState = header.columnText(12);
    quote.sentDate = dateAt(header, 13);
    quote.answeredDate = dateAt(header, 14);
    quote.orderReference = header.columnText(15);

    Statement lines(*m_database->connection(),
                    QStringLiteral("SELECT LineNo, ItemId, ItemText, ItemPrice, LineCurrency, "
                                   "Quantity, InvoiceNo FROM QuoteLine WHERE QuoteID = ? "
                                   "ORDER BY LineNo"));
    lines.bindInt64(1, id);
    while (lines.step()) {
        QuoteLine line;
        line.lineNo = int(lines.columnInt64(0));
        line.itemId = lines.column(1);
        line.itemText = lines.column(2);
        line.price = lines.column(3);
        line.currency = lines.columnText(4);
        line.quantity = lines.column(5);
        // A NULL leaves invoiceNo without a value, which is how the rest of the code recognises a
        // line that can still be invoiced.
        if (!lines.isNull(6)) {
            line.invoiceNo = int(lines.columnInt64(6));
        }
        quote.lines.append(line);
    }
    return quote;
}

// Throws at the first problem found, naming the field along with the message. Both dates are
// tested for validity before they are compared, and a quote valid only on its own date passes.
// Quotes without lines pass too: a draft may be unfinished, and refuseWithoutLines stops it at the
// later steps.
void QuoteStore::check(const Quote &quote) const
{
    if (quote.customerNo.isNull() || quote.customerName.trimmed().isEmpty()) {
        throw EngineError(QCoreApplication::translate(
                              "QuoteStore", "Customer: choose the customer the quote is for."),
                          0, QStringLiteral("CustomerName"));
    }
    if (!quote.date.isValid()) {
        throw EngineError(QCoreApplication::translate(
                              "QuoteStore", "Quote Date: type the quote's date as dd.mm.yyyy."),
                          0, QStringLiteral("QuoteDate"));
    }
    if (!quote.validUntil.isValid()) {
        throw EngineError(
            QCoreApplication::translate(
                "QuoteStore", "Valid Until: type the last day the quote holds as dd.mm.yyyy."),
            0, QStringLiteral("ValidUntil"));
    }
    if (quote.validUntil < quote.date) {
        throw EngineError(QCoreApplication::translate(
                              "QuoteStore",
                              "Valid Until: %1 is before the quote's date %2; a quote holds from "
                              "its date on.")
                              .arg(data::shownDate(quote.validUntil), data::shownDate(quote.date)),
                          0, QStringLiteral("ValidUntil"));
    }
    for (qsizetype index = 0; index < quote.lines.size(); ++index) {
        const QuoteLine &line = quote.lines[index];
        // An empty price or quantity is allowed; only text that cannot be read as a number is
        // refused. The message counts lines from 1 by their place in the list, not by their stored
        // lineNo.
        if (!isEmptyValue(line.price) && !numberOf(line.price)) {
            throw EngineError(
                QCoreApplication::translate("QuoteStore", "Line %1: the price '%2' is no number.")
                    .arg(index + 1)
                    .arg(line.price.toString()),
                0, QStringLiteral("ItemPrice"));
        }
        if (!isEmptyValue(line.quantity) && !numberOf(line.quantity)) {
            throw EngineError(QCoreApplication::translate(
                                  "QuoteStore", "Line %1: the quantity '%2' is no number.")
                                  .arg(index + 1)
                                  .arg(line.quantity.toString()),
                              0, QStringLiteral("Quantity"));
        }
    }
}

void QuoteStore::writeLines(const Quote &quote)
{
    m_database->execute(QStringLiteral("DELETE FROM QuoteLine WHERE QuoteID = ?"), { quote.id });
    int lineNo = 1;
    for (const QuoteLine &line : quote.lines) {
        // An empty value is stored as NULL rather than 0, so a line without a price stays distinct
        // from one that costs nothing.
        const auto number = [](const QVariant &value) {
            const std::optional<double> read = numberOf(value);
            return read ? QVariant(*read) : QVariant();
        };
        m_database->execute(
            QStringLiteral("INSERT INTO QuoteLine (QuoteID, LineNo, ItemId, ItemText, ItemPrice, "
                           "LineCurrency, Quantity, InvoiceNo) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            { quote.id, lineNo++, line.itemId.toString().trimmed(),
              line.itemText.toString().trimmed(), number(line.price), line.currency,
              number(line.quantity), line.invoiceNo ? QVariant(*line.invoiceNo) : QVariant() });
    }
}

// Date, state, sent date and answer date of the draft are overruled, so a copy of an older quote
// can be passed in and starts afresh. The check runs before the transaction, so that faulty input
// never locks the company row.
Quote QuoteStore::create(const Quote &draft, const QDate &today)
{
    Quote quote = draft;
    quote.date = today;
    if (!quote.validUntil.isValid()) {
        // Thirty days after 1 March is 31 March, which is still a valid day.
        quote.validUntil = today.addDays(30);
    }
    quote.storedState = draftCode;
    quote.sentDate = QDate();
    quote.answeredDate = QDate();
    check(quote);
    m_database->transaction([&] {
        // Taken first and needed to the end: the counter read here must not change before the
        // update below has written its successor.
        const auto company = lockedCompany(*m_database);
        const QString pattern = quoteNumberPatternOf(*company);
        if (const QString problem = data::quoteNumberPatternProblem(pattern); !problem.isEmpty()) {
            throw EngineError(problem);
        }
        const int year = today.year();
        // An empty counter starts at 1, and a stored 0 or negative number is raised to 1.
        const QVariant storedNext = company->value(QStringLiteral("NextQuoteNo"));
        const QVariant storedYear = company->value(QStringLiteral("QuoteNumberYear"));
        // A pattern with the year counts each year from 1.
        int counter = storedNext.isNull() ? 1 : std::max(1, storedNext.toInt());
        // With a stored counter of 58 from 2024, the first quote of 2025 gets 1. A pattern without
        // the year would go on with 58, since starting again would only run into numbers already
        // used. With no stored year the counter is kept too.
        if (data::quoteNumberHasYear(pattern) && !storedYear.isNull()
            && storedYear.toInt() != year) {
            counter = 1;
        }
        // A number typed by hand or left by an earlier pattern is passed over, not refused:
        // the series goes on with the next free number.
        while (quoteNumberTaken(*m_database, data::quoteNumberOf(pattern, year, counter))) {
            if (counter == std::numeric_limits<int>::max()) {
                throw EngineError(QCoreApplication::translate(
                    "QuoteStore", "The quote counter has no number left."));
            }
            ++counter;
        }
        quote.number = data::quoteNumberOf(pattern, year, counter);
        // The counter is saved as the number after the one used, together with its year. The next
        // create needs the year to notice a new one, and remove needs it to rebuild the last
        // number.
        m_database->execute(
            QStringLiteral("UPDATE %1 SET NextQuoteNo = ?, QuoteNumberYear = ? WHERE %2 = ?")
                .arg(m_database->dialect().quoteIdentifier(QString::fromLatin1(data::companyTable)),
                     m_database->dialect().rowIdentity()),
            { counter + 1, year, company->bookmark() });
        // The order reference, sent date and answer date are not among the columns, so nothing of
        // them is carried over from the draft.
        m_database->execute(
            QStringLiteral("INSERT INTO Quote (QuoteNo, QuoteDate, ValidUntil, CustomerAutoLineNo, "
                           "CustomerName, Address1, Address2, Zip, Town, Country, Language, "
                           "CalcVAT, State) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            { quote.number, quote.date, quote.validUntil, quote.customerNo,
              quote.customerName.trimmed(), quote.address1.trimmed(), quote.address2.trimmed(),
              quote.zip.trimmed(), quote.town.trimmed(), quote.country.trimmed(),
              quote.language.trimmed(), quote.calcVat, draftCode });
        // The lines need the key the database gave the quote. The loop above made sure that no
        // other quote had this number, so the number finds the new row.
        Statement id(*m_database->connection(),
                     QStringLiteral("SELECT QuoteID FROM Quote WHERE QuoteNo = ?"));
        id.bindText(1, quote.number);
        if (!id.step()) {
            throw EngineError(
                QCoreApplication::translate("QuoteStore", "The new quote could not be read back."));
        }
        quote.id = id.columnInt64(0);
        writeLines(quote);
    });
    // Loaded again so that the caller gets the quote as stored, with texts trimmed and lines
    // numbered from 1, and not the draft as typed.
    return load(quote.id);
}

// The new values are checked first, and then the stored quote, not the caller's copy, decides
// whether changes are allowed. A quote that was sent or answered while its window stood open is
// caught that way.
void QuoteStore::save(const Quote &quote)
{
    check(quote);
    m_database->transaction([&] {
        const Quote stored = loadIn(quote.id);
        if (!stored.editable()) {
            throw EngineError(QCoreApplication::translate(
                                  "QuoteStore", "Quote %1 is %2, so it can no longer be changed.")
                                  .arg(stored.number, quoteStateName(stored.state(quote.date))));
        }
        // Number, state, sent and answer dates and order reference are left out on purpose:
        // whatever the passed quote holds for them is ignored, and they change only through
        // create, markSent, accept, decline and createInvoice.
        m_database->execute(
            QStringLiteral("UPDATE Quote SET QuoteDate = ?, ValidUntil = ?, CustomerAutoLineNo = "
                           "?, CustomerName = ?, Address1 = ?, Address2 = ?, Zip = ?, Town = ?, "
                           "Country = ?, Language = ?, CalcVAT = ? WHERE QuoteID = ?"),
            { quote.date, quote.validUntil, quote.customerNo, quote.customerName.trimmed(),
              quote.address1.trimmed(), quote.address2.trimmed(), quote.zip.trimmed(),
              quote.town.trimmed(), quote.country.trimmed(), quote.language.trimmed(),
              quote.calcVat, quote.id });
        writeLines(quote);
    });
}

// Deletes the lines before the quote they belong to, then looks at the counter, all in one
// transaction.
void QuoteStore::remove(qint64 id)
{
    m_database->transaction([&] {
        const Quote quote = loadIn(id);
        if (!quote.editable()) {
            // The state is named as of the quote's own date. As check does not let the validity
            // end before that date, the message names the stored state and not "expired".
            throw EngineError(
                QCoreApplication::translate(
                    "QuoteStore", "Quote %1 is %2 and is kept: only a draft can be deleted.")
                    .arg(quote.number, quoteStateName(quote.state(quote.date))));
        }
        m_database->execute(QStringLiteral("DELETE FROM QuoteLine WHERE QuoteID = ?"), { id });
        m_database->execute(QStringLiteral("DELETE FROM Quote WHERE QuoteID = ?"), { id });
        // The last number taken goes back, so that a quote made and deleted leaves no gap.
        const auto company = lockedCompany(*m_database);
        const QVariant next = company->value(QStringLiteral("NextQuoteNo"));
        const QVariant year = company->value(QStringLiteral("QuoteNumberYear"));
        // With a counter of 8, deleting the quote numbered from 7 sets it back to 7. Deleting the
        // one numbered from 5 changes nothing, as later numbers are in use. The number is rebuilt
        // with the stored year, not today's, and a number typed by hand or made with another
        // pattern normally does not match.
        if (!next.isNull() && !year.isNull() && next.toInt() > 1
            && data::quoteNumberOf(quoteNumberPatternOf(*company), year.toInt(), next.toInt() - 1)
                == quote.number) {
            m_database->execute(QStringLiteral("UPDATE %1 SET NextQuoteNo = ? WHERE %2 = ?")
                                    .arg(m_database->dialect().quoteIdentifier(
                                             QString::fromLatin1(data::companyTable)),
                                         m_database->dialect().rowIdentity()),
                                { next.toInt() - 1, company->bookmark() });
        }
    });
}

namespace {

// What is refused for a quote without lines or customer.
enum class QuoteStep { Send, Accept, Invoice };

// A line counts once it has a text, an item or a price; a quantity alone is not enough. Lines are
// tested before the customer, so a quote lacking both is told about its lines.
void refuseWithoutLines(const Quote &quote, QuoteStep step)
{
    const bool anyLine = std::any_of(quote.lines.cbegin(), quote.lines.cend(), [](const auto &l) {
        return !isEmptyValue(l.itemText) || !isEmptyValue(l.itemId) || !isEmptyValue(l.price);
    });
    if (!anyLine) {
        // Indexed by QuoteStep, so the sentences must keep the order Send, Accept, Invoice, here
        // and in the customer's array below. QT_TRANSLATE_NOOP only marks them for translation;
        // translate looks them up when one is thrown.
        const char *sentences[] = {
            QT_TRANSLATE_NOOP("QuoteStore",
                              "Quote %1 has no lines, so it is not sent. Type its lines first."),
            QT_TRANSLATE_NOOP("QuoteStore",
                              "Quote %1 has no lines, so it cannot be accepted. "
                              "Type its lines first."),
            QT_TRANSLATE_NOOP("QuoteStore",
                              "Quote %1 has no lines, so no invoice is made of "
                              "it. Type its lines first."),
        };
        throw EngineError(
            QCoreApplication::translate("QuoteStore", sentences[int(step)]).arg(quote.number), 0,
            QStringLiteral("Lines"));
    }
    if (quote.customerNo.isNull() || quote.customerName.trimmed().isEmpty()) {
        const char *sentences[] = {
            QT_TRANSLATE_NOOP("QuoteStore",
                              "Quote %1 has no customer, so it is not sent. "
                              "Choose its customer first."),
            QT_TRANSLATE_NOOP("QuoteStore",
                              "Quote %1 has no customer, so it cannot be "
                              "accepted. Choose its customer first."),
            QT_TRANSLATE_NOOP("QuoteStore",
                              "Quote %1 has no customer, so no invoice is made "
                              "of it. Choose its customer first."),
        };
        throw EngineError(
            QCoreApplication::translate("QuoteStore", sentences[int(step)]).arg(quote.number), 0,
            QStringLiteral("CustomerName"));
    }
}

} // namespace

// Only a declined quote, or one without lines or customer, is refused. Sent, accepted and expired
// quotes may go out again. It changes nothing, so it can be asked before the sending starts.
void QuoteStore::checkMaySend(qint64 id) const
{
    const Quote quote = loadIn(id);
    refuseWithoutLines(quote, QuoteStep::Send);
    if (quote.storedState == declinedCode) {
        throw EngineError(QCoreApplication::translate(
                              "QuoteStore", "Quote %1 was declined; it is not sent again.")
                              .arg(quote.number));
    }
}

void QuoteStore::markSent(qint64 id, const QDate &date)
{
    m_database->transaction([&] {
        // Asked again within the transaction, because the quote may have been declined or emptied
        // since an earlier call.
        checkMaySend(id);
        const Quote quote = loadIn(id);
        // An answered quote keeps its answer; sending it again only records the day.
        const QString state = quote.storedState == draftCode ? sentCode : quote.storedState;
        m_database->execute(
            QStringLiteral("UPDATE Quote SET State = ?, SentDate = ? WHERE QuoteID = ?"),
            { state, date, id });
    });
}

namespace {

// Why the quote cannot be accepted on `today`; throws QuoteAcceptedLate for a quote past its
// validity date unless that was confirmed.
void checkAcceptance(const Quote &quote, const QDate &today, LateAcceptance late)
{
    refuseWithoutLines(quote, QuoteStep::Accept);
    // The stored code is tested, not state(), so each answer gets its own message with the day it
    // was given.
    if (quote.storedState == acceptedCode) {
        throw EngineError(
            QCoreApplication::translate("QuoteStore", "Quote %1 was accepted already on %2.")
                .arg(quote.number, data::shownDate(quote.answeredDate)));
    }
    if (quote.storedState == declinedCode) {
        throw EngineError(
            QCoreApplication::translate("QuoteStore",
                                        "Quote %1 was declined on %2; make a new quote instead.")
                .arg(quote.number, data::shownDate(quote.answeredDate)));
    }
    // Comes last, so the question about a late acceptance is put only when a yes is enough to go
    // on. Accepting on the last valid day is not late.
    if (late != LateAcceptance::Confirmed && quote.validUntil.isValid()
        && today > quote.validUntil) {
        throw QuoteAcceptedLate(
            QCoreApplication::translate("QuoteStore",
                                        "Quote %1 was valid until %2. Accept it all the same?")
                .arg(quote.number, data::shownDate(quote.validUntil)));
    }
}

} // namespace

// A late quote first throws QuoteAcceptedLate; once the user has agreed, the same call with
// LateAcceptance::Confirmed goes through. The quote need not have been sent: a draft can be
// accepted directly. All other checks run again on the second call.
void QuoteStore::accept(qint64 id, const QDate &today, const QString &orderReference,
                        LateAcceptance late)
{
    m_database->transaction([&] {
        const Quote quote = loadIn(id);
        checkAcceptance(quote, today, late);
        m_database->execute(QStringLiteral("UPDATE Quote SET State = ?, AnsweredDate = ?, "
                                           "OrderReference = ? WHERE QuoteID = ?"),
                            { acceptedCode, today, orderReference.trimmed(), id });
    });
}

// Drafts, sent and expired quotes can be declined, and neither lines nor a customer are needed for
// it. An answer once given is final here, whichever it was.
void QuoteStore::decline(qint64 id, const QDate &today)
{
    m_database->transaction([&] {
        const Quote quote = loadIn(id);
        if (quote.storedState == acceptedCode) {
            throw EngineError(
                QCoreApplication::translate("QuoteStore",
                                            "Quote %1 was accepted on %2; an accepted quote is not "
                                            "declined.")
                    .arg(quote.number, data::shownDate(quote.answeredDate)));
        }
        if (quote.storedState == declinedCode) {
            throw EngineError(
                QCoreApplication::translate("QuoteStore", "Quote %1 was declined already on %2.")
                    .arg(quote.number, data::shownDate(quote.answeredDate)));
        }
        m_database->execute(
            QStringLiteral("UPDATE Quote SET State = ?, AnsweredDate = ? WHERE QuoteID = ?"),
            { declinedCode, today, id });
    });
}

// Makes one invoice from the chosen lines, or from all lines not yet invoiced when lineNumbers is
// empty. It can be called again for the remaining lines, so one quote may end up on several
// invoices. Invoice, line links and acceptance are written in one transaction, after all checks
// that can refuse the call.
InvoiceFromQuote QuoteStore::createInvoice(qint64 id, const QList<int> &lineNumbers,
                                           const QDate &today, LateAcceptance late)
{
    InvoiceFromQuote made;
    m_database->transaction([&] {
        const Quote quote = loadIn(id);
        if (quote.storedState == declinedCode) {
            throw EngineError(
                QCoreApplication::translate("QuoteStore",
                                            "Quote %1 was declined, so no invoice is made from it.")
                    .arg(quote.number));
        }
        // Tested ahead of the line selection, so that a finished quote is answered with its
        // invoice numbers and not with "no line is chosen".
        if (quote.fullyInvoiced()) {
            throw EngineError(QCoreApplication::translate(
                                  "QuoteStore",
                                  "Quote %1 is invoiced in full already (invoice %2). No invoice "
                                  "was made.")
                                  .arg(quote.number, numberList(quote.invoices())));
        }
        refuseWithoutLines(quote, QuoteStep::Invoice);
        // Invoicing a quote that is still open accepts it, so the rules of acceptance apply,
        // including the question about a late one. An accepted quote has to skip them, since
        // checkAcceptance would refuse it as accepted already.
        if (quote.storedState != acceptedCode) {
            checkAcceptance(quote, today, late);
        }
        QList<QuoteLine> chosen;
        for (const QuoteLine &line : quote.lines) {
            const bool wanted
                = lineNumbers.isEmpty() ? !line.invoiceNo : lineNumbers.contains(line.lineNo);
            if (!wanted) {
                continue;
            }
            if (line.invoiceNo) {
                throw EngineError(QCoreApplication::translate(
                                      "QuoteStore",
                                      "Line %1 of quote %2 is invoiced already (invoice %3). No "
                                      "invoice was made.")
                                      .arg(line.lineNo)
                                      .arg(quote.number)
                                      .arg(*line.invoiceNo));
            }
            chosen.append(line);
        }
        // Only a list of numbers that fit no line leads here: with an empty list at least one line
        // is still open, or the checks above would have thrown.
        if (chosen.isEmpty()) {
            throw EngineError(QCoreApplication::translate(
                                  "QuoteStore",
                                  "No line of quote %1 is chosen, so the invoice would bill "
                                  "nothing. Choose the lines to invoice.")
                                  .arg(quote.number));
        }

        // The invoice's terms are the customer's, else the company's.
        QString terms;
        // Stays NULL when neither the company nor the Payment table supplies a number of days.
        QVariant days;
        {
            Statement customer(*m_database->connection(),
                               QStringLiteral("SELECT Payment FROM Customer WHERE AutoLine = ?"));
            customer.bind(1, quote.customerNo);
            if (customer.step()) {
                terms = customer.columnText(0).trimmed();
            }
            const auto company = m_database->OpenRecordset(QString::fromLatin1(data::companyTable));
            // The company's days are taken only together with its terms. Used with the customer's
            // own terms they would set a due date that those terms do not state.
            if (terms.isEmpty() && company->hasCurrentRecord()) {
                terms = company->value(QStringLiteral("CompanyPayment")).toString().trimmed();
                days = company->value(QStringLiteral("CompanyPaymentDays"));
            }
            Statement term(*m_database->connection(),
                           QStringLiteral("SELECT PaymentDays FROM Payment WHERE Payment = ?"));
            term.bindText(1, terms);
            // Days listed for the terms in the Payment table win over the company's: with 14 in
            // the company row and 30 in the table, the invoice gets 30. A missing row or a NULL
            // leaves what was found before.
            if (term.step() && !term.isNull(0)) {
                days = term.columnInt64(0);
            }
        }

        // Taken only after every refusal above, so a refused call does not use up an invoice
        // number.
        const int invoiceNo = takeInvoiceNumber(*m_database);
        Invoice invoice;
        invoice.number = invoiceNo;
        invoice.date = today;
        invoice.customerNo = quote.customerNo;
        invoice.customerName = quote.customerName.trimmed();
        // The quote has a single address, and it is passed on as the invoice's delivery address.
        invoice.deliveryAddress1 = quote.address1.trimmed();
        invoice.deliveryAddress2 = quote.address2.trimmed();
        invoice.deliveryZip = quote.zip.trimmed();
        invoice.deliveryTown = quote.town.trimmed();
        invoice.deliveryCountry = quote.country.trimmed();
        invoice.language = quote.language.trimmed();
        invoice.paymentDays = days;
        invoice.payment = terms;
        invoice.calcVat = quote.calcVat;
        made.invoiceRow = insertInvoiceHeader(*m_database, invoice);
        made.invoiceNo = invoiceNo;
        QList<InvoiceLine> lines;
        for (const QuoteLine &line : std::as_const(chosen)) {
            lines.append(
                { 0, line.itemId, line.itemText, line.price, line.currency, line.quantity });
        }
        insertInvoiceLines(*m_database, invoiceNo, 1, lines);
        // This link keeps a line from being billed twice. fullyInvoiced, invoices and
        // orderReferenceOfInvoice rely on it, and releaseQuoteLines undoes it.
        for (const QuoteLine &line : std::as_const(chosen)) {
            m_database->execute(QStringLiteral("UPDATE QuoteLine SET InvoiceNo = ? WHERE QuoteID "
                                               "= ? AND LineNo = ?"),
                                { invoiceNo, id, line.lineNo });
        }
        // An earlier acceptance keeps its date. The order reference is not touched here, as this
        // path has none to record.
        if (quote.storedState != acceptedCode) {
            m_database->execute(
                QStringLiteral("UPDATE Quote SET State = ?, AnsweredDate = ? WHERE QuoteID = ?"),
                { acceptedCode, today, id });
        }
    });
    return made;
}

// Printing and the amounts go through here as well, so without a company record they fail with
// this message.
data::Company QuoteStore::company() const
{
    const std::optional<data::Company> stored = data::readCompany(*m_database);
    if (!stored) {
        throw EngineError(QCoreApplication::translate(
            "QuoteStore", "There is no company record. Enter the company's settings first."));
    }
    return *stored;
}

QString QuoteStore::companyCurrency() const
{
    return company().currency.toString().trimmed();
}

namespace {

// The row of the invoice texts of the language, else the English one; nothing when neither
// is there.
QHash<QString, QVariant> invoiceTextsOf(data::Database &database, const QString &language)
{
    const auto texts = database.OpenRecordset(QStringLiteral("InvoiceText"));
    const int languageColumn = texts->fieldPosition(QStringLiteral("Language"));
    // The whole table is searched for the wanted language before English gets its turn, so the
    // order of the rows does not matter. With rows for DEU and ENG, a quote in FRA gets the ENG
    // texts. The comparison is case-sensitive, and a table without a Language column gives
    // nothing.
    for (const QString &wanted : { language.trimmed(), QStringLiteral("ENG") }) {
        for (int row = 0; row < texts->rowCount() && languageColumn >= 0; ++row) {
            if (texts->valueAt(row, languageColumn).toString().trimmed() == wanted) {
                QHash<QString, QVariant> values;
                for (int field = 0; field < texts->FieldCount(); ++field) {
                    values.insert(texts->fieldInfo(field).name, texts->valueAt(row, field));
                }
                return values;
            }
        }
    }
    return {};
}

} // namespace

// Puts a quote into the form the invoice print takes, so both are computed by the same rules. It
// uses the quote as passed, so unsaved changes count; only the company and the texts are read from
// the database.
InvoicePrintInput QuoteStore::printInput(const Quote &quote) const
{
    InvoicePrintInput input;
    input.company = company();
    input.invoiceText = LanguageRow(invoiceTextsOf(*m_database, quote.language));
    input.customer = quote.customerName;
    input.number = quote.number;
    input.date = quote.date.isValid() ? data::shownDate(quote.date) : QString();
    input.deliveryAddress1 = quote.address1;
    input.deliveryAddress2 = quote.address2;
    input.deliveryZip = quote.zip;
    input.deliveryTown = quote.town;
    input.deliveryCountry = quote.country;
    input.vat = quote.calcVat;
    for (const QuoteLine &line : quote.lines) {
        // The line's own currency is not passed on, so all lines are added up as amounts of one
        // currency.
        input.lines.append({ line.itemId, line.itemText, line.price, line.quantity });
    }
    return input;
}

InvoiceAmounts QuoteStore::amounts(const Quote &quote) const
{
    return computeAmounts(printInput(quote));
}

// Subject and text fall back to the default separately, so a row with only a subject keeps it.
// Blanks alone count as missing, but a text that is used keeps its spaces and line breaks.
QPair<QString, QString> QuoteStore::mailTexts(const QString &language) const
{
    const QHash<QString, QVariant> texts = invoiceTextsOf(*m_database, language);
    const auto textOr = [&](const QString &column, const QString &fallback) {
        const QString text = texts.value(column).toString();
        return text.trimmed().isEmpty() ? fallback : text;
    };
    return { textOr(QStringLiteral("QuoteMailSubject"), data::defaultQuoteMailSubject()),
             textOr(QStringLiteral("QuoteMailText"), data::defaultQuoteMailText()) };
}

// No customer, a deleted customer and one without an address all give an empty text, so the caller
// has a single case to handle.
QString QuoteStore::customerMailAddress(const QVariant &customerNo) const
{
    if (customerNo.isNull()) {
        return {};
    }
    Statement statement(*m_database->connection(),
                        QStringLiteral("SELECT CustomerEMail FROM Customer WHERE AutoLine = ?"));
    statement.bind(1, customerNo);
    return statement.step() ? statement.columnText(0).trimmed() : QString();
}

// Fills in only the quote in memory; nothing is stored until create or save. The fields are set
// after the customer was found, so a failed lookup leaves the quote unchanged.
void QuoteStore::copyCustomer(Quote &quote, const QVariant &customerNo) const
{
    Statement statement(*m_database->connection(),
                        QStringLiteral("SELECT CustomerName, CustomerAdress1, CustomerAdress2, "
                                       "CustomerZip, CustomerTown, CustomerCountry, Language, "
                                       "CustomerVAT FROM Customer WHERE AutoLine = ?"));
    statement.bind(1, customerNo);
    if (!statement.step()) {
        throw EngineError(
            QCoreApplication::translate("QuoteStore", "The customer is no longer in the file."), 0,
            QStringLiteral("CustomerName"));
    }
    quote.customerNo = customerNo;
    quote.customerName = statement.columnText(0).trimmed();
    quote.address1 = statement.columnText(1).trimmed();
    quote.address2 = statement.columnText(2).trimmed();
    quote.zip = statement.columnText(3).trimmed();
    quote.town = statement.columnText(4).trimmed();
    quote.country = statement.columnText(5).trimmed();
    quote.language = statement.columnText(6).trimmed();
    // A customer whose VAT setting is NULL is quoted without VAT.
    quote.calcVat = !statement.isNull(7) && statement.columnInt64(7) != 0;
}

// Pairs of name and AutoLine key; the key is what copyCustomer expects.
QList<QPair<QString, QVariant>> QuoteStore::customers() const
{
    QList<QPair<QString, QVariant>> customers;
    Statement statement(*m_database->connection(),
                        QStringLiteral("SELECT CustomerName, AutoLine FROM Customer"));
    while (statement.step()) {
        customers.append({ statement.columnText(0).trimmed(), statement.column(1) });
    }
    // Sorted here without regard to case, so "adler" stands before "Berg". Names that differ only
    // in case count as equal and come in no fixed order.
    std::sort(customers.begin(), customers.end(), [](const auto &left, const auto &right) {
        return left.first.compare(right.first, Qt::CaseInsensitive) < 0;
    });
    return customers;
}
