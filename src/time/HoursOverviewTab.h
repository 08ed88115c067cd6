#pragma once

#include "time/HoursOverview.h"

#include <QDate>
#include <QList>
#include <QRect>
#include <QWidget>

#include <optional>

class QAbstractButton;
class QBarCategoryAxis;
class QChart;
class QChartView;
class QComboBox;
class QGraphicsSimpleTextItem;
class QGraphicsView;
class QLabel;
class QStackedBarSeries;
class QTableWidget;
class Services;
class TimeStore;

// The "Overview" tab page of the hours window: the hours of every project per month over the
// last twelve months or a chosen year, as a stacked bar chart (one colour per project, each
// month's total on its bar) and, below it, as a table. Export writes the table as CSV or the
// chart as PNG or SVG. The figures are those of HoursOverview, so they count each row as the
// hours tab counts it.
class HoursOverviewTab : public QWidget
{
    Q_OBJECT
public:
    explicit HoursOverviewTab(Services &services, QWidget *parent = nullptr);

    // The window's store, read when the figures are refreshed (null once closed).
    void setStore(TimeStore *store) { m_store = store; }
    // Reads the figures of the chosen period again and redraws the chart and the table.
    void refresh();

    const HoursOverview &figures() const { return m_figures; }
    // Where the chart view draws the middle of a project's part of a month's bar, in the view's
    // coordinates; nullopt when that part has no height.
    std::optional<QPoint> partPosition(int project, int month) const;
    // The rectangle of that part in the view's coordinates.
    std::optional<QRect> partRect(int project, int month) const;
    // The view that draws the chart, for clicking its bars.
    QGraphicsView *chartView() const;

signals:
    // A part of a bar was clicked: the project's rows of that month are wanted.
    void monthPartChosen(const QString &project, const QDate &month);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    // What pointing at a part of a bar tells: "Project, Mar 2026: 4.25 hours".
    QString partText(int project, int month) const;
    void fillPeriods();
    HoursPeriod chosenPeriod() const;
    void showChart();
    void showTable();
    void placeTotals();
    void onBtnExportClick();
    // Writes the file; an empty text when it was written, else why not.
    QString exportTo(const QString &file);
    QString writeChartPicture(const QString &file, bool vector);

    Services &m_services;
    TimeStore *m_store = nullptr;
    HoursOverview m_figures;

    QComboBox *m_periodBox = nullptr; // cmbPeriod
    QAbstractButton *m_exportButton = nullptr; // btnExport
    QChartView *m_chartView = nullptr; // chtHours
    QChart *m_chart = nullptr;
    QStackedBarSeries *m_bars = nullptr;
    QBarCategoryAxis *m_monthAxis = nullptr;
    // The month labels and totals stand upright, the chart being too narrow for them level.
    bool m_upright = false;
    QList<QGraphicsSimpleTextItem *> m_totals;
    QLabel *m_unreadableNote = nullptr; // lblUnreadable
    QTableWidget *m_hoursTable = nullptr; // grdHours
};
