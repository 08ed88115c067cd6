/*
 * Builds the payment form and hands what it holds to a callback that may throw. The constructor
 * takes a snapshot of the boxes as m_proposal, typedSinceOpened compares the boxes with it, and
 * reject uses the answer to decide whether to ask before closing. recordTyped passes typed() to
 * the callback and closes the dialog when the callback returns; both exceptions it catches leave
 * the dialog open, so the entry can be corrected and recorded again.
 */
#include "invoicing/PaymentDialog.h"

#include "app/ErrorBox.h"
#include "app/Services.h"
#include "data/DateText.h"
#include "data/Money.h"
#include "invoicing/InvoicePrint.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString paymentTitle()
{
    return PaymentDialog::tr("Payment");
}

// The box has no parent yet; it gets one when the form layout that holds it is installed on the
// dialog.
QLineEdit *namedBox(const QString &name, const QString &text)
{
    auto *box = new QLineEdit(text);
    box->setObjectName(name);
    return box;
}

} // namespace

// An amount is proposed while something is open. With nothing open, or with an overpayment (a
// negative open amount), the box starts empty, so that no zero or negative payment is suggested.
PaymentDialog::PaymentDialog(Services &services, const Shown &shown, Record record, QWidget *parent)
    : QDialog(parent)
    , m_services(services)
    , m_record(std::move(record))
    , m_standing(new QLabel(standingText(shown.standing, shown.currency)))
    , m_payments(new QTreeWidget)
    , m_date(namedBox(QStringLiteral("txtPaymentDate"), data::shownDate(shown.today)))
    , m_amount(namedBox(QStringLiteral("txtPaymentAmount"),
                        openCents(shown.standing) > 0 ? data::moneyText(
                            openCents(shown.standing), data::minorUnitDigits(shown.currency))
                                                      : QString()))
    , m_paidBy(new QComboBox)
    , m_note(namedBox(QStringLiteral("txtPaymentNote"), QString()))
{
    setObjectName(QStringLiteral("frmInvoicePayment"));
    setWindowTitle(tr("Payment on Invoice %1").arg(shown.invoiceNo));
    m_standing->setObjectName(QStringLiteral("lblStanding"));
    m_standing->setWordWrap(true);
    if (openCents(shown.standing) < 0) {
        // An overpayment is kept; it is shown so that it can be paid back or credited.
        QFont bold = m_standing->font();
        bold.setBold(true);
        m_standing->setFont(bold);
    }

    m_payments->setObjectName(QStringLiteral("lstPayments"));
    m_payments->setRootIsDecorated(false);
    m_payments->setHeaderLabels({ tr("Date"), tr("Amount"), tr("How"), tr("Note") });
    for (const InvoicePayment &payment : shown.payments) {
        // The tree given as parent takes the row in and owns it.
        auto *row = new QTreeWidgetItem(
            m_payments,
            { data::shownDate(payment.date),
              data::moneyText(payment.amountCents, data::minorUnitDigits(shown.currency)),
              payment.paidBy,
              payment.bankReference.isEmpty()
                  ? payment.note
                  : tr("%1 (bank entry %2)").arg(payment.note, payment.bankReference).trimmed() });
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_payments->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_payments->setAccessibleName(tr("Payments received"));
    // An empty list takes no keyboard focus, so Tab passes straight over it.
    m_payments->setFocusPolicy(shown.payments.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);

    m_date->setInputMask(QStringLiteral("99.99.9999;_"));
    m_amount->setAlignment(Qt::AlignRight);
    m_paidBy->setObjectName(QStringLiteral("cmbPaidBy"));
    m_paidBy->setEditable(true);
    m_paidBy->addItems({ tr("Bank transfer"), tr("Cash"), tr("Card"), tr("Cheque"), tr("Other") });
    // Must come after the input mask and the combo box entries are set: the mask changes the
    // date's display text, and adding the entries makes the first one current. An earlier snapshot
    // would differ from untouched boxes, and closing would ask about a payment nobody typed.
    m_proposal = typed();

    auto *form = new QFormLayout;
    form->addRow(tr("&Date:"), m_date);
    form->addRow(tr("&Amount (%1):").arg(shown.currency), m_amount);
    form->addRow(tr("&How:"), m_paidBy);
    form->addRow(tr("&Note:"), m_note);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Record"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnRecordPayment"));
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("btnClosePayment"));
    connect(buttons, &QDialogButtonBox::accepted, this, &PaymentDialog::recordTyped);
    connect(buttons, &QDialogButtonBox::rejected, this, &PaymentDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_standing);
    auto *received = new QLabel(tr("Payments &received:"));
    received->setBuddy(m_payments);
    layout->addWidget(received);
    layout->addWidget(m_payments);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(520, 360);
    m_amount->setFocus();
    m_amount->selectAll();
}

TypedPayment PaymentDialog::typed() const
{
    // With the mask set, displayText keeps the blanks, so a cleared date reads "__.__.____" and a
    // half-typed one shows which digits are absent; text() would drop the blanks.
    return { m_date->displayText(), m_amount->text(), m_paidBy->currentText(), m_note->text() };
}

bool PaymentDialog::typedSinceOpened() const
{
    const TypedPayment now = typed();
    return now.date != m_proposal.date || now.amount != m_proposal.amount
        || now.paidBy != m_proposal.paidBy || now.note != m_proposal.note;
}

void PaymentDialog::recordTyped()
{
    try {
        m_record(typed());
        // Reached when the callback has returned without throwing. accept does not pass through
        // reject, so no question follows a recorded payment.
        accept();
    } catch (const PaymentRefused &refused) {
        showFailure(m_services, this, paymentTitle(), refused.description(), QMessageBox::Warning);
        // Only a refusal of "Date" leads to the date box; a refusal naming another field puts the
        // user in the amount box.
        showBoxAtFault(refused.field() == QLatin1String("Date") ? m_date : m_amount);
    } catch (const data::EngineError &error) {
        showFailure(m_services, this, paymentTitle(), error.description());
    }
}

// Escape and the window's close button end here too, as QDialog routes both through reject, so the
// question covers every way of leaving unrecorded. "No" is the default button, so a hasty Enter
// keeps the typing.
void PaymentDialog::reject()
{
    if (typedSinceOpened()
        && m_services.question(this, paymentTitle(),
                               tr("The payment typed is not recorded. Close without "
                                  "recording it?"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes) {
        return;
    }
    QDialog::reject();
}
