/*
 * Bills recurring plans by looping over the due plan ids and creating one invoice per pass until a
 * plan owes nothing more. Each pass hands the invoice store two callbacks: the first reads the
 * plan and builds the invoice or declines, the second records the numbered invoice against the
 * plan. That record moves the plan on, so the next pass sees the following period and the loop can
 * end. Results and failures are collected as entries in the order they occur.
 */
#include "invoicing/RecurringInvoicing.h"

#include "data/DateText.h"
#include "data/EngineError.h"
#include "data/RecurringPlans.h"
#include "invoicing/InvoiceStore.h"

#include <QCoreApplication>

namespace {

// The invoice that bills the plan's period of that index.
Invoice invoiceOfPeriod(const InvoiceStore &store, const data::RecurringPlan &plan, int index,
                        const QDate &today)
{
    Invoice invoice = store.invoiceFor(plan.customerNo);
    invoice.date = today;
    invoice.period = { data::shownDate(data::periodStart(plan, index)),
                       data::shownDate(data::periodEnd(plan, index)) };
    // The plan's lines are billed in the company's currency, looked up once for all of them.
    const QString currency = store.companyCurrency();
    for (const data::PlanLine &line : plan.lines) {
        invoice.lines.append(
            { 0, line.itemId, line.itemText, line.price, currency, line.quantity });
    }
    return invoice;
}

} // namespace

QList<MadeFromPlan> makeDueInvoices(InvoiceStore &store, const data::RecurringPlanStore &plans,
                                    const QDate &today)
{
    QList<MadeFromPlan> made;
    for (const qint64 planId : plans.duePlanIds(today)) {
        // One invoice per transaction, as long as the plan owes one.
        for (;;) {
            MadeFromPlan entry;
            entry.planId = planId;
            // Stays -1 until the plan has been read, so a failure before that point is reported
            // and not taken for a period billed elsewhere.
            int periodsBefore = -1;
            try {
                const std::optional<int> number = store.createInvoice(
                    [&](data::Database &database) -> std::optional<InvoiceStore::NewInvoice> {
                        // Read inside the transaction: another program may have billed the
                        // period a moment ago.
                        const std::optional<data::RecurringPlan> plan
                            = data::readPlan(database, planId);
                        if (!plan) {
                            return std::nullopt;
                        }
                        periodsBefore = plan->periodsMade;
                        entry.customer = plan->customerName;
                        entry.title = plan->title;
                        // An invalid or future start ends the plan's loop without an entry; a
                        // start equal to today is still billed.
                        const QDate start = data::nextDate(*plan);
                        if (!start.isValid() || start > today) {
                            return std::nullopt;
                        }
                        entry.periodStart = start;
                        // The count of periods made doubles as the index of the next one: with 2
                        // made, indexes 0 and 1 are billed and index 2 is due.
                        entry.periodEnd = data::periodEnd(*plan, plan->periodsMade);
                        entry.issued = plan->issue;
                        return InvoiceStore::NewInvoice {
                            invoiceOfPeriod(store, *plan, plan->periodsMade, today), plan->issue
                        };
                    },
                    [&](data::Database &database, const Invoice &invoice) {
                        if (const std::optional<data::RecurringPlan> plan
                            = data::readPlan(database, planId)) {
                            data::recordPlanInvoice(database, *plan, plan->periodsMade,
                                                    invoice.number, today);
                        }
                    },
                    today);
                if (!number) {
                    break;
                }
                entry.invoiceNo = *number;
                made.append(entry);
            } catch (const data::EngineError &error) {
                // A period billed meanwhile by another program is no failure: the plan goes
                // on from where the file stands.
                const std::optional<data::RecurringPlan> now = plans.plan(planId);
                // If 3 periods were made when read and 4 are now, the loop tries again with the
                // fifth. An unchanged count means a real failure, and retrying could repeat it
                // forever.
                if (now && periodsBefore >= 0 && now->periodsMade > periodsBefore) {
                    continue;
                }
                // The callback may have set this before the failure. Customer, title and period
                // keep what was read, so the entry shows what failed.
                entry.issued = false;
                entry.problem
                    = QCoreApplication::translate("RecurringInvoicing", "No invoice was made: %1")
                          .arg(error.description());
                made.append(entry);
                break;
            }
        }
    }
    return made;
}
