#pragma once

#include "reports/ReceivablesReport.h"
#include "reports/ReportFigures.h"
#include "reports/UnbilledHoursReport.h"

#include <QString>

#include <functional>
#include <memory>

namespace data {
class Database;
}

// The reports' reads of the file: the issued invoices and credit notes of a period with what
// they were issued with, read in one pass of the engine per report. What an invoice printed
// (its issued total, its VAT rate, whether it was calculated with VAT, its VAT category and the
// buyer's VAT ID as they stood) is what the reports count, by invoice date; drafts count for
// nothing.
class ReportStore
{
public:
    explicit ReportStore(const QString &databaseFile);
    ~ReportStore();
    ReportStore(const ReportStore &) = delete;
    ReportStore &operator=(const ReportStore &) = delete;

    void close();

    RevenueReport revenue(const ReportPeriod &period, RevenueStep step) const;
    VatReport vat(const ReportPeriod &period) const;
    // What the customers owe at the end of that day, by how long it is past due.
    ReceivablesReport receivables(const QDate &asOf) const;
    // The hours that no invoice line bills yet, per project, with the customer they go to.
    UnbilledHoursReport unbilledHours() const;

    // The company's name, its currency's code and the decimals of its minor unit, for the
    // reports' headings and amounts.
    QString companyName() const;
    QString currency() const;
    int minorDigits() const;
    // The first and last invoice dates the file holds, for the periods offered; invalid dates
    // when it holds no issued invoice.
    std::pair<QDate, QDate> invoiceDates() const;

private:
    void readDocuments(const ReportPeriod &period,
                       const std::function<void(const IssuedDocument &)> &take) const;

    std::unique_ptr<data::Database> m_database;
};
