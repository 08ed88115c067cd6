/*
 * Shows the database files of a folder and compacts them all at one click. The work is done by a
 * FolderCompaction living in the thread m_worker; its signals come back to the window's thread,
 * where the slots fill the result lists and labels. The window stays usable meanwhile, and
 * m_running keeps a second run from starting. Before the window goes, stopRun() ends the thread,
 * from unloadData() or at the latest from the destructor.
 */
#include "dbtools/frmMaint.h"

#include "app/BlueWindowControls.h"
#include "app/DataLocation.h"
#include "app/ErrorBox.h"
#include "app/Services.h"
#include "app/Twips.h"
#include "dbtools/DbToolsWidgets.h"
#include "dbtools/DriveFolderFiles.h"
#include "dbtools/FolderCompaction.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// No data of its own to fail to load, no corner placement: maximised on the blue.
ChildWindow::Settings maintSettings()
{
    return { QStringLiteral("frmMaint"),
             frmMaint::tr("Repair Database"),
             QString(),
             false,
             false,
             true,
             QSize(twipsToPixels(9600), twipsToPixels(6600)),
             QColor(0, 0, 255) };
}

} // namespace

frmMaint::frmMaint(Services &services, QWidget *parent)
    : ChildWindow(services, maintSettings(), parent)
{
    QFont windowFont = font();
    windowFont.setBold(true);
    setFont(windowFont);
    createControls();

    // Needs the three widgets, so it comes after createControls(). Its failure signal is connected
    // before loadData() sets the first folder, so a problem there is shown too.
    m_folderLists = new DriveFolderFiles(m_Drive1, m_DirList1, m_List1, this);
    connect(m_folderLists, &DriveFolderFiles::failure, this,
            [this](const QString &title, const QString &description) {
                showFailure(this->services(), this, title, description, QMessageBox::Warning);
            });

    // Made without a parent, because Qt does not move an object with a parent to another thread.
    // Its deletion therefore hangs on the end of the thread, two lines below.
    m_compaction = new FolderCompaction;
    m_compaction->moveToThread(&m_worker);
    connect(&m_worker, &QThread::finished, m_compaction, &QObject::deleteLater);
    // Sender and receiver live in different threads, so these calls are queued and the slots may
    // touch the widgets.
    connect(m_compaction, &FolderCompaction::fileStarted, this, &frmMaint::onFileStarted);
    connect(m_compaction, &FolderCompaction::fileCompacted, this, &frmMaint::onFileCompacted);
    connect(m_compaction, &FolderCompaction::fileFailed, this, &frmMaint::onFileFailed);
    connect(m_compaction, &FolderCompaction::finished, this, &frmMaint::onFinished);
    // The thread runs for the life of the window, idle in its event loop until a run is posted to
    // it.
    m_worker.start();
}

frmMaint::~frmMaint()
{
    // A QThread must not be destroyed while it runs. After unloadData() the thread has ended
    // already and this does nothing.
    stopRun();
}

void frmMaint::createControls()
{
    newListCaption(this, QStringLiteral("Label1"), tr("Databases"), twipsRect(120, 120, 3000, 240));
    newListCaption(this, QStringLiteral("Label2"), tr("Compacted Databases"),
                   twipsRect(3240, 120, 3000, 240));
    newListCaption(this, QStringLiteral("Label3"), tr("Result / Errors"),
                   twipsRect(6360, 120, 3120, 240));
    m_List1
        = placed(new QListWidget(this), QStringLiteral("List1"), twipsRect(120, 360, 3000, 4440));
    m_List3
        = placed(new QListWidget(this), QStringLiteral("List3"), twipsRect(3240, 360, 3000, 2400));
    // List2 and List3 belong together: each finished file adds one row to both, so a result stands
    // beside its file.
    m_List2
        = placed(new QListWidget(this), QStringLiteral("List2"), twipsRect(6360, 360, 3120, 2400));
    m_DirList1 = placed(new QListWidget(this), QStringLiteral("DirList1"),
                        twipsRect(3240, 2880, 3000, 1920));
    m_Drive1
        = placed(new QComboBox(this), QStringLiteral("Drive1"), twipsRect(6360, 2880, 3120, 315));
    m_bStart = placed(new QPushButton(tr("&Start"), this), QStringLiteral("bStart"),
                      twipsRect(6360, 3360, 3120, 1440));
    QFont big = m_bStart->font();
    big.setBold(true);
    big.setPointSizeF(13.5);
    m_bStart->setFont(big);
    connect(m_bStart, &QPushButton::clicked, this, &frmMaint::onBStartClick);

    auto *frame
        = placed(new QGroupBox(this), QStringLiteral("Frame1"), twipsRect(120, 4920, 9360, 1440));
    m_Label4 = placed(new QLabel(tr("Processing:"), frame), QStringLiteral("Label4"),
                      twipsRect(120, 240, 9120, 300));
    m_Label4->setAlignment(Qt::AlignCenter);
    m_Label5 = placed(new QLabel(frame), QStringLiteral("Label5"), twipsRect(120, 600, 9120, 720));
    m_Label5->setAlignment(Qt::AlignCenter);
    m_Label5->setWordWrap(true);
    for (QLabel *label : { m_Label4, m_Label5 }) {
        setWhiteText(label);
    }
}

void frmMaint::loadData()
{
    // The folder lists start at the program's folder, where its own database lies.
    m_folderLists->setFolder(services().programFolder());
    const DataLocation location = services().dataLocation();
    if (location.onServer()) {
        // Only files are compacted here; a database on a server is the server's to keep.
        m_Label5->setText(tr("The program's database is on the server %1, which keeps its "
                             "backups (pg_dump) and its space; it is not compacted here. "
                             "Database files in the folders below can still be compacted.")
                              .arg(location.shownDatabase()));
    }
}

void frmMaint::unloadData()
{
    stopRun();
}

void frmMaint::stopRun()
{
    // The compaction object is deleted when the thread ends, so this test also keeps a second call
    // from using it.
    if (m_worker.isRunning()) {
        // A file being compacted is finished first: stopping half-way would leave it renamed.
        m_compaction->stop();
        // stop() above is called directly because a queued call would wait until run() returns.
        // quit() takes effect after run() has returned, and wait() blocks the window until then.
        m_worker.quit();
        m_worker.wait();
    }
}

void frmMaint::onBStartClick()
{
    if (m_running) {
        services().beep();
        return;
    }
    m_running = true;
    m_bStart->setEnabled(false);
    setCursor(Qt::BusyCursor);
    const QString folder = m_folderLists->folder();
    // The list as it stands now is the run's list: a new folder chosen meanwhile changes
    // nothing.
    const QStringList files = DriveFolderFiles::databaseFilesIn(folder);
    // The function is run in the thread of m_compaction, so this returns at once. Folder and files
    // are captured by value, as the locals are gone by the time it runs.
    QMetaObject::invokeMethod(m_compaction, [compaction = m_compaction, folder, files] {
        compaction->run(folder, files);
    });
}

void frmMaint::onFileStarted(int index, const QString &path)
{
    // The user may have gone to a folder with fewer files meanwhile, so the index can lie past the
    // end of the list.
    if (index < m_List1->count()) {
        m_List1->setCurrentRow(index);
    }
    m_Label4->setText(tr("Compacting: "));
    m_Label5->setText(QDir::toNativeSeparators(path));
}

void frmMaint::onFileCompacted(const QString &name, const QString &sizeBefore,
                               const QString &sizeAfter)
{
    m_List3->addItem(tr("Compact OK: ") + name);
    m_List2->addItem(tr("Before: %1  -  After: %2").arg(sizeBefore, sizeAfter));
}

void frmMaint::onFileFailed(const QString &name, const QString &description)
{
    services().beep();
    m_List3->addItem(tr("Error Compacting: ") + name);
    m_List2->addItem(description);
    // The whole reason, also where the list is too narrow for it.
    m_List2->item(m_List2->count() - 1)->setToolTip(description);
}

void frmMaint::onFinished(int errorCount, const QString &logFile, const QString &logProblem)
{
    m_Label4->setText(QStringLiteral(" "));
    // The count includes a log file that could not be opened: three files compacted well without a
    // log still give 1 and the second text.
    if (errorCount == 0) {
        m_Label5->setText(tr("Finished sucessful operation"));
    } else if (!logProblem.isEmpty()) {
        // Path and reason go in with a single arg() call. With one call each, a "%3" within the
        // path would be taken for the next place to fill.
        m_Label5->setText(tr("Finished operation - found %1 errors !! The logfile %2 "
                             "could not be written: %3")
                              .arg(errorCount)
                              .arg(QDir::toNativeSeparators(logFile), logProblem));
    } else {
        m_Label5->setText(tr("Finished operation - found %1 errors !! See logfile: %2")
                              .arg(errorCount)
                              .arg(QDir::toNativeSeparators(logFile)));
    }
    // The folder's files changed: backups appeared, sizes shrank.
    m_folderLists->setFolder(m_folderLists->folder());
    unsetCursor();
    m_bStart->setEnabled(true);
    m_running = false;
    // Sent last, when the lists are fresh and the start button works again, so a receiver finds
    // the window ready for another run.
    emit runFinished();
}
