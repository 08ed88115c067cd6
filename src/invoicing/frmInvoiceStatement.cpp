// The invoice window's Bank Statement...: payments read from the bank's statement.
#include "invoicing/frmInvoice.h"

#include "app/Services.h"
#include "app/Skip.h"
#include "invoicing/BankStatement.h"
#include "invoicing/BankStatementDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>

void frmInvoice::onBtnBankStatementClick()
{
    const QString path = services().openFileName(
        this, tr("Bank Statement"),
        QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
        tr("Bank statements, camt.053 (*.xml *.XML);;All files (*)"));
    if (path.isEmpty()) {
        return;
    }
    // Declared outside the block below because the dialog needs the matches and invoices after the
    // wait cursor is gone.
    BankStatementFile statement;
    QList<MatchedEntry> matched;
    QList<OpenInvoice> invoices;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Restores the cursor at the end of the block, before the dialog opens, and also when
        // reading or matching throws.
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        statement = readBankStatementFile(path);
        const InvoiceCompany company = store().company();
        // An IBAN of blanks only counts as none, and the bank account number is then compared
        // instead.
        const QString account = company.iban.toString().trimmed().isEmpty()
            ? company.bankAccount.toString()
            : company.iban.toString();
        // Comes before the matching, so that the account is checked before any credit is set
        // against an invoice.
        checkStatementAccount(statement, account, path);
        const InvoicePayments payments = store().payments();
        invoices = payments.openInvoices();
        matched = matchStatement(statement.entries, invoices, payments.bankReferences());
    }
    BankStatementDialog dialog(
        services(), path, matched, invoices,
        [this](const QList<InvoicePayment> &payments) {
            return store().payments().recordFromStatement(payments);
        },
        this);
    dialog.exec();
    // Goes by what was recorded, not by how the dialog was closed. A pending new invoice is left
    // alone, as it has no issued standing to refresh.
    if (dialog.recordedCount() > 0 && !m_newRecordPending) {
        // The shown invoice may be one the statement paid.
        skip([this] {
            const Invoice shown = currentInvoice();
            showStanding(&shown);
        });
    }
}
