/*
 * Saves recurring plans into a temporary demo database, runs makeDueInvoices on chosen days and
 * reads the outcome back from the file. A test removes the sample plan, saves its own through
 * RecurringPlanStore and hands that store, an InvoiceStore on the same file and the day to
 * makeDueInvoices. The day is an argument, so years of runs pass within one test. What comes back
 * is a list of MadeFromPlan entries, each naming an invoice and its period or, with invoice number
 * 0, the problem that prevented it. Refusals are checked by comparing the file's digest before and
 * after.
 */
#include "EInvoiceChecks.h"
#include "TempDatabase.h"

#include "data/EngineError.h"
#include "data/RecurringPlans.h"
#include "invoicing/InvoiceStore.h"
#include "invoicing/RecurringInvoicing.h"

#include <QTemporaryDir>
#include <QTest>

#include <pugixml.hpp>

using data::PlanEnd;
using data::PlanPeriod;
using data::RecurringPlan;

// Recurring plans making their invoices on the days the program runs, checked with SQL on the
// file: which periods are billed on which run, the invoices' dates, numbers, lines and service
// periods, and that nothing is written for a plan that cannot be.
class TestRecurringInvoices : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls a slot ending in _data before the slot it is named after and runs that slot
    // once for each row, so the two names have to stay in step.
    void runsBillEachPeriodOnce_data();
    void runsBillEachPeriodOnce();
    void madeInvoiceIsWholeAndNumbered();
    void refusedPlanWritesNothing_data();
    void refusedPlanWritesNothing();
    void periodBilledMeanwhileIsNotBilledAgain();
    void planWithoutItsCustomerIsToldAndOthersGoOn();
    void periodsOfAPlanWithInvoicesStay();
    void madeInvoicesPassTheRules();
};

namespace {

// A plan for the demo customer Aarhus Marina with one line.
RecurringPlan marinaPlan(PlanPeriod period, const QDate &first)
{
    // The end, the issue flag and the id keep their defaults here; tests that need others set them
    // on the returned copy.
    RecurringPlan plan;
    plan.customerNo = 1;
    plan.customerName = QStringLiteral("Aarhus Marina");
    plan.title = QStringLiteral("Berth booking support");
    plan.period = period;
    plan.firstDate = first;
    // The numbers of a line are the price and then the quantity, here 120.00 for 1. Tests that
    // check totals count on them.
    plan.lines = { { QStringLiteral("SUP-1"), QStringLiteral("Support and updates"), 120.0, 1 } };
    return plan;
}

QDate day(const char *iso)
{
    // Text that is no ISO date gives an invalid QDate rather than an error, so a mistyped day
    // shows up only as a failing row.
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// The demo database with its customers and invoices, without its sample plan.
struct DemoWithoutPlans
{
    // The database member is set up before this body runs, so its tables are there to be emptied.
    // Lines go before the plans they belong to, so that none is left without its plan in between.
    DemoWithoutPlans()
    {
        database.exec(QStringLiteral("DELETE FROM RecurringPlanLine"));
        database.exec(QStringLiteral("DELETE FROM RecurringPlan"));
    }
    TempDatabase database { true };
};

int invoiceCount(const TempDatabase &database)
{
    // The demo's own invoices are counted too, so tests compare this with an earlier count and not
    // with a fixed number.
    return database.scalar(QStringLiteral("SELECT count(*) FROM Invoice")).toInt();
}

} // namespace

void TestRecurringInvoices::runsBillEachPeriodOnce_data()
{
    // The enums travel as int and are cast back in the test, so they need no meta-type of their
    // own.
    QTest::addColumn<int>("period");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("endCount");
    QTest::addColumn<QDate>("endDate");
    // The days the program runs, and what each run bills: the periods as "first–last", in the
    // order the invoices are made, separated by blanks; "-" for nothing.
    QTest::addColumn<QStringList>("runs");
    // Read in step with the runs: entry n is what run n bills. Both lists of a row must have the
    // same length, as the test indexes this one by the run's number.
    QTest::addColumn<QStringList>("billed");

    const int monthly = int(PlanPeriod::Monthly);
    const int quarterly = int(PlanPeriod::Quarterly);
    const int yearly = int(PlanPeriod::Yearly);
    const int never = int(PlanEnd::Never);
    const int count = int(PlanEnd::AfterCount);
    const int onDate = int(PlanEnd::OnDate);

    // A period is billed on its first day, not after its last. On 20 March the starts 15 January,
    // 15 February and 15 March have passed, so three invoices are made at once; the next start is
    // 15 April, so 14 April bills nothing.
    QTest::newRow("three months missed while the program was not run, then run twice")
        << monthly << day("2027-01-15") << never << 0 << QDate()
        << QStringList { "2027-03-20", "2027-03-20", "2027-04-14", "2027-04-15" }
        << QStringList { "15.01.2027–14.02.2027 15.02.2027–14.03.2027 15.03.2027–14.04.2027", "-",
                         "-", "15.04.2027–14.05.2027" };
    // Starts are counted from the plan's first date, not from the previous start: 31 January, 28
    // February, 31 March. Stepping on from 28 February would give 28 March, and the run on 30
    // March would bill. A period ends the day before the next start, hence 30.03 and 29.04.
    QTest::newRow("the 31st bills the last day of February and the 31st again after it")
        << monthly << day("2027-01-31") << never << 0 << QDate()
        << QStringList { "2027-01-31", "2027-02-28", "2027-03-30", "2027-03-31" }
        << QStringList { "31.01.2027–27.02.2027", "28.02.2027–30.03.2027", "-",
                         "31.03.2027–29.04.2027" };
    // February's start moves to the 29th, so the first period ends on the 28th. By 1 March two
    // starts have passed; the third, 31 March, has not.
    QTest::newRow("the 31st in a leap year")
        << monthly << day("2028-01-31") << never << 0 << QDate() << QStringList { "2028-03-01" }
        << QStringList { "31.01.2028–28.02.2028 29.02.2028–30.03.2028" };
    // By 31 December the quarters starting in July and October would be due as well, but the count
    // of two allows only the second quarter.
    QTest::newRow("quarterly, ending after two invoices")
        << quarterly << day("2027-01-01") << count << 2 << QDate()
        << QStringList { "2027-01-01", "2027-12-31", "2029-01-01" }
        << QStringList { "01.01.2027–31.03.2027", "01.04.2027–30.06.2027", "-" };
    // The second period ends on the end date itself. The third would start on 01.07.2029, one day
    // past it, and is not billed however late the program runs.
    QTest::newRow("yearly, ending on a date inside its third year")
        << yearly << day("2027-07-01") << onDate << 0 << day("2029-06-30")
        << QStringList { "2030-01-01", "2031-01-01" }
        << QStringList { "01.07.2027–30.06.2028 01.07.2028–30.06.2029", "-" };
    // A period belongs to the plan when it starts on or before the end date, and it is then billed
    // whole: this one runs on to 29.02.2028, long after the plan's end. The run a day before the
    // start shows that nothing is billed early.
    QTest::newRow("ending on its first date: one period")
        << yearly << day("2027-03-01") << onDate << 0 << day("2027-03-01")
        << QStringList { "2027-02-28", "2027-03-01", "2030-03-01" }
        << QStringList { "-", "01.03.2027–29.02.2028", "-" };
    // In years without a 29 February the start falls on the 28th, so each of these periods ends on
    // a 27th. The starts in 2031 and 2032 have also passed by the run, but the count stops at
    // three.
    QTest::newRow("29 February, yearly")
        << yearly << day("2028-02-29") << count << 3 << QDate() << QStringList { "2032-03-01" }
        << QStringList { "29.02.2028–27.02.2029 28.02.2029–27.02.2030 28.02.2030–27.02.2031" };
}

// Plays one row: saves the plan, makes the due invoices for each day in turn and compares the
// periods made with the row's text. Each invoice is also looked up in the file, so a returned
// entry that does not match what was written fails too.
void TestRecurringInvoices::runsBillEachPeriodOnce()
{
    QFETCH(int, period);
    QFETCH(QDate, first);
    QFETCH(int, end);
    QFETCH(int, endCount);
    QFETCH(QDate, endDate);
    QFETCH(QStringList, runs);
    QFETCH(QStringList, billed);

    DemoWithoutPlans demo;
    const TempDatabase &database = demo.database;
    RecurringPlan plan = marinaPlan(PlanPeriod(period), first);
    plan.end = PlanEnd(end);
    plan.endCount = endCount;
    plan.endDate = endDate;
    // Both stores and the SQL checks work on the same file, and one pair of stores serves all the
    // runs of a row. A later run therefore has to take account of what the earlier ones made.
    data::RecurringPlanStore plans(database.file());
    const qint64 planId = plans.save(plan);
    InvoiceStore store(database.file());

    for (qsizetype run = 0; run < runs.size(); ++run) {
        const QDate today = day(qPrintable(runs[run]));
        const QList<MadeFromPlan> made = makeDueInvoices(store, plans, today);
        QStringList periods;
        for (const MadeFromPlan &entry : made) {
            QVERIFY2(entry.problem.isEmpty(), qPrintable(entry.problem));
            QCOMPARE(entry.planId, planId);
            // Gives for example "15.01.2027–14.02.2027", the form of the billed column, with the
            // same en dash.
            periods.append(data::shownDate(entry.periodStart) + QStringLiteral("–")
                           + data::shownDate(entry.periodEnd));
            // What the file holds for the invoice: its date, the period it bills as its
            // service period, and the plan's record of it.
            const QString number = QString::number(entry.invoiceNo);
            // An invoice is dated on the day of the run, not on its period's start: the three made
            // on 20 March 2027 all carry that date. Only the first ten characters are compared,
            // which leaves out a time of day if the column holds one.
            QCOMPARE(database
                         .scalar(QStringLiteral("SELECT InvoiceDate FROM Invoice WHERE InvoiceNo "
                                                "= %1")
                                     .arg(number))
                         .toString()
                         .left(10),
                     today.toString(Qt::ISODate));
            // The service period is kept in ExtraField under the invoice number as text and in the
            // form shown to users, such as 15.01.2027, while RecurringInvoice below holds the ISO
            // date.
            QCOMPARE(database
                         .scalar(QStringLiteral("SELECT Value FROM ExtraField WHERE Owner = "
                                                "'Invoice' AND OwnerKey = '%1' AND Field = "
                                                "'PeriodStart'")
                                     .arg(number))
                         .toString(),
                     data::shownDate(entry.periodStart));
            QCOMPARE(database
                         .scalar(QStringLiteral("SELECT Value FROM ExtraField WHERE Owner = "
                                                "'Invoice' AND OwnerKey = '%1' AND Field = "
                                                "'PeriodEnd'")
                                     .arg(number))
                         .toString(),
                     data::shownDate(entry.periodEnd));
            QCOMPARE(database
                         .scalar(QStringLiteral("SELECT PeriodStart FROM RecurringInvoice WHERE "
                                                "InvoiceNo = %1")
                                     .arg(number))
                         .toString()
                         .left(10),
                     entry.periodStart.toString(Qt::ISODate));
        }
        // One comparison of the joined text covers how many periods were billed, their bounds and
        // their order.
        QCOMPARE(periods.isEmpty() ? QStringLiteral("-") : periods.join(u' '), billed[run]);
    }
    // Every period billed is billed by one invoice, and the plan counts them.
    const int periodsBilled = database
                                  .scalar(QStringLiteral("SELECT count(*) FROM "
                                                         "RecurringInvoice"))
                                  .toInt();
    // Equal counts mean that no invoice stands for two periods.
    QCOMPARE(database
                 .scalar(QStringLiteral("SELECT count(DISTINCT InvoiceNo) FROM "
                                        "RecurringInvoice"))
                 .toInt(),
             periodsBilled);
    // No WHERE is needed, as the sample plan was removed and this row's plan is the only one in
    // the file.
    QCOMPARE(database.scalar(QStringLiteral("SELECT PeriodsMade FROM RecurringPlan")).toInt(),
             periodsBilled);
}

// Runs a draft plan and an issuing plan together and follows their three invoices into the file:
// numbers, customer data, lines, amounts and issued state.
void TestRecurringInvoices::madeInvoiceIsWholeAndNumbered()
{
    DemoWithoutPlans demo;
    const TempDatabase &database = demo.database;
    // Read before the run, so that the numbers expected below follow from whatever the demo's
    // counter holds.
    const int next = database
                         .scalar(QStringLiteral("SELECT NextInvoiceNo FROM %1")
                                     .arg(database.name(QStringLiteral("User"))))
                         .toInt();
    data::RecurringPlanStore plans(database.file());
    RecurringPlan drafted = marinaPlan(PlanPeriod::Monthly, day("2027-01-01"));
    // A line with a text but no item is accepted. Half a unit at 40.25 comes to 20.125, which
    // tests a fractional quantity.
    drafted.lines.append({ QString(), QStringLiteral("Hosting, half a server"), 40.25, 0.5 });
    plans.save(drafted);
    RecurringPlan issued = marinaPlan(PlanPeriod::Yearly, day("2027-01-10"));
    issued.issue = true;
    plans.save(issued);
    InvoiceStore store(database.file());

    // By 5 February the monthly plan has two starts behind it, 1 January and 1 February, and the
    // yearly plan one, 10 January. Invoices come plan by plan and not by date, so the yearly one
    // is last although its period starts before February's.
    const QList<MadeFromPlan> made = makeDueInvoices(store, plans, day("2027-02-05"));
    // The monthly plan's two months, then the yearly plan's year, numbered on from the counter.
    QCOMPARE(made.size(), 3);
    QList<int> numbers;
    for (const MadeFromPlan &entry : made) {
        QVERIFY2(entry.problem.isEmpty(), qPrintable(entry.problem));
        numbers.append(entry.invoiceNo);
    }
    // The numbers must follow on without a gap, and the counter must end up just past the last of
    // them.
    QCOMPARE(numbers, QList<int>({ next, next + 1, next + 2 }));
    QCOMPARE(database
                 .scalar(QStringLiteral("SELECT NextInvoiceNo FROM %1")
                             .arg(database.name(QStringLiteral("User"))))
                 .toInt(),
             next + 3);

    // The customer's address, language and terms, and the plan's lines in order.
    const QString invoice = QStringLiteral("SELECT %1 FROM Invoice WHERE InvoiceNo = %2");
    QCOMPARE(database.scalar(invoice.arg(QStringLiteral("CustomerName")).arg(next)).toString(),
             QStringLiteral("Aarhus Marina"));
    QCOMPARE(
        database.scalar(invoice.arg(QStringLiteral("CustmerDeliveryTown")).arg(next)).toString(),
        QStringLiteral("Aarhus"));
    QCOMPARE(database.scalar(invoice.arg(QStringLiteral("CustomerAutoLineNo")).arg(next)).toInt(),
             1);
    QCOMPARE(database.scalar(invoice.arg(QStringLiteral("PaymentDays")).arg(next)).toInt(), 14);
    // The inner query sorts by LineNo, so the joined text shows the order of the lines as well as
    // their wording.
    QCOMPARE(database
                 .scalar(database.joinedSql(
                     database.name(QStringLiteral("Item Text")), QStringLiteral("; "),
                     QStringLiteral("SELECT * FROM InvoiceLine WHERE InvoiceNo = %1 ORDER BY "
                                    "LineNo")
                         .arg(next)))
                 .toString(),
             QStringLiteral("Support and updates; Hosting, half a server"));
    // 120.00 × 1 and 40.25 × 0.5 make 140.125. The sum is taken from the stored quantities and
    // prices, before any rounding to cents.
    QCOMPARE(database
                 .scalar(QStringLiteral("SELECT sum(Quantity * %1) FROM InvoiceLine WHERE "
                                        "InvoiceNo = %2")
                             .arg(database.name(QStringLiteral("Item Price")))
                             .arg(next))
                 .toDouble(),
             140.125);
    // Drafts stay drafts; the plan that issues its invoices issued its one, with its total.
    const QString issuedRows = QStringLiteral("SELECT count(*) FROM IssuedInvoice WHERE InvoiceNo "
                                              "= %1");
    // An invoice counts as issued when IssuedInvoice has a row for it, so the two drafts must have
    // none.
    QCOMPARE(database.scalar(issuedRows.arg(next)).toInt(), 0);
    QCOMPARE(database.scalar(issuedRows.arg(next + 1)).toInt(), 0);
    QCOMPARE(database.scalar(issuedRows.arg(next + 2)).toInt(), 1);
    QVERIFY(made[2].issued);
    QCOMPARE(database
                 .scalar(QStringLiteral("SELECT TotalCents FROM IssuedInvoice WHERE InvoiceNo = "
                                        "%1")
                             .arg(next + 2))
                 .toLongLong(),
             15000); // 120.00 and 25 % VAT
}

// Each row names one change to a valid plan and a fragment of the message expected for it, so the
// rest of the wording may change without breaking the test.
void TestRecurringInvoices::refusedPlanWritesNothing_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("told");
    QTest::newRow("no customer") << "customer"
                                 << "Customer box";
    QTest::newRow("no lines") << "lines"
                              << "no lines";
    QTest::newRow("a line of nothing") << "empty line"
                                       << "neither an item nor a text";
    QTest::newRow("no first date") << "first date"
                                   << "First date box";
    QTest::newRow("an end before the start") << "end before"
                                             << "before it starts";
    QTest::newRow("an end after no invoices") << "no invoices"
                                              << "Invoices box";
}

// Spoils a valid plan in one way and expects save() to throw an EngineError that tells the reason
// and leaves the file as it was.
void TestRecurringInvoices::refusedPlanWritesNothing()
{
    QFETCH(QString, change);
    QFETCH(QString, told);
    DemoWithoutPlans demo;
    const TempDatabase &database = demo.database;
    RecurringPlan plan = marinaPlan(PlanPeriod::Monthly, day("2027-05-01"));
    if (change == QLatin1String("customer")) {
        // Number and name are both emptied, as either one could still point to a customer.
        plan.customerNo = QVariant();
        plan.customerName.clear();
    } else if (change == QLatin1String("lines")) {
        plan.lines.clear();
    } else if (change == QLatin1String("empty line")) {
        // Added after a valid line, so one bad line is enough to refuse the plan. A blank counts
        // as no item, and the price of 10 does not make up for the missing text.
        plan.lines.append({ QStringLiteral(" "), QString(), 10, 1 });
    } else if (change == QLatin1String("first date")) {
        plan.firstDate = QDate();
    } else if (change == QLatin1String("end before")) {
        plan.end = PlanEnd::OnDate;
        // One day before the start on 1 May. An end on the first date itself is allowed and bills
        // one period.
        plan.endDate = day("2027-04-30");
    } else if (change == QLatin1String("no invoices")) {
        plan.end = PlanEnd::AfterCount;
        plan.endCount = 0;
    }
    data::RecurringPlanStore plans(database.file());
    // Taken once the store exists, so that only save() lies between the two digests.
    const QByteArray before = database.digest();
    try {
        plans.save(plan);
        QFAIL("the plan was written");
    } catch (const data::EngineError &error) {
        // The whole message is printed on a failure, which shows what was said in place of the
        // expected fragment.
        QVERIFY2(error.description().contains(told), qPrintable(error.description()));
    }
    QCOMPARE(database.digest(), before);
}

// Turns the plan's progress back by hand and checks that the record in RecurringInvoice still
// keeps the period from being billed twice.
void TestRecurringInvoices::periodBilledMeanwhileIsNotBilledAgain()
{
    DemoWithoutPlans demo;
    const TempDatabase &database = demo.database;
    data::RecurringPlanStore plans(database.file());
    plans.save(marinaPlan(PlanPeriod::Monthly, day("2027-01-01")));
    InvoiceStore store(database.file());
    QCOMPARE(makeDueInvoices(store, plans, day("2027-01-01")).size(), 1);
    // A program that read the plan before the first invoice was made would bill January
    // again: the period's record refuses it, and its invoice and number go with it.
    database.exec(QStringLiteral("UPDATE RecurringPlan SET PeriodsMade = 0, NextDate = "
                                 "'2027-01-01'"));
    // Taken after the first invoice and the turning back, so these are the values the refused run
    // must leave untouched.
    const int invoices = invoiceCount(database);
    const QVariant next = database.scalar(
        QStringLiteral("SELECT NextInvoiceNo FROM %1").arg(database.name(QStringLiteral("User"))));
    // On 2 January only the January period is due, so the single entry returned is the refused
    // one. It has a problem text and invoice number 0.
    const QList<MadeFromPlan> made = makeDueInvoices(store, plans, day("2027-01-02"));
    QCOMPARE(made.size(), 1);
    QCOMPARE(made[0].invoiceNo, 0);
    QVERIFY(!made[0].problem.isEmpty());
    QCOMPARE(invoiceCount(database), invoices);
    // The number drawn for the refused invoice must be given back, or the numbering would have a
    // gap.
    QCOMPARE(database.scalar(QStringLiteral("SELECT NextInvoiceNo FROM %1")
                                 .arg(database.name(QStringLiteral("User")))),
             next);
    QCOMPARE(database.scalar(QStringLiteral("SELECT count(*) FROM RecurringInvoice")).toInt(), 1);
}

void TestRecurringInvoices::planWithoutItsCustomerIsToldAndOthersGoOn()
{
    DemoWithoutPlans demo;
    const TempDatabase &database = demo.database;
    data::RecurringPlanStore plans(database.file());
    RecurringPlan orphan = marinaPlan(PlanPeriod::Monthly, day("2027-01-01"));
    // No customer of the register has this number. save() accepts the plan all the same; the
    // missing customer is told only when its invoice is to be made.
    orphan.customerNo = 99;
    orphan.customerName = QStringLiteral("Gone Ltd");
    plans.save(orphan);
    // Saved second and so billed second: its invoice proves that the failure before it did not end
    // the run.
    plans.save(marinaPlan(PlanPeriod::Monthly, day("2027-01-01")));
    InvoiceStore store(database.file());
    const int invoices = invoiceCount(database);

    const QList<MadeFromPlan> made = makeDueInvoices(store, plans, day("2027-01-01"));
    QCOMPARE(made.size(), 2);
    QCOMPARE(made[0].customer, QStringLiteral("Gone Ltd"));
    QCOMPARE(made[0].invoiceNo, 0);
    QVERIFY2(made[0].problem.contains(QLatin1String("customer register")),
             qPrintable(made[0].problem));
    QVERIFY(made[1].invoiceNo != 0);
    QCOMPARE(invoiceCount(database), invoices + 1);
    // The plan stays due, to bill once its customer is set right.
    QCOMPARE(plans.duePlanIds(day("2027-01-01")).size(), 1);
}

// Changes a plan that has already billed two months. A new price and a new end are taken over,
// while a new first date or period length is refused, since either would shift periods already
// billed.
void TestRecurringInvoices::periodsOfAPlanWithInvoicesStay()
{
    DemoWithoutPlans demo;
    const TempDatabase &database = demo.database;
    data::RecurringPlanStore plans(database.file());
    RecurringPlan plan = marinaPlan(PlanPeriod::Monthly, day("2027-01-01"));
    // The id goes back into the plan, so that the later saves change this plan and do not add
    // another.
    plan.id = plans.save(plan);
    InvoiceStore store(database.file());
    makeDueInvoices(store, plans, day("2027-02-01"));

    // Its lines and end may change; the periods its invoices billed may not.
    plan.lines[0].price = 130;
    plan.end = PlanEnd::AfterCount;
    plan.endCount = 3;
    plan.periodsMade = 0; // as a window that read it before the invoices were made
    plans.save(plan);
    // The store keeps its own count of 2 and does not take the 0 handed to it. With 0, January and
    // February would come due again.
    QCOMPARE(plans.plan(plan.id)->periodsMade, 2);
    QCOMPARE(plans.plan(plan.id)->lines[0].price, 130.0);
    // By 1 December ten more months have started, but the plan now ends after three invoices and
    // two are made, so one is left.
    QCOMPARE(makeDueInvoices(store, plans, day("2027-12-01")).size(), 1);
    QVERIFY(plans.duePlanIds(day("2030-01-01")).isEmpty());

    const QByteArray before = database.digest();
    plan.firstDate = day("2027-01-02");
    QVERIFY_THROWS_EXCEPTION(data::EngineError, plans.save(plan));
    // The first date is put back before the period is changed, so that the second refusal can only
    // come from the period.
    plan.firstDate = day("2027-01-01");
    plan.period = PlanPeriod::Quarterly;
    QVERIFY_THROWS_EXCEPTION(data::EngineError, plans.save(plan));
    QCOMPARE(database.digest(), before);
}

void TestRecurringInvoices::madeInvoicesPassTheRules()
{
    // Drafts and issued invoices of plans for the demo customers (with VAT in Denmark, reverse
    // charge in Germany, outside the scope in Norway), each written as
    // its e-invoice as the invoice window writes it, and read by the official rules; each
    // carries the period it bills as its invoicing period (BG-14).
    DemoWithoutPlans demo;
    const TempDatabase &database = demo.database;
    data::RecurringPlanStore plans(database.file());
    const QList<std::pair<int, const char *>> customers
        = { { 1, "Aarhus Marina" }, { 2, "Bakery Brot & Co" }, { 3, "Fjord Sailing Club" } };
    for (const auto &[number, name] : customers) {
        // Customers 1 and 3 are billed monthly and customer 2 quarterly.
        RecurringPlan plan = marinaPlan(number % 2 ? PlanPeriod::Monthly : PlanPeriod::Quarterly,
                                        day("2027-01-31"));
        plan.customerNo = number;
        plan.customerName = QString::fromUtf8(name);
        // Customer 3's invoices stay drafts, so the rules are run on both kinds.
        plan.issue = number != 3;
        // 19.99 × 1.5 is 29.985, which is no whole number of cents, so the totals have to agree
        // after rounding. The ampersand has to be escaped in the XML.
        plan.lines.append(
            { QStringLiteral("HOST"), QStringLiteral("Hosting & backups"), 19.99, 1.5 });
        plans.save(plan);
    }
    InvoiceStore store(database.file());
    const QList<MadeFromPlan> made = makeDueInvoices(store, plans, day("2027-04-30"));
    for (const MadeFromPlan &entry : made) {
        QVERIFY2(entry.problem.isEmpty(), qPrintable(entry.customer + u' ' + entry.problem));
    }
    // Monthly starts up to 30 April are 31 January, 28 February, 31 March and 30 April; quarterly
    // ones are 31 January and 30 April. That gives 4 + 2 + 4 invoices.
    QCOMPARE(made.size(), 4 + 2 + 4); // months from 31 January on, or quarters

    QTemporaryDir folder;
    for (const MadeFromPlan &entry : made) {
        QVERIFY2(entry.problem.isEmpty(), qPrintable(entry.problem));
        // load() takes the row's identity and not the invoice number, so the number is looked up
        // first.
        const Invoice invoice
            = store.load(database
                             .scalar(QStringLiteral("SELECT %1 FROM Invoice WHERE InvoiceNo = %2")
                                         .arg(database.rowIdentity())
                                         .arg(entry.invoiceNo))
                             .toLongLong(),
                         InvoiceStore::Lines::With);
        const InvoicePrintInput input = store.printInput(invoice);
        EInvoiceExtras values = store.eInvoiceExtras(input, invoice.customerNo);
        // Set to the default format, the same one folderFailures() is given below, so that the
        // files are checked by the rules they were written for.
        values.format = EInvoiceFormat();
        const QString path = QDir(folder.path()).filePath(input.number + QStringLiteral(".xml"));
        // An empty text means the file was written; otherwise it holds the reason.
        QCOMPARE(writeEInvoice(eInvoiceOf(input, computeAmounts(input), values),
                               EInvoiceSyntax::Cii, path),
                 QString());
        pugi::xml_document xml;
        QVERIFY(xml.load_file(path.toUtf8().constData()));
        // pugixml compares the prefixes ram and udt as plain text and does not resolve namespaces.
        // A missing element gives an empty text, which then fails the comparison with the date.
        const auto dateAt = [&](const char *which) {
            return QString::fromUtf8(
                xml.select_node((QByteArray("//ram:BillingSpecifiedPeriod/ram:") + which
                                 + "/udt:DateTimeString")
                                    .constData())
                    .node()
                    .text()
                    .get());
        };
        // The XML has its dates as eight digits: a period from 31.01.2027 to 27.02.2027 reads
        // 20270131 and 20270227.
        QCOMPARE(dateAt("StartDateTime"), entry.periodStart.toString(QStringLiteral("yyyyMMdd")));
        QCOMPARE(dateAt("EndDateTime"), entry.periodEnd.toString(QStringLiteral("yyyyMMdd")));
    }
    const QMap<QString, QString> failures
        = einvoicecheck::folderFailures(folder.path(), EInvoiceFormat());
    // The map has an entry for each file checked, with an empty text when it passed. Comparing the
    // sizes keeps an empty or partly filled folder from passing.
    QCOMPARE(failures.size(), made.size());
    for (auto it = failures.cbegin(); it != failures.cend(); ++it) {
        QVERIFY2(it.value().isEmpty(), qPrintable(it.key() + QStringLiteral(": ") + it.value()));
    }
}

// No widgets are used, so the test runs on a QCoreApplication and needs no display. The moc file
// is included because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestRecurringInvoices)
#include "tst_recurringinvoices.moc"
