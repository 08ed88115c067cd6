/*
 * Builds the list in two parallel layers: rows holds what is shown, standings holds what the state
 * is judged from, and indexOf leads from an invoice number to the shared position in both. The
 * first query fills them and sets the drafts aside; later passes add credits, payments, computed
 * draft totals and reminder levels at that position. The closing loop derives open amount, state
 * and days overdue, so it has to follow every pass that changes a standing.
 */
#include "invoicing/InvoiceList.h"

#include "data/CompanyRecord.h"
#include "data/Database.h"
#include "data/DateText.h"
#include "data/Statement.h"
#include "invoicing/InvoicePayments.h"
#include "invoicing/InvoicePrint.h"
#include "invoicing/IssuedInvoices.h"

#include <QHash>

#include <cmath>
#include <vector>

using data::Statement;

namespace {

// A null column gives an invalid date. Text is tried by its first ten characters, so "2024-03-05
// 00:00:00" reads as 5 March 2024; whatever does not parse that way goes through the general
// conversion at the end.
QDate dateAt(const Statement &statement, int column)
{
    const data::ColumnValue value = statement.columnValue(column);
    if (value.kind == data::ColumnKind::Null) {
        return QDate();
    }
    if (value.kind == data::ColumnKind::Text && value.bytes.size() >= 10) {
        // The stored form, yyyy-MM-dd with a time perhaps after it, read without a detour.
        const QDate date
            = QDate::fromString(QString::fromLatin1(value.bytes.first(10)), Qt::ISODate);
        if (date.isValid()) {
            return date;
        }
    }
    return data::dateOf(statement.column(column));
}

// An invoice number as the file holds it, whole or (in older files) with decimals.
int numberAt(const Statement &statement, int column)
{
    // Rounds instead of cutting off, so 16.9999999 becomes 17 and not 16. The invoice, credit,
    // line and reminder queries all read their numbers through here, which makes the hash keys
    // agree.
    return int(std::llround(statement.columnDouble(column)));
}

// A draft's figures, gathered for the print's own computation of its total and due date.
struct Draft
{
    // The draft's position in rows and standings, needed because the hash does not keep the order
    // of the invoices.
    qsizetype index = 0;
    InvoicePrintInput input;
};

} // namespace

QList<InvoiceListRow> readInvoiceList(data::Database &database, const QDate &today)
{
    const data::Connection &connection = *database.connection();
    const data::Dialect &dialect = database.dialect();
    QList<InvoiceListRow> rows;
    std::vector<InvoiceStanding> standings;
    QHash<int, qsizetype> indexOf;
    QHash<int, Draft> drafts;
    const std::optional<data::Company> company = data::readCompany(database);

    Statement invoices(connection,
                       QStringLiteral("SELECT i.InvoiceNo, i.InvoiceDate, i.CustomerName, "
                                      "i.PaymentDays, i.CalcVAT, s.IssuedDate, s.DueDate, "
                                      "s.TotalCents, s.SentDate, s.CreditFor "
                                      "FROM Invoice i LEFT JOIN IssuedInvoice s "
                                      "ON s.InvoiceNo = i.InvoiceNo ORDER BY i.InvoiceNo"));
    while (invoices.step()) {
        InvoiceListRow row;
        row.number = numberAt(invoices, 0);
        row.date = dateAt(invoices, 1);
        row.customer = invoices.columnText(2).trimmed();
        InvoiceStanding standing;
        // The left join leaves the issue's columns null for an invoice without an issue row, so a
        // null IssuedDate marks a draft.
        standing.issued = !invoices.isNull(5);
        if (standing.issued) {
            standing.dueDate = dateAt(invoices, 6);
            standing.totalCents = invoices.columnInt64(7);
            standing.sent = !invoices.isNull(8);
            standing.creditNote = !invoices.isNull(9);
        } else {
            Draft draft;
            draft.index = rows.size();
            // Without a company record the draft is still computed, with the input's default
            // company.
            if (company) {
                draft.input.company = *company;
            }
            draft.input.date = row.date.isValid() ? data::shownDate(row.date) : QString();
            draft.input.paymentDays = invoices.column(3);
            draft.input.vat = invoices.columnInt64(4) != 0;
            drafts.insert(row.number, draft);
        }
        // Taken before the append, so rows.size() is the position this row is about to get. The
        // row and its standing must be appended together, or the shared positions drift apart.
        indexOf.insert(row.number, rows.size());
        rows.append(row);
        standings.push_back(standing);
    }

    // Several credit notes may refer to one invoice; their totals are summed in the query and kept
    // with the sign they are stored with.
    Statement credits(connection,
                      QStringLiteral("SELECT CreditFor, sum(TotalCents) FROM IssuedInvoice "
                                     "WHERE CreditFor IS NOT NULL GROUP BY CreditFor"));
    while (credits.step()) {
        if (const auto found = indexOf.constFind(numberAt(credits, 0)); found != indexOf.cend()) {
            standings[size_t(*found)].creditedCents = credits.columnInt64(1);
        }
    }
    const QHash<int, qint64> paid = InvoicePayments(database).paidCentsByInvoice();
    for (auto each = paid.cbegin(); each != paid.cend(); ++each) {
        // A payment whose invoice number is not in the list is passed over.
        if (const auto found = indexOf.constFind(each.key()); found != indexOf.cend()) {
            standings[size_t(*found)].paidCents = each.value();
        }
    }

    if (!drafts.isEmpty()) {
        // The lines of the drafts alone, by the columns' positions (older files name them
        // differently): the invoice number, the price and the quantity.
        const QList<data::FieldInfo> columns = database.fieldsOf(QStringLiteral("InvoiceLine"));
        // Positions count from 0: 0, 4 and 6 are the invoice number, price and quantity. The names
        // are quoted as the dialect wants them.
        const auto column = [&](int position) {
            return QStringLiteral("l.") + dialect.quoteIdentifier(columns.value(position).name);
        };
        // The subquery leaves out the lines of issued invoices, whose totals are already stored.
        // Row identity as the second sort key gives the lines of one draft a fixed order.
        Statement lines(connection,
                        QStringLiteral("SELECT %1, %2, %3 FROM InvoiceLine l WHERE NOT EXISTS "
                                       "(SELECT 1 FROM IssuedInvoice s WHERE s.InvoiceNo = %1) "
                                       "ORDER BY %1, l.%4")
                            .arg(column(0), column(4), column(6), dialect.rowIdentity()));
        while (lines.step()) {
            // Lines whose number matches no draft are dropped. The first two values of a line stay
            // null, as only price and quantity are fetched.
            if (const auto found = drafts.find(numberAt(lines, 0)); found != drafts.end()) {
                found->input.lines.append(
                    { QVariant(), QVariant(), lines.column(1), lines.column(2) });
            }
        }
        // Runs once all lines are gathered, since a draft's lines may be added over many steps.
        // The draft's standing still has no total or due date until this point.
        for (const Draft &draft : std::as_const(drafts)) {
            const InvoiceAmounts amounts = computeAmounts(draft.input);
            standings[size_t(draft.index)].totalCents = totalCentsOf(amounts);
            standings[size_t(draft.index)].dueDate = amounts.dueDate;
        }
    }

    Statement reminders(connection,
                        QStringLiteral("SELECT InvoiceNo, max(Level) FROM "
                                       "InvoiceReminder GROUP BY InvoiceNo"));
    while (reminders.step()) {
        if (const auto found = indexOf.constFind(numberAt(reminders, 0)); found != indexOf.cend()) {
            rows[*found].reminderLevel = int(reminders.columnInt64(1));
        }
    }

    // Total and due date are copied from the standing for drafts and issued invoices alike, so
    // both sorts pass through the same state rules.
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const InvoiceStanding &standing = standings[size_t(index)];
        InvoiceListRow &row = rows[index];
        row.totalCents = standing.totalCents;
        row.openCents = openCents(standing);
        row.dueDate = standing.dueDate;
        row.state = stateOf(standing, today);
        row.daysOverdue = daysOverdue(standing, today);
    }
    return rows;
}
