#pragma once

#include "office/ReportDocument.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

class QChartView;
class QTableWidget;
class QTableWidgetItem;
class ReportStore;

// A page of the reports window: it reads its report from the store for the period chosen on
// it, shows it, and gives it for the exports.
class ReportPage : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Reads the report again from the store (null once the window has closed).
    virtual void refresh() = 0;
    // The report as CSV.
    virtual QByteArray csv() const = 0;
    // The chart the page draws, or null for a page without one.
    virtual QChartView *chart() const { return nullptr; }
    // What the report is and of which period: "Revenue, 2026".
    virtual QString title() const = 0;
    // The name a file of the report is suggested under, without its ending.
    virtual QString fileName() const = 0;
    // The report's tables as the page shows them.
    virtual QList<QTableWidget *> tables() const = 0;
    // What the printed page names the report and its period ("VAT", "Q4 2026").
    virtual QString reportName() const = 0;
    virtual QString periodText() const = 0;
    // The tables of the printed page: by default those shown, each under its accessible name,
    // a figure flush right as on the screen, the last row as the totals.
    virtual QList<office::ReportTable> printedTables() const;

    // Sets the store the page reads; the currency's decimals are read from it once.
    void setStore(ReportStore *store);

signals:
    // The period or another choice on the page changed and was read.
    void refreshed();

protected:
    ReportStore *store() const { return m_store; }
    // An amount for a cell of a table: right-aligned, in the money format.
    QTableWidgetItem *moneyItem(qint64 cents, bool total = false) const;
    QTableWidgetItem *textItem(const QString &text, bool total = false) const;
    // A count or number of days, right-aligned.
    QTableWidgetItem *countItem(qint64 count, bool total = false) const;
    // A read-only table of whole rows, named for tests and the printed page.
    static QTableWidget *reportTable(const QString &name);
    int minorDigits() const { return m_minorDigits; }

private:
    ReportStore *m_store = nullptr;
    int m_minorDigits = 2;
};
