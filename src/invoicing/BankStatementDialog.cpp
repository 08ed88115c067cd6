/*
 * Shows the entries of a bank statement in a grid and turns those with an invoice number into
 * payments. Grid row and index in m_entries are the same number throughout, so the rows must keep
 * their order. What the user types lives only in the grid cells until it is recorded; the payments
 * are built from those cells, confirmed by the user and handed to the m_record callback.
 * Afterwards the rows sent are marked Recorded and redrawn, which closes them to editing and keeps
 * them out of the next round.
 */
#include "invoicing/BankStatementDialog.h"

#include "app/ErrorBox.h"
#include "app/Services.h"
#include "data/DateText.h"
#include "data/EngineError.h"
#include "data/Money.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString statementTitle()
{
    return BankStatementDialog::tr("Bank Statement");
}

// There is no default label, so a compiler can warn when a new EntryMatch value is left out;
// NotAPayment breaks out to the final return.
QString howText(EntryMatch match)
{
    switch (match) {
    case EntryMatch::ByNumber:
        return BankStatementDialog::tr("matched by the invoice number");
    case EntryMatch::ByAmountAndPayer:
        return BankStatementDialog::tr("matched by amount and payer");
    case EntryMatch::None:
        return BankStatementDialog::tr("no invoice found: type its number");
    case EntryMatch::Recorded:
        return BankStatementDialog::tr("recorded already");
    case EntryMatch::NotAPayment:
        break;
    }
    return BankStatementDialog::tr("no payment");
}

// The stored amount is never negative, so the direction comes from the credit flag alone and a
// debit gets its minus sign here. The number of decimals follows the entry's own currency.
QString amountText(const StatementEntry &entry)
{
    const QString amount = data::moneyText(entry.amountMinor, data::minorUnitDigits(entry.currency))
        + u' ' + entry.currency;
    return entry.credit ? amount : u'-' + amount;
}

} // namespace

// The services are held by reference and must outlive the dialog, while entries and callback are
// kept as its own copies. The label and grid start without a parent and become the dialog's
// children when the layout takes them.
BankStatementDialog::BankStatementDialog(Services &services, const QString &fileName,
                                         const QList<MatchedEntry> &entries,
                                         const QList<OpenInvoice> &invoices, Record record,
                                         QWidget *parent)
    : QDialog(parent)
    , m_services(services)
    , m_record(std::move(record))
    , m_entries(entries)
    , m_summary(new QLabel)
    , m_grid(new QTableWidget(int(entries.size()), Columns))
{
    setObjectName(QStringLiteral("frmBankStatement"));
    setWindowTitle(tr("Bank Statement %1").arg(QFileInfo(fileName).fileName()));
    // Indexed by number so that a typed number is checked with one lookup; this is also the full
    // list of numbers accepted by hand.
    for (const OpenInvoice &invoice : invoices) {
        m_invoices.insert(invoice.number, invoice);
    }
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    m_summary->setWordWrap(true);
    m_grid->setObjectName(QStringLiteral("grdEntries"));
    m_grid->setHorizontalHeaderLabels(
        { tr("Date"), tr("Amount"), tr("Payer"), tr("Remittance"), tr("Invoice"), tr("How") });
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The triggers apply to the whole grid; which cells really open an editor is decided by the
    // item flags set in fillRow.
    m_grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Must follow the call for all columns, which would otherwise set this one back to
    // Interactive.
    m_grid->horizontalHeader()->setSectionResizeMode(Remittance, QHeaderView::Stretch);
    for (int row = 0; row < m_entries.size(); ++row) {
        fillRow(row);
    }
    // Needs the filled cells, since the widths are taken from their contents.
    m_grid->resizeColumnsToContents();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The action role leaves the dialog open after a click, so the remaining entries can still be
    // assigned and recorded.
    QPushButton *recordButton
        = buttons->addButton(tr("&Record Payments"), QDialogButtonBox::ActionRole);
    recordButton->setObjectName(QStringLiteral("btnRecordPayments"));
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("btnCloseStatement"));
    connect(recordButton, &QPushButton::clicked, this, &BankStatementDialog::recordPayments);
    connect(buttons, &QDialogButtonBox::rejected, this, &BankStatementDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_grid, 1);
    layout->addWidget(buttons);
    resize(900, 520);
    showSummary();
    m_grid->setFocus();
}

// True while the entry can still become a payment, whether or not it has an invoice yet. It
// governs editing, recording and the question on closing, so a new EntryMatch value has to be
// placed here deliberately.
bool BankStatementDialog::open(int row) const
{
    const MatchedEntry &entry = m_entries.at(row);
    return entry.match == EntryMatch::ByNumber || entry.match == EntryMatch::ByAmountAndPayer
        || entry.match == EntryMatch::None;
}

// Builds all cells of the row anew from m_entries; setItem deletes the items they replace. Text
// typed into the row is lost unless it was first stored in invoiceNo, and a changed match shows
// only after another call.
void BankStatementDialog::fillRow(int row)
{
    const MatchedEntry &entry = m_entries.at(row);
    const auto cell = [&](Column column, const QString &text, bool editable = false) {
        auto *item = new QTableWidgetItem(text);
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (editable) {
            flags |= Qt::ItemIsEditable;
        }
        item->setFlags(flags);
        if (column == Amount || column == InvoiceColumn) {
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        m_grid->setItem(row, column, item);
    };
    cell(Date, data::shownDate(entry.entry.bookingDate));
    cell(Amount, amountText(entry.entry));
    cell(Payer, entry.entry.payerName);
    cell(Remittance, entry.entry.remittance);
    cell(InvoiceColumn, entry.invoiceNo > 0 ? QString::number(entry.invoiceNo) : QString(),
         open(row));
    // Reversal and debit are tested before the match, so these rows give the precise reason
    // instead of the general "no payment".
    cell(How,
         entry.entry.reversal      ? tr("a reversal: no payment")
             : !entry.entry.credit ? tr("a debit: no payment")
                                   : howText(entry.match));
}

// Counts the stored match of each entry, not the cell texts: a number typed by hand still counts
// as unmatched until it is recorded. Each entry falls under one of the four counters, so they add
// up to the total.
void BankStatementDialog::showSummary()
{
    int matched = 0;
    int unmatched = 0;
    int recorded = 0;
    int others = 0;
    for (int row = 0; row < m_entries.size(); ++row) {
        switch (m_entries.at(row).match) {
        case EntryMatch::ByNumber:
        case EntryMatch::ByAmountAndPayer:
            ++matched;
            break;
        case EntryMatch::None:
            ++unmatched;
            break;
        case EntryMatch::Recorded:
            ++recorded;
            break;
        case EntryMatch::NotAPayment:
            ++others;
            break;
        }
    }
    m_summary->setText(tr("%1 entries: %2 matched to an invoice, %3 to assign by hand "
                          "(type the invoice's number), %4 recorded already, %5 "
                          "debits or reversals, which are no payments.")
                           .arg(m_entries.size())
                           .arg(matched)
                           .arg(unmatched)
                           .arg(recorded)
                           .arg(others));
}

// Works on all rows or none: the first bad row throws before anything reaches m_record. Rows that
// are closed or have an empty box are passed over.
QList<QPair<int, InvoicePayment>> BankStatementDialog::paymentsToRecord() const
{
    QList<QPair<int, InvoicePayment>> payments;
    for (int row = 0; row < m_entries.size(); ++row) {
        if (!open(row)) {
            continue;
        }
        // Read from the cell, not from invoiceNo, so that a corrected or emptied suggestion
        // counts.
        const QString typed = m_grid->item(row, InvoiceColumn)->text().trimmed();
        if (typed.isEmpty()) {
            continue;
        }
        const StatementEntry &entry = m_entries.at(row).entry;
        bool ok = false;
        const int number = typed.toInt(&ok);
        const auto invoice = m_invoices.constFind(number);
        // Text that is no number, such as "12a", makes toInt return 0, so ok is tested as well as
        // the lookup.
        if (!ok || invoice == m_invoices.constEnd()) {
            throw data::EngineError(tr("Row %1 names the invoice '%2', which is no "
                                       "issued invoice. Type the number of an issued "
                                       "invoice, or empty the box to leave the entry "
                                       "unrecorded. Nothing was recorded.")
                                        .arg(row + 1)
                                        .arg(typed));
        }
        if (invoice->currency != entry.currency) {
            throw data::EngineError(tr("Row %1 is an amount in %2, but invoice %3 is "
                                       "in %4. Nothing was recorded.")
                                        .arg(row + 1)
                                        .arg(entry.currency)
                                        .arg(number)
                                        .arg(invoice->currency));
        }
        InvoicePayment payment;
        payment.invoiceNo = number;
        payment.date = entry.bookingDate;
        // The entry's whole amount is taken, without comparing it to what the invoice still has
        // open.
        payment.amountCents = entry.amountMinor;
        payment.paidBy = tr("Bank transfer");
        // The note is cut to its first 250 characters, so a long remittance text loses its end.
        payment.note = QStringList { entry.payerName, entry.remittance }
                           .join(QStringLiteral(": "))
                           .left(250);
        payment.bankReference = entry.reference;
        payments.append({ row, payment });
    }
    return payments;
}

// Checks, asks, records and then updates the rows, in that order. Leaving at any of the earlier
// steps keeps the rows as they are, so the user can correct them and try again.
void BankStatementDialog::recordPayments()
{
    m_grid->setCurrentItem(nullptr); // an open cell editor gives up its text first
    QList<QPair<int, InvoicePayment>> rows;
    try {
        rows = paymentsToRecord();
    } catch (const data::EngineError &error) {
        showFailure(m_services, this, statementTitle(), error.description(), QMessageBox::Warning);
        return;
    }
    if (rows.isEmpty()) {
        m_services.messageBox(this, statementTitle(),
                              tr("No entry has an invoice to be recorded for. Type "
                                 "an invoice's number into an entry's Invoice box to "
                                 "assign it."),
                              QMessageBox::Information);
        return;
    }
    qint64 total = 0;
    for (const auto &[row, payment] : rows) {
        total += payment.amountCents;
    }
    const QString currency = m_entries.at(rows.first().first).entry.currency;
    if (m_services.question(
            this, statementTitle(),
            tr("Record %1 payments from the statement, together %2 "
               "%3?")
                .arg(rows.size())
                .arg(data::moneyText(total, data::minorUnitDigits(currency)), currency),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        != QMessageBox::Yes) {
        return;
    }
    QList<InvoicePayment> payments;
    for (const auto &[row, payment] : rows) {
        payments.append(payment);
    }
    QList<InvoicePayment> recorded;
    try {
        // The result may be shorter than the list sent, as payments recorded before are left out
        // of it.
        recorded = m_record(payments);
    } catch (const data::EngineError &error) {
        showFailure(m_services, this, statementTitle(), error.description());
        return;
    }
    QSet<QString> references;
    for (const InvoicePayment &payment : recorded) {
        references.insert(payment.bankReference);
    }
    for (const auto &[row, payment] : rows) {
        // Recorded now, or by another program meanwhile: either way it is kept once.
        m_entries[row].match = EntryMatch::Recorded;
        // Stores the number that was typed, since fillRow rewrites the cell from this field.
        m_entries[row].invoiceNo = payment.invoiceNo;
        fillRow(row);
    }
    m_recordedCount += int(recorded.size());
    showSummary();
    // With 5 rows sent and 3 payments returned, the message tells of 3 recorded and 2 recorded
    // already.
    m_services.showStatus(
        recorded.size() < rows.size()
            ? tr("%1 payments from the bank statement were recorded; %2 had been recorded "
                 "already.")
                  .arg(recorded.size())
                  .arg(rows.size() - recorded.size())
            : tr("%1 payments from the bank statement were recorded.").arg(recorded.size()));
}

// The Close button leads here, and so do Escape and the window's close box through QDialog. The
// question comes up if an open row has any text in its invoice box, even one that names no
// invoice; recorded rows keep their number but are no longer open. No is the default, so a hasty
// Enter keeps the dialog.
void BankStatementDialog::reject()
{
    bool matchedLeft = false;
    for (int row = 0; row < m_entries.size() && !matchedLeft; ++row) {
        matchedLeft = open(row) && !m_grid->item(row, InvoiceColumn)->text().trimmed().isEmpty();
    }
    if (matchedLeft
        && m_services.question(this, statementTitle(),
                               tr("Entries matched to invoices are not recorded yet. "
                                  "Close without recording them?"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes) {
        return;
    }
    QDialog::reject();
}
