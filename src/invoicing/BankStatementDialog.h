#pragma once

#include "invoicing/BankStatement.h"
#include "invoicing/InvoicePayments.h"

#include <QDialog>

#include <functional>

class QLabel;
class QTableWidget;
class Services;

// The invoice window's "Bank Statement..." dialog: each entry of a statement read, with the
// invoice it was matched to and how, or none; an invoice number typed into the Invoice column
// assigns an entry by hand. "Record Payments" asks first, then records each credit that has an
// invoice as a payment of it (through `record`, which returns those it recorded: an entry
// recorded meanwhile is not recorded again); the entries without an invoice stay listed.
class BankStatementDialog : public QDialog
{
    Q_OBJECT
public:
    using Record = std::function<QList<InvoicePayment>(const QList<InvoicePayment> &)>;

    BankStatementDialog(Services &services, const QString &fileName,
                        const QList<MatchedEntry> &entries, const QList<OpenInvoice> &invoices,
                        Record record, QWidget *parent = nullptr);

    // The number of payments recorded while the dialog was open.
    int recordedCount() const { return m_recordedCount; }
    void reject() override;

private:
    enum Column { Date, Amount, Payer, Remittance, InvoiceColumn, How, Columns };

    void fillRow(int row);
    void showSummary();
    void recordPayments();
    // The payments the rows make, each with its row; refuses (and names) a row whose typed
    // number is no issued invoice of the entry's currency.
    QList<QPair<int, InvoicePayment>> paymentsToRecord() const;
    bool open(int row) const;

    Services &m_services;
    Record m_record;
    QList<MatchedEntry> m_entries;
    QHash<int, OpenInvoice> m_invoices;
    int m_recordedCount = 0;
    QLabel *m_summary;
    QTableWidget *m_grid;
};
