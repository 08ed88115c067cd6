#include "reports/ReportStore.h"

#include "data/CompanyRecord.h"
#include "data/Database.h"
#include "data/DateText.h"
#include "data/Money.h"
#include "data/Statement.h"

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

void ReportStore::readDocuments(const ReportPeriod &period,
                                const std::function<void(const IssuedDocument &)> &take) const
{
    // Stored dates are ISO texts, so the period is a half-open range of texts; a date with a
    // time of day behind it still sorts inside its day. The customer's name is the one the
    // customer has now, so that a renamed customer's invoices stand together under one name.
    data::Statement rows(
        *m_database->connection(),
        QStringLiteral("SELECT i.InvoiceNo, i.InvoiceDate, i.CustomerAutoLineNo, "
                       "coalesce(nullif(trim(c.CustomerName), ''), i.CustomerName), i.CalcVAT, "
                       "s.TotalCents, s.VatRate, s.VatCategory, s.CreditFor, s.BuyerVatId, "
                       "s.BuyerCountryCode "
                       "FROM IssuedInvoice s JOIN Invoice i ON i.InvoiceNo = s.InvoiceNo "
                       "LEFT JOIN Customer c ON c.AutoLine = i.CustomerAutoLineNo "
                       "WHERE i.InvoiceDate >= ? AND i.InvoiceDate < ?"));
    rows.bindAll(
        { period.first.toString(Qt::ISODate), period.last.addDays(1).toString(Qt::ISODate) });
    IssuedDocument document;
    while (rows.step()) {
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
        take(document);
    }
}

RevenueReport ReportStore::revenue(const ReportPeriod &period, RevenueStep step) const
{
    RevenueReport report(period, step);
    readDocuments(period, [&](const IssuedDocument &document) { report.add(document); });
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
