#pragma once

#include <QDate>
#include <QList>
#include <QString>

class InvoiceStore;
namespace data {
class RecurringPlanStore;
}

// What one due plan made: an invoice billing one of its periods, or why it made none.
struct MadeFromPlan
{
    qint64 planId = 0;
    QString customer;
    QString title;
    int invoiceNo = 0; // 0 when the plan made nothing
    QDate periodStart;
    QDate periodEnd;
    bool issued = false;
    QString problem; // why nothing (more) was made for the plan
};

// Makes the invoices every plan owes on `today`: one for each period that has started and not
// been billed, each in one transaction with the plan's move to its next period, dated `today`
// and billing its period as the service period, numbered from the invoice counter, drafted or
// issued as the plan says. A plan that cannot make its invoice (its customer was deleted, say)
// is told in its entry and the others go on. Run twice on a day, the second run makes nothing.
// The plans are read on their store's connection, each invoice written on the invoice store's.
QList<MadeFromPlan> makeDueInvoices(InvoiceStore &store, const data::RecurringPlanStore &plans,
                                    const QDate &today);
