/*
 * Builds the receivables of one day from invoices handed over one at a time. add() keeps an
 * invoice that has money open, books the amount under its customer and age, and stores the
 * invoice; finish() then sorts customers and invoices. The sums are worked out from m_customers at
 * each call, while invoicesOf() filters m_invoices. A customer's index is settled only after
 * finish(), since sorting moves the customers.
 */
#include "reports/ReceivablesReport.h"

#include "reports/ReportFigures.h"

#include "data/Money.h"

#include <algorithm>

// A limit belongs to the lower column: 30 days give UpTo30, 31 give UpTo60, 90 give UpTo90 and 91
// give Over90.
Age ageOf(int daysPastDue)
{
    if (daysPastDue <= 0) {
        return Age::NotDue;
    }
    if (daysPastDue <= 30) {
        return Age::UpTo30;
    }
    if (daysPastDue <= 60) {
        return Age::UpTo60;
    }
    return daysPastDue <= 90 ? Age::UpTo90 : Age::Over90;
}

QString ageName(Age age)
{
    switch (age) {
    case Age::NotDue:
        return ReceivablesReport::tr("not due");
    case Age::UpTo30:
        return ReceivablesReport::tr("1-30 days");
    case Age::UpTo60:
        return ReceivablesReport::tr("31-60 days");
    case Age::UpTo90:
        return ReceivablesReport::tr("61-90 days");
    case Age::Over90:
        return ReceivablesReport::tr("over 90 days");
    }
    return QString();
}

void ReceivablesReport::add(const InvoiceStanding &standing, ReceivableInvoice invoice)
{
    invoice.openCents = openCents(standing);
    // This comes before the customer is looked up, so a customer with nothing open gets no row of
    // noughts.
    if (standing.creditNote || !standing.issued || invoice.openCents <= 0) {
        return;
    }
    // The caller supplies number, date and customer; amounts, due date and age are overwritten
    // here from the standing.
    invoice.totalCents = standing.totalCents;
    invoice.creditedCents = standing.creditedCents;
    invoice.paidCents = standing.paidCents;
    invoice.dueDate = standing.dueDate;
    invoice.daysPastDue = daysOverdue(standing, m_asOf);
    invoice.age = ageOf(invoice.daysPastDue);
    // A negative place means a new customer. The index stores positions in m_customers, so both
    // have to grow together.
    int place = m_customerIndex.find(invoice.customerNo, invoice.customer);
    if (place < 0) {
        place = int(m_customers.size());
        m_customerIndex.insert(invoice.customerNo, invoice.customer, place);
        m_customers.append({ invoice.customerNo, invoice.customer, {} });
    }
    m_customers[place].cents[int(invoice.age)] += invoice.openCents;
    m_invoices.append(invoice);
}

void ReceivablesReport::finish()
{
    // Sorting moves the customers, so the index that holds their places is handed over with them.
    sortCustomers(m_customers, m_customerIndex);
    std::sort(m_invoices.begin(), m_invoices.end(),
              [](const ReceivableInvoice &a, const ReceivableInvoice &b) {
                  // The number settles equal due dates, which std::sort would otherwise leave in
                  // no fixed order.
                  return a.dueDate != b.dueDate ? a.dueDate < b.dueDate : a.number < b.number;
              });
}

qint64 ReceivablesReport::customerCents(int customer) const
{
    qint64 sum = 0;
    for (const qint64 cents : m_customers[customer].cents) {
        sum += cents;
    }
    return sum;
}

qint64 ReceivablesReport::ageCents(Age age) const
{
    qint64 sum = 0;
    for (const Customer &customer : m_customers) {
        sum += customer.cents[int(age)];
    }
    return sum;
}

qint64 ReceivablesReport::totalCents() const
{
    qint64 sum = 0;
    for (int customer = 0; customer < customers(); ++customer) {
        sum += customerCents(customer);
    }
    return sum;
}

// Invoices are matched by number and name and store no customer index, so they need no update when
// finish() moves the customers.
bool ReceivablesReport::isCustomer(int customer, const ReceivableInvoice &invoice) const
{
    return CustomerIndex::same(m_customers[customer].number, m_customers[customer].name,
                               invoice.customerNo, invoice.customer);
}

// Goes through all invoices in the order finish() gave them, so the result needs no sorting of its
// own.
QList<ReceivableInvoice> ReceivablesReport::invoicesOf(int customer, std::optional<Age> age) const
{
    QList<ReceivableInvoice> found;
    for (const ReceivableInvoice &invoice : m_invoices) {
        if (isCustomer(customer, invoice) && (!age || invoice.age == *age)) {
            found.append(invoice);
        }
    }
    return found;
}

QByteArray ReceivablesReport::csv(int minorDigits) const
{
    const auto money = [&](qint64 cents) {
        return data::plainDecimalText(cents, minorDigits);
    };
    QStringList header { tr("Customer") };
    for (int age = 0; age < AgeColumns; ++age) {
        header.append(ageName(Age(age)));
    }
    header.append(tr("Total"));
    QByteArray out = csvRow(header);
    for (int customer = 0; customer < customers(); ++customer) {
        QStringList row { customerName(customer) };
        for (int age = 0; age < AgeColumns; ++age) {
            row.append(money(cents(customer, Age(age))));
        }
        row.append(money(customerCents(customer)));
        out += csvRow(row);
    }
    // The last row adds up each age over the customers, and its final field is the sum of the
    // customers' totals.
    QStringList totals { tr("Total") };
    for (int age = 0; age < AgeColumns; ++age) {
        totals.append(money(ageCents(Age(age))));
    }
    totals.append(money(totalCents()));
    out += csvRow(totals);
    return out;
}
