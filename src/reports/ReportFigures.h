#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>

// Where each customer of a report stands: by its number, so that a renamed customer is one; a
// document without a customer number by the name it carries.
class CustomerIndex
{
public:
    // The customer's place, or -1 when it has none yet.
    int find(int customerNo, const QString &name) const
    {
        return customerNo > 0 ? m_byNumber.value(customerNo, -1)
                              : m_byName.value(name.trimmed(), -1);
    }
    void insert(int customerNo, const QString &name, int place)
    {
        if (customerNo > 0) {
            m_byNumber.insert(customerNo, place);
        } else {
            m_byName.insert(name.trimmed(), place);
        }
    }
    void clear()
    {
        m_byNumber.clear();
        m_byName.clear();
    }
    static bool same(int customerNo, const QString &name, int otherNo, const QString &otherName)
    {
        return customerNo > 0 ? customerNo == otherNo
                              : otherNo <= 0 && name.trimmed() == otherName.trimmed();
    }

private:
    QHash<int, int> m_byNumber;
    QHash<QString, int> m_byName;
};

// Orders a report's customers (each with a number and a name) by name as a person reads them,
// and points the index at their new places.
template<typename Customer> void sortCustomers(QList<Customer> &customers, CustomerIndex &index)
{
    std::sort(customers.begin(), customers.end(), [](const Customer &a, const Customer &b) {
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    index.clear();
    for (int place = 0; place < customers.size(); ++place) {
        index.insert(customers[place].number, customers[place].name, place);
    }
}

// The figures of the reports, computed from the issued documents of a period as the report
// store reads them. Amounts are minor units of the company's currency; a credit note counts
// against what was invoiced, so its amounts are negative here.

// The days a report covers, first and last included.
struct ReportPeriod
{
    QDate first;
    QDate last;

    bool contains(const QDate &date) const { return date >= first && date <= last; }
    // "Q1 2026", "March 2026", "2026" or "1 Jan 2026 – 31 Mar 2026".
    QString text() const;
    static ReportPeriod month(int year, int month);
    static ReportPeriod quarter(int year, int quarter);
    static ReportPeriod year(int year);
};

// How an issued document was taxed, as it printed: with VAT at its rate, or without VAT as
// exempt, under reverse charge, or outside the scope of VAT.
enum class VatKind { Standard, Exempt, ReverseCharge, OutsideScope };

// The kind a document printed as: with VAT when it was calculated, else by its category code
// (E, AE, O); a document without VAT and without another category is taken as outside the
// scope, since it printed no VAT and named no exemption.
VatKind vatKindOf(bool withVat, const QString &categoryCode);
QString vatKindName(VatKind kind);

// One issued invoice or credit note of the period, as printed.
struct IssuedDocument
{
    int number = 0;
    QDate date;
    int customerNo = 0;
    QString customer; // the customer's name now, else as the invoice names them
    std::optional<int> creditFor; // for a credit note, the invoice it credits
    VatKind kind = VatKind::Standard;
    qint64 rateUnits = 0; // the VAT rate in millionths of a per cent (0 without VAT)
    QString buyerVatId;
    QString buyerCountry;
    qint64 netCents = 0; // negative for a credit note
    qint64 vatCents = 0;
    qint64 totalCents = 0;

    bool isCreditNote() const { return creditFor.has_value(); }
};

// A payment received in the period on an issued invoice, with the invoice's customer and date.
struct ReceivedPayment
{
    int invoiceNo = 0;
    QDate date; // the day it was received
    QDate invoiceDate;
    int customerNo = 0;
    QString customer;
    qint64 amountCents = 0;
};

// The net and VAT parts of an issued total at a rate in per cent, as the print computed them:
// the net N whose VAT rounded at the minor unit makes N + VAT = total.
struct NetAndVat
{
    qint64 net = 0;
    qint64 vat = 0;
};
NetAndVat splitTotal(qint64 totalCents, double ratePercent);

// How revenue is summed over time.
enum class RevenueStep { Month, Quarter, Year };

// Revenue of a period: what was invoiced net of credit notes (before VAT), per step of time and
// per customer, beside what was paid in it (payments received, by the day they came, with
// their VAT, on invoices of any period), with the documents and payments behind each figure.
class RevenueReport
{
    Q_DECLARE_TR_FUNCTIONS(RevenueReport)
public:
    RevenueReport() = default;
    RevenueReport(const ReportPeriod &period, RevenueStep step);

    void add(const IssuedDocument &document);
    void add(const ReceivedPayment &payment);
    // Orders the customers by name; call once every document and payment is added.
    void finish();

    const ReportPeriod &period() const { return m_period; }
    RevenueStep step() const { return m_step; }
    int steps() const { return int(m_stepStarts.size()); }
    QString stepText(int step) const;
    int customers() const { return int(m_customers.size()); }
    QString customerName(int customer) const { return m_customers[customer].name; }
    int customerNo(int customer) const { return m_customers[customer].number; }
    // Net revenue of a customer in a step of time, of a customer, of a step, and in all.
    qint64 netCents(int customer, int step) const;
    qint64 customerNetCents(int customer) const;
    qint64 stepNetCents(int step) const;
    qint64 totalNetCents() const;
    qint64 totalVatCents() const;
    qint64 totalGrossCents() const;
    // What was paid by a customer in a step of time, by a customer, in a step, and in all.
    qint64 paidCents(int customer, int step) const;
    qint64 customerPaidCents(int customer) const;
    qint64 stepPaidCents(int step) const;
    qint64 totalPaidCents() const;
    // The documents of a customer, in order of date and number.
    QList<IssuedDocument> documentsOf(int customer) const;
    // Every document, in no particular order.
    const QList<IssuedDocument> &documents() const { return m_documents; }
    // The payments of a customer received in the period, in order of the day and invoice.
    QList<ReceivedPayment> paymentsOf(int customer) const;
    // Every payment, in no particular order.
    const QList<ReceivedPayment> &payments() const { return m_payments; }

    // The table as CSV (RFC 4180, UTF-8, CRLF, amounts with a decimal point): a row per
    // customer, per step a column of what was invoiced and one of what was paid, the same for
    // the totals, and a total row.
    QByteArray csv(int minorDigits) const;

private:
    struct Customer
    {
        int number = 0;
        QString name;
        QList<qint64> cents; // per step
        qint64 total = 0;
        QList<qint64> paid; // per step
        qint64 paidTotal = 0;
    };
    int stepOf(const QDate &date) const;
    Customer &customerFor(int number, const QString &name);
    bool isCustomer(int customer, int number, const QString &name) const;

    ReportPeriod m_period;
    RevenueStep m_step = RevenueStep::Month;
    QList<QDate> m_stepStarts;
    QList<Customer> m_customers;
    // The customer's number (or, for a document without one, its name) → index.
    CustomerIndex m_customerIndex;
    QList<IssuedDocument> m_documents;
    QList<ReceivedPayment> m_payments;
    qint64 m_vat = 0;
    qint64 m_gross = 0;
};

// VAT of a period: the taxable amounts and VAT per kind and rate, and the reverse-charge
// sales per buyer's VAT ID (the EC sales list).
class VatReport
{
    Q_DECLARE_TR_FUNCTIONS(VatReport)
public:
    struct RateRow
    {
        VatKind kind = VatKind::Standard;
        qint64 rateUnits = 0;
        qint64 taxableCents = 0;
        qint64 vatCents = 0;
        int documents = 0;
    };
    struct SalesListRow
    {
        QString vatId;
        QString country;
        QString customer;
        qint64 netCents = 0;
        int documents = 0;
    };

    VatReport() = default;
    explicit VatReport(const ReportPeriod &period)
        : m_period(period)
    {
    }

    void add(const IssuedDocument &document);
    // Orders the rows; call once every document is added.
    void finish();

    const ReportPeriod &period() const { return m_period; }
    const QList<RateRow> &rates() const { return m_rates; }
    const QList<SalesListRow> &salesList() const { return m_salesList; }
    qint64 totalTaxableCents() const;
    qint64 totalVatCents() const;
    qint64 salesListCents() const;
    // Every document, in no particular order.
    const QList<IssuedDocument> &documents() const { return m_documents; }
    // "25%", "7.5%".
    static QString rateText(qint64 rateUnits);

    // Both tables as CSV: the rates first, an empty line, then the sales list.
    QByteArray csv(int minorDigits) const;

private:
    ReportPeriod m_period;
    QList<RateRow> m_rates;
    QList<SalesListRow> m_salesList;
    QList<IssuedDocument> m_documents;
};

// A field of a CSV row: quoted when it holds a separator, a quote or a line end.
QByteArray csvField(const QString &text);
QByteArray csvRow(const QStringList &fields);
