#pragma once

#include "reports/ReportFigures.h"
#include "reports/ReportPage.h"

class QComboBox;
class QLabel;

// The page "VAT": for a chosen quarter or month, the taxable amounts and the VAT per VAT
// treatment and rate as the invoices and credit notes of the period printed them, and the
// reverse-charge sales per customer VAT ID with their totals (the EC sales list).
class VatPage : public ReportPage
{
    Q_OBJECT
public:
    explicit VatPage(QWidget *parent = nullptr);

    void refresh() override;
    QByteArray csv() const override;
    QString title() const override;
    QString fileName() const override;
    QList<QTableWidget *> tables() const override;
    QString reportName() const override;
    QString periodText() const override;

    const VatReport &report() const { return m_report; }
    // Offers the quarters and months from `first` to `last`, latest first; chosen is the
    // quarter before today's, the one whose VAT is declared now.
    void offerPeriods(const QDate &first, const QDate &last, const QDate &today);

private:
    ReportPeriod chosenPeriod() const;
    void showRates();
    void showSalesList();

    VatReport m_report;
    QList<ReportPeriod> m_periods;
    QComboBox *m_periodBox = nullptr; // cmbPeriod
    QTableWidget *m_ratesTable = nullptr; // grdRates
    QLabel *m_salesListLabel = nullptr; // lblSalesList
    QTableWidget *m_salesListTable = nullptr; // grdSalesList
};
