#pragma once

#include "data/InvoiceStanding.h"
#include "reports/ReportFigures.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// How long an open amount is past its due date.
enum class Age { NotDue, UpTo30, UpTo60, UpTo90, Over90 };
inline constexpr int AgeColumns = 5;
// The column of an amount that many days past its due date (nought or less: not due).
Age ageOf(int daysPastDue);
// "not due", "1-30 days", …, "over 90 days".
QString ageName(Age age);

// An issued invoice with money open on a day: its total less its credit notes and payments up
// to that day, in minor units, and how many days that is past its due date.
struct ReceivableInvoice
{
    int number = 0;
    QDate date;
    QDate dueDate;
    int customerNo = 0;
    QString customer; // the customer's name now, else as the invoice names them
    qint64 totalCents = 0;
    qint64 creditedCents = 0;
    qint64 paidCents = 0;
    qint64 openCents = 0;
    int daysPastDue = 0;
    Age age = Age::NotDue;
};

// Receivables on a day: what each customer owes of its issued invoices, in columns by how long
// it is past due, with the invoices behind each figure. An invoice's open amount and days past
// due are those the invoice register shows for it (openCents, daysOverdue); an invoice paid in
// full, credited or overpaid owes nothing and is left out.
class ReceivablesReport
{
    Q_DECLARE_TR_FUNCTIONS(ReceivablesReport)
public:
    ReceivablesReport() = default;
    explicit ReceivablesReport(const QDate &asOf)
        : m_asOf(asOf)
    {
    }

    // Counts the invoice as it stands on the report's day.
    void add(const InvoiceStanding &standing, ReceivableInvoice invoice);
    // Orders the customers by name and their invoices by due date; call once all are added.
    void finish();

    const QDate &asOf() const { return m_asOf; }
    int customers() const { return int(m_customers.size()); }
    QString customerName(int customer) const { return m_customers[customer].name; }
    qint64 cents(int customer, Age age) const { return m_customers[customer].cents[int(age)]; }
    qint64 customerCents(int customer) const;
    qint64 ageCents(Age age) const;
    qint64 totalCents() const;
    // The open invoices of a customer, all or of one column, the oldest due date first.
    QList<ReceivableInvoice> invoicesOf(int customer, std::optional<Age> age = {}) const;
    const QList<ReceivableInvoice> &invoices() const { return m_invoices; }

    // The table as CSV: a row per customer, a column per age and the total, and a total row.
    QByteArray csv(int minorDigits) const;

private:
    struct Customer
    {
        int number = 0;
        QString name;
        qint64 cents[AgeColumns] = {};
    };
    bool isCustomer(int customer, const ReceivableInvoice &invoice) const;

    QDate m_asOf;
    QList<Customer> m_customers;
    CustomerIndex m_customerIndex;
    QList<ReceivableInvoice> m_invoices;
};
