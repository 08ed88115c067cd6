#pragma once

#include "reports/ReportFigures.h"
#include "reports/ReportPage.h"

class QBarCategoryAxis;
class QChart;
class QComboBox;
class QHorizontalBarSeries;
class QLabel;

// The page "Revenue": what was invoiced net of credit notes, before VAT, and what was paid, in a
// chosen year (or all years) per month, quarter or year and per customer. A bar chart shows
// each customer's revenue and payments of the period; the table below it shows the customers
// per step of time with the totals; clicking a customer's bar (or row) lists the invoices,
// credit notes and payments behind the figures.
class RevenuePage : public ReportPage
{
    Q_OBJECT
public:
    explicit RevenuePage(QWidget *parent = nullptr);

    void refresh() override;
    QByteArray csv() const override;
    QChartView *chart() const override { return m_chartView; }
    QString title() const override;
    QString fileName() const override;
    QList<QTableWidget *> tables() const override;
    QString reportName() const override;
    QString periodText() const override;
    // On paper, what was invoiced and paid per step of time and per customer, as two tables:
    // the grid of both would not fit a page's width.
    QList<office::ReportTable> printedTables() const override;

    const RevenueReport &report() const { return m_report; }
    // Offers the years from `first` to `last`, latest first, with `chosen` chosen.
    void offerYears(int first, int last, int chosen);
    // Lists the documents of the customer at that index of the report.
    void showCustomer(int customer);
    // Where the chart draws the middle of a customer's bar of what was invoiced or paid, in
    // the view's coordinates.
    enum class Bar { Invoiced, Paid };
    QPoint barCentre(int customer, Bar bar = Bar::Invoiced) const;

private:
    ReportPeriod chosenPeriod() const;
    RevenueStep chosenStep() const;
    void showChart();
    void showTable();

    RevenueReport m_report;
    QComboBox *m_yearBox = nullptr; // cmbYear
    QComboBox *m_stepBox = nullptr; // cmbStep
    QChartView *m_chartView = nullptr; // chtRevenue
    QChart *m_chart = nullptr;
    QHorizontalBarSeries *m_bars = nullptr;
    QTableWidget *m_revenueTable = nullptr; // grdRevenue
    QLabel *m_documentsLabel = nullptr; // lblDocuments
    QTableWidget *m_documentsTable = nullptr; // grdDocuments
};
