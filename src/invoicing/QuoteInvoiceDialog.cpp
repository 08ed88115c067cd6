/*
 * Lists a quote's lines with tick boxes and turns the ticks back into line numbers. The
 * constructor fills m_lineNumbers in step with the list rows, and chosenLines reads both by the
 * same row index, so rows must not be added, removed or sorted in one without the other.
 */
#include "invoicing/QuoteInvoiceDialog.h"

#include "invoicing/InvoicePrint.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

QuoteInvoiceDialog::QuoteInvoiceDialog(const Quote &quote, const QString &currency, QWidget *parent)
    : QDialog(parent)
    , m_lines(new QListWidget)
{
    setObjectName(QStringLiteral("dlgQuoteInvoice"));
    setWindowTitle(tr("Invoice from Quote %1").arg(quote.number));
    auto *layout = new QVBoxLayout(this);
    auto *caption = new QLabel(tr("&Lines to invoice (a space ticks or clears the chosen line):"));
    caption->setBuddy(m_lines);
    layout->addWidget(caption);
    m_lines->setObjectName(QStringLiteral("lstLines"));
    for (const QuoteLine &line : quote.lines) {
        // A price that is no number leaves this part empty; otherwise 12.5 is shown as "12.50"
        // with the currency after it.
        const QString price = numberOf(line.price)
            ? QString::number(*numberOf(line.price), 'f', 2) + u' ' + currency
            : QString();
        QString text
            = tr("%1  %2  %3 × %4")
                  .arg(line.itemId.toString().trimmed(), line.itemText.toString().trimmed(),
                       line.quantity.toString().trimmed(), price)
                  .trimmed();
        auto *item = new QListWidgetItem(m_lines);
        if (line.invoiceNo) {
            text = tr("%1 (invoice %2)").arg(text).arg(*line.invoiceNo);
            // Without the enabled flag the tick cannot be changed, so it stays as a sign that the
            // line is billed.
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
            item->setCheckState(Qt::Checked);
        } else {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
        item->setText(text);
        // The -1 marks a row that must never be handed back: its box is ticked as well, so the
        // tick alone would not tell it from a chosen line.
        m_lineNumbers.append(line.invoiceNo ? -1 : line.lineNo);
    }
    layout->addWidget(m_lines, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Make Invoice"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnMakeInvoice"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 320);
}

// The numbers come in list order. The result is empty when nothing is ticked, but
// QuoteStore::createInvoice takes an empty list to mean all lines not yet invoiced, so a caller
// has to handle that case before passing it on.
QList<int> QuoteInvoiceDialog::chosenLines() const
{
    QList<int> chosen;
    for (int row = 0; row < m_lines->count(); ++row) {
        if (m_lineNumbers.value(row, -1) > 0 && m_lines->item(row)->checkState() == Qt::Checked) {
            chosen.append(m_lineNumbers[row]);
        }
    }
    return chosen;
}
