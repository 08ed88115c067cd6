/*
 * Shows the VAT report of one period in two tables and lets the user pick the period.
 * offerPeriods() fills the box and m_periods in step, chosenPeriod() maps the box's index back to
 * a period, and refresh() reads that period's report from the store into m_report and redraws both
 * tables. The CSV, the titles and the period text come from m_report, not from the box, so they
 * describe the report last read. A store must be set before refresh() has any effect.
 */
#include "reports/VatPage.h"

#include "app/ChildWindow.h"
#include "reports/ReportStore.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

VatPage::VatPage(QWidget *parent)
    : ReportPage(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *choices = new QHBoxLayout;
    auto *periodLabel = new QLabel(tr("&Period:"));
    m_periodBox = new QComboBox;
    m_periodBox->setObjectName(QStringLiteral("cmbPeriod"));
    periodLabel->setBuddy(m_periodBox);
    choices->addWidget(periodLabel);
    choices->addWidget(m_periodBox);
    choices->addStretch();
    layout->addLayout(choices);

    auto *ratesLabel = new QLabel(tr("Taxable amounts and VAT per treatment and rate, as the "
                                     "invoices and credit notes of the period printed them:"));
    ratesLabel->setWordWrap(true);
    layout->addWidget(ratesLabel);
    m_ratesTable = reportTable(QStringLiteral("grdRates"));
    m_ratesTable->setAccessibleName(tr("Taxable amounts and VAT per treatment and rate"));
    layout->addWidget(m_ratesTable, 1);
    m_salesListLabel = new QLabel(tr("Reverse-charge sales per customer VAT ID (EC sales list):"));
    m_salesListLabel->setObjectName(QStringLiteral("lblSalesList"));
    m_salesListLabel->setWordWrap(true);
    layout->addWidget(m_salesListLabel);
    m_salesListTable = reportTable(QStringLiteral("grdSalesList"));
    m_salesListTable->setAccessibleName(tr("Reverse-charge sales per customer VAT ID (EC sales "
                                           "list)"));
    layout->addWidget(m_salesListTable, 1);

    // Choosing another period reads the report at once; reportFailuresOf wraps the call because it
    // runs from a signal, with no caller to take an exception.
    connect(m_periodBox, &QComboBox::currentIndexChanged, this,
            [this] { reportFailuresOf(this, [this] { refresh(); }); });
}

// Walks back from the latest year and keeps the quarters and months that overlap the range, each
// quarter ahead of its months. From 10 February to 20 May of one year the list is Q2, May, April,
// Q1, March, February; June and January fall outside.
void VatPage::offerPeriods(const QDate &first, const QDate &last, const QDate &today)
{
    // Clearing and filling the box changes its current index, which would start a refresh while
    // the list is half built. The blocker lasts to the end of the method, so the caller has to
    // refresh afterwards.
    const QSignalBlocker quiet(m_periodBox);
    m_periodBox->clear();
    m_periods.clear();
    const QDate from = first.isValid() ? first : QDate::currentDate();
    const QDate to = last.isValid() ? last : QDate::currentDate();
    for (int year = to.year(); year >= from.year(); --year) {
        for (int quarter = 4; quarter >= 1; --quarter) {
            const ReportPeriod period = ReportPeriod::quarter(year, quarter);
            if (period.first > to || period.last < from) {
                continue;
            }
            m_periods.append(period);
            // Counts down through the quarter's three months: for quarter 2 these are 6, 5 and 4.
            for (int month = quarter * 3; month > (quarter - 1) * 3; --month) {
                const ReportPeriod monthPeriod = ReportPeriod::month(year, month);
                if (monthPeriod.first <= to && monthPeriod.last >= from) {
                    m_periods.append(monthPeriod);
                }
            }
        }
    }
    // Items are added in the order of m_periods, one for each period, so that a box index is also
    // an index into that list.
    for (const ReportPeriod &period : m_periods) {
        // Months stand indented under their quarter.
        const bool isQuarter = period.last == period.first.addMonths(3).addDays(-1);
        m_periodBox->addItem(isQuarter ? period.text() : QStringLiteral("    ") + period.text());
    }
    // Goes to the first day of today's quarter, then three months back: 14 February 2025 gives 1
    // January 2025, then 1 October 2024, so quarter 4 of 2024.
    const QDate lastQuarter = QDate(today.year(), (today.month() - 1) / 3 * 3 + 1, 1).addMonths(-3);
    const ReportPeriod declared
        = ReportPeriod::quarter(lastQuarter.year(), (lastQuarter.month() - 1) / 3 + 1);
    // Where the wanted quarter is not in the list, the latest period stays chosen; an empty list
    // chooses nothing.
    qsizetype chosen = m_periods.isEmpty() ? -1 : 0;
    for (qsizetype index = 0; index < m_periods.size(); ++index) {
        // Both ends are compared because a quarter and its first month begin on the same day.
        if (m_periods[index].first == declared.first && m_periods[index].last == declared.last) {
            chosen = index;
        }
    }
    m_periodBox->setCurrentIndex(int(chosen));
}

// Before any periods are offered the box has no valid index; the current quarter stands in then.
ReportPeriod VatPage::chosenPeriod() const
{
    const int index = m_periodBox->currentIndex();
    if (index < 0 || index >= m_periods.size()) {
        const QDate today = QDate::currentDate();
        return ReportPeriod::quarter(today.year(), (today.month() - 1) / 3 + 1);
    }
    return m_periods[index];
}

// Without a store the page keeps what it shows. The signal comes last, when m_report and both
// tables already agree.
void VatPage::refresh()
{
    if (!store()) {
        return;
    }
    m_report = store()->vat(chosenPeriod());
    showRates();
    showSalesList();
    emit refreshed();
}

void VatPage::showRates()
{
    const QList<VatReport::RateRow> &rates = m_report.rates();
    // clear() also removes the header texts, and labels only reach columns that exist, so the
    // column count is set before the labels.
    m_ratesTable->clear();
    m_ratesTable->setColumnCount(5);
    m_ratesTable->setRowCount(int(rates.size()) + 1);
    m_ratesTable->setHorizontalHeaderLabels(
        { tr("VAT treatment"), tr("Rate"), tr("Taxable amount"), tr("VAT"), tr("Documents") });
    for (int row = 0; row < rates.size(); ++row) {
        const VatReport::RateRow &rate = rates[row];
        m_ratesTable->setItem(row, 0, textItem(vatKindName(rate.kind)));
        // Only the standard treatment shows a rate; the others leave the cell empty.
        m_ratesTable->setItem(row, 1,
                              textItem(rate.kind == VatKind::Standard
                                           ? VatReport::rateText(rate.rateUnits)
                                           : QString()));
        m_ratesTable->setItem(row, 2, moneyItem(rate.taxableCents));
        m_ratesTable->setItem(row, 3, moneyItem(rate.vatCents));
        m_ratesTable->setItem(row, 4, countItem(rate.documents));
    }
    // The total takes the extra row after the last rate; with no rates it is row 0 and the only
    // one.
    const int last = int(rates.size());
    m_ratesTable->setItem(last, 0, textItem(tr("Total"), true));
    m_ratesTable->setItem(last, 2, moneyItem(m_report.totalTaxableCents(), true));
    m_ratesTable->setItem(last, 3, moneyItem(m_report.totalVatCents(), true));
    m_ratesTable->resizeColumnsToContents();
}

void VatPage::showSalesList()
{
    const QList<VatReport::SalesListRow> &sales = m_report.salesList();
    m_salesListTable->clear();
    m_salesListTable->setColumnCount(5);
    m_salesListTable->setRowCount(int(sales.size()) + 1);
    m_salesListTable->setHorizontalHeaderLabels({ tr("Customer VAT ID"), tr("Country"),
                                                  tr("Customer"), tr("Reverse-charge sales"),
                                                  tr("Documents") });
    for (int row = 0; row < sales.size(); ++row) {
        const VatReport::SalesListRow &sale = sales[row];
        // Sales without a VAT ID stay in the list under a visible note, so the rows still account
        // for the total below.
        m_salesListTable->setItem(
            row, 0, textItem(sale.vatId.isEmpty() ? tr("(no VAT ID on the invoice)") : sale.vatId));
        m_salesListTable->setItem(row, 1, textItem(sale.country));
        m_salesListTable->setItem(row, 2, textItem(sale.customer));
        m_salesListTable->setItem(row, 3, moneyItem(sale.netCents));
        m_salesListTable->setItem(row, 4, countItem(sale.documents));
    }
    const int last = int(sales.size());
    m_salesListTable->setItem(last, 0, textItem(tr("Total"), true));
    m_salesListTable->setItem(last, 3, moneyItem(m_report.salesListCents(), true));
    m_salesListTable->resizeColumnsToContents();
}

QByteArray VatPage::csv() const
{
    return m_report.csv(minorDigits());
}

QString VatPage::title() const
{
    return tr("VAT, %1").arg(m_report.period().text());
}

QString VatPage::fileName() const
{
    return tr("VAT %1").arg(m_report.period().text());
}

QList<QTableWidget *> VatPage::tables() const
{
    return { m_ratesTable, m_salesListTable };
}

QString VatPage::reportName() const
{
    return tr("VAT");
}

QString VatPage::periodText() const
{
    return m_report.period().text();
}
