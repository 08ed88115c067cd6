#include "reports/ReportStore.h"

#include "data/BilledHours.h"
#include "data/CompanyRecord.h"
#include "data/Database.h"
#include "data/DateText.h"
#include "data/Money.h"
#include "data/Statement.h"
#include "data/WorkMinutes.h"

#include <QHash>
#include <QPair>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <vector>

ReportStore::ReportStore(const QString &databaseFile)
    : m_database(data::Database::OpenDatabase(databaseFile, data::Database::Mode::ReadOnly))
{
}

ReportStore::~ReportStore()
{
    try {
        close();
    } catch (const std::exception &) {
        // Closing what failed already has nothing left to lose.
    }
}

void ReportStore::close()
{
    data::closeAll({}, m_database);
}

namespace {

// The columns of an issued document, as the reports read them, and its customer's name now
// (else as the invoice names them), so that a renamed customer's documents stand together.
const char documentColumns[]
    = "i.InvoiceNo, i.InvoiceDate, i.CustomerAutoLineNo, "
      "coalesce(nullif(trim(c.CustomerName), ''), i.CustomerName), i.CalcVAT, s.TotalCents, "
      "s.VatRate, s.VatCategory, s.CreditFor, s.BuyerVatId, s.BuyerCountryCode";
const char documentTables[] = "IssuedInvoice s JOIN Invoice i ON i.InvoiceNo = s.InvoiceNo "
                              "LEFT JOIN Customer c ON c.AutoLine = i.CustomerAutoLineNo";

// A stored date, read from its ISO text ("2026-03-31", perhaps with a time after it) without a
// detour through a variant; anything else the engine's way.
QDate dateAt(const data::Statement &rows, int column)
{
    const data::ColumnValue value = rows.columnValue(column);
    if (value.kind == data::ColumnKind::Text && value.bytes.size() >= 10) {
        const char *text = value.bytes.data();
        const auto digits = [&](int from, int count) {
            int number = 0;
            for (int at = from; at < from + count; ++at) {
                if (text[at] < '0' || text[at] > '9') {
                    return -1;
                }
                number = number * 10 + (text[at] - '0');
            }
            return number;
        };
        const int year = digits(0, 4);
        const int month = digits(5, 2);
        const int day = digits(8, 2);
        if (year >= 0 && month >= 0 && day >= 0 && text[4] == '-' && text[7] == '-'
            && (value.bytes.size() == 10 || text[10] == ' ' || text[10] == 'T')) {
            const QDate date(year, month, day);
            if (date.isValid()) {
                return date;
            }
        }
    }
    return value.kind == data::ColumnKind::Null ? QDate() : data::dateOf(rows.column(column));
}

// The customers' names as the rows carry them, decoded once per customer number: each row of
// a customer carries the same name now.
class CustomerNames
{
public:
    QString at(const data::Statement &rows, int numberColumn, int nameColumn)
    {
        const int number = rows.isNull(numberColumn) ? 0 : int(rows.columnInt64(numberColumn));
        if (number <= 0) {
            return rows.columnText(nameColumn).trimmed();
        }
        auto found = m_names.constFind(number);
        if (found == m_names.cend()) {
            found = m_names.insert(number, rows.columnText(nameColumn).trimmed());
        }
        return *found;
    }

private:
    QHash<int, QString> m_names;
};

// The document of the row; its VAT category and buyer only where a report asks for them.
enum class Buyer { Read, Skipped };
IssuedDocument documentAt(const data::Statement &rows, CustomerNames &names,
                          Buyer buyer = Buyer::Read)
{
    IssuedDocument document;
    document.number = int(rows.columnInt64(0));
    document.date = dateAt(rows, 1);
    document.customerNo = rows.isNull(2) ? 0 : int(rows.columnInt64(2));
    document.customer = names.at(rows, 2, 3);
    const bool withVat = !rows.isNull(4) && rows.columnInt64(4) != 0;
    document.kind = buyer == Buyer::Read ? vatKindOf(withVat, rows.columnText(7))
        : withVat                        ? VatKind::Standard
                                         : VatKind::OutsideScope;
    const double rate = withVat && !rows.isNull(6) ? rows.columnDouble(6) : 0.0;
    document.rateUnits = data::decimalUnits(rate, data::RateDecimals).value_or(0);
    document.creditFor
        = rows.isNull(8) ? std::nullopt : std::optional<int>(int(rows.columnInt64(8)));
    if (buyer == Buyer::Read) {
        document.buyerVatId = rows.columnText(9).trimmed();
        document.buyerCountry = rows.columnText(10).trimmed();
    }
    const qint64 total = rows.columnInt64(5);
    const NetAndVat parts = splitTotal(total, rate);
    const qint64 sign = document.creditFor ? -1 : 1;
    document.totalCents = sign * total;
    document.netCents = sign * parts.net;
    document.vatCents = sign * parts.vat;
    return document;
}

// Stored dates are ISO texts, so a period is a half-open range of texts; a date with a time of
// day behind it still sorts inside its day.
QVariantList periodValues(const ReportPeriod &period)
{
    return { period.first.toString(Qt::ISODate), period.last.addDays(1).toString(Qt::ISODate) };
}

} // namespace

void ReportStore::readDocuments(const ReportPeriod &period,
                                const std::function<void(const IssuedDocument &)> &take) const
{
    data::Statement rows(*m_database->connection(),
                         QStringLiteral("SELECT %1 FROM %2 WHERE i.InvoiceDate >= ? AND "
                                        "i.InvoiceDate < ?")
                             .arg(QLatin1String(documentColumns), QLatin1String(documentTables)));
    rows.bindAll(periodValues(period));
    CustomerNames names;
    while (rows.step()) {
        take(documentAt(rows, names));
    }
}

RevenueReport ReportStore::revenue(const ReportPeriod &period, RevenueStep step) const
{
    RevenueReport report(period, step);
    // The documents of the period and the payments received in it, in one statement: a
    // payment's row carries its invoice, day, customer and amount where a document's carries
    // its own, and the invoice's date last.
    data::Statement rows(
        *m_database->connection(),
        QStringLiteral("SELECT %1, NULL, 0 FROM %2 WHERE i.InvoiceDate >= ? AND i.InvoiceDate < ? "
                       "UNION ALL "
                       "SELECT p.InvoiceNo, p.PaymentDate, i.CustomerAutoLineNo, "
                       "coalesce(nullif(trim(c.CustomerName), ''), i.CustomerName), NULL, "
                       "p.AmountCents, NULL, NULL, NULL, NULL, NULL, i.InvoiceDate, 1 "
                       "FROM InvoicePayment p JOIN Invoice i ON i.InvoiceNo = p.InvoiceNo "
                       "LEFT JOIN Customer c ON c.AutoLine = i.CustomerAutoLineNo "
                       "WHERE p.PaymentDate >= ? AND p.PaymentDate < ?")
            .arg(QLatin1String(documentColumns), QLatin1String(documentTables)));
    rows.bindAll(periodValues(period) + periodValues(period));
    CustomerNames names;
    while (rows.step()) {
        if (rows.columnInt64(12) == 0) {
            report.add(documentAt(rows, names, Buyer::Skipped));
            continue;
        }
        ReceivedPayment payment;
        payment.invoiceNo = int(rows.columnInt64(0));
        payment.date = dateAt(rows, 1);
        payment.customerNo = rows.isNull(2) ? 0 : int(rows.columnInt64(2));
        payment.customer = names.at(rows, 2, 3);
        payment.amountCents = rows.columnInt64(5);
        payment.invoiceDate = dateAt(rows, 11);
        report.add(payment);
    }
    report.finish();
    return report;
}

VatReport ReportStore::vat(const ReportPeriod &period) const
{
    VatReport report(period);
    readDocuments(period, [&](const IssuedDocument &document) { report.add(document); });
    report.finish();
    return report;
}

ReceivablesReport ReportStore::receivables(const QDate &asOf) const
{
    ReceivablesReport report(asOf);
    // One statement walks the issued invoices of that day or before, then the credit notes and
    // the payments up to the day, each of which counts against its invoice.
    data::Statement rows(
        *m_database->connection(),
        QStringLiteral(
            "SELECT 0, s.InvoiceNo, i.InvoiceDate, s.DueDate, i.CustomerAutoLineNo, "
            "coalesce(nullif(trim(c.CustomerName), ''), i.CustomerName), s.TotalCents, "
            "s.SentDate FROM IssuedInvoice s JOIN Invoice i ON i.InvoiceNo = s.InvoiceNo "
            "LEFT JOIN Customer c ON c.AutoLine = i.CustomerAutoLineNo "
            "WHERE s.CreditFor IS NULL AND i.InvoiceDate < ? "
            "UNION ALL SELECT 1, n.CreditFor, NULL, NULL, NULL, NULL, n.TotalCents, NULL "
            "FROM IssuedInvoice n JOIN Invoice ni ON ni.InvoiceNo = n.InvoiceNo "
            "WHERE n.CreditFor IS NOT NULL AND ni.InvoiceDate < ? "
            "UNION ALL SELECT 2, InvoiceNo, NULL, NULL, NULL, NULL, AmountCents, NULL "
            "FROM InvoicePayment WHERE PaymentDate < ?"));
    const QString dayAfter = asOf.addDays(1).toString(Qt::ISODate);
    rows.bindAll({ dayAfter, dayAfter, dayAfter });
    CustomerNames names;
    std::vector<std::pair<InvoiceStanding, ReceivableInvoice>> invoices;
    QHash<int, qint64> credited;
    QHash<int, qint64> paid;
    while (rows.step()) {
        const int number = int(rows.columnInt64(1));
        const qint64 kind = rows.columnInt64(0);
        if (kind == 1) {
            credited[number] += rows.columnInt64(6);
            continue;
        }
        if (kind == 2) {
            paid[number] += rows.columnInt64(6);
            continue;
        }
        InvoiceStanding standing;
        standing.issued = true;
        standing.dueDate = dateAt(rows, 3);
        standing.totalCents = rows.columnInt64(6);
        standing.sent = !rows.isNull(7) && dateAt(rows, 7) <= asOf;
        ReceivableInvoice invoice;
        invoice.number = number;
        invoice.date = dateAt(rows, 2);
        invoice.customerNo = rows.isNull(4) ? 0 : int(rows.columnInt64(4));
        invoice.customer = names.at(rows, 4, 5);
        invoices.emplace_back(standing, invoice);
    }
    for (auto &[standing, invoice] : invoices) {
        standing.creditedCents = credited.value(invoice.number);
        standing.paidCents = paid.value(invoice.number);
        report.add(standing, invoice);
    }
    report.finish();
    return report;
}

UnbilledHoursReport ReportStore::unbilledHours() const
{
    const std::optional<data::Company> company = data::readCompany(*m_database);
    UnbilledHoursReport report(company ? company->hourlyWage.toDouble() : 0.0, minorDigits());
    const data::Dialect &dialect = m_database->dialect();
    const auto quoted = [&](const QString &name) {
        return dialect.quoteIdentifier(name);
    };
    // The invoice lines' columns by position (older files name them differently): the
    // invoice's number, the line's and the item, which for a line made of hours is its project.
    const QList<data::FieldInfo> lineColumns = m_database->fieldsOf(QStringLiteral("InvoiceLine"));
    // One statement walks what the report is made of, a kind of row after the other: the
    // invoice lines, the invoices with their customers, the licences, and the hour rows with
    // the marks of the lines that bill them. An hour row is billed when it is marked and its
    // invoice still has a line of that number (as data::billed::rowIsBilled says it); a
    // project's hours go to the customer of the latest invoice with a line of the project,
    // else to the one customer holding its licences.
    data::Statement rows(
        *m_database->connection(),
        QStringLiteral(
            "SELECT 0, %1, %2, %3, NULL, NULL, NULL FROM InvoiceLine "
            "UNION ALL SELECT 1, i.InvoiceNo, i.CustomerAutoLineNo, "
            "coalesce(nullif(trim(c.CustomerName), ''), i.CustomerName), NULL, NULL, NULL "
            "FROM Invoice i LEFT JOIN Customer c ON c.AutoLine = i.CustomerAutoLineNo "
            "UNION ALL SELECT 2, l.AutoLineCustomer, NULL, l.ProjectID, "
            "coalesce(nullif(trim(c.CustomerName), ''), l.CustomerName), NULL, NULL "
            "FROM Licence l LEFT JOIN Customer c ON c.AutoLine = l.AutoLineCustomer "
            "UNION ALL SELECT 3, %4, %5, ProjectID, Date, TimeFrom, TimeTo FROM ProjectTime")
            .arg(quoted(lineColumns.value(0).name), quoted(lineColumns.value(1).name),
                 quoted(lineColumns.value(2).name),
                 quoted(QString::fromLatin1(data::billed::invoiceColumn)),
                 quoted(QString::fromLatin1(data::billed::lineColumn))));
    struct Customer
    {
        int number = 0;
        QString name;
    };
    struct HourRow
    {
        QString project;
        QDate date;
        std::optional<int> minutes;
        qint64 invoice = 0;
        qint64 line = 0;
    };
    QSet<QPair<qint64, qint64>> lines;
    QHash<QString, qint64> latestInvoice;
    QHash<qint64, Customer> invoiceCustomers;
    QHash<QString, QList<Customer>> licenceCustomers;
    std::vector<HourRow> hours;
    while (rows.step()) {
        switch (rows.columnInt64(0)) {
        case 0: {
            const qint64 invoice = std::llround(rows.columnDouble(1));
            lines.insert({ invoice, rows.columnInt64(2) });
            qint64 &latest = latestInvoice[rows.columnText(3).trimmed()];
            latest = std::max(latest, invoice);
            break;
        }
        case 1:
            invoiceCustomers.insert(
                std::llround(rows.columnDouble(1)),
                { rows.isNull(2) ? 0 : int(rows.columnInt64(2)), rows.columnText(3).trimmed() });
            break;
        case 2: {
            QList<Customer> &holders = licenceCustomers[rows.columnText(3).trimmed()];
            const int number = rows.isNull(1) ? 0 : int(rows.columnInt64(1));
            if (std::none_of(holders.cbegin(), holders.cend(),
                             [&](const Customer &holder) { return holder.number == number; })) {
                holders.append({ number, rows.columnText(4).trimmed() });
            }
            break;
        }
        default:
            hours.push_back({ rows.columnText(3).trimmed(), dateAt(rows, 4),
                              workMinutes(rows.columnText(5), rows.columnText(6)),
                              rows.isNull(1) ? 0 : rows.columnInt64(1),
                              rows.isNull(2) ? 0 : rows.columnInt64(2) });
            break;
        }
    }
    QHash<QString, Customer> projectCustomers;
    for (const HourRow &row : hours) {
        if (row.invoice != 0 && lines.contains({ row.invoice, row.line })) {
            continue;
        }
        auto customer = projectCustomers.constFind(row.project);
        if (customer == projectCustomers.cend()) {
            Customer found;
            if (const qint64 latest = latestInvoice.value(row.project); latest != 0) {
                found = invoiceCustomers.value(latest);
            } else if (const QList<Customer> holders = licenceCustomers.value(row.project);
                       holders.size() == 1) {
                found = holders.constFirst();
            }
            customer = projectCustomers.insert(row.project, found);
        }
        report.add(row.project, customer->number, customer->name, row.date, row.minutes);
    }
    report.finish();
    return report;
}

QString ReportStore::companyName() const
{
    const std::optional<data::Company> company = data::readCompany(*m_database);
    return company ? company->name.toString().trimmed() : QString();
}

QString ReportStore::currency() const
{
    const std::optional<data::Company> company = data::readCompany(*m_database);
    return company ? company->currency.toString().trimmed() : QString();
}

int ReportStore::minorDigits() const
{
    return data::minorUnitDigits(currency());
}

std::pair<QDate, QDate> ReportStore::invoiceDates() const
{
    data::Statement rows(*m_database->connection(),
                         QStringLiteral("SELECT min(i.InvoiceDate), max(i.InvoiceDate) FROM "
                                        "IssuedInvoice s JOIN Invoice i ON i.InvoiceNo = "
                                        "s.InvoiceNo"));
    if (!rows.step() || rows.isNull(0)) {
        return {};
    }
    return { data::dateOf(rows.column(0)), data::dateOf(rows.column(1)) };
}
