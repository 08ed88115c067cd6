#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace data {

class Database;

// How long each period of a recurring plan is.
enum class PlanPeriod { Monthly, Quarterly, Yearly };
// When a plan stops making invoices: never, after so many invoices, or with the last period
// that starts on or before a date.
enum class PlanEnd { Never, AfterCount, OnDate };

// One line that every invoice of a plan carries.
struct PlanLine
{
    QString itemId;
    QString itemText;
    double price = 0;
    double quantity = 1;
};

// A recurring plan: a customer billed the same lines every period from the first date on, each
// invoice made when its period starts and billing that period. `periodsMade` counts the
// periods billed so far (the next one to bill is that index); the next date is when it starts,
// nothing once the plan has ended.
struct RecurringPlan
{
    qint64 id = 0; // 0 for a plan not written yet
    QVariant customerNo;
    QString customerName;
    QString title;
    PlanPeriod period = PlanPeriod::Monthly;
    QDate firstDate;
    PlanEnd end = PlanEnd::Never;
    int endCount = 0;
    QDate endDate;
    // Only drafted, or issued at once (as Issue in the invoice window issues).
    bool issue = false;
    int periodsMade = 0;
    // The licence whose renewal the plan bills, when a licence started it.
    QVariant licenceRow;
    QList<PlanLine> lines;
};

// The months of one period.
int monthsOf(PlanPeriod period);
// The codes the file keeps for periods and ends, and back; nothing for an unknown code.
QString periodCode(PlanPeriod period);
std::optional<PlanPeriod> periodFromCode(const QString &code);
QString endCode(PlanEnd end);
std::optional<PlanEnd> endFromCode(const QString &code);

// The first and last day of the plan's period of that index (0 is the first). Each period
// starts the same day of the month as the first date, counted from the first date, so that a
// plan starting on the 31st starts on the last day of a shorter month and on the 31st again
// after it; a period ends the day before the next one starts.
QDate periodStart(const RecurringPlan &plan, int index);
QDate periodEnd(const RecurringPlan &plan, int index);
// Whether the plan bills the period of that index at all (its end aside from dates to come).
bool billsPeriod(const RecurringPlan &plan, int index);
// When the next period to bill starts; an invalid date when the plan has ended.
QDate nextDate(const RecurringPlan &plan);

// What is wrong with the plan as a person would say it, naming the box; empty when it may be
// written: a customer, at least one line, each with a text or an item and a quantity, a first
// date, an end after at least one invoice, and an end date on or after the first date.
QString planProblem(const RecurringPlan &plan);
// The box planProblem() names; nothing when the plan may be written.
enum class PlanBox { None, Customer, Lines, FirstDate, EndCount, EndDate };
std::optional<PlanBox> planFault(const RecurringPlan &plan);

// One invoice made by a plan: the period it bills and the invoice's number.
struct PlanInvoice
{
    qint64 planId = 0;
    QDate periodStart;
    QDate periodEnd;
    int invoiceNo = 0;
    QDate madeOn;
};

// The plans of the file, by their ids, with their lines. A plan of a code this program does
// not know is read as monthly, never ending.
QList<RecurringPlan> readPlans(Database &database);
std::optional<RecurringPlan> readPlan(Database &database, qint64 planId);
// The ids of the plans whose next period starts on or before the day.
QList<qint64> duePlanIds(Database &database, const QDate &day);
// Writes a new plan (returning its id) or a changed one with its lines, in one transaction;
// refuses a plan planProblem() finds fault with, and a change of the period or first date of a
// plan that has made invoices already (their periods would no longer fit), writing nothing.
qint64 writePlan(Database &database, const RecurringPlan &plan);
// Deletes the plan and its lines; the invoices it made stay as they are.
void removePlan(Database &database, qint64 planId);
// Records that the plan's period of that index is billed by the invoice, and moves the plan
// on to its next period. Run it inside the transaction that writes the invoice: a period
// recorded already (by another program at the same time) fails, and the invoice goes with it.
void recordPlanInvoice(Database &database, const RecurringPlan &plan, int periodIndex,
                       int invoiceNo, const QDate &madeOn);
// The invoices the plan made (every plan's for 0), the earliest period first.
QList<PlanInvoice> planInvoices(Database &database, qint64 planId = 0);

// The plans on a connection of their own, for the windows that edit them.
class RecurringPlanStore
{
public:
    explicit RecurringPlanStore(const QString &databaseFile);
    ~RecurringPlanStore();
    RecurringPlanStore(const RecurringPlanStore &) = delete;
    RecurringPlanStore &operator=(const RecurringPlanStore &) = delete;

    QList<RecurringPlan> plans() const;
    std::optional<RecurringPlan> plan(qint64 planId) const;
    QList<qint64> duePlanIds(const QDate &day) const;
    qint64 save(const RecurringPlan &plan);
    void remove(qint64 planId);
    QList<PlanInvoice> invoices(qint64 planId = 0) const;
    // The customers a plan may bill: their numbers and names, by name.
    QList<std::pair<QVariant, QString>> customers() const;

private:
    std::unique_ptr<Database> m_database;
};

} // namespace data
