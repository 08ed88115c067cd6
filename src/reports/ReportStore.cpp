#include "reports/ReportStore.h"

#include "data/BilledHours.h"
#include "data/CompanyRecord.h"
#include "data/Database.h"
#include "data/DateText.h"
#include "data/Money.h"
#include "data/Statement.h"
#include "data/WorkMinutes.h"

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

IssuedDocument documentAt(const data::Statement &rows)
{
    IssuedDocument document;
    document.number = int(rows.columnInt64(0));
    document.date = data::dateOf(rows.column(1));
    document.customerNo = rows.isNull(2) ? 0 : int(rows.columnInt64(2));
    document.customer = rows.columnText(3).trimmed();
    const bool withVat = !rows.isNull(4) && rows.columnInt64(4) != 0;
    document.kind = vatKindOf(withVat, rows.columnText(7));
    const double rate = withVat && !rows.isNull(6) ? rows.columnDouble(6) : 0.0;
    document.rateUnits = data::decimalUnits(rate, data::RateDecimals).value_or(0);
    document.creditFor
        = rows.isNull(8) ? std::nullopt : std::optional<int>(int(rows.columnInt64(8)));
    document.buyerVatId = rows.columnText(9).trimmed();
    document.buyerCountry = rows.columnText(10).trimmed();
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
    while (rows.step()) {
        take(documentAt(rows));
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
    while (rows.step()) {
        if (rows.columnInt64(12) == 0) {
            report.add(documentAt(rows));
            continue;
        }
        ReceivedPayment payment;
        payment.invoiceNo = int(rows.columnInt64(0));
        payment.date = data::dateOf(rows.column(1));
        payment.customerNo = rows.isNull(2) ? 0 : int(rows.columnInt64(2));
        payment.customer = rows.columnText(3).trimmed();
        payment.amountCents = rows.columnInt64(5);
        payment.invoiceDate = data::dateOf(rows.column(11));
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
    // Every issued invoice of that day or before with its credit notes and payments up to the
    // day, each summed once per invoice before they meet the invoices.
    data::Statement rows(
        *m_database->connection(),
        QStringLiteral(
            "SELECT s.InvoiceNo, i.InvoiceDate, s.DueDate, i.CustomerAutoLineNo, "
            "coalesce(nullif(trim(c.CustomerName), ''), i.CustomerName), s.TotalCents, "
            "s.SentDate, coalesce(k.Credited, 0), coalesce(p.Paid, 0) "
            "FROM IssuedInvoice s JOIN Invoice i ON i.InvoiceNo = s.InvoiceNo "
            "LEFT JOIN Customer c ON c.AutoLine = i.CustomerAutoLineNo "
            "LEFT JOIN (SELECT n.CreditFor, sum(n.TotalCents) AS Credited FROM IssuedInvoice n "
            "JOIN Invoice ni ON ni.InvoiceNo = n.InvoiceNo WHERE n.CreditFor IS NOT NULL AND "
            "ni.InvoiceDate < ? GROUP BY n.CreditFor) k ON k.CreditFor = s.InvoiceNo "
            "LEFT JOIN (SELECT InvoiceNo, sum(AmountCents) AS Paid FROM InvoicePayment WHERE "
            "PaymentDate < ? GROUP BY InvoiceNo) p ON p.InvoiceNo = s.InvoiceNo "
            "WHERE s.CreditFor IS NULL AND i.InvoiceDate < ?"));
    const QString dayAfter = asOf.addDays(1).toString(Qt::ISODate);
    rows.bindAll({ dayAfter, dayAfter, dayAfter });
    while (rows.step()) {
        InvoiceStanding standing;
        standing.issued = true;
        standing.dueDate = data::dateOf(rows.column(2));
        standing.totalCents = rows.columnInt64(5);
        standing.sent = !rows.isNull(6) && data::dateOf(rows.column(6)) <= asOf;
        standing.creditedCents = rows.columnInt64(7);
        standing.paidCents = rows.columnInt64(8);
        ReceivableInvoice invoice;
        invoice.number = int(rows.columnInt64(0));
        invoice.date = data::dateOf(rows.column(1));
        invoice.customerNo = rows.isNull(3) ? 0 : int(rows.columnInt64(3));
        invoice.customer = rows.columnText(4).trimmed();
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
    // The invoice lines' columns by position (older files name them differently): the
    // invoice's number and the item, which for a line made of hours is its project.
    const QList<data::FieldInfo> lineColumns = m_database->fieldsOf(QStringLiteral("InvoiceLine"));
    const QString lineInvoice = dialect.quoteIdentifier(lineColumns.value(0).name);
    const QString lineItem = dialect.quoteIdentifier(lineColumns.value(2).name);
    // A project's hours go to the customer of the latest invoice with a line of the project
    // (lines made of hours name it), else to the one customer that holds licences of it; a
    // project with neither has no customer known yet.
    data::Statement rows(
        *m_database->connection(),
        QStringLiteral(
            "SELECT trim(ProjectTime.ProjectID), ProjectTime.Date, ProjectTime.TimeFrom, "
            "ProjectTime.TimeTo, coalesce(i.CustomerAutoLineNo, lc.CustomerNo), "
            "coalesce(nullif(trim(c.CustomerName), ''), i.CustomerName, lc.Name) "
            "FROM ProjectTime "
            "LEFT JOIN (SELECT trim(%1) AS Project, max(%2) AS LastInvoice FROM InvoiceLine "
            "GROUP BY trim(%1)) b ON b.Project = trim(ProjectTime.ProjectID) "
            "LEFT JOIN Invoice i ON i.InvoiceNo = b.LastInvoice "
            "LEFT JOIN (SELECT trim(ProjectID) AS Project, min(AutoLineCustomer) AS CustomerNo, "
            "min(CustomerName) AS Name FROM Licence GROUP BY trim(ProjectID) "
            "HAVING count(DISTINCT AutoLineCustomer) = 1) lc "
            "ON lc.Project = trim(ProjectTime.ProjectID) "
            "LEFT JOIN Customer c ON c.AutoLine = coalesce(i.CustomerAutoLineNo, lc.CustomerNo) "
            "WHERE NOT %3")
            .arg(lineItem, lineInvoice, data::billed::rowIsBilled(dialect)));
    while (rows.step()) {
        report.add(rows.columnText(0), rows.isNull(4) ? 0 : int(rows.columnInt64(4)),
                   rows.columnText(5).trimmed(), data::dateOf(rows.column(1)),
                   workMinutes(rows.columnText(2), rows.columnText(3)));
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
