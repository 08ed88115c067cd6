/*
 * Keeps plans that bill a customer at regular intervals: it works out their periods, checks them,
 * and stores them with their lines and the invoices made. A plan's progress is its number of
 * periods made, which is also the zero-based index of the next period; dates are computed from
 * that index and the first date. NextDate in the file is a derived copy, refreshed wherever a plan
 * row is written, so that due plans can be found by a plain query. Control runs from duePlanIds()
 * through readPlan() to recordPlanInvoice(), which moves the plan on. RecurringPlanStore runs the
 * same functions on a database it opens and closes itself.
 */
#include "data/RecurringPlans.h"

#include "data/Database.h"
#include "data/DateText.h"
#include "data/EngineError.h"
#include "data/Statement.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace data {

namespace {

// readPlansWhere() reads these columns by number, 0 to 11, so a column added or moved here has to
// be followed there and in rowValues().
const char *const planColumns = "PlanID, CustomerAutoLineNo, CustomerName, Title, Period, "
                                "FirstDate, EndKind, EndCount, EndDate, IssueAndSend, "
                                "PeriodsMade, LicenceRow";

// Reads plans in one query and their lines in a second, then joins them in memory. The condition
// is a whole WHERE clause, or empty for all plans, and goes into the SQL as it stands; its values
// are bound to the placeholders.
QList<RecurringPlan> readPlansWhere(Database &database, const QString &condition,
                                    const QVariantList &values)
{
    QList<RecurringPlan> plans;
    // Maps a plan's id to its index in the list. An index stays right while the list grows, where
    // a pointer to an element might not.
    QHash<qint64, qsizetype> placeOf;
    {
        Statement statement(*database.connection(),
                            QStringLiteral("SELECT %1 FROM RecurringPlan %2 ORDER BY PlanID")
                                .arg(QLatin1String(planColumns), condition));
        statement.bindAll(values);
        while (statement.step()) {
            RecurringPlan plan;
            plan.id = statement.columnInt64(0);
            plan.customerNo = statement.column(1);
            plan.customerName = statement.columnText(2);
            plan.title = statement.columnText(3);
            // A code that is not recognised does not stop the reading: the plan is then taken as
            // monthly, and a few lines below an unknown end as never ending.
            plan.period = periodFromCode(statement.columnText(4)).value_or(PlanPeriod::Monthly);
            plan.firstDate = dateOf(statement.column(5));
            plan.end = endFromCode(statement.columnText(6)).value_or(PlanEnd::Never);
            plan.endCount = int(statement.columnInt64(7));
            plan.endDate = dateOf(statement.column(8));
            plan.issue = statement.columnInt64(9) != 0;
            plan.periodsMade = int(statement.columnInt64(10));
            plan.licenceRow = statement.column(11);
            placeOf.insert(plan.id, plans.size());
            plans.append(plan);
        }
    }
    if (plans.isEmpty()) {
        return plans;
    }
    // This reads the lines of all plans, and those whose plan the condition left out find no place
    // and are passed over. Ordering by LineNo gives each plan its lines in the order they were
    // written.
    Statement lines(*database.connection(),
                    QStringLiteral("SELECT PlanID, ItemID, ItemText, ItemPrice, Quantity FROM "
                                   "RecurringPlanLine ORDER BY PlanID, LineNo"));
    while (lines.step()) {
        const auto place = placeOf.constFind(lines.columnInt64(0));
        if (place != placeOf.constEnd()) {
            plans[*place].lines.append({ lines.columnText(1), lines.columnText(2),
                                         lines.columnDouble(3), lines.columnDouble(4) });
        }
    }
    return plans;
}

// The values of the plan's row, in the order of planColumns after the id.
QVariantList rowValues(const RecurringPlan &plan)
{
    // The next date is worked out from the plan passed in, so periodsMade has to be right before
    // this is called. A plan ending after 3 invoices with 3 made has no next date and gets null,
    // which keeps it out of duePlanIds().
    const QDate next = nextDate(plan);
    // Twelve values: the eleven columns after the id, then NextDate, which planColumns does not
    // have. Both the UPDATE and the INSERT in writePlan() list their columns in this order. A
    // count or an end date is kept only for the kind of end that uses it; for the others null is
    // written, even if the plan holds a value.
    return { plan.customerNo,
             plan.customerName.trimmed(),
             plan.title.trimmed(),
             periodCode(plan.period),
             plan.firstDate,
             endCode(plan.end),
             plan.end == PlanEnd::AfterCount ? QVariant(plan.endCount) : QVariant(),
             plan.end == PlanEnd::OnDate ? QVariant(plan.endDate) : QVariant(),
             plan.issue ? 1 : 0,
             plan.periodsMade,
             plan.licenceRow,
             next.isValid() ? QVariant(next) : QVariant() };
}

// Replaces all lines of the plan: the old ones are deleted and the given ones numbered afresh from
// 1, so no gap remains where a line was removed. It opens no transaction itself; writePlan() calls
// it inside one, as a failure between the deletion and the last insert would otherwise lose lines.
void writeLines(Database &database, qint64 planId, const QList<PlanLine> &lines)
{
    database.execute(QStringLiteral("DELETE FROM RecurringPlanLine WHERE PlanID = ?"), { planId });
    int lineNo = 1;
    for (const PlanLine &line : lines) {
        database.execute(QStringLiteral("INSERT INTO RecurringPlanLine (PlanID, LineNo, ItemID, "
                                        "ItemText, ItemPrice, Quantity) VALUES (?, ?, ?, ?, ?, ?)"),
                         { planId, lineNo++, line.itemId.trimmed(), line.itemText.trimmed(),
                           line.price, line.quantity });
    }
}

} // namespace

// The length of a period in calendar months, the unit periodStart() counts in.
int monthsOf(PlanPeriod period)
{
    switch (period) {
    case PlanPeriod::Monthly:
        return 1;
    case PlanPeriod::Quarterly:
        return 3;
    case PlanPeriod::Yearly:
        return 12;
    }
    // Reached only by a value outside the enumeration.
    return 1;
}

// The text kept in the Period column. Changing one of these texts would make rows already stored
// unreadable to periodFromCode(), and readPlansWhere() would then take them as monthly.
QString periodCode(PlanPeriod period)
{
    switch (period) {
    case PlanPeriod::Monthly:
        return QStringLiteral("month");
    case PlanPeriod::Quarterly:
        return QStringLiteral("quarter");
    case PlanPeriod::Yearly:
        return QStringLiteral("year");
    }
    return {};
}

// Looks for the period whose code matches, so the texts stand in one place, periodCode(). Blanks
// around the code are ignored, but case counts. A new period has to be added to the list here as
// well, or it could be written and not read back.
std::optional<PlanPeriod> periodFromCode(const QString &code)
{
    for (const PlanPeriod period :
         { PlanPeriod::Monthly, PlanPeriod::Quarterly, PlanPeriod::Yearly }) {
        if (periodCode(period) == code.trimmed()) {
            return period;
        }
    }
    return std::nullopt;
}

// The text kept in the EndKind column, under the same constraint as the period codes: rows already
// stored rely on it.
QString endCode(PlanEnd end)
{
    switch (end) {
    case PlanEnd::Never:
        return QStringLiteral("never");
    case PlanEnd::AfterCount:
        return QStringLiteral("count");
    case PlanEnd::OnDate:
        return QStringLiteral("date");
    }
    return {};
}

// The reverse of endCode(), by the same search; an unknown code gives nothing, and the caller
// chooses what that means.
std::optional<PlanEnd> endFromCode(const QString &code)
{
    for (const PlanEnd end : { PlanEnd::Never, PlanEnd::AfterCount, PlanEnd::OnDate }) {
        if (endCode(end) == code.trimmed()) {
            return end;
        }
    }
    return std::nullopt;
}

// Periods count from 0, which starts on the first date itself. A monthly plan from 31 January 2024
// has period 1 start on 29 February and period 2 on 31 March; a quarterly plan's period 2 starts
// six months after the first date.
QDate periodStart(const RecurringPlan &plan, int index)
{
    // Counted from the first date every time, never from the period before, so that a day
    // shortened by a short month comes back in the months after it.
    return plan.firstDate.addMonths(index * monthsOf(plan.period));
}

// The day before the next period starts, so periods neither overlap nor leave a gap. From 31
// January 2024, monthly, period 0 ends on 28 February, because period 1 starts on the 29th.
QDate periodEnd(const RecurringPlan &plan, int index)
{
    return periodStart(plan, index + 1).addDays(-1);
}

// Whether the plan has a period with this index to bill. It looks just at the plan's terms, not at
// whether the period was billed already.
bool billsPeriod(const RecurringPlan &plan, int index)
{
    if (index < 0 || !plan.firstDate.isValid()) {
        return false;
    }
    switch (plan.end) {
    case PlanEnd::Never:
        return true;
    case PlanEnd::AfterCount:
        // An end count of 3 bills the indexes 0, 1 and 2.
        return index < plan.endCount;
    case PlanEnd::OnDate:
        // The period's start decides, not its end. A monthly plan from 1 January that ends on 15
        // March still bills the period from 1 March, in full, and not the one from 1 April.
        return plan.endDate.isValid() && periodStart(plan, index) <= plan.endDate;
    }
    return false;
}

// The start of the first period not yet made, since periodsMade is also that period's index. An
// invalid date means that the plan has run out or has no valid first date.
QDate nextDate(const RecurringPlan &plan)
{
    return billsPeriod(plan, plan.periodsMade) ? periodStart(plan, plan.periodsMade) : QDate();
}

namespace {

// What is wrong with the plan and in which box; nothing when it may be written.
std::optional<std::pair<QString, PlanBox>> faultOf(const RecurringPlan &plan)
{
    // The tests run in a fixed order and the first fault found is the one reported, so a user
    // corrects one box at a time.
    if (plan.customerNo.isNull() || plan.customerName.trimmed().isEmpty()) {
        return std::pair {
            QCoreApplication::translate(
                "RecurringPlans",
                "The plan has no customer. Choose its customer in the Customer box."),
            PlanBox::Customer
        };
    }
    if (plan.lines.isEmpty()) {
        return std::pair {
            QCoreApplication::translate(
                "RecurringPlans",
                "The plan has no lines, so its invoices would bill nothing. Add at least one "
                "line in the Lines grid."),
            PlanBox::Lines
        };
    }
    // A line needs an item or a text, not both. The message counts lines from 1, as index + 1.
    for (qsizetype index = 0; index < plan.lines.size(); ++index) {
        const PlanLine &line = plan.lines[index];
        if (line.itemId.trimmed().isEmpty() && line.itemText.trimmed().isEmpty()) {
            return std::pair {
                QCoreApplication::translate(
                    "RecurringPlans",
                    "Line %1 of the plan has neither an item nor a text. Type what it bills in "
                    "the Lines grid, or delete the line.")
                    .arg(index + 1),
                PlanBox::Lines
            };
        }
        // Only a quantity of exactly nought is refused here; a negative one passes.
        if (line.quantity == 0) {
            return std::pair {
                QCoreApplication::translate(
                    "RecurringPlans",
                    "Line %1 of the plan has a quantity of nought. Type its quantity in the "
                    "Lines grid.")
                    .arg(index + 1),
                PlanBox::Lines
            };
        }
    }
    if (!plan.firstDate.isValid()) {
        return std::pair {
            QCoreApplication::translate(
                "RecurringPlans",
                "The plan has no first date. Type the day its first period starts in the First "
                "date box as dd.mm.yyyy."),
            PlanBox::FirstDate
        };
    }
    // With a count below 1, billsPeriod() would refuse even period 0, and the plan would never
    // come due.
    if (plan.end == PlanEnd::AfterCount && plan.endCount < 1) {
        return std::pair {
            QCoreApplication::translate(
                "RecurringPlans",
                "A plan that ends after a number of invoices makes at least one. Type the "
                "number in the Invoices box."),
            PlanBox::EndCount
        };
    }
    // Stands before the comparison of the two dates, so that a missing end date is reported as
    // missing and not as one before the start.
    if (plan.end == PlanEnd::OnDate && !plan.endDate.isValid()) {
        return std::pair {
            QCoreApplication::translate(
                "RecurringPlans",
                "The plan ends on a date, but the End date box holds none. Type it as "
                "dd.mm.yyyy."),
            PlanBox::EndDate
        };
    }
    // An end date equal to the first date is allowed and bills one period, as period 0 starts on
    // that day.
    if (plan.end == PlanEnd::OnDate && plan.endDate < plan.firstDate) {
        return std::pair {
            QCoreApplication::translate(
                "RecurringPlans",
                "The plan would end on %1, before it starts on %2. Type an end date on or after "
                "the first date in the End date box.")
                .arg(shownDate(plan.endDate), shownDate(plan.firstDate)),
            PlanBox::EndDate
        };
    }
    return std::nullopt;
}

} // namespace

// The text of the first fault, or an empty string when the plan may be written. It shares
// faultOf() with planFault(), so the message and the box belong to the same fault.
QString planProblem(const RecurringPlan &plan)
{
    const auto fault = faultOf(plan);
    return fault ? fault->first : QString();
}

std::optional<PlanBox> planFault(const RecurringPlan &plan)
{
    const auto fault = faultOf(plan);
    return fault ? std::optional<PlanBox>(fault->second) : std::nullopt;
}

QList<RecurringPlan> readPlans(Database &database)
{
    return readPlansWhere(database, {}, {});
}

// Gives nothing when no plan has this id, which writePlan() uses to notice a plan deleted in the
// meantime.
std::optional<RecurringPlan> readPlan(Database &database, qint64 planId)
{
    const QList<RecurringPlan> plans
        = readPlansWhere(database, QStringLiteral("WHERE PlanID = ?"), { planId });
    if (plans.isEmpty()) {
        return std::nullopt;
    }
    return plans.constFirst();
}

// Plans whose next period starts on or before the day, longest overdue first. A plan that is
// several periods behind is still one row here: with a next date of 1 March it is listed once on 1
// May, and again after each recorded invoice until its next date lies beyond the day.
QList<qint64> duePlanIds(Database &database, const QDate &day)
{
    QList<qint64> ids;
    Statement statement(*database.connection(),
                        QStringLiteral("SELECT PlanID FROM RecurringPlan WHERE NextDate IS NOT "
                                       "NULL AND NextDate <= ? ORDER BY NextDate, PlanID"));
    statement.bind(1, day);
    while (statement.step()) {
        ids.append(statement.columnInt64(0));
    }
    return ids;
}

// Writes a new plan when its id is 0 and otherwise changes the stored one; either way it returns
// the plan's id. Throws EngineError, with a text for the user, when the plan is faulty or cannot
// be written.
qint64 writePlan(Database &database, const RecurringPlan &plan)
{
    // Checked before the transaction begins, so a faulty plan does not touch the file.
    if (const QString problem = planProblem(plan); !problem.isEmpty()) {
        throw EngineError(problem);
    }
    qint64 id = plan.id;
    database.transaction([&] {
        if (plan.id != 0) {
            // Read inside the transaction, so that the checks below and the update work from the
            // same state of the plan.
            const std::optional<RecurringPlan> stored = readPlan(database, plan.id);
            if (!stored) {
                throw EngineError(QCoreApplication::translate(
                    "RecurringPlans",
                    "The plan is no longer in the file; another program may "
                    "have deleted it. Nothing was written."));
            }
            // Periods are computed from the first date and the length, not stored with the plan.
            // Changing either after the first invoice would shift the periods already billed, and
            // the next index would no longer follow on from them.
            if (stored->periodsMade > 0
                && (stored->period != plan.period || stored->firstDate != plan.firstDate)) {
                throw EngineError(
                    QCoreApplication::translate(
                        "RecurringPlans",
                        "The plan has made %1 invoices already, whose periods follow from its "
                        "first date and period, so these two can no longer be changed. End this "
                        "plan and start a new one instead. Nothing was written.")
                        .arg(stored->periodsMade));
            }
            // If the caller's copy says 2 periods were made and the file says 3, then 3 is kept,
            // and rowValues() computes the next date as the start of period 3. With the older
            // count, period 2 would come due a second time.
            RecurringPlan changed = plan;
            // What the file counts is what was made, whatever the window read before.
            changed.periodsMade = stored->periodsMade;
            QVariantList values = rowValues(changed);
            // The id fills the last placeholder, the one in the WHERE clause, so it has to come
            // after the twelve row values.
            values.append(plan.id);
            database.execute(QStringLiteral("UPDATE RecurringPlan SET CustomerAutoLineNo = ?, "
                                            "CustomerName = ?, Title = ?, Period = ?, "
                                            "FirstDate = ?, EndKind = ?, EndCount = ?, "
                                            "EndDate = ?, IssueAndSend = ?, PeriodsMade = ?, "
                                            "LicenceRow = ?, NextDate = ? WHERE PlanID = ?"),
                             values);
        } else {
            RecurringPlan fresh = plan;
            // A new plan starts with nothing made, whatever count the caller passed, so its next
            // date is its first date.
            fresh.periodsMade = 0;
            const qint64 row = insertOn(
                *database.connection(),
                QStringLiteral("INSERT INTO RecurringPlan (CustomerAutoLineNo, CustomerName, "
                               "Title, Period, FirstDate, EndKind, EndCount, EndDate, "
                               "IssueAndSend, PeriodsMade, LicenceRow, NextDate) VALUES (?, ?, ?, "
                               "?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                rowValues(fresh));
            // The insert gives back the engine's row identity, which need not be the PlanID; the
            // id is therefore looked up through the column that the dialect names.
            Statement written(*database.connection(),
                              QStringLiteral("SELECT PlanID FROM RecurringPlan WHERE %1 = ?")
                                  .arg(database.dialect().rowIdentity()));
            written.bindInt64(1, row);
            if (!written.step()) {
                throw EngineError(QCoreApplication::translate(
                    "RecurringPlans", "The new plan could not be read back. Nothing was written."));
            }
            id = written.columnInt64(0);
        }
        // New and changed plans both come through here, in the same transaction as the plan's row,
        // so a plan is not stored without its lines.
        writeLines(database, id, plan.lines);
    });
    return id;
}

// Removes the plan and its lines in one transaction. Its rows in RecurringInvoice are not deleted
// here, so planInvoices() can still list what the plan made.
void removePlan(Database &database, qint64 planId)
{
    database.transaction([&] {
        database.execute(QStringLiteral("DELETE FROM RecurringPlanLine WHERE PlanID = ?"),
                         { planId });
        database.execute(QStringLiteral("DELETE FROM RecurringPlan WHERE PlanID = ?"), { planId });
    });
}

// Notes the invoice made for a period and moves the plan on to the next one. The two statements
// open no transaction here, so a caller that needs them to hold together runs this inside its own.
// The period's dates are taken from the plan passed in, which should be as stored.
void recordPlanInvoice(Database &database, const RecurringPlan &plan, int periodIndex,
                       int invoiceNo, const QDate &madeOn)
{
    // The unique index on plan and period start refuses a period billed twice.
    database.execute(QStringLiteral("INSERT INTO RecurringInvoice (PlanID, PeriodStart, "
                                    "PeriodEnd, InvoiceNo, MadeDate) VALUES (?, ?, ?, ?, ?)"),
                     { plan.id, periodStart(plan, periodIndex), periodEnd(plan, periodIndex),
                       invoiceNo, madeOn });
    RecurringPlan after = plan;
    // Set from the period's index rather than counted up. Recording index 2 of a plan with an end
    // count of 3 gives 3 periods made; no next date follows, null is written, and the plan is no
    // longer due.
    after.periodsMade = periodIndex + 1;
    const QDate next = nextDate(after);
    database.execute(QStringLiteral("UPDATE RecurringPlan SET PeriodsMade = ?, NextDate = ? "
                                    "WHERE PlanID = ?"),
                     { after.periodsMade, next.isValid() ? QVariant(next) : QVariant(), plan.id });
}

// The invoices of one plan, or of all plans when the id is 0, in the order of their periods.
QList<PlanInvoice> planInvoices(Database &database, qint64 planId)
{
    QList<PlanInvoice> invoices;
    Statement statement(*database.connection(),
                        QStringLiteral("SELECT PlanID, PeriodStart, PeriodEnd, InvoiceNo, "
                                       "MadeDate FROM RecurringInvoice %1 ORDER BY PeriodStart, "
                                       "PlanID")
                            .arg(planId != 0 ? QStringLiteral("WHERE PlanID = ?") : QString()));
    // The placeholder is in the SQL only when a plan was asked for, so the value is bound under
    // the same condition.
    if (planId != 0) {
        statement.bindInt64(1, planId);
    }
    while (statement.step()) {
        invoices.append({ statement.columnInt64(0), dateOf(statement.column(1)),
                          dateOf(statement.column(2)), int(statement.columnInt64(3)),
                          dateOf(statement.column(4)) });
    }
    return invoices;
}

RecurringPlanStore::RecurringPlanStore(const QString &databaseFile)
    : m_database(Database::OpenDatabase(databaseFile))
{
}

// A destructor must not let an exception out, as that would end the program, so a failure to close
// is swallowed here.
RecurringPlanStore::~RecurringPlanStore()
{
    if (m_database) {
        try {
            m_database->Close();
        } catch (const EngineError &) {
            // Closing a connection that failed already has nothing left to lose.
        }
    }
}

QList<RecurringPlan> RecurringPlanStore::plans() const
{
    return readPlans(*m_database);
}

std::optional<RecurringPlan> RecurringPlanStore::plan(qint64 planId) const
{
    return readPlan(*m_database, planId);
}

QList<qint64> RecurringPlanStore::duePlanIds(const QDate &day) const
{
    // The qualification is needed: inside the class the plain name finds this member, which hides
    // the free function.
    return data::duePlanIds(*m_database, day);
}

// For a new plan the caller has to keep the id returned, since the plan passed in is not changed
// and would be inserted again if saved with id 0.
qint64 RecurringPlanStore::save(const RecurringPlan &plan)
{
    return writePlan(*m_database, plan);
}

void RecurringPlanStore::remove(qint64 planId)
{
    removePlan(*m_database, planId);
}

QList<PlanInvoice> RecurringPlanStore::invoices(qint64 planId) const
{
    return planInvoices(*m_database, planId);
}

// Pairs of a customer's AutoLine and trimmed name, sorted by name for choosing from. Customers
// with a blank name are left out.
QList<std::pair<QVariant, QString>> RecurringPlanStore::customers() const
{
    QList<std::pair<QVariant, QString>> customers;
    Statement statement(*m_database->connection(),
                        QStringLiteral("SELECT AutoLine, CustomerName FROM Customer"));
    while (statement.step()) {
        const QString name = statement.columnText(1).trimmed();
        if (!name.isEmpty()) {
            customers.append({ statement.column(0), name });
        }
    }
    // Sorted here without regard to case instead of in the query. Customers whose names differ in
    // case alone may come in either order.
    std::sort(customers.begin(), customers.end(), [](const auto &left, const auto &right) {
        return left.second.compare(right.second, Qt::CaseInsensitive) < 0;
    });
    return customers;
}

} // namespace data
