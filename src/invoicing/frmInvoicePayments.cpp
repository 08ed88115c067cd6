// The invoice window's buttons for what happens to an invoice once it is issued, and a payment
// received on it.
#include "invoicing/frmInvoice.h"

#include "app/Placed.h"
#include "app/Services.h"
#include "app/Twips.h"
#include "data/Money.h"
#include "invoicing/InvoicePayments.h"
#include "invoicing/PaymentDialog.h"

#include <QPushButton>

namespace {

QString paymentTitle()
{
    return frmInvoice::tr("Payment");
}

} // namespace

// Each click goes through reportFailures, so onBtnPaymentClick can let a failing store call pass
// up to it instead of catching it. The two upper buttons share a row: Bank Statement runs from
// 6180 to 7680 twips, which leaves 120 before Payment at 7800.
void frmInvoice::createIssuedInvoiceButtons(QWidget *frame)
{
    // Above the buttons of the invoice's number, over the credit note's.
    m_paymentButton = placed(new QPushButton(tr("Pa&yment..."), frame),
                             QStringLiteral("btnPayment"), twipsRect(7800, 150, 1500, 435));
    m_paymentButton->setToolTip(tr("Record a payment received on the invoice, and "
                                   "see what is paid and what is open"));
    connect(m_paymentButton, &QAbstractButton::clicked, this,
            [this] { reportFailures([this] { onBtnPaymentClick(); }); });
    // Beside it: a statement pays many invoices at once.
    m_bankStatementButton
        = placed(new QPushButton(tr("&Bank Statement..."), frame),
                 QStringLiteral("btnBankStatement"), twipsRect(6180, 150, 1500, 435));
    m_bankStatementButton->setToolTip(tr("Read the bank's statement (camt.053) and "
                                         "record the payments it holds"));
    connect(m_bankStatementButton, &QAbstractButton::clicked, this,
            [this] { reportFailures([this] { onBtnBankStatementClick(); }); });
    // On the customer's row: the invoice goes to the customer's mail address.
    m_sendButton = placed(new QPushButton(tr("Sen&d..."), frame), QStringLiteral("btnSend"),
                          twipsRect(7620, 1590, 1980, 465));
    m_sendButton->setToolTip(tr("Send the invoice with its PDF to the customer by "
                                "mail"));
    connect(m_sendButton, &QAbstractButton::clicked, this,
            [this] { reportFailures([this] { onBtnSendClick(); }); });
}

void frmInvoice::onBtnPaymentClick()
{
    // Tested before currentInvoice is called, which reads from the file: a pending invoice is not
    // saved there yet.
    if (m_newRecordPending) {
        services().messageBox(this, paymentTitle(),
                              tr("The new invoice is not saved yet: a payment is "
                                 "recorded on an issued invoice."),
                              QMessageBox::Information);
        return;
    }
    const Invoice invoice = currentInvoice();
    const int invoiceNo = invoice.number;
    const std::optional<IssuedRecord> issued = store().issued(invoiceNo);
    // A draft has no issued record and a credit note has one with creditFor set. Both are turned
    // away here, so the code below can use issued without testing it again.
    if (!issued || issued->creditFor) {
        services().messageBox(
            this, paymentTitle(),
            issued ? tr("No. %1 is a credit note, which takes no payment.").arg(invoiceNo)
                   : tr("Invoice %1 is a draft: a payment is recorded on an issued "
                        "invoice. Issue it first (Print or Issue).")
                         .arg(invoiceNo),
            QMessageBox::Information);
        return;
    }
    const InvoicePayments payments = store().payments();
    PaymentDialog::Shown shown;
    shown.invoiceNo = invoiceNo;
    shown.currency = issued->currency;
    shown.standing = store().standing(invoice);
    shown.payments = payments.of(invoiceNo);
    shown.today = services().today();
    // Set by the callback while the dialog runs and read after it for the status text, so it has
    // to outlive the dialog.
    qint64 recordedCents = 0;
    PaymentDialog dialog(
        services(), shown,
        [&](const TypedPayment &typed) {
            // The typed amount is read with the minor digits of the invoice's currency, and the
            // status text below uses the same digits. With two digits, 1250 stands for 12.50.
            const InvoicePayment payment
                = paymentFromTyped(invoiceNo, typed, data::minorUnitDigits(shown.currency));
            // Recording comes first: if it throws, recordedCents keeps its 0 and no amount is
            // noted that the store did not take.
            store().payments().record(payment);
            recordedCents = payment.amountCents;
        },
        this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // The standing is asked of the store again from here on, since shown.standing was taken before
    // the payment and would still tell the old open amount.
    showStanding(&invoice);
    services().showStatus(
        tr("A payment of %1 %2 on invoice %3 was recorded. %4.")
            .arg(data::moneyText(recordedCents, data::minorUnitDigits(shown.currency)),
                 shown.currency)
            .arg(invoiceNo)
            .arg(standingText(store().standing(invoice), shown.currency)));
}
