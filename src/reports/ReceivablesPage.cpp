/*
 * Shows one receivables report in two tables: amounts by customer and age above, the invoices
 * behind the chosen cell below. refresh() fetches the report for the day in the date box into
 * m_report; the tables, titles, CSV and printed rows are then made from that copy, so they name
 * the report's day even if the box has moved on. A new date in the box refreshes the page, and a
 * new current cell in the upper table calls showInvoices(). Rows of the upper table are customer
 * indexes of m_report, so table and report have to change together.
 */
#include "reports/ReceivablesPage.h"

#include "app/ChildWindow.h"
#include "data/DateText.h"
#include "data/Money.h"
#include "reports/ReportStore.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString clickHint()
{
    return ReceivablesPage::tr("Click a figure to list the invoices behind it.");
}

} // namespace

ReceivablesPage::ReceivablesPage(QWidget *parent)
    : ReportPage(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *choices = new QHBoxLayout;
    auto *asOfLabel = new QLabel(tr("&Open at the end of:"));
    m_asOfBox = new QDateEdit(QDate::currentDate());
    m_asOfBox->setObjectName(QStringLiteral("txtAsOf"));
    m_asOfBox->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_asOfBox->setCalendarPopup(true);
    asOfLabel->setBuddy(m_asOfBox);
    choices->addWidget(asOfLabel);
    choices->addWidget(m_asOfBox);
    choices->addStretch();
    layout->addLayout(choices);

    auto *explanation = new QLabel(tr("What each customer owes of its issued invoices after "
                                      "credit notes and payments, by days past the due date:"));
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    m_ageTable = reportTable(QStringLiteral("grdReceivables"));
    m_ageTable->setAccessibleName(tr("Open amounts per customer by days past the due date"));
    // Single cells are chosen, not rows, because each cell of a customer stands for its own set of
    // invoices.
    m_ageTable->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_ageTable->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(m_ageTable, 2);
    m_invoicesLabel = new QLabel(clickHint());
    m_invoicesLabel->setObjectName(QStringLiteral("lblInvoices"));
    m_invoicesLabel->setWordWrap(true);
    layout->addWidget(m_invoicesLabel);
    m_invoicesTable = reportTable(QStringLiteral("grdInvoices"));
    layout->addWidget(m_invoicesTable, 3);

    // Connected after the box has got its first date, so building the page fetches nothing; the
    // tables stay empty until refresh() is called.
    connect(m_asOfBox, &QDateEdit::dateChanged, this,
            [this] { reportFailuresOf(this, [this] { refresh(); }); });
    // The guard drops row -1, which Qt sends when no cell is current, and the total row, whose
    // number is customers(). Both leave the lower table as it was.
    connect(m_ageTable, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row < 0 || row >= m_report.customers()) {
            return;
        }
        // The customer's name and its total list all its open invoices.
        const bool oneAge = column >= 1 && column <= AgeColumns;
        // Column 0 is the name, so an age is its column less one: column 2 gives Age(1), 1-30
        // days, while column 6, the total, passes no age.
        showInvoices(row, oneAge ? std::optional<Age>(Age(column - 1)) : std::nullopt);
    });
}

// Only moves the box: with its signals blocked dateChanged does not reach refresh(), so the caller
// calls refresh() when the report is to follow.
void ReceivablesPage::setAsOf(const QDate &day)
{
    const QSignalBlocker quiet(m_asOfBox);
    m_asOfBox->setDate(day);
}

void ReceivablesPage::refresh()
{
    // Without a store the page keeps the report and tables it has, and refreshed() is not emitted.
    if (!store()) {
        return;
    }
    m_report = store()->receivables(m_asOfBox->date());
    showTable();
    // The invoices listed below came from the report just replaced, so they go, and the hint takes
    // the place of their heading.
    m_invoicesTable->clear();
    m_invoicesTable->setRowCount(0);
    m_invoicesTable->setColumnCount(0);
    m_invoicesLabel->setText(clickHint());
    emit refreshed();
}

void ReceivablesPage::showTable()
{
    const int customers = m_report.customers();
    // Clearing and resizing can move the current cell. Unblocked, that would call showInvoices()
    // while the table is only half filled.
    const QSignalBlocker quiet(m_ageTable);
    m_ageTable->clear();
    // One column for the name and one for the total besides the ages, and one row for the totals:
    // three customers give 7 columns and 4 rows.
    m_ageTable->setColumnCount(AgeColumns + 2);
    m_ageTable->setRowCount(customers + 1);
    QStringList headers { tr("Customer") };
    for (int age = 0; age < AgeColumns; ++age) {
        headers.append(ageName(Age(age)));
    }
    headers.append(tr("Total"));
    m_ageTable->setHorizontalHeaderLabels(headers);
    for (int customer = 0; customer < customers; ++customer) {
        m_ageTable->setItem(customer, 0, textItem(m_report.customerName(customer)));
        for (int age = 0; age < AgeColumns; ++age) {
            m_ageTable->setItem(customer, age + 1, moneyItem(m_report.cents(customer, Age(age))));
        }
        m_ageTable->setItem(customer, AgeColumns + 1,
                            moneyItem(m_report.customerCents(customer), true));
    }
    m_ageTable->setItem(customers, 0, textItem(tr("Total"), true));
    for (int age = 0; age < AgeColumns; ++age) {
        m_ageTable->setItem(customers, age + 1, moneyItem(m_report.ageCents(Age(age)), true));
    }
    m_ageTable->setItem(customers, AgeColumns + 1, moneyItem(m_report.totalCents(), true));
    m_ageTable->resizeColumnsToContents();
}

// Fills the lower table from m_report and ends it with a row of sums. It needs no selected cell,
// so it can also be called from outside the page.
void ReceivablesPage::showInvoices(int customer, std::optional<Age> age)
{
    // The report reads its customers by index without a check, so an index out of range has to
    // stop here; the table then stays as it is.
    if (customer < 0 || customer >= m_report.customers()) {
        return;
    }
    const QList<ReceivableInvoice> invoices = m_report.invoicesOf(customer, age);
    // The texts go in with one arg() call, so a customer's name that contains "%2" is not taken
    // for a place to fill.
    m_invoicesLabel->setText(
        age ? tr("Open invoices of %1, %2 past due, at the end of %3:")
                  .arg(m_report.customerName(customer), ageName(*age),
                       data::shownDate(m_report.asOf()))
            : tr("Open invoices of %1 at the end of %2:")
                  .arg(m_report.customerName(customer), data::shownDate(m_report.asOf())));
    m_invoicesTable->clear();
    m_invoicesTable->setColumnCount(8);
    m_invoicesTable->setRowCount(int(invoices.size()) + 1);
    m_invoicesTable->setHorizontalHeaderLabels({ tr("No."), tr("Date"), tr("Due date"), tr("Total"),
                                                 tr("Credited"), tr("Paid"), tr("Open"),
                                                 tr("Days past due") });
    qint64 total = 0;
    qint64 credited = 0;
    qint64 paid = 0;
    qint64 open = 0;
    for (int row = 0; row < invoices.size(); ++row) {
        const ReceivableInvoice &invoice = invoices[row];
        m_invoicesTable->setItem(row, 0, textItem(QString::number(invoice.number)));
        m_invoicesTable->setItem(row, 1, textItem(data::shownDate(invoice.date)));
        m_invoicesTable->setItem(row, 2, textItem(data::shownDate(invoice.dueDate)));
        m_invoicesTable->setItem(row, 3, moneyItem(invoice.totalCents));
        m_invoicesTable->setItem(row, 4, moneyItem(invoice.creditedCents));
        m_invoicesTable->setItem(row, 5, moneyItem(invoice.paidCents));
        m_invoicesTable->setItem(row, 6, moneyItem(invoice.openCents));
        m_invoicesTable->setItem(row, 7, countItem(invoice.daysPastDue));
        total += invoice.totalCents;
        credited += invoice.creditedCents;
        paid += invoice.paidCents;
        open += invoice.openCents;
    }
    const int last = int(invoices.size());
    // Columns 1, 2 and 7 get no item in this row, as dates and days past due have no meaningful
    // sum.
    m_invoicesTable->setItem(last, 0, textItem(tr("Total"), true));
    m_invoicesTable->setItem(last, 3, moneyItem(total, true));
    m_invoicesTable->setItem(last, 4, moneyItem(credited, true));
    m_invoicesTable->setItem(last, 5, moneyItem(paid, true));
    m_invoicesTable->setItem(last, 6, moneyItem(open, true));
    m_invoicesTable->resizeColumnsToContents();
}

QByteArray ReceivablesPage::csv() const
{
    return m_report.csv(minorDigits());
}

QString ReceivablesPage::title() const
{
    return tr("Receivables at the end of %1").arg(data::shownDate(m_report.asOf()));
}

// The day is written in ISO form, such as 2024-03-31, so that file names sort by day and hold no
// slashes.
QString ReceivablesPage::fileName() const
{
    return tr("Receivables %1").arg(m_report.asOf().toString(Qt::ISODate));
}

// The lower table is left out because it holds only what was last clicked; printedTables() lists
// the invoices of all customers instead.
QList<QTableWidget *> ReceivablesPage::tables() const
{
    return { m_ageTable };
}

QString ReceivablesPage::reportName() const
{
    return tr("Receivables");
}

QString ReceivablesPage::periodText() const
{
    return tr("Open at the end of %1").arg(data::shownDate(m_report.asOf()));
}

QList<office::ReportTable> ReceivablesPage::printedTables() const
{
    // The base class's tables come first, and the list of invoices is added behind them.
    QList<office::ReportTable> printed = ReportPage::printedTables();
    office::ReportTable invoices;
    invoices.caption = tr("The open invoices behind the figures");
    invoices.headings = { tr("Customer"), tr("No."),  tr("Date"), tr("Due date"),     tr("Total"),
                          tr("Credited"), tr("Paid"), tr("Open"), tr("Days past due") };
    // One flag per heading, in the same order: the four texts first, then the five columns of
    // numbers. Each row below has to supply nine texts to match.
    invoices.figures = { false, false, false, false, true, true, true, true, true };
    const auto money = [&](qint64 cents) {
        return data::moneyText(cents, minorDigits());
    };
    // Customers come in the report's order and their invoices by due date; the name is repeated in
    // each row, so a row can be read alone.
    for (int customer = 0; customer < m_report.customers(); ++customer) {
        for (const ReceivableInvoice &invoice : m_report.invoicesOf(customer)) {
            invoices.rows.append({ m_report.customerName(customer), QString::number(invoice.number),
                                   data::shownDate(invoice.date), data::shownDate(invoice.dueDate),
                                   money(invoice.totalCents), money(invoice.creditedCents),
                                   money(invoice.paidCents), money(invoice.openCents),
                                   QString::number(invoice.daysPastDue) });
        }
    }
    // Only the open amounts are summed here, and the sum comes from the report, so it agrees with
    // the grand total of the ageing table.
    invoices.rows.append({ tr("Total"), QString(), QString(), QString(), QString(), QString(),
                           QString(), money(m_report.totalCents()), QString() });
    printed.append(invoices);
    return printed;
}
