#pragma once

#include "reports/ReceivablesReport.h"
#include "reports/ReportPage.h"

class QDateEdit;
class QLabel;

// The page "Receivables": what each customer owes at the end of a chosen day, in columns by how
// long it is past due (not due, 1-30, 31-60, 61-90, over 90 days), with the totals; clicking a
// figure lists the invoices behind it with their totals, credit notes, payments and what is
// open.
class ReceivablesPage : public ReportPage
{
    Q_OBJECT
public:
    explicit ReceivablesPage(QWidget *parent = nullptr);

    void refresh() override;
    QByteArray csv() const override;
    QString title() const override;
    QString fileName() const override;
    QList<QTableWidget *> tables() const override;
    QString reportName() const override;
    QString periodText() const override;
    // The ageing table, then every open invoice behind it.
    QList<office::ReportTable> printedTables() const override;

    const ReceivablesReport &report() const { return m_report; }
    void setAsOf(const QDate &day);
    // Lists the invoices of the customer at that index, of one column or (none) of all.
    void showInvoices(int customer, std::optional<Age> age);

private:
    void showTable();

    ReceivablesReport m_report;
    QDateEdit *m_asOfBox = nullptr; // txtAsOf
    QTableWidget *m_ageTable = nullptr; // grdReceivables
    QLabel *m_invoicesLabel = nullptr; // lblInvoices
    QTableWidget *m_invoicesTable = nullptr; // grdInvoices
};
