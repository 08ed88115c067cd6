/*
 * Lists the hours that no invoice bills yet and starts an invoice from them. refresh() reads the
 * report into m_report, fills the table and makes the first row current; each change of the
 * current row then runs showChosen(), which says what the button would bill and enables or
 * disables it. The click reads the current row again and passes the customer and the hours on to
 * the invoice window. Table rows and report rows share their index, with the totals in one more
 * row at the end.
 */
#include "reports/UnbilledHoursPage.h"

#include "app/ChildWindow.h"
#include "app/ErrorBox.h"
#include "app/InvoiceFromHours.h"
#include "app/Services.h"
#include "data/DateText.h"
#include "data/Money.h"
#include "reports/ReportStore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Shows minutes as hours with two decimals, by counting in hundredths of an hour and using the
// money format: 90 minutes give 150, shown as 1.50 hours, and 50 minutes give 83.33, rounded to
// 83. The 2 is fixed, whatever decimals the currency has.
QString hoursShown(int minutes)
{
    return data::moneyText(std::llround(minutes * 100.0 / 60.0), 2);
}

} // namespace

UnbilledHoursPage::UnbilledHoursPage(QWidget *parent)
    : ReportPage(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *explanation = new QLabel(tr("The hours registered on each project that no invoice "
                                      "bills yet, and their value at the company's hourly "
                                      "rate:"));
    explanation->setObjectName(QStringLiteral("lblRate"));
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    m_hoursTable = reportTable(QStringLiteral("grdUnbilled"));
    m_hoursTable->setAccessibleName(tr("Unbilled hours per customer and project"));
    m_hoursTable->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(m_hoursTable, 1);
    auto *buttons = new QHBoxLayout;
    m_chosenLabel = new QLabel;
    m_chosenLabel->setObjectName(QStringLiteral("lblChosen"));
    m_chosenLabel->setWordWrap(true);
    auto *newInvoice = new QPushButton(tr("&New Invoice..."));
    newInvoice->setObjectName(QStringLiteral("btnNewInvoice"));
    m_newInvoiceButton = newInvoice;
    buttons->addWidget(m_chosenLabel, 1);
    buttons->addWidget(newInvoice);
    layout->addLayout(buttons);

    // Connected after the label and the button exist, since showChosen() writes to both.
    connect(m_hoursTable, &QTableWidget::currentCellChanged, this, [this] { showChosen(); });
    connect(newInvoice, &QPushButton::clicked, this,
            [this] { reportFailuresOf(this, [this] { onBtnNewInvoiceClick(); }); });
}

// Without a store the page stays as it is and refreshed() is not emitted.
void UnbilledHoursPage::refresh()
{
    if (!store()) {
        return;
    }
    m_report = store()->unbilledHours();
    const QList<UnbilledHours> &rows = m_report.rows();
    // Blocks showChosen() while the table is being filled, and also for setCurrentCell() below,
    // which is why showChosen() is called directly at the end.
    const QSignalBlocker quiet(m_hoursTable);
    m_hoursTable->clear();
    m_hoursTable->setColumnCount(6);
    m_hoursTable->setRowCount(int(rows.size()) + 1);
    m_hoursTable->setHorizontalHeaderLabels({ tr("Customer"), tr("Project"), tr("Hours"),
                                              tr("Value"), tr("Oldest day"), tr("Hour rows") });
    for (int index = 0; index < rows.size(); ++index) {
        const UnbilledHours &row = rows[index];
        // A customer number of 0 or less means that the project's customer is not known;
        // showChosen() refuses an invoice for such a row.
        m_hoursTable->setItem(index, 0,
                              textItem(row.customerNo > 0 ? row.customer : tr("(not known)")));
        m_hoursTable->setItem(index, 1, textItem(row.project));
        QTableWidgetItem *hours = textItem(hoursShown(row.minutes));
        hours->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_hoursTable->setItem(index, 2, hours);
        m_hoursTable->setItem(index, 3, moneyItem(row.valueCents));
        m_hoursTable->setItem(index, 4, textItem(data::shownDate(row.oldest)));
        m_hoursTable->setItem(index, 5, countItem(row.rows));
    }
    // The totals stand at the index after the last report row. Project, oldest day and number of
    // rows have no total and stay empty.
    const int last = int(rows.size());
    m_hoursTable->setItem(last, 0, textItem(tr("Total"), true));
    QTableWidgetItem *hours = textItem(hoursShown(m_report.totalMinutes()), true);
    hours->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_hoursTable->setItem(last, 2, hours);
    m_hoursTable->setItem(last, 3, moneyItem(m_report.totalValueCents(), true));
    m_hoursTable->resizeColumnsToContents();
    // With no hours the table still has its totals row, so -1 leaves no row current instead of
    // choosing that one.
    m_hoursTable->setCurrentCell(rows.isEmpty() ? -1 : 0, 0);
    showChosen();
    emit refreshed();
}

// Brings the label and the button in line with the current row. That row can be -1 or the totals
// row, and rowsForInvoice() gets it as it is; an empty answer means that there is nothing to bill
// from it.
void UnbilledHoursPage::showChosen()
{
    const int row = m_hoursTable->currentRow();
    const QList<UnbilledHours> rows = m_report.rowsForInvoice(row);
    if (rows.isEmpty()) {
        m_newInvoiceButton->setEnabled(false);
        m_chosenLabel->setText(m_report.rows().isEmpty()
                                   ? tr("Every hour registered is on an invoice.")
                                   : tr("Choose a row to make an invoice of its hours."));
        return;
    }
    // One invoice may take in several rows of the report; the first one stands for the customer of
    // them all.
    const UnbilledHours &chosen = rows.constFirst();
    if (chosen.customerNo <= 0) {
        // Without a customer the invoice cannot be started here; the invoice window's Hours...
        // bills a project's hours onto an invoice of any customer.
        m_newInvoiceButton->setEnabled(false);
        m_chosenLabel->setText(tr("No invoice or licence names the customer of '%1' yet: start "
                                  "its invoice in the invoice window and add the hours there.")
                                   .arg(chosen.project));
        return;
    }
    // Minutes are added before they are turned into hours, so rounding happens once: two rows of
    // 50 minutes show as 1.67, not as twice 0.83.
    int minutes = 0;
    qint64 value = 0;
    for (const UnbilledHours &each : rows) {
        minutes += each.minutes;
        value += each.valueCents;
    }
    // The click needs the services to reach the invoice window, so without them the button stays
    // off even for a row that could be billed.
    m_newInvoiceButton->setEnabled(m_services != nullptr);
    m_chosenLabel->setText(
        tr("New Invoice starts an invoice for %1 with its %2 unbilled hours "
           "worth %3 as lines.")
            .arg(chosen.customer, hoursShown(minutes), data::moneyText(value, minorDigits())));
}

// Checks the same conditions as showChosen() again before it uses the services and the first row.
void UnbilledHoursPage::onBtnNewInvoiceClick()
{
    const QList<UnbilledHours> rows = m_report.rowsForInvoice(m_hoursTable->currentRow());
    if (!m_services || rows.isEmpty() || rows.constFirst().customerNo <= 0) {
        return;
    }
    InvoiceFromHoursRequest request;
    request.customerNo = rows.constFirst().customerNo;
    request.customerName = rows.constFirst().customer;
    // Passes on each project with its oldest and newest day, not the minutes or the value shown
    // here.
    for (const UnbilledHours &row : rows) {
        request.hours.append({ row.project, row.oldest, row.newest });
    }
    // A false answer means that the request was not taken up, and the user is told so.
    if (!askForInvoiceFromHours(*m_services, request)) {
        showFailure(*m_services, window(), tr("New Invoice"),
                    tr("The invoice window cannot be opened from here."));
    }
}

QByteArray UnbilledHoursPage::csv() const
{
    return m_report.csv();
}

// The rate is turned into minor units with the currency's decimals and then into text; a rate that
// gives no amount is shown as zero.
QString UnbilledHoursPage::title() const
{
    return tr("Unbilled hours at %1 an hour")
        .arg(data::moneyText(data::decimalUnits(m_report.hourlyRate(), minorDigits()).value_or(0),
                             minorDigits()));
}

// Uses the services' date where there are services and the system's otherwise. The ISO form has no
// slashes, which a file name could not hold, and sorts by day.
QString UnbilledHoursPage::fileName() const
{
    const QDate today = m_services ? m_services->today() : QDate::currentDate();
    return tr("Unbilled hours %1").arg(today.toString(Qt::ISODate));
}

QList<QTableWidget *> UnbilledHoursPage::tables() const
{
    return { m_hoursTable };
}

QString UnbilledHoursPage::reportName() const
{
    return tr("Unbilled hours");
}

// The report has no period of its own, so the text names the current day, chosen as in fileName(),
// and the rate as in title().
QString UnbilledHoursPage::periodText() const
{
    const QDate today = m_services ? m_services->today() : QDate::currentDate();
    return tr("Hours registered up to %1 that no invoice bills yet, at %2 an hour")
        .arg(data::shownDate(today),
             data::moneyText(data::decimalUnits(m_report.hourlyRate(), minorDigits()).value_or(0),
                             minorDigits()));
}
