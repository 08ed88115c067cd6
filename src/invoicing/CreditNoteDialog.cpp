/*
 * Lets the user choose which lines of an issued invoice to credit and at what quantity and price.
 * The constructor fills the grid through chooseWholeInvoice, which is also the reset button's
 * action. The make button runs makeCreditNote, which reads the grid with chosenLines, hands the
 * result to the attempt and then either closes the dialog or shows the reason it failed. Row n of
 * the grid stands for line n of the dialog's own copy of the invoice, so rows must not be sorted,
 * added or removed.
 */
#include "invoicing/CreditNoteDialog.h"

#include "data/DateText.h"
#include "data/EngineError.h"
#include "data/Money.h"
#include "data/TypedNumber.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using data::EngineError;

// Price is the last value of Column, so Price + 1 is the number of columns; a column added behind
// it has to take its place here. The grid and the problem label start without a parent and become
// the dialog's when the layout takes them in.
CreditNoteDialog::CreditNoteDialog(const Invoice &invoice, const IssuedRecord &issued,
                                   Attempt attempt, QWidget *parent)
    : QDialog(parent)
    , m_invoice(invoice)
    , m_attempt(std::move(attempt))
    , m_grid(new QTableWidget(int(invoice.lines.size()), Price + 1))
    , m_problem(new QLabel)
{
    setObjectName(QStringLiteral("frmCreditNote"));
    setWindowTitle(tr("Credit Note"));
    auto *heading = new QLabel(
        tr("A credit note for invoice No. %1 of %2 (%3 %4). Tick the lines to "
           "credit and change the quantity or price of a line credited in part.")
            .arg(invoice.number)
            .arg(data::shownDate(invoice.date),
                 data::moneyText(issued.totalCents, data::minorUnitDigits(issued.currency)),
                 issued.currency));
    heading->setWordWrap(true);
    m_grid->setObjectName(QStringLiteral("grdCreditLines"));
    m_grid->setHorizontalHeaderLabels(
        { tr("Credit"), tr("Item ID"), tr("Item Text"), tr("Quantity"), tr("Price") });
    m_grid->horizontalHeader()->setSectionResizeMode(ItemText, QHeaderView::Stretch);
    m_grid->verticalHeader()->hide();
    m_grid->setMinimumWidth(640);
    chooseWholeInvoice();

    m_problem->setObjectName(QStringLiteral("lblProblem"));
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #a00000"));
    m_problem->hide();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Make Credit Note"));
    // A button of the reset role neither accepts nor rejects, so the dialog stays open after it.
    QPushButton *whole = buttons->addButton(tr("&Whole Invoice"), QDialogButtonBox::ResetRole);
    whole->setObjectName(QStringLiteral("btnWholeInvoice"));
    connect(whole, &QPushButton::clicked, this, &CreditNoteDialog::chooseWholeInvoice);
    // Not connected to accept directly: makeCreditNote closes the dialog itself, and only after
    // the attempt succeeded.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { makeCreditNote(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_grid);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);
}

// Puts new items into every cell. The table deletes the ones they replace, so ticks and typed
// values are lost, as a reset should do.
void CreditNoteDialog::chooseWholeInvoice()
{
    const QLocale locale;
    for (int row = 0; row < m_invoice.lines.size(); ++row) {
        const InvoiceLine &line = m_invoice.lines[row];
        auto *credit = new QTableWidgetItem;
        // Leaves out the editable flag, as for ID and text below; quantity and price keep an
        // item's default flags and can be typed over.
        credit->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        credit->setCheckState(Qt::Checked);
        m_grid->setItem(row, Credit, credit);
        for (const auto &[column, value] : { std::pair { ItemId, line.itemId.toString() },
                                             std::pair { ItemText, line.itemText.toString() } }) {
            auto *item = new QTableWidgetItem(value);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            m_grid->setItem(row, column, item);
        }
        m_grid->setItem(row, Quantity,
                        new QTableWidgetItem(locale.toString(line.quantity.toDouble(), 'g', 15)));
        // Shown in the user's locale with group separators, in English 1234.5 as 1,234.50.
        // chosenLines therefore has to accept such separators, or untouched cells would be
        // refused.
        m_grid->setItem(row, Price,
                        new QTableWidgetItem(locale.toString(line.price.toDouble(), 'f', 2)));
    }
}

QList<CreditLine> CreditNoteDialog::chosenLines() const
{
    QList<CreditLine> lines;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        // Skipped before anything is parsed, so a value that is no number does no harm in a line
        // that is not credited.
        if (m_grid->item(row, Credit)->checkState() != Qt::Checked) {
            continue;
        }
        // `refusal` names the column and takes the line and what it holds as %1 and %2.
        const auto number = [&](Column column, const QString &refusal) {
            const QString typed = m_grid->item(row, column)->text().trimmed();
            const std::optional<double> value
                = data::typedNumber(typed, data::GroupSeparators::Accepted);
            if (!value) {
                throw EngineError(refusal.arg(row + 1).arg(typed));
            }
            return *value;
        };
        // Read ahead of the price, so a line with both values wrong is reported by its quantity,
        // the left column. Inside the braces below, the price would be evaluated first.
        const double quantity
            = number(Quantity, tr("The quantity of line %1 is '%2', which is no number."));
        const InvoiceLine &line = m_invoice.lines[row];
        lines.append({ line.itemId, line.itemText,
                       number(Price, tr("The price of line %1 is '%2', which is no number.")),
                       quantity });
    }
    return lines;
}

QString CreditNoteDialog::problem() const
{
    // isVisible is false as long as the dialog is not on screen, while isHidden tells whether the
    // label itself was hidden. The second test lets the text be read from a dialog that was never
    // shown.
    return m_problem->isVisible() || !m_problem->isHidden() ? m_problem->text() : QString();
}

// An EngineError thrown by the attempt ends up in the label just like one from chosenLines; other
// exceptions pass through.
bool CreditNoteDialog::makeCreditNote()
{
    QString failure;
    try {
        failure = m_attempt(chosenLines());
    } catch (const EngineError &error) {
        failure = error.description();
    }
    if (!failure.isEmpty()) {
        m_problem->setText(failure);
        m_problem->show();
        return false;
    }
    accept();
    return true;
}
