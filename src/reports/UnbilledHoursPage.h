#pragma once

#include "reports/ReportPage.h"
#include "reports/UnbilledHoursReport.h"

class QAbstractButton;
class QLabel;
class Services;

// The page "Unbilled Hours": per customer and project, the hours registered that no invoice
// bills yet, their value at the company's hourly rate and the oldest day. "New Invoice" starts
// an invoice for the chosen row's customer with all its unbilled hours as lines, in the invoice
// window.
class UnbilledHoursPage : public ReportPage
{
    Q_OBJECT
public:
    explicit UnbilledHoursPage(QWidget *parent = nullptr);

    void refresh() override;
    QByteArray csv() const override;
    QString title() const override;
    QString fileName() const override;
    QList<QTableWidget *> tables() const override;
    QString reportName() const override;
    QString periodText() const override;

    const UnbilledHoursReport &report() const { return m_report; }
    // The services the new invoice is asked for through.
    void setServices(Services *services) { m_services = services; }

private:
    void onBtnNewInvoiceClick();
    void showChosen();

    UnbilledHoursReport m_report;
    Services *m_services = nullptr;
    QTableWidget *m_hoursTable = nullptr; // grdUnbilled
    QLabel *m_chosenLabel = nullptr; // lblChosen
    QAbstractButton *m_newInvoiceButton = nullptr; // btnNewInvoice
};
