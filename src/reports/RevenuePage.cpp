/*
 * Shows what customers were invoiced and what they paid in a period, as a bar chart, a table per
 * step of time and a list of the documents behind one customer's figures. Choosing another year or
 * step runs refresh(), which reads a new report from the store into m_report and redraws chart and
 * table from it. A click on a bar or a move to another row calls showCustomer() with the
 * customer's index in m_report. The CSV and the printed tables take their figures from m_report
 * too, so they agree with the last refresh().
 */
#include "reports/RevenuePage.h"

#include "app/ChildWindow.h"
#include "data/DateText.h"
#include "data/Money.h"
#include "reports/ReportStore.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QMap>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

// Builds the page from top to bottom without reading any figures: the year box stays empty until
// offerYears() fills it, and chart and tables stay empty until refresh().
RevenuePage::RevenuePage(QWidget *parent)
    : ReportPage(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *choices = new QHBoxLayout;
    auto *yearLabel = new QLabel(tr("&Year:"));
    m_yearBox = new QComboBox;
    m_yearBox->setObjectName(QStringLiteral("cmbYear"));
    yearLabel->setBuddy(m_yearBox);
    auto *stepLabel = new QLabel(tr("&Sums per:"));
    m_stepBox = new QComboBox;
    m_stepBox->setObjectName(QStringLiteral("cmbStep"));
    // Each entry carries its RevenueStep as a number, which chosenStep() turns back, so neither
    // the order nor the translation of the entries matters.
    m_stepBox->addItem(tr("Month"), int(RevenueStep::Month));
    m_stepBox->addItem(tr("Quarter"), int(RevenueStep::Quarter));
    m_stepBox->addItem(tr("Year"), int(RevenueStep::Year));
    stepLabel->setBuddy(m_stepBox);
    choices->addWidget(yearLabel);
    choices->addWidget(m_yearBox);
    choices->addSpacing(16);
    choices->addWidget(stepLabel);
    choices->addWidget(m_stepBox);
    choices->addStretch();
    layout->addLayout(choices);

    m_chart = new QChart;
    m_chart->legend()->hide();
    m_chart->setAnimationOptions(QChart::NoAnimation);
    // The view takes ownership of the chart, so m_chart is valid as long as the view is.
    m_chartView = new QChartView(m_chart);
    m_chartView->setObjectName(QStringLiteral("chtRevenue"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumHeight(220);
    layout->addWidget(m_chartView, 3);

    m_revenueTable = new QTableWidget;
    m_revenueTable->setObjectName(QStringLiteral("grdRevenue"));
    m_revenueTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_revenueTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_revenueTable->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(m_revenueTable, 2);

    m_documentsLabel = new QLabel(tr("Click a customer's bar or row to list the invoices behind "
                                     "the figure."));
    m_documentsLabel->setObjectName(QStringLiteral("lblDocuments"));
    m_documentsLabel->setWordWrap(true);
    layout->addWidget(m_documentsLabel);
    m_documentsTable = new QTableWidget;
    m_documentsTable->setObjectName(QStringLiteral("grdDocuments"));
    m_documentsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_documentsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(m_documentsTable, 2);

    // Connected only after the step box is filled: the first entry added to an empty box changes
    // its current index and would start a refresh in the middle of the constructor.
    connect(m_yearBox, &QComboBox::currentIndexChanged, this,
            [this] { reportFailuresOf(this, [this] { refresh(); }); });
    connect(m_stepBox, &QComboBox::currentIndexChanged, this,
            [this] { reportFailuresOf(this, [this] { refresh(); }); });
    // The row is -1 when no cell is current, and the row after the last customer holds the totals;
    // neither stands for a customer, so the list of documents stays as it is.
    connect(m_revenueTable, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0 && row < m_report.customers()) {
            showCustomer(row);
        }
    });
}

// Fills the year box without starting a refresh, since its signals are blocked until the end; the
// caller runs refresh() afterwards to show the chosen year. The order built here, latest year
// first and "All years" last, is what chosenPeriod() relies on.
void RevenuePage::offerYears(int first, int last, int chosen)
{
    const QSignalBlocker quiet(m_yearBox);
    m_yearBox->clear();
    for (int year = last; year >= first; --year) {
        m_yearBox->addItem(QString::number(year), year);
    }
    // The value 0 marks all years, so passing 0 as the chosen year selects this entry.
    m_yearBox->addItem(tr("All years"), 0);
    // findData() gives -1 for a year that is not offered; the first entry, the latest year, is
    // then chosen instead.
    m_yearBox->setCurrentIndex(std::max(0, m_yearBox->findData(chosen)));
}

// Turns the chosen entry into whole calendar years, from 1 January to 31 December. With 2024,
// 2023, 2022 and "All years" in the box, the last entry gives 2022-01-01 to 2024-12-31.
ReportPeriod RevenuePage::chosenPeriod() const
{
    const int year = m_yearBox->currentData().toInt();
    if (year > 0) {
        return ReportPeriod::year(year);
    }
    // All years: from the first offered to the last.
    const int count = m_yearBox->count();
    // The last entry is "All years", so the earliest year stands just before it, at count - 2, and
    // the latest at 0. With no year in the box, the current year serves as both.
    const int first
        = count > 1 ? m_yearBox->itemData(count - 2).toInt() : QDate::currentDate().year();
    const int last = count > 1 ? m_yearBox->itemData(0).toInt() : first;
    return { QDate(first, 1, 1), QDate(last, 12, 31) };
}

RevenueStep RevenuePage::chosenStep() const
{
    return RevenueStep(m_stepBox->currentData().toInt());
}

// Reads the report for the choices made and rebuilds everything that shows it. Without a store it
// leaves the page untouched and does not emit refreshed().
void RevenuePage::refresh()
{
    if (!store()) {
        return;
    }
    // Replaced before anything is drawn, because showChart() and showTable() read only m_report
    // and not the boxes.
    m_report = store()->revenue(chosenPeriod(), chosenStep());
    showChart();
    showTable();
    // The list belonged to a customer of the previous report, and the same index may now mean
    // another customer, so it is emptied and the hint put back.
    m_documentsTable->clear();
    m_documentsTable->setRowCount(0);
    m_documentsTable->setColumnCount(0);
    m_documentsLabel->setText(
        tr("Click a customer's bar or row to list the invoices behind the figure."));
    // Comes last, so that whoever listens finds the report, the chart and the tables already
    // renewed.
    emit refreshed();
}

// Builds the series and both axes anew from m_report on each call, as the number of customers and
// the range of amounts change with the report.
void RevenuePage::showChart()
{
    // This deletes the old series with its bar sets, and with them their click connections. m_bars
    // points to nothing valid until it is set again below.
    m_chart->removeAllSeries();
    // Unlike the series, an axis is handed back to the caller when it is removed, so it has to be
    // deleted here or each refresh would leave two behind.
    for (QAbstractAxis *axis : m_chart->axes()) {
        m_chart->removeAxis(axis);
        delete axis;
    }
    m_chart->setTitle(title());
    m_bars = new QHorizontalBarSeries;
    auto *invoiced = new QBarSet(tr("Invoiced before VAT"));
    auto *paid = new QBarSet(tr("Paid"));
    QStringList names;
    // Both start at 0, so the axis includes zero even when all amounts are positive. The smallest
    // goes below zero when a customer's credit notes exceed the invoices.
    double largest = 0;
    double smallest = 0;
    // The report counts in minor units and the chart shows whole currency: with two decimals the
    // unit is 100, and 12345 becomes 123.45.
    const double unit = std::pow(10.0, minorDigits());
    // The first customer stands at the top, as in the table.
    for (int customer = m_report.customers() - 1; customer >= 0; --customer) {
        const double net = double(m_report.customerNetCents(customer)) / unit;
        const double received = double(m_report.customerPaidCents(customer)) / unit;
        invoiced->append(net);
        paid->append(received);
        names.append(m_report.customerName(customer));
        largest = std::max({ largest, net, received });
        smallest = std::min({ smallest, net, received });
    }
    m_bars->append(invoiced);
    m_bars->append(paid);
    m_bars->setLabelsVisible(true);
    m_bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    m_bars->setLabelsFormat(QStringLiteral("@value"));
    // The series has to be in the chart before an axis can be attached to it, hence the order here
    // and below.
    m_chart->addSeries(m_bars);
    m_chart->legend()->setVisible(true);
    // Beside the bars, so that the amount axis below keeps the room for its labels.
    m_chart->legend()->setAlignment(Qt::AlignRight);
    auto *customerAxis = new QBarCategoryAxis;
    customerAxis->append(names);
    m_chart->addAxis(customerAxis, Qt::AlignLeft);
    m_bars->attachAxis(customerAxis);
    // A longest bar of 1000 gives a range up to 1250, which applyNiceNumbers() then rounds to even
    // steps. With no amount above zero the upper end is 1, so that the range is not empty when all
    // figures are zero.
    auto *amountAxis = new QValueAxis;
    // Room to the right of the longest bar for its label.
    amountAxis->setRange(smallest, largest > 0 ? largest * 1.25 : 1.0);
    amountAxis->setLabelFormat(QStringLiteral("%.0f"));
    amountAxis->applyNiceNumbers();
    amountAxis->setTitleText(store() ? store()->currency() : QString());
    m_chart->addAxis(amountAxis, Qt::AlignBottom);
    m_bars->attachAxis(amountAxis);
    // The bars were added from the last customer to the first, so a bar's index is turned round:
    // of 5 customers, bar 0 is customer 4 and bar 4 is customer 0. The count can be captured, as
    // these sets live only until the next showChart().
    const int customers = m_report.customers();
    for (QBarSet *set : { invoiced, paid }) {
        connect(set, &QBarSet::clicked, this,
                [this, customers](int index) { showCustomer(customers - 1 - index); });
    }
}

// Works back from the report to the screen: first the bar's middle in the chart's values, then in
// the chart, the scene and the view. The page must have been refreshed before, as m_bars is null
// until then, and the customer must be a valid index of the report.
QPoint RevenuePage::barCentre(int customer, Bar bar) const
{
    // The same reversal as for the clicks in showChart().
    const int index = m_report.customers() - 1 - customer;
    const qint64 cents = bar == Bar::Invoiced ? m_report.customerNetCents(customer)
                                              : m_report.customerPaidCents(customer);
    const double amount = double(cents) / std::pow(10.0, minorDigits());
    // Two bars share a category's width, the first set's below the second's.
    const double offset = m_bars->barWidth() / 4 * (bar == Bar::Invoiced ? -1 : 1);
    // A bar starts at zero, so half its amount is its middle, also for a negative one. Category n
    // is centred on the value n; with a bar width of 0.5, the two bars' middles lie 0.125 below
    // and above it.
    const QPointF inChart = m_chart->mapToPosition(QPointF(amount / 2, index + offset), m_bars);
    return m_chartView->mapFromScene(m_chart->mapToScene(inChart));
}

// Fills the table with one row per customer in the report's order, so that a row number is also
// the index showCustomer() expects, and a last row with the totals.
void RevenuePage::showTable()
{
    const int steps = m_report.steps();
    const int customers = m_report.customers();
    // Keeps the rebuilding from reaching showCustomer() through currentCellChanged while the table
    // is half filled.
    const QSignalBlocker quiet(m_revenueTable);
    m_revenueTable->clear();
    // Per step and for the total, what was invoiced and what was paid.
    m_revenueTable->setColumnCount(2 * steps + 3);
    m_revenueTable->setRowCount(customers + 1);
    QStringList headers { tr("Customer") };
    for (int step = 0; step < steps; ++step) {
        headers.append(tr("%1\ninvoiced").arg(m_report.stepText(step)));
        headers.append(tr("%1\npaid").arg(m_report.stepText(step)));
    }
    headers.append(tr("Total\ninvoiced"));
    headers.append(tr("Total\npaid"));
    m_revenueTable->setHorizontalHeaderLabels(headers);
    m_revenueTable->verticalHeader()->hide();
    // Column 0 is the customer, and step n takes columns 2n + 1 and 2n + 2. With four quarters,
    // the third stands in columns 5 and 6, the totals in 9 and 10, and there are 11 columns.
    const int totalColumn = 2 * steps + 1;
    for (int customer = 0; customer < customers; ++customer) {
        m_revenueTable->setItem(customer, 0, textItem(m_report.customerName(customer)));
        for (int step = 0; step < steps; ++step) {
            m_revenueTable->setItem(customer, 2 * step + 1,
                                    moneyItem(m_report.netCents(customer, step)));
            m_revenueTable->setItem(customer, 2 * step + 2,
                                    moneyItem(m_report.paidCents(customer, step)));
        }
        m_revenueTable->setItem(customer, totalColumn,
                                moneyItem(m_report.customerNetCents(customer), true));
        m_revenueTable->setItem(customer, totalColumn + 1,
                                moneyItem(m_report.customerPaidCents(customer), true));
    }
    m_revenueTable->setItem(customers, 0, textItem(tr("Total"), true));
    for (int step = 0; step < steps; ++step) {
        m_revenueTable->setItem(customers, 2 * step + 1,
                                moneyItem(m_report.stepNetCents(step), true));
        m_revenueTable->setItem(customers, 2 * step + 2,
                                moneyItem(m_report.stepPaidCents(step), true));
    }
    m_revenueTable->setItem(customers, totalColumn, moneyItem(m_report.totalNetCents(), true));
    m_revenueTable->setItem(customers, totalColumn + 1, moneyItem(m_report.totalPaidCents(), true));
    m_revenueTable->resizeColumnsToContents();
}

// Lists what makes up one customer's figures in the period. Indices outside the report are
// ignored.
void RevenuePage::showCustomer(int customer)
{
    if (customer < 0 || customer >= m_report.customers()) {
        return;
    }
    // The customer's invoices and credit notes of the period, each with what was paid on it
    // in the period; then the invoices of other periods that were paid in this one, which add
    // to what was paid only.
    const QList<IssuedDocument> documents = m_report.documentsOf(customer);
    // Payments are added up per invoice number, so an invoice paid in two parts of 5000 and 3000
    // shows 8000 in one row.
    QMap<int, qint64> paidOn;
    QList<int> paidOnly;
    QMap<int, QDate> paidOnlyDates;
    for (const ReceivedPayment &payment : m_report.paymentsOf(customer)) {
        paidOn[payment.invoiceNo] += payment.amountCents;
        // An invoice that is paid in the period but not among its documents gets one row of its
        // own, however many payments it has, in the order in which the payments come.
        const bool listed = std::any_of(documents.cbegin(), documents.cend(), [&](const auto &d) {
            return d.number == payment.invoiceNo;
        });
        if (!listed && !paidOnly.contains(payment.invoiceNo)) {
            paidOnly.append(payment.invoiceNo);
            paidOnlyDates.insert(payment.invoiceNo, payment.invoiceDate);
        }
    }
    m_documentsLabel->setText(tr("Invoices and credit notes of %1, %2, and what was paid on "
                                 "them in it:")
                                  .arg(m_report.customerName(customer), m_report.period().text()));
    m_documentsTable->clear();
    m_documentsTable->setColumnCount(7);
    // The rows number from 0, so this count is also the index of the totals row below the
    // documents and the other periods' invoices.
    const int rows = int(documents.size() + paidOnly.size());
    m_documentsTable->setRowCount(rows + 1);
    m_documentsTable->setHorizontalHeaderLabels(
        { tr("No."), tr("Date"), tr("Document"), tr("Net"), tr("VAT"), tr("Total"), tr("Paid") });
    m_documentsTable->verticalHeader()->hide();
    qint64 net = 0;
    qint64 vat = 0;
    qint64 total = 0;
    qint64 paid = 0;
    int row = 0;
    for (const IssuedDocument &document : documents) {
        m_documentsTable->setItem(row, 0, textItem(QString::number(document.number)));
        m_documentsTable->setItem(row, 1, textItem(data::shownDate(document.date)));
        m_documentsTable->setItem(
            row, 2,
            textItem(document.isCreditNote()
                         ? tr("Credit note for invoice No. %1").arg(*document.creditFor)
                         : tr("Invoice")));
        m_documentsTable->setItem(row, 3, moneyItem(document.netCents));
        m_documentsTable->setItem(row, 4, moneyItem(document.vatCents));
        m_documentsTable->setItem(row, 5, moneyItem(document.totalCents));
        // A credit note's cell for what was paid stays empty, and nothing is added for it.
        if (!document.isCreditNote()) {
            m_documentsTable->setItem(row, 6, moneyItem(paidOn.value(document.number)));
            paid += paidOn.value(document.number);
        }
        net += document.netCents;
        vat += document.vatCents;
        total += document.totalCents;
        ++row;
    }
    // Net, VAT and total stay empty here: these invoices count as revenue by their own date, in
    // another period, and adding them would make the net total differ from the customer's figure
    // in the table above.
    for (const int invoiceNo : std::as_const(paidOnly)) {
        m_documentsTable->setItem(row, 0, textItem(QString::number(invoiceNo)));
        m_documentsTable->setItem(row, 1,
                                  textItem(data::shownDate(paidOnlyDates.value(invoiceNo))));
        m_documentsTable->setItem(row, 2, textItem(tr("Invoice of another period")));
        m_documentsTable->setItem(row, 6, moneyItem(paidOn.value(invoiceNo)));
        paid += paidOn.value(invoiceNo);
        ++row;
    }
    m_documentsTable->setItem(rows, 0, textItem(tr("Total"), true));
    m_documentsTable->setItem(rows, 3, moneyItem(net, true));
    m_documentsTable->setItem(rows, 4, moneyItem(vat, true));
    m_documentsTable->setItem(rows, 5, moneyItem(total, true));
    m_documentsTable->setItem(rows, 6, moneyItem(paid, true));
    m_documentsTable->resizeColumnsToContents();
}

// Written from the report rather than from the table, so it does not depend on how the cells show
// their amounts.
QByteArray RevenuePage::csv() const
{
    return m_report.csv(minorDigits());
}

// The period comes from the report and not from the year box, so the text names the period the
// figures belong to. The chart uses it as its heading too.
QString RevenuePage::title() const
{
    return tr("Revenue net of credit notes, before VAT, %1").arg(m_report.period().text());
}

QString RevenuePage::fileName() const
{
    return tr("Revenue %1").arg(m_report.period().text());
}

QList<QTableWidget *> RevenuePage::tables() const
{
    return { m_revenueTable };
}

QString RevenuePage::reportName() const
{
    return tr("Revenue");
}

QString RevenuePage::periodText() const
{
    return tr("%1: invoiced net of credit notes, before VAT, and payments received")
        .arg(m_report.period().text());
}

// Sums the same report in two ways, over the steps and over the customers, so both tables end with
// the same totals.
QList<office::ReportTable> RevenuePage::printedTables() const
{
    const auto money = [&](qint64 cents) {
        return data::moneyText(cents, minorDigits());
    };
    office::ReportTable perStep;
    perStep.caption = m_report.step() == RevenueStep::Month ? tr("Per month")
        : m_report.step() == RevenueStep::Quarter           ? tr("Per quarter")
                                                            : tr("Per year");
    perStep.headings = { m_stepBox->currentText(), tr("Invoiced before VAT"), tr("Paid") };
    // Marks, column by column, which ones hold amounts; it has to keep the length and order of the
    // headings.
    perStep.figures = { false, true, true };
    for (int step = 0; step < m_report.steps(); ++step) {
        perStep.rows.append({ m_report.stepText(step), money(m_report.stepNetCents(step)),
                              money(m_report.stepPaidCents(step)) });
    }
    perStep.rows.append(
        { tr("Total"), money(m_report.totalNetCents()), money(m_report.totalPaidCents()) });
    office::ReportTable perCustomer;
    perCustomer.caption = tr("Per customer");
    perCustomer.headings = { tr("Customer"), tr("Invoiced before VAT"), tr("Paid") };
    perCustomer.figures = { false, true, true };
    for (int customer = 0; customer < m_report.customers(); ++customer) {
        perCustomer.rows.append({ m_report.customerName(customer),
                                  money(m_report.customerNetCents(customer)),
                                  money(m_report.customerPaidCents(customer)) });
    }
    perCustomer.rows.append(
        { tr("Total"), money(m_report.totalNetCents()), money(m_report.totalPaidCents()) });
    return { perStep, perCustomer };
}
