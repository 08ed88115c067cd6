/*
 * Hosts the four report pages in tabs and exports or prints the one shown. loadData() opens the
 * store and lends it to the pages, activate() offers the periods once and refreshes the pages each
 * time, and unloadData() takes the store back before closing it. The pages hold plain pointers to
 * the store that m_store owns, so the two must change together. Export and print take their
 * content from the page itself, which leaves this window free of any report's details.
 */
#include "reports/frmReports.h"

#include "app/ChartPicture.h"
#include "app/DocumentFolder.h"
#include "app/ErrorBox.h"
#include "app/ExportFileName.h"
#include "app/PdfCopy.h"
#include "app/Services.h"
#include "data/DateText.h"
#include "office/ReportDocument.h"
#include "reports/ReceivablesPage.h"
#include "reports/ReportStore.h"
#include "reports/RevenuePage.h"
#include "reports/UnbilledHoursPage.h"
#include "reports/VatPage.h"

#include <QChartView>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString exportTitle()
{
    return frmReports::tr("Export");
}

QString notWritten(const QString &file, const QString &why)
{
    return frmReports::tr("%1 could not be written: %2").arg(QDir::toNativeSeparators(file), why);
}

ChildWindow::Settings reportSettings()
{
    ChildWindow::Settings settings = ChildWindow::Settings::form(
        QStringLiteral("frmReports"), frmReports::tr("Reports"), QSize(900, 640));
    settings.loadFailureTitle = frmReports::tr("Load Form");
    return settings.inCorner();
}

} // namespace

// The pages and buttons are made without a parent; the tab widget and the layouts take ownership
// as they are added.
frmReports::frmReports(Services &services, QWidget *parent)
    : ChildWindow(services, reportSettings(), parent)
{
    auto *layout = new QVBoxLayout(this);
    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("tabReports"));
    m_revenuePage = new RevenuePage;
    m_revenuePage->setObjectName(QStringLiteral("pagRevenue"));
    m_vatPage = new VatPage;
    m_vatPage->setObjectName(QStringLiteral("pagVat"));
    m_pages->addTab(m_revenuePage, tr("&Revenue"));
    m_receivablesPage = new ReceivablesPage;
    m_receivablesPage->setObjectName(QStringLiteral("pagReceivables"));
    m_pages->addTab(m_vatPage, tr("&VAT"));
    m_pages->addTab(m_receivablesPage, tr("Re&ceivables"));
    m_unbilledHoursPage = new UnbilledHoursPage;
    m_unbilledHoursPage->setObjectName(QStringLiteral("pagUnbilledHours"));
    m_unbilledHoursPage->setServices(&services);
    m_pages->addTab(m_unbilledHoursPage, tr("&Unbilled Hours"));
    layout->addWidget(m_pages, 1);

    auto *buttons = new QHBoxLayout;
    auto *exportButton = new QPushButton(tr("&Export..."));
    exportButton->setObjectName(QStringLiteral("btnExport"));
    exportButton->setToolTip(tr("Writes the shown report as a CSV table, or its chart as a PNG "
                                "picture or an SVG drawing"));
    m_exportButton = exportButton;
    auto *printButton = new QPushButton(tr("&Print"));
    printButton->setObjectName(QStringLiteral("btnPrint"));
    printButton->setToolTip(tr("Writes the shown report as a document with its PDF copy in the "
                               "documents folder"));
    m_printButton = printButton;
    m_pdfCopy = new PdfCopy(services, this, tr("Print"));
    auto *closeButton = new QPushButton(tr("&Close"));
    closeButton->setObjectName(QStringLiteral("btnClose"));
    m_closeButton = closeButton;
    buttons->addStretch();
    buttons->addWidget(printButton);
    buttons->addWidget(exportButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);

    // Export and print run inside reportFailures, so an exception from a page or the store ends
    // there and not in Qt's event loop.
    connect(exportButton, &QPushButton::clicked, this,
            [this] { reportFailures([this] { onBtnExportClick(); }); });
    connect(printButton, &QPushButton::clicked, this,
            [this] { reportFailures([this] { onBtnPrintClick(); }); });
    connect(closeButton, &QPushButton::clicked, this, &frmReports::closeRequested);
    // Connected only after the tabs and the export button exist: adding the first tab already
    // changes the current index, and the handler needs m_exportButton. The tooltip set above
    // therefore serves the first page until the user changes tabs.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] {
        m_exportButton->setToolTip(shownPage()->chart()
                                       ? tr("Writes the shown report as a CSV table, or its chart "
                                            "as a PNG picture or an SVG drawing")
                                       : tr("Writes the shown report as a CSV table"));
    });
}

// Defined here, where ReportStore is a complete type, as the unique_ptr to it needs for deletion.
frmReports::~frmReports() = default;

// The cast holds because the constructor adds only ReportPage descendants as tabs; a tab of
// another kind would break it.
ReportPage *frmReports::shownPage() const
{
    return static_cast<ReportPage *>(m_pages->currentWidget());
}

// Handing out the store and refreshing both go through this list, so a new page has to be entered
// here as well as added as a tab.
QList<ReportPage *> frmReports::pages() const
{
    return { m_revenuePage, m_vatPage, m_receivablesPage, m_unbilledHoursPage };
}

// A fresh store makes the next activation count as the first, so years and periods are offered
// again from its data.
void frmReports::loadData()
{
    m_store = std::make_unique<ReportStore>(databaseFile());
    for (ReportPage *page : pages()) {
        page->setStore(m_store.get());
    }
    m_firstActivation = true;
}

void frmReports::activate()
{
    // Every activation reads the reports again: an invoice issued meanwhile counts at once.
    reportFailures([this] {
        // The choices are offered once per load; later activations leave the user's chosen year
        // and period alone.
        if (m_firstActivation) {
            // Either date may be invalid, and today's date or year then takes its place.
            const auto [first, last] = m_store->invoiceDates();
            const int today = services().today().year();
            // The year of the latest invoice is chosen: early in a year, the year before is
            // the one with figures.
            m_revenuePage->offerYears(first.isValid() ? first.year() : today,
                                      last.isValid() ? std::max(last.year(), today) : today,
                                      last.isValid() ? last.year() : today);
            const QDate now = services().today();
            // The range starts three months before today at the latest, so the previous quarter,
            // which the VAT page prefers, is on offer even if the first invoice is newer. On 14
            // February 2025 it starts no later than 14 November 2024, within quarter 4.
            m_vatPage->offerPeriods(first.isValid() ? std::min(first, now.addMonths(-3))
                                                    : now.addMonths(-3),
                                    last.isValid() ? std::max(last, now) : now, now);
            m_receivablesPage->setAsOf(now);
            // Cleared only after all the offers went through; if one throws, the next activation
            // tries them again.
            m_firstActivation = false;
        }
        for (ReportPage *page : pages()) {
            page->refresh();
        }
    });
}

// The pages let go of the store first, so that none of them reads from a closed one.
void frmReports::unloadData()
{
    for (ReportPage *page : pages()) {
        page->setStore(nullptr);
    }
    // The store is absent when loadData() did not get as far as making it.
    if (m_store) {
        try {
            m_store->close();
        } catch (const std::exception &) {
            // A read-only connection has nothing to lose in closing.
        }
    }
}

void frmReports::onBtnExportClick()
{
    ReportPage *page = shownPage();
    QString folder = services().documentsFolder();
    // With no documents folder set, the dialog starts in the user's own documents location.
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    const QString suggested = QDir(folder).filePath(page->fileName() + QStringLiteral(".csv"));
    // The picture formats are offered only for a page with a chart, matching what exportTo()
    // accepts.
    const QString filters = page->chart()
        ? tr("CSV table (*.csv);;PNG picture (*.png);;SVG drawing (*.svg)")
        : tr("CSV table (*.csv)");
    const QString file = askExportFileName(services(), this, tr("Export the Report"), suggested,
                                           filters, exportTitle());
    // No file name means there is nothing to write, so it ends without a message.
    if (file.isEmpty()) {
        return;
    }
    const QString failure = exportTo(file);
    if (!failure.isEmpty()) {
        showFailure(services(), window(), exportTitle(), failure);
        return;
    }
    services().showStatus(tr("The report was written to %1.").arg(QDir::toNativeSeparators(file)),
                          QFileInfo(file).absolutePath());
}

void frmReports::onBtnPrintClick()
{
    printShown();
}

// Builds the document from the shown page's names and printed tables, then has the PDF copy made
// from the written file. The path is returned for a written document without regard to how the
// copy turns out.
QString frmReports::printShown()
{
    ReportPage *page = shownPage();
    office::ReportContent content;
    content.company = m_store ? m_store->companyName() : QString();
    content.title = page->reportName();
    content.period = page->periodText();
    content.madeOn = tr("Made on %1").arg(data::shownDate(services().today()));
    content.tables = page->printedTables();
    // The base path comes without an ending; both endings are passed because this print uses the
    // two of them.
    const QString document
        = documents::newDocumentBase(services(), documents::Kind::Other, page->fileName(),
                                     { QStringLiteral(".odt"), QStringLiteral(".pdf") })
        + QStringLiteral(".odt");
    // Creates the missing folders on the path before the document is written.
    QDir().mkpath(QFileInfo(document).absolutePath());
    QString error;
    // Leaves before the PDF step, since there would be no document to copy.
    if (!office::writeReportDocument(document, content, &error)) {
        showFailure(services(), window(), tr("Print"), notWritten(document, error));
        return QString();
    }
    m_pdfCopy->make(document, tr("report"));
    return document;
}

// Chooses the format by the ending alone, whatever filter was picked in the dialog. A picture
// ending on a page without a chart falls through to the refusal, as does a name with no ending.
QString frmReports::exportTo(const QString &file)
{
    ReportPage *page = shownPage();
    // Lower case lets "Revenue.PNG" count as a picture; only the part after the last dot is looked
    // at.
    const QString ending = QFileInfo(file).suffix().toLower();
    if (page->chart() && (ending == QLatin1String("png") || ending == QLatin1String("svg"))) {
        return writeChartPicture(file, ending == QLatin1String("svg"));
    }
    if (ending != QLatin1String("csv")) {
        return page->chart()
            ? tr("The table is written as a .csv file and the chart as a .png or .svg file; "
                 "\"%1\" has none of these endings.")
                  .arg(QFileInfo(file).fileName())
            : tr("The table is written as a .csv file; \"%1\" has another ending.")
                  .arg(QFileInfo(file).fileName());
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // export leaves an existing file as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        return notWritten(file, out.errorString());
    }
    out.write(page->csv());
    // commit() also fails after an earlier write error, which is why the result of write() is not
    // looked at separately.
    if (!out.commit()) {
        return notWritten(file, out.errorString());
    }
    return QString();
}

QString frmReports::writeChartPicture(const QString &file, bool vector)
{
    ReportPage *page = shownPage();
    QChartView *chart = page->chart();
    // Seen on its own, the picture says what it shows, of which period and for whom.
    const QString title = m_store && !m_store->companyName().isEmpty()
        ? tr("%1: %2").arg(m_store->companyName(), page->title())
        : page->title();
    // Each side is raised to its minimum separately: a chart of 500 by 600 is drawn at 640 by 600.
    // The chart is rendered anew through the painter, so an SVG can hold shapes instead of a
    // screen copy.
    return writeTitledChart(
        file, vector, title, chart->size().expandedTo(QSize(640, 400)),
        [chart](QPainter &painter, const QRectF &room) { chart->render(&painter, room); });
}
