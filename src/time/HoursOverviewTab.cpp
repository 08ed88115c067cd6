/*
 * Shows the hours per project and month as a stacked bar chart above a table, and exports either
 * of them. refresh is the centre: it renews the list of periods, loads m_figures for the chosen
 * one, then rebuilds chart and table from it. Tooltips, bar clicks and the export read the same
 * m_figures, so they match what is on screen as long as the chart and table are rebuilt whenever
 * it changes. The totals over the bars are separate graphics items, which placeTotals puts back in
 * place each time the plot area changes.
 */
#include "time/HoursOverviewTab.h"

#include "app/ChartPicture.h"
#include "app/ChildWindow.h"
#include "app/ErrorBox.h"
#include "app/ExportFileName.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "time/TimeStore.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLegend>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QStackedBarSeries>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

QString exportTitle()
{
    // Going through the class's tr puts the texts of these free functions in the same translation
    // context as the tab's own.
    return HoursOverviewTab::tr("Export");
}

// Month names are screen texts, in the program's language like every other.
QString monthName(const QDate &month)
{
    return QLocale().toString(month, QStringLiteral("MMM yyyy"));
}

// The period as a title or a file name says it: "2026" for a calendar year, else its first and
// last month ("Mar 2025 to Feb 2026").
QString periodText(const HoursPeriod &period)
{
    const QDate first = period.month(0);
    // The last twelve months also pass this test when today is in December, and are then rightly
    // named by the year alone.
    if (first.month() == 1 && period.monthCount() == 12) {
        return QString::number(first.year());
    }
    return HoursOverviewTab::tr("%1 to %2").arg(monthName(first), monthName(period.month(period.monthCount() - 1)));
}

// Under a bar the year goes below the month, so that twelve labels fit side by side; in a
// narrow chart the label stands upright on one line.
QString barLabel(const QDate &month, bool upright)
{
    // The single quotes make the line-break tag literal text, so its letters are not read as part
    // of the date format.
    return QLocale()
        .toString(month, upright ? QStringLiteral("MMM yyyy") : QStringLiteral("MMM'<br>'yyyy"));
}

// Below this width of a month in pixels, its labels stand upright.
constexpr double uprightBelow = 56;

// Colours far apart on the colour wheel for neighbouring projects, however many there are.
QColor projectColour(int project)
{
    // Each project steps 0.618 of a turn on from the one before, and fmod wraps it round: hues
    // 0.58, 0.198, 0.816 and so on. The colour depends only on the project's place in the list, so
    // chart and table agree, but a project may change colour when the list does.
    const double goldenTurn = 0.618033988749895;
    const double hue = std::fmod(0.58 + project * goldenTurn, 1.0);
    return QColor::fromHsvF(float(hue), 0.55f, 0.9f);
}

// The smallest of 1, 2 or 5 times a power of ten that is at least `least`.
double roundStep(double least)
{
    // `least` must be above zero for the logarithm. For 35 the power is 10; 10 and 20 are too
    // small, so the step is 50. For 60 even 50 is too small, and the result is 100.
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (const double factor : { 1.0, 2.0, 5.0 }) {
        if (factor * power >= least) {
            return factor * power;
        }
    }
    return 10 * power;
}

QString unreadableNote(int rows)
{
    if (rows == 1) {
        return HoursOverviewTab::tr("1 row with unreadable times left out");
    }
    return HoursOverviewTab::tr("%1 rows with unreadable times left out").arg(rows);
}

QTableWidgetItem *figureItem(int minutes, bool bold = false)
{
    auto *item = new QTableWidgetItem(hoursFigure(minutes));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (bold) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    return item;
}

} // namespace

// HoursOverview needs a period from the start, so m_figures begins as an empty overview of the
// last twelve months. No hours are read here; that is left to refresh.
HoursOverviewTab::HoursOverviewTab(Services &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_figures(HoursPeriod::lastTwelveMonths(services.today()))
{
    setObjectName(QStringLiteral("Frame7"));
    createControls();
}

void HoursOverviewTab::createControls()
{
    auto *page = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    auto *periodLabel = new QLabel(tr("Period:"), this);
    periodLabel->setObjectName(QStringLiteral("Label1(10)"));
    m_periodBox = new QComboBox(this);
    m_periodBox->setObjectName(QStringLiteral("cmbPeriod"));
    // The value 0 marks the rolling period, while a year's entry carries the year itself.
    // fillPeriods relies on this entry staying at index 0.
    m_periodBox->addItem(tr("Last 12 months"), 0);
    periodLabel->setBuddy(m_periodBox);
    // activated comes only from a choice by the user. refresh itself empties and refills the box,
    // and with currentIndexChanged that would start another refresh in the middle of the first.
    connect(m_periodBox, &QComboBox::activated, this,
            [this] { reportFailuresOf(this, [this] { refresh(); }); });
    m_exportButton = new QPushButton(tr("Export…"), this);
    m_exportButton->setObjectName(QStringLiteral("btnExport"));
    m_exportButton->setToolTip(tr("Write the table as CSV or the chart as PNG or SVG"));
    connect(m_exportButton, &QAbstractButton::clicked, this, &HoursOverviewTab::onBtnExportClick);
    top->addWidget(periodLabel);
    top->addWidget(m_periodBox);
    top->addStretch();
    top->addWidget(m_exportButton);
    page->addLayout(top);

    m_chart = new QChart;
    m_chart->legend()->setAlignment(Qt::AlignRight);
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    m_chartView = new QChartView(m_chart, this);
    m_chartView->setObjectName(QStringLiteral("chtHours"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumHeight(200);
    // The totals stand over their bars wherever the plot area goes.
    connect(m_chart, &QChart::plotAreaChanged, this, [this] { placeTotals(); });
    // The chart gets two parts of the spare height and the table below it one.
    page->addWidget(m_chartView, 2);
    // Pointing at a part of a bar names its project, month and hours.
    m_chartView->viewport()->installEventFilter(this);

    m_unreadableNote = new QLabel(this);
    m_unreadableNote->setObjectName(QStringLiteral("lblUnreadable"));
    m_unreadableNote->setAutoFillBackground(true);
    m_unreadableNote->hide();
    page->addWidget(m_unreadableNote);

    m_hoursTable = new QTableWidget(this);
    m_hoursTable->setObjectName(QStringLiteral("grdHours"));
    m_hoursTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_hoursTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    page->addWidget(m_hoursTable, 1);
}

void HoursOverviewTab::fillPeriods()
{
    if (!m_store) {
        return;
    }
    // Every year from this one back to the earliest with hour rows, read anew each time, so
    // that a row just saved for an earlier year offers that year.
    const int thisYear = m_services.today().year();
    // Stays at this year when the store names no earliest year.
    int earliest = thisYear;
    skip([&] {
        if (const std::optional<int> year = m_store->earliestYear()) {
            // The clamp limits the list to a hundred years, so one row with a far-off date cannot
            // flood the box: in 2026 it reaches back to 1927 at most. An earliest year in the
            // future counts as this year.
            earliest = std::clamp(*year, thisYear - 99, thisYear);
        }
    });
    // Must be read before entries are removed, since removing the current one moves the selection.
    const int chosen = m_periodBox->currentData().toInt();
    while (m_periodBox->count() > 1) {
        m_periodBox->removeItem(1);
    }
    // A chosen year stays on offer even if its rows are gone. With 2023 chosen, 2024 the earliest
    // and 2026 this year, the list runs 2026, 2025, 2024, 2023.
    for (int year = thisYear; year >= std::min(earliest, chosen > 0 ? chosen : thisYear); --year) {
        m_periodBox->addItem(QString::number(year), year);
    }
    // findData gives -1 for a year no longer listed, and the box then falls back to the last
    // twelve months.
    m_periodBox->setCurrentIndex(std::max(0, m_periodBox->findData(chosen)));
}

HoursPeriod HoursOverviewTab::chosenPeriod() const
{
    // Today is asked for on each call, so the rolling period moves on with the calendar while the
    // tab stays open.
    const int year = m_periodBox->currentData().toInt();
    if (year > 0) {
        return HoursPeriod::year(year);
    }
    return HoursPeriod::lastTwelveMonths(m_services.today());
}

void HoursOverviewTab::refresh()
{
    // Comes first because it can change the selection that chosenPeriod reads.
    fillPeriods();
    // An empty overview of the new period goes in before the read. If the read brings nothing, the
    // tab shows that period without hours and not the figures of the one before.
    m_figures = HoursOverview(chosenPeriod());
    if (m_store) {
        skip([this] { m_figures = m_store->overview(chosenPeriod()); });
    }
    showChart();
    showTable();
    const int unreadable = m_figures.unreadableRows();
    m_unreadableNote->setText(unreadableNote(unreadable));
    m_unreadableNote->setVisible(unreadable > 0);
}

void HoursOverviewTab::showChart()
{
    // The totals are the chart's child items and do not go with the series, so they are deleted
    // here, each taking its white backing along. The list is emptied at once so that placeTotals
    // finds no deleted items in it.
    qDeleteAll(m_totals);
    m_totals.clear();
    // This deletes the series and their bar sets, while removeAxis only hands an axis back to the
    // caller, hence the delete in the loop.
    m_chart->removeAllSeries();
    for (QAbstractAxis *axis : m_chart->axes()) {
        m_chart->removeAxis(axis);
        delete axis;
    }

    const int months = m_figures.monthCount();
    m_bars = new QStackedBarSeries;
    m_bars->setBarWidth(0.7);
    for (int project = 0; project < m_figures.projects().size(); ++project) {
        auto *set = new QBarSet(m_figures.projects()[project]);
        set->setColor(projectColour(project));
        set->setBorderColor(projectColour(project).darker(130));
        for (int month = 0; month < months; ++month) {
            // Each set gets a value for every month, zeros included, because a bar set's values
            // are matched to the months by position.
            set->append(m_figures.minutes(project, month) / 60.0);
        }
        const QString name = m_figures.projects()[project];
        // The handler keeps its own copy of the name and gets the month as an index into the
        // period shown. The connection ends with the bar set, which is deleted when the chart is
        // rebuilt.
        connect(set, &QBarSet::clicked, this, [this, name](int month) {
            emit monthPartChosen(name, m_figures.period().month(month));
        });
        m_bars->append(set);
    }
    m_chart->addSeries(m_bars);

    QStringList categories;
    double highest = 0;
    double lowest = 0;
    for (int month = 0; month < months; ++month) {
        categories.append(barLabel(m_figures.period().month(month), false));
        // Positive and negative parts stack on opposite sides of zero, so the axis has to span
        // both sums and not their net. Parts of 5, 3 and -2 hours reach from -2 to 8, though the
        // month's total is 6.
        double above = 0;
        double below = 0;
        for (int project = 0; project < m_figures.projects().size(); ++project) {
            const double hours = m_figures.minutes(project, month) / 60.0;
            (hours < 0 ? below : above) += hours;
        }
        highest = std::max(highest, above);
        lowest = std::min(lowest, below);
    }
    m_monthAxis = new QBarCategoryAxis;
    m_monthAxis->append(categories);
    // The series and the axis must both belong to the chart before attachAxis can join them.
    m_chart->addAxis(m_monthAxis, Qt::AlignBottom);
    m_bars->attachAxis(m_monthAxis);
    // Matches the level labels just set; placeTotals compares against it to see whether they need
    // changing.
    m_upright = false;
    auto *hoursAxis = new QValueAxis;
    hoursAxis->setTitleText(tr("Hours"));
    hoursAxis->setLabelFormat(QStringLiteral("%.0f"));
    // Room above the highest bar for its total, level or upright, and lines at round numbers
    // of hours through zero, however little lies below it.
    const double span = std::max(highest - lowest, 1.0);
    // The span is at least 1, so roundStep gets a value above zero even when there are no hours.
    const double step = roundStep(span / 6);
    hoursAxis->setTickType(QValueAxis::TicksDynamic);
    hoursAxis->setTickAnchor(0);
    hoursAxis->setTickInterval(step);
    // Both ends are moved outwards to a whole step. With bars from -10 to 90 the span is 100 and
    // the step 20: the lower end goes from -15 to -20, the upper from 110 to 120. Without negative
    // hours the axis starts at zero.
    hoursAxis->setRange(std::floor((lowest - (lowest < 0 ? span * 0.05 : 0)) / step) * step,
                        std::ceil((highest + span * 0.2) / step) * step);
    m_chart->addAxis(hoursAxis, Qt::AlignLeft);
    m_bars->attachAxis(hoursAxis);

    for (int month = 0; month < months; ++month) {
        auto *total
            = new QGraphicsSimpleTextItem(hoursFigure(m_figures.monthMinutes(month)), m_chart);
        QFont font = total->font();
        font.setBold(true);
        total->setFont(font);
        // A month without counted hours has no bar to carry a total.
        bool anyPart = false;
        // The parts are tested and not their sum, because 60 and -60 minutes cancel out yet still
        // draw a bar, which then shows 0.00.
        for (int project = 0; project < m_figures.projects().size(); ++project) {
            anyPart = anyPart || m_figures.minutes(project, month) != 0;
        }
        total->setVisible(anyPart);
        // A grid line behind a total would strike it through: the total stands over the
        // chart's lines on a white ground.
        total->setZValue(100);
        // As a child of the total, the backing moves, turns and hides with it; the flag draws it
        // behind its parent's text.
        auto *backing = new QGraphicsRectItem(total->boundingRect().adjusted(-2, 0, 2, 0), total);
        backing->setFlag(QGraphicsItem::ItemStacksBehindParent);
        backing->setBrush(Qt::white);
        backing->setPen(Qt::NoPen);
        // Hidden totals are kept as well, so that the position in m_totals is the month's index.
        m_totals.append(total);
    }
    placeTotals();
}

void HoursOverviewTab::placeTotals()
{
    // The plot area can change before the chart has been given its bars.
    if (!m_bars) {
        return;
    }
    const int months = m_figures.monthCount();
    // A plot 600 pixels wide gives twelve months 50 each, so the labels stand upright; at 720 they
    // get 60 and lie level.
    const bool upright = m_chart->plotArea().width() / std::max(1, months) < uprightBelow;
    // m_upright is updated before the axis, so that the nested call finds the labels settled and
    // does not set them again without end.
    if (upright != m_upright && m_monthAxis) {
        // Changing the labels lays the chart out again, which calls back here once more.
        m_upright = upright;
        QStringList categories;
        for (int month = 0; month < months; ++month) {
            categories.append(barLabel(m_figures.period().month(month), upright));
        }
        m_monthAxis->setCategories(categories);
        m_monthAxis->setLabelsAngle(upright ? -90 : 0);
    }
    for (int month = 0; month < m_totals.size(); ++month) {
        double above = 0;
        for (int project = 0; project < m_figures.projects().size(); ++project) {
            // Only positive parts count, as they make up the height of the bar above zero. In a
            // month with nothing but negative parts the total stands on the zero line.
            above += std::max(0, m_figures.minutes(project, month)) / 60.0;
        }
        // On a category axis the month's index is the middle of its bar.
        const QPointF top = m_chart->mapToPosition(QPointF(month, above), m_bars);
        QGraphicsSimpleTextItem *total = m_totals[month];
        const QRectF box = total->boundingRect();
        // Turned a quarter left, the text runs upwards from its origin.
        total->setRotation(m_upright ? -90 : 0);
        // Once turned, the text's height lies across the bar, so half of it centres the total.
        // Lying level, the text hangs down from its position and has to be lifted by its full
        // height.
        if (m_upright) {
            total->setPos(top.x() - box.height() / 2, top.y() - 2);
        } else {
            total->setPos(top.x() - box.width() / 2, top.y() - box.height() - 2);
        }
    }
}

std::optional<QRect> HoursOverviewTab::partRect(int project, int month) const
{
    // A part of zero minutes has no area to point at.
    if (!m_bars || m_figures.minutes(project, month) == 0) {
        return std::nullopt;
    }
    // Positive parts stack upwards from zero and negative ones downwards, in project order.
    double base = 0;
    const double hours = m_figures.minutes(project, month) / 60.0;
    for (int before = 0; before < project; ++before) {
        const double other = m_figures.minutes(before, month) / 60.0;
        // Only earlier parts on the same side of zero lie beneath this one. With parts of 2, -1
        // and 3 hours, the third runs from 2 to 5 and the second from 0 to -1.
        if ((other < 0) == (hours < 0)) {
            base += other;
        }
    }
    // The bar width is a share of the month's slot: at 0.7, the bar of month 3 covers 2.65 to
    // 3.35.
    const double halfBar = m_bars->barWidth() / 2;
    const auto inView = [this](const QPointF &value) {
        // A value goes to the chart's coordinates, then the scene's, then the viewport's, which
        // are those of the mouse position in eventFilter.
        return m_chartView->mapFromScene(
            m_chart->mapToScene(m_chart->mapToPosition(value, m_bars)));
    };
    // Pixels count downwards, so a positive part's base lies below its top; normalized puts the
    // corners in order for both signs.
    return QRect(inView(QPointF(month - halfBar, base)),
                 inView(QPointF(month + halfBar, base + hours)))
        .normalized();
}

std::optional<QPoint> HoursOverviewTab::partPosition(int project, int month) const
{
    const std::optional<QRect> part = partRect(project, month);
    return part ? std::optional<QPoint>(part->center()) : std::nullopt;
}

bool HoursOverviewTab::eventFilter(QObject *watched, QEvent *event)
{
    // The areas are worked out anew for each tooltip event, so they are right after a resize
    // without being stored.
    if (watched == m_chartView->viewport() && event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        for (int project = 0; project < m_figures.projects().size(); ++project) {
            for (int month = 0; month < m_figures.monthCount(); ++month) {
                const std::optional<QRect> part = partRect(project, month);
                if (part && part->contains(help->pos())) {
                    // Given the part's area, Qt takes the tip away once the pointer leaves it.
                    QToolTip::showText(help->globalPos(), partText(project, month),
                                       m_chartView->viewport(), *part);
                    return true;
                }
            }
        }
        // Between the bars an old tip is hidden, and the event counts as handled so that the view
        // does not act on it as well.
        QToolTip::hideText();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QString HoursOverviewTab::partText(int project, int month) const
{
    // Passing all three to one arg call fills the places in a single pass, so a project name
    // containing "%2" is left as it is.
    return tr("%1, %2: %3 hours")
        .arg(m_figures.projects()[project], monthName(m_figures.period().month(month)),
             hoursFigure(m_figures.minutes(project, month)));
}

QGraphicsView *HoursOverviewTab::chartView() const
{
    return m_chartView;
}

void HoursOverviewTab::showTable()
{
    const int months = m_figures.monthCount();
    const int projects = int(m_figures.projects().size());
    // clear drops the cells and headers but keeps the table's size, so both counts are set anew:
    // one more column and one more row for the totals.
    m_hoursTable->clear();
    m_hoursTable->setColumnCount(months + 1);
    m_hoursTable->setRowCount(projects + 1);
    QStringList columns;
    for (int month = 0; month < months; ++month) {
        columns.append(monthName(m_figures.period().month(month)));
    }
    columns.append(tr("Total"));
    m_hoursTable->setHorizontalHeaderLabels(columns);
    // Each project's row carries its colour, so that the table serves as the chart's legend
    // also where the legend has no room for every project.
    for (int project = 0; project < projects; ++project) {
        QPixmap swatch(10, 10);
        swatch.fill(projectColour(project));
        m_hoursTable->setVerticalHeaderItem(
            project, new QTableWidgetItem(QIcon(swatch), m_figures.projects()[project]));
    }
    m_hoursTable->setVerticalHeaderItem(projects, new QTableWidgetItem(tr("Total")));
    for (int project = 0; project < projects; ++project) {
        for (int month = 0; month < months; ++month) {
            m_hoursTable->setItem(project, month, figureItem(m_figures.minutes(project, month)));
        }
        m_hoursTable->setItem(project, months, figureItem(m_figures.projectMinutes(project), true));
    }
    for (int month = 0; month < months; ++month) {
        m_hoursTable->setItem(projects, month, figureItem(m_figures.monthMinutes(month), true));
    }
    // The corner cell sums the whole table, so it equals both the total column and the total row
    // added up.
    m_hoursTable->setItem(projects, months, figureItem(m_figures.totalMinutes(), true));
    // Comes last, as the widths are taken from the cells and headers filled in above.
    m_hoursTable->resizeColumnsToContents();
}

void HoursOverviewTab::onBtnExportClick()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The name says what the file holds; the table is what most exports want.
    const QString suggested
        = QDir(folder).filePath(QStringLiteral("Hours %1.csv").arg(periodText(m_figures.period())));
    const QString file = askExportFileName(
        m_services, this, tr("Export the Overview"), suggested,
        tr("CSV table (*.csv);;PNG picture (*.png);;SVG drawing (*.svg)"), exportTitle());
    // Without a file name there is nothing to write, and the click ends without a message.
    if (file.isEmpty()) {
        return;
    }
    // exportTo returns an empty text on success and otherwise the message to show. It writes the
    // figures of the last refresh and does not read the store again.
    const QString failure = exportTo(file);
    if (!failure.isEmpty()) {
        showFailure(m_services, window(), exportTitle(), failure);
        return;
    }
    m_services.showStatus(
        tr("The overview was written to %1.").arg(QDir::toNativeSeparators(file)));
}

QString HoursOverviewTab::exportTo(const QString &file)
{
    // The ending of the name decides what is written, not the filter picked in the dialog; lower
    // case lets "Hours.CSV" pass.
    const QString ending = QFileInfo(file).suffix().toLower();
    if (ending == QLatin1String("png") || ending == QLatin1String("svg")) {
        return writeChartPicture(file, ending == QLatin1String("svg"));
    }
    // Checked before any file is opened, so a name with another ending leaves nothing on disk.
    if (ending != QLatin1String("csv")) {
        return tr("The table is written as a .csv file and the chart as a .png or "
                  ".svg file; \"%1\" has none of these endings.")
            .arg(QFileInfo(file).fileName());
    }
    // QSaveFile writes to a temporary file and puts it in place on commit, so an existing file
    // keeps its contents if the export fails.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        return tr("%1 could not be written: %2").arg(file, out.errorString());
    }
    out.write(m_figures.csv());
    // commit also fails if an earlier write did, so the result of write needs no check of its own.
    if (!out.commit()) {
        return tr("%1 could not be written: %2").arg(file, out.errorString());
    }
    return QString();
}

// Draws the chart as it stands on screen, totals included, since they are items of the same scene.
// The size is the view's but at least 640 by 400, each side taken by itself: a view of 500 by 700
// gives 640 by 700.
QString HoursOverviewTab::writeChartPicture(const QString &file, bool vector)
{
    // Seen on its own, the picture says what it shows and of which period.
    return writeTitledChart(
        file, vector, tr("Hours per project and month, %1").arg(periodText(m_figures.period())),
        m_chartView->size().expandedTo(QSize(640, 400)),
        [this](QPainter &painter, const QRectF &room) { m_chartView->render(&painter, room); });
}
