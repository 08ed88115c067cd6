#pragma once

#include "invoicing/InvoiceLife.h"
#include "invoicing/InvoicePayments.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class Services;

// The invoice window's "Payment..." dialog: where the invoice stands (its total, what was paid,
// what is open or overpaid), the payments received so far, and boxes for one more: the day, the
// amount (the open amount proposed), how it was paid and a note. "Record" hands what was typed
// to `record`, which records it or throws; a refused payment is told, and the dialog stays
// open with what was typed and the box at fault focused. Leaving with a payment typed but not
// recorded asks first.
class PaymentDialog : public QDialog
{
    Q_OBJECT
public:
    using Record = std::function<void(const TypedPayment &typed)>;

    struct Shown
    {
        int invoiceNo = 0;
        QString currency;
        InvoiceStanding standing;
        QList<InvoicePayment> payments;
        QDate today;
    };

    PaymentDialog(Services &services, const Shown &shown, Record record, QWidget *parent = nullptr);

    TypedPayment typed() const;
    void reject() override;

private:
    void recordTyped();
    bool typedSinceOpened() const;

    Services &m_services;
    Record m_record;
    TypedPayment m_proposal;
    QLabel *m_standing;
    QTreeWidget *m_payments;
    QLineEdit *m_date;
    QLineEdit *m_amount;
    QComboBox *m_paidBy;
    QLineEdit *m_note;
};
