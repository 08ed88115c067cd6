#include "time/frmCodework.h"

#include "app/DocumentFeedback.h"
#include "app/DocumentFolder.h"
#include "app/ErrorBox.h"
#include "app/Placed.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "app/Twips.h"
#include "data/DateText.h"
#include "data/RecordSave.h"
#include "time/AddingMode.h"
#include "time/CodeworkControls.h"
#include "time/HoursOverviewTab.h"
#include "time/ListPrints.h"
#include "time/PairedLists.h"
#include "time/RecordLines.h"
#include "time/TimeStore.h"
#include "time/WishListTab.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

#include <optional>

namespace {

QString recordUpdateTitle()
{
    return frmCodework::tr("Record Update");
}

QString hoursText(double hours)
{
    return QString::number(hours, 'f', 2);
}

ChildWindow::Settings codeworkSettings()
{
    return ChildWindow::Settings::form(QStringLiteral("frmCodework"),
                                       frmCodework::tr("Program Hours"), twipsSize(11160, 7440))
        .inCorner()
        .maximisedWhenShown()
        .onBlue();
}

} // namespace

frmCodework::frmCodework(Services &services, QWidget *parent)
    : ChildWindow(services, codeworkSettings(), parent)
{
    createControls();
}

frmCodework::~frmCodework() = default;

void frmCodework::createControls()
{
    QGroupBox *projects
        = newFrame(this, QStringLiteral("Frame1"), tr("Projects"), twipsRect(120, 120, 2280, 7200));
    m_projectList = newList(projects, QStringLiteral("List1"), twipsRect(120, 300, 2040, 6780));
    m_projectList->setSortingEnabled(true);
    setListColour(m_projectList, QColor(255, 255, 192));
    new ListClick(m_projectList, [this](int line) { onList1Click(m_projectList->item(line)); });

    m_tabs = placed(new QTabWidget(this), QStringLiteral("Tab1"), twipsRect(2520, 120, 8520, 7200));
    m_tabs->setAutoFillBackground(true);
    auto *hoursPage = new QWidget;
    hoursPage->setObjectName(QStringLiteral("Frame2"));
    m_wishTab = new WishListTab(services(), m_wishRows, m_adding);
    m_tabs->addTab(hoursPage, tr("Project Times"));
    m_tabs->addTab(m_wishTab, tr("Wish List"));
    m_overviewTab = new HoursOverviewTab(services());
    m_tabs->addTab(m_overviewTab, tr("Overview"));
    connect(m_overviewTab, &HoursOverviewTab::monthPartChosen, this,
            &frmCodework::showProjectMonth);
    createHoursTab(hoursPage);
    // A saved new record, on either tab, lets both tabs browse again.
    connect(&m_adding, &AddingMode::changed, this, [this](bool adding) {
        if (!adding) {
            setHoursButtonsEnabled(true);
        }
    });
    connect(m_tabs, &QTabWidget::currentChanged, this,
            [this](int index) { reportFailures([&] { onTab1Click(index); }); });

    // Escape gives up a pending new row, on either tab; otherwise the key is left alone.
    m_cancelNew = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_cancelNew->setContext(Qt::WidgetWithChildrenShortcut);
    m_cancelNew->setEnabled(false);
    connect(m_cancelNew, &QShortcut::activated, this, &frmCodework::cancelNew);
    connect(&m_adding, &AddingMode::changed, m_cancelNew, &QShortcut::setEnabled);

    // One handler per button array serves both tabs and branches on the index.
    const QList<QAbstractButton *> news = { m_btnNew, m_wishTab->btnNew() };
    const QList<QAbstractButton *> updates = { m_btnUpdate, m_wishTab->btnUpdate() };
    const QList<QAbstractButton *> deletes = { m_btnDelete, m_wishTab->btnDelete() };
    const QList<QAbstractButton *> prints = { m_btnPrint, m_wishTab->btnPrint() };
    for (int index = 0; index < 2; ++index) {
        connect(news[index], &QAbstractButton::clicked, this,
                [this, index] { onBtnNewClick(index); });
        connect(updates[index], &QAbstractButton::clicked, this,
                [this, index] { onBtnUpdateClick(index); });
        connect(deletes[index], &QAbstractButton::clicked, this,
                [this, index] { onBtnDeleteClick(index); });
        connect(prints[index], &QAbstractButton::clicked, this,
                [this, index] { onBtnPrintClick(index); });
    }

    m_listTimer = new QTimer(this);
    m_listTimer->setObjectName(QStringLiteral("Timer1"));
    m_listTimer->setInterval(60);
    connect(m_listTimer, &QTimer::timeout, this, &frmCodework::onTimer1);
    m_listTimer->start();
}

void frmCodework::createHoursTab(QWidget *page)
{
    newLabel(page, QStringLiteral("Label1(0)"), tr("ProjectName:"), twipsRect(120, 150, 1440, 345));
    m_projectBox
        = placed(new QLineEdit(page), QStringLiteral("Text1"), twipsRect(1620, 150, 3420, 345));
    m_projectBox->setMaxLength(50);

    newLabel(page, QStringLiteral("Label1(1)"), tr("Project Date:"),
             twipsRect(120, 570, 1440, 345));
    m_dateBox = newDateBox(page, QStringLiteral("MaskEdBox1(0)"), twipsRect(1620, 570, 1500, 345));
    newLabel(page, QStringLiteral("Label1(2)"), tr("Time From:"), twipsRect(120, 990, 1440, 345));
    m_timeFromBox
        = newTimeBox(page, QStringLiteral("MaskEdBox1(1)"), twipsRect(1620, 990, 900, 345));
    newLabel(page, QStringLiteral("Label1(3)"), tr("Time To:"), twipsRect(120, 1410, 1440, 345));
    m_timeToBox
        = newTimeBox(page, QStringLiteral("MaskEdBox1(2)"), twipsRect(1620, 1410, 900, 345));
    m_btnUpdate
        = newUpdateButton(page, QStringLiteral("btnUpdate(0)"), twipsRect(3840, 570, 1200, 1185));

    m_doneWhatBox = newNotesBox(page, QStringLiteral("TextBox1"), twipsRect(120, 1860, 4920, 3600));

    const RecordButtons buttons = newRecordButtons(page, 0);
    m_btnNew = buttons.newButton;
    m_btnDelete = buttons.deleteButton;
    m_btnPrint = buttons.printButton;

    QGroupBox *dates = newFrame(page, QStringLiteral("Frame3"), tr("Project Dates"),
                                twipsRect(5160, 60, 3120, 5400));
    m_hourLines = new HourLinesModel(
        [this]() -> data::Recordset * {
            return m_hourRows.isOpen() ? &m_hourRows.recordset() : nullptr;
        },
        this);
    m_dateList = newLineList(dates, QStringLiteral("List2(0)"), twipsRect(120, 300, 1740, 4980),
                             m_hourLines, 0);
    m_dateList->setToolTip(tr("Click to show the record"));
    new ListClick(m_dateList, [this](int line) { onList2Click(line); });
    m_startTimeList = newLineList(dates, QStringLiteral("List3(0)"),
                                  twipsRect(1890, 300, 1110, 4980), m_hourLines, 1);

    QGroupBox *total = newFrame(page, QStringLiteral("Frame6"), tr("Total Time Used:"),
                                twipsRect(5160, 5580, 3120, 960));
    m_totalLabel
        = newLabel(total, QStringLiteral("Label2"), hoursText(0), twipsRect(120, 360, 1800, 345));
    QFont bold = m_totalLabel->font();
    bold.setBold(true);
    m_totalLabel->setFont(bold);
    m_totalLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    newLabel(total, QStringLiteral("Label3"), tr("Hours"), twipsRect(2040, 360, 960, 345));

    // Tab walks the fields in the order a row is written, the description included, and only
    // then reaches the buttons and the lists.
    setTabChain({ m_projectBox, m_dateBox, m_timeFromBox, m_timeToBox, m_doneWhatBox, m_btnUpdate,
                  m_btnNew, m_btnDelete, m_btnPrint, m_dateList, m_startTimeList });
}

// --- Load, activation, unload --------------------------------------------------------------

void frmCodework::loadData()
{
    m_hourRows.setDatabaseName(databaseFile());
    m_hourRows.setRecordSource(TimeStore::allHours());
    m_wishRows.setDatabaseName(databaseFile());
    m_wishRows.setRecordSource(TimeStore::allWishes());
    m_store = std::make_unique<TimeStore>(databaseFile());
    m_wishTab->setStore(m_store.get());
    m_overviewTab->setStore(m_store.get());
    m_firstActivation = true;
}

void frmCodework::activate()
{
    // Later activations change nothing: the lists keep what the user is working on.
    if (!m_firstActivation) {
        return;
    }
    skip([this] { m_wishRows.Refresh(); });
    fillProjectList();
    if (m_projectList->count() > 0) {
        // Choosing the first project reads its hour rows, and only those.
        {
            const QSignalBlocker quiet(m_projectList);
            m_projectList->setCurrentRow(0);
        }
        onList1Click(m_projectList->item(0));
    }
    if (!m_hourRows.isOpen()) {
        // No project was chosen: the hours tab works on the whole table.
        skip([this] { m_hourRows.Refresh(); });
    }
    m_wishTab->fillCustomerList();
    m_firstActivation = false;
}

void frmCodework::unloadData()
{
    m_listTimer->stop();
    skip([this] { m_hourRows.Close(); });
    skip([this] { m_wishRows.Close(); });
    m_wishTab->setStore(nullptr);
    m_overviewTab->setStore(nullptr);
    skip([this] {
        if (m_store) {
            m_store->close();
        }
    });
}

// --- Hours tab ---------------------------------------------------------------------------------

void frmCodework::fillProjectList()
{
    if (!m_store) {
        return;
    }
    // Filled once per opening, so the list is not cleared first.
    m_projectBookmarks.appendAll(m_projectList, m_store->projects(),
                                 RecordList::column(QStringLiteral("ProjectID")));
}

void frmCodework::selectProjectTimes()
{
    const QString project = m_store->projects().value(QStringLiteral("ProjectID")).toString();
    // The rows of the project shown so far go before the chosen project's are read, so that
    // the two are never held at once.
    m_hourLines->clear();
    if (m_hourRows.isOpen()) {
        m_hourRows.recordset().Close();
    }
    m_hourRows.setRecordSource(m_store->hoursOf(project));
    m_hourRows.Refresh();
    // The rows are held by the recordset now; the pages they were read from need not be.
    m_hourRows.database().connection()->releaseCachedPages();
    m_listedProject = project;
}

void frmCodework::fillTimeList()
{
    if (m_adding.isOn()) {
        return;
    }
    clearTimeFields();
    m_totalHours = 0;

    int minutes = 0;
    skip([&] { minutes = TimeStore::projectMinutes(m_hourRows.recordset()); });
    // A row that an invoice line bills carries a check mark beside its start time, and says
    // which line when the pointer rests on it.
    QHash<data::Bookmark, QString> billed;
    skip([&] { billed = m_store->billedHoursOf(m_listedProject); });
    m_hourLines->showRows(std::move(billed));

    m_totalHours = minutes / 60.0;
    m_totalLabel->setText(hoursText(m_totalHours));
}

void frmCodework::showTimeRecord()
{
    data::Recordset &row = m_hourRows.recordset();
    skip([&] {
        const QString project = row.value(QStringLiteral("ProjectID")).toString();
        m_printTitle = project;
        m_projectBox->setText(project);
    });
    skip([&] { m_dateBox->setText(data::shownDay(row.value(QStringLiteral("Date")))); });
    skip([&] { m_timeFromBox->setText(row.value(QStringLiteral("TimeFrom")).toString()); });
    skip([&] { m_timeToBox->setText(row.value(QStringLiteral("TimeTo")).toString()); });
    skip([&] { m_doneWhatBox->setPlainText(row.value(QStringLiteral("DoneWhat")).toString()); });
    m_shownHourRow = data::NoBookmark;
    skip([&] { m_shownHourRow = row.bookmark(); });
    m_shownHourTexts = hourBoxTexts();
}

QStringList frmCodework::hourBoxTexts() const
{
    return { m_dateBox->text(), m_timeFromBox->text(), m_timeToBox->text(),
             m_doneWhatBox->toPlainText() };
}

bool frmCodework::shownHourChanged() const
{
    return !m_adding.isOn() && m_shownHourRow != data::NoBookmark
        && hourBoxTexts() != m_shownHourTexts;
}

ChildWindow::Refusal frmCodework::writeChangedHourRow()
{
    if (!shownHourChanged()) {
        return {};
    }
    Refusal refusal;
    QString column;
    try {
        m_hourRows.recordset().setBookmark(m_shownHourRow);
        saveTimeRecord();
    } catch (const data::EngineError &error) {
        refusal.why = error.description();
        column = error.column();
    } catch (const std::exception &error) {
        refusal.why = QString::fromLocal8Bit(error.what());
    }
    if (refusal.why.isEmpty()) {
        return {};
    }
    if (column == u"TimeFrom") {
        refusal.box = m_timeFromBox;
    } else if (column == u"TimeTo") {
        refusal.box = m_timeToBox;
    } else if (column == u"DoneWhat") {
        refusal.box = m_doneWhatBox;
    } else {
        refusal.box = m_dateBox;
    }
    return refusal;
}

void frmCodework::showHourRefusal(const Refusal &refusal)
{
    showFailure(services(), this, recordUpdateTitle(), refusal.why);
    showBoxAtFault(refusal.box);
}

int frmCodework::projectEntryOf(data::Bookmark row) const
{
    for (int entry = 0; entry < m_projectList->count(); ++entry) {
        if (m_projectBookmarks.bookmarkOf(m_projectList->item(entry)) == row) {
            return entry;
        }
    }
    return -1;
}

int frmCodework::hourLineOf(data::Bookmark row)
{
    if (row == data::NoBookmark || !m_hourRows.isOpen()) {
        return -1;
    }
    return m_hourLines->lineOf(m_hourRows.recordset().rowOf(row));
}

void frmCodework::showHourRow(data::Bookmark row)
{
    const int line = hourLineOf(row);
    if (line < 0) {
        return;
    }
    {
        const QSignalBlocker quiet(m_dateList);
        setCurrentLine(m_dateList, line);
    }
    setCurrentLine(m_startTimeList, line);
    skip([&] {
        m_hourRows.recordset().setBookmark(row);
        showTimeRecord();
    });
}

ChildWindow::Refusal frmCodework::writeBeforeLeaving()
{
    return writeChangedHourRow();
}

void frmCodework::giveUpEdits()
{
    if (shownHourChanged()) {
        m_hourRows.recordset().setBookmark(m_shownHourRow);
        showTimeRecord();
    }
}

void frmCodework::keyPressEvent(QKeyEvent *event)
{
    // Escape gives up what was typed into the shown hour row (a pending new row has its own
    // key).
    if (event->key() == Qt::Key_Escape && shownHourChanged()) {
        skip([this] { giveUpEdits(); });
        event->accept();
        return;
    }
    ChildWindow::keyPressEvent(event);
}

void frmCodework::clearTimeFields()
{
    m_dateBox->clear();
    m_timeFromBox->clear();
    m_timeToBox->clear();
    // A new row saved without a typed description stores this blank.
    m_doneWhatBox->setPlainText(QStringLiteral(" "));
    m_totalLabel->setText(QStringLiteral(" "));
    m_shownHourRow = data::NoBookmark;
    m_shownHourTexts.clear();
}

void frmCodework::onList1Click(QListWidgetItem *item)
{
    if (!m_store) {
        return;
    }
    data::Recordset &projects = m_store->projects();
    if (m_adding.isOn()) {
        // Another project chosen gives up the pending row, which would otherwise be saved under
        // the project in the box while the list highlights this one.
        bool chosenAlready = false;
        skip([&] { chosenAlready = m_projectBookmarks.bookmarkOf(item) == projects.bookmark(); });
        if (chosenAlready) {
            return;
        }
        cancelNew();
    } else if (const Refusal refusal = writeChangedHourRow(); !refusal.why.isEmpty()) {
        // The changed row stays shown with its project chosen.
        int shown = -1;
        skip([&] { shown = projectEntryOf(projects.bookmark()); });
        returnToEntry(m_projectList, shown, [this, refusal] { showHourRefusal(refusal); });
        return;
    }
    if (!skip([&] { m_projectBookmarks.select(projects, item); })) {
        return;
    }
    if (skip([this] { selectProjectTimes(); })) {
        fillTimeList();
    } else {
        // The rows still read are another project's; show none rather than those.
        m_hourLines->clear();
        clearTimeFields();
    }
    skip([&] {
        const QString project = projects.value(QStringLiteral("ProjectID")).toString();
        m_projectBox->setText(project);
        m_wishTab->setProjectText(project);
        // The hour list prints the rows whose ProjectID equals the title, so the title is the
        // chosen project's ProjectID from the start.
        m_printTitle = project;
    });
}

void frmCodework::onList2Click(int line)
{
    if (m_adding.isOn()) {
        return;
    }
    // The row being left is written first, or stays shown with why it cannot be; a write reads
    // the lists anew, so the chosen row is found again by its bookmark. The shown row's own
    // line shows it again as stored.
    data::Bookmark chosen = data::NoBookmark;
    skip([&] { chosen = m_hourRows.recordset().bookmarkAt(m_hourLines->recordRow(line)); });
    if (shownHourChanged() && chosen != m_shownHourRow) {
        const int shownLine = hourLineOf(m_shownHourRow);
        if (const Refusal refusal = writeChangedHourRow(); !refusal.why.isEmpty()) {
            returnToEntry(m_dateList, shownLine, [this, shownLine, refusal] {
                setCurrentLine(m_startTimeList, shownLine);
                showHourRefusal(refusal);
            });
            return;
        }
        showHourRow(chosen);
        return;
    }
    setCurrentLine(m_startTimeList, line);
    skip([&] {
        m_hourRows.recordset().moveToRow(m_hourLines->recordRow(line));
        showTimeRecord();
    });
}

void frmCodework::onTimer1()
{
    keepTopLineAlike(m_dateList, m_startTimeList);
    m_wishTab->keepDatesBesideWishes();
}

void frmCodework::onTab1Click(int index)
{
    const bool leftHours = m_shownTab == 0 && index != 0;
    m_shownTab = index;
    if (leftHours) {
        m_wishTab->fillWishList();
    }
    // The overview counts the rows as they are now, saves and deletes since included.
    if (m_tabs->widget(index) == m_overviewTab) {
        m_overviewTab->refresh();
    }
}

void frmCodework::showProjectMonth(const QString &project, const QDate &month)
{
    // A pending new row keeps the hours tab as it is; the user saves it or gives it up first.
    if (m_adding.isOn()) {
        return;
    }
    QListWidgetItem *chosen = nullptr;
    for (int line = 0; line < m_projectList->count() && !chosen; ++line) {
        if (m_projectList->item(line)->text().trimmed() == project) {
            chosen = m_projectList->item(line);
        }
    }
    if (!chosen) {
        services().showStatus(tr("The project \"%1\" is not in the project list.").arg(project));
        return;
    }
    {
        const QSignalBlocker quiet(m_projectList);
        m_projectList->setCurrentItem(chosen);
    }
    onList1Click(chosen);
    m_tabs->setCurrentIndex(0);

    // The date list shows "dd.mm.yyyy"; the month's lines end in its "mm.yyyy".
    const QString monthText = month.toString(QStringLiteral("MM.yyyy"));
    QList<int> lines;
    for (int line = 0; line < m_hourLines->rowCount(); ++line) {
        if (m_hourLines->index(line, 0).data().toString().endsWith(monthText)) {
            lines.append(line);
        }
    }
    if (lines.isEmpty()) {
        return;
    }
    setCurrentLine(m_dateList, lines.first());
    onList2Click(lines.first());
    // The list selects one line when clicked; the month's other lines are added beside it.
    QItemSelection monthLines;
    for (const int line : std::as_const(lines)) {
        monthLines.select(lineIndex(m_dateList, line), lineIndex(m_dateList, line));
    }
    m_dateList->selectionModel()->select(monthLines, QItemSelectionModel::Select);
    m_dateList->scrollTo(lineIndex(m_dateList, lines.first()), QAbstractItemView::PositionAtTop);
}

void frmCodework::onBtnNewClick(int index)
{
    if (m_adding.isOn()) {
        return;
    }
    if (index == 1) {
        QListWidgetItem *project = m_projectList->currentItem();
        m_wishTab->newWish(project ? project->text() : QString());
        return;
    }
    if (const Refusal refusal = writeChangedHourRow(); !refusal.why.isEmpty()) {
        showHourRefusal(refusal);
        return;
    }
    setHoursButtonsEnabled(false);
    clearTimeFields();
    m_adding.begin();
    m_dateBox->setFocus();
}

void frmCodework::cancelNew()
{
    if (!m_adding.isOn()) {
        return;
    }
    m_adding.end();
    m_wishTab->cancelNewWish();
    // The chosen project's rows and total, as before New.
    fillTimeList();
}

void frmCodework::onBtnUpdateClick(int index)
{
    if (index == 1) {
        m_wishTab->updateWish();
        return;
    }
    const QString failure = attempt([this] { saveTimeRecord(); });
    if (!failure.isEmpty()) {
        showFailure(services(), this, recordUpdateTitle(), failure);
    }
}

void frmCodework::saveTimeRecord()
{
    data::Recordset &rows = m_hourRows.recordset();
    {
        data::RecordSave save(rows,
                              m_adding.isOn() ? data::RecordSave::Start::AddNew
                                              : data::RecordSave::Start::Edit);
        save.setValue(QStringLiteral("ProjectID"), m_projectBox->text());
        save.setValue(QStringLiteral("Date"), data::dateFromMaskedText(maskedText(m_dateBox)));
        save.setValue(QStringLiteral("TimeFrom"), maskedText(m_timeFromBox));
        save.setValue(QStringLiteral("TimeTo"), maskedText(m_timeToBox));
        // An emptied description keeps the one stored.
        const QString doneWhat = m_doneWhatBox->toPlainText();
        if (!doneWhat.isEmpty()) {
            save.setValue(QStringLiteral("DoneWhat"), doneWhat);
        }
        save.commit();
    }
    m_adding.end();
    services().showStatus(tr("The hour row was saved."));
    skip([&] { rows.setBookmark(rows.LastModified()); });
    // Read the rows again, so that a new or re-dated row is listed in its place by date.
    skip([this] { m_hourRows.Refresh(); });
    fillTimeList();
}

void frmCodework::setHoursButtonsEnabled(bool enabled)
{
    m_btnNew->setEnabled(enabled);
    m_btnDelete->setEnabled(enabled);
    m_btnPrint->setEnabled(enabled);
}

void frmCodework::onBtnDeleteClick(int index)
{
    if (m_adding.isOn()) {
        return;
    }
    if (index == 1) {
        m_wishTab->deleteWish();
        return;
    }
    if (skip([this] { m_hourRows.recordset().Delete(); })) {
        services().showStatus(tr("The hour row was deleted."));
        fillTimeList();
    }
}

void frmCodework::onBtnPrintClick(int index)
{
    if (index == 1) {
        printWishes();
    } else {
        printHours();
    }
}

void frmCodework::printHours()
{
    // The chosen project's rows, in date order; afterwards the data source stands past its
    // last row. Every step skips its failure.
    QList<HourListRow> rows;
    skip([&] { TimeStore::readHourListRows(m_hourRows.recordset(), rows); });
    office::WordApplication word(
        [this](const QString &path) { return presentPrint(tr("hour list"), path); });
    documents::nameDocument(services(), word, documents::Kind::Other,
                            QStringLiteral("Hour list %1 %2")
                                .arg(m_printTitle, services().today().toString(Qt::ISODate)));
    ::printHourList(word, services().programFolder(), m_printTitle, rows);
    finishPrint(services(), word, tr("hour list"));
}

void frmCodework::printWishes()
{
    QList<WishListRow> rows;
    skip([&] { TimeStore::readWishListRows(m_wishRows.recordset(), rows); });
    office::WordApplication word(
        [this](const QString &path) { return presentPrint(tr("wish list"), path); });
    documents::nameDocument(
        services(), word, documents::Kind::Other,
        QStringLiteral("Wish list %1").arg(services().today().toString(Qt::ISODate)));
    ::printWishList(word, services().programFolder(), rows);
    finishPrint(services(), word, tr("wish list"));
}

bool frmCodework::presentPrint(const QString &what, const QString &path)
{
    presentDocument(services(), this, tr("Print"), what, path);
    // Opened or not, the user now knows where the document lies: the print is done.
    return true;
}
