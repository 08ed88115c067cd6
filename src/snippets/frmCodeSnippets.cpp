/*
 * Drives the snippet library window around one bound data source. Choosing a code type gives that
 * source a new query, the title list is refilled from its rows, and choosing a title moves its
 * recordset, which the bound title, author and code boxes follow. New, delete and search work on
 * the same recordset, so its current record decides what is shown and deleted. The title list is
 * filled with its signals blocked, since a signal from it would move the recordset. Steps run
 * through skip() let the next step go on after a failure.
 */
#include "snippets/frmCodeSnippets.h"

#include "app/BoundControls.h"
#include "app/ErrorBox.h"
#include "app/NewRecordOnLeavingKey.h"
#include "app/PrinterDocument.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "app/Twips.h"
#include "snippets/SnippetPrint.h"
#include "snippets/SnippetStore.h"
#include "snippets/SnippetWidgets.h"
#include "snippets/TitleList.h"
#include "snippets/frmSearchCode.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

const QColor lightYellow(255, 255, 192);

ChildWindow::Settings codeSnippetsSettings()
{
    return ChildWindow::Settings::form(QStringLiteral("frmCodeSnippets"),
                                       frmCodeSnippets::tr("Code Snippets"), twipsSize(11160, 7440))
        .failingLoadTitled(frmCodeSnippets::tr("Form Load"))
        .inCorner()
        .maximisedWhenShown()
        .onBlue();
}

QString recordsText(int count)
{
    return frmCodeSnippets::tr("Records: %1").arg(count);
}

} // namespace

frmCodeSnippets::frmCodeSnippets(Services &services, QWidget *parent)
    : ChildWindow(services, codeSnippetsSettings(), parent)
{
    // The controls come first: the box pointers bound below are null until createControls() has
    // run. The title box is bound to the field CodeText and the code box to CodeSnippet.
    createControls();
    bindControl(m_rsCodeSnippet, m_titleBox, QStringLiteral("CodeText"));
    bindControl(m_rsCodeSnippet, m_authorBox, tr("Author"));
    bindControl(m_rsCodeSnippet, m_codeBox, QStringLiteral("CodeSnippet"));

    m_newSnippet = new NewRecordOnLeavingKey(m_titleBox, this);
    m_newSnippet->saveNew = [this] {
        saveNewSnippet();
    };
    // After a save the title list is filled again, so that the new title takes its sorted place.
    // Then the recordset is put on the record last modified, so that a delete that follows finds
    // the new snippet and not an older one.
    m_newSnippet->afterSave = [this] {
        fillTitleList();
        data::Recordset &snippets = m_rsCodeSnippet.recordset();
        snippets.setBookmark(snippets.LastModified());
        countChanged(+1);
    };
    // A refused save is skipped; the snippet stays pending, and leaving the title box again
    // tries once more.
    m_newSnippet->onFailure = [](const QString &) {
        return false;
    };
}

// Defaulted here and not in the header, because destroying m_store needs the whole SnippetStore
// class, which the header only declares.
frmCodeSnippets::~frmCodeSnippets() = default;

// Answers false while m_newSnippet is still null, which it is until the constructor's body has
// made it.
bool frmCodeSnippets::newRecordPending() const
{
    return m_newSnippet && m_newSnippet->NewRecordPending();
}

void frmCodeSnippets::createControls()
{
    QGroupBox *typeFrame = newWhiteFrame(this, QStringLiteral("Frame1"), tr("Code Type"),
                                         twipsRect(120, 120, 3000, 1140));
    m_codeTypeBox = placed(new QComboBox(typeFrame), QStringLiteral("cmbCodeType"),
                           twipsRect(120, 300, 2760, 345));
    m_codeTypeBox->setEditable(true);
    // A typed name stays in the edit field; the list holds the table's code types only.
    m_codeTypeBox->setInsertPolicy(QComboBox::NoInsert);
    setBoxColour(m_codeTypeBox, lightYellow);
    // Qt sends activated() when the user picks an entry, not when code changes the index. Picking
    // the same type again reads its snippets again.
    connect(m_codeTypeBox, &QComboBox::activated, this,
            [this] { reportFailures([this] { onCodeTypeChosen(); }); });
    m_totalLabel = placed(new QLabel(typeFrame), QStringLiteral("Label1(0)"),
                          twipsRect(120, 720, 2760, 300));
    m_totalLabel->setAlignment(Qt::AlignCenter);

    QGroupBox *listFrame = newWhiteFrame(this, QStringLiteral("Frame2"), tr("Code Text"),
                                         twipsRect(120, 1380, 3000, 5940));
    m_titleListBox = placed(new QListWidget(listFrame), QStringLiteral("List1"),
                            twipsRect(120, 300, 2760, 5160));
    // Equal heights are what updateListToolTip() relies on when it divides the pointer's height by
    // that of a row.
    m_titleListBox->setUniformItemSizes(true);
    // The sorted rows do not follow the order of the recordset, so an entry's record is found
    // through m_titleEntries and never by its row number.
    m_titleListBox->setSortingEnabled(true);
    setBoxColour(m_titleListBox, lightYellow);
    // Without tracking, moves arrive only while a mouse button is held. They are delivered to the
    // viewport, so the filter is installed there and not on the list itself.
    m_titleListBox->setMouseTracking(true);
    m_titleListBox->viewport()->installEventFilter(this);
    connect(m_titleListBox, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *current) { reportFailures([&] { onTitleChosen(current); }); });
    // Clicking the entry that is current already shows its snippet again (after a search).
    connect(m_titleListBox, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { reportFailures([&] { onTitleChosen(item); }); });
    m_typeLabel = placed(new QLabel(listFrame), QStringLiteral("Label1(1)"),
                         twipsRect(120, 5520, 2760, 300));
    m_typeLabel->setAlignment(Qt::AlignCenter);

    QGroupBox *titleFrame = newWhiteFrame(this, QStringLiteral("Frame3"), tr("Code Text"),
                                          twipsRect(3240, 120, 6600, 780));
    m_titleBox = placed(new QLineEdit(titleFrame), QStringLiteral("Text2"),
                        twipsRect(120, 300, 6360, 345));
    m_titleBox->setMaxLength(50);

    QGroupBox *authorFrame = newWhiteFrame(this, QStringLiteral("Frame4"), tr("Author"),
                                           twipsRect(3240, 1020, 6600, 780));
    m_authorBox = placed(new QLineEdit(authorFrame), QStringLiteral("Text3"),
                         twipsRect(120, 300, 6360, 345));
    m_authorBox->setMaxLength(70);

    QGroupBox *codeFrame = newWhiteFrame(this, QStringLiteral("Frame5"), tr("Code"),
                                         twipsRect(3240, 1920, 6600, 5400));
    m_codeBox = placed(new QPlainTextEdit(codeFrame), QStringLiteral("Text1"),
                       twipsRect(120, 300, 6360, 4980));
    // Code keeps its lines and its tabs: a fixed-width font, no wrapping, both scroll bars, and
    // the Tab key types a tab.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_codeBox->setFont(fixed);
    m_codeBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_codeBox->setTabChangesFocus(false);
    // Qt takes the tab distance in pixels, so the columns are multiplied by the width of a space.
    // In a fixed-width font this keeps tabbed lines level with lines indented by spaces: 4 columns
    // of 8 pixels would give 32.
    m_codeBox->setTabStopDistance(CodeTabColumns * QFontMetricsF(fixed).horizontalAdvance(u' '));
    m_codeBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_codeBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    createButtons();
}

void frmCodeSnippets::createButtons()
{
    struct Button
    {
        const char *name;
        const char *caption;
        const char *toolTip;
        const char *icon;
        QStyle::StandardPixmap fallback;
        void (frmCodeSnippets::*handler)();
    };
    // The texts are only marked for translation here; tr() looks them up when each button is made.
    // The order of the rows is the order on the window, from top to bottom.
    static const Button buttons[] = {
        { "frmSearch", QT_TR_NOOP("Search"), QT_TR_NOOP("Search for codesnippets"), "edit-find",
          QStyle::SP_FileDialogContentsView, &frmCodeSnippets::onFrmSearchClick },
        { "btnPrint", QT_TR_NOOP("Print"), QT_TR_NOOP("Print Snippets"), "document-print",
          QStyle::SP_FileDialogDetailedView, &frmCodeSnippets::onBtnPrintClick },
        { "btnNew", QT_TR_NOOP("New"), QT_TR_NOOP("New Code Snippet"), "document-new",
          QStyle::SP_FileIcon, &frmCodeSnippets::onBtnNewClick },
        { "btnCopy", QT_TR_NOOP("Copy"), QT_TR_NOOP("Copy Code Snippet to the Clipboard"),
          "edit-copy", QStyle::SP_DialogSaveButton, &frmCodeSnippets::onBtnCopyClick },
        { "btnDelete", QT_TR_NOOP("Delete"), QT_TR_NOOP("Delete Code Snippet"), "edit-delete",
          QStyle::SP_TrashIcon, &frmCodeSnippets::onBtnDeleteClick },
    };
    int top = 120;
    for (const Button &button : buttons) {
        QToolButton *made = newPictureButton(
            this, QString::fromLatin1(button.name), tr(button.caption), tr(button.toolTip),
            QString::fromLatin1(button.icon), button.fallback, twipsRect(9960, top, 1080, 1080));
        connect(made, &QToolButton::clicked, this, button.handler);
        // Each button is 1080 twips high, so a step of 1200 leaves a gap of 120: the tops are 120,
        // 1320, 2520, 3720 and 4920.
        top += 1200;
    }
}

// --- Load, activation, unload --------------------------------------------------------------

void frmCodeSnippets::loadData()
{
    // The file and the query are set before activate() refreshes the source. Opening the store is
    // not wrapped in skip(), so its failure leaves this method and m_store stays null, which
    // fillCodeTypes() and unloadData() test for.
    m_rsCodeSnippet.setDatabaseName(databaseFile());
    m_rsCodeSnippet.setRecordSource(SnippetStore::allSnippets());
    m_store = std::make_unique<SnippetStore>(databaseFile());
}

void frmCodeSnippets::activate()
{
    // Refreshing and counting are skipped separately from filling the types, so a failure in
    // either still lets the box offer the code types.
    skip([this] { m_rsCodeSnippet.Refresh(); });
    skip([this] {
        m_total = m_rsCodeSnippet.recordset().RecordCount();
        m_totalLabel->setText(recordsText(m_total));
    });
    fillCodeTypes();
}

void frmCodeSnippets::unloadData()
{
    // Two separate skips: a source that fails to close does not keep the store's own connection
    // open. The store is null when loading failed before it was made.
    skip([this] { m_rsCodeSnippet.Close(); });
    skip([this] {
        if (m_store) {
            m_store->close();
        }
    });
}

// --- Code types and the title list ----------------------------------------------------------

void frmCodeSnippets::fillCodeTypes()
{
    if (!m_store) {
        return;
    }
    QList<CodeType> types;
    // When reading fails, types stays empty and the box is emptied of its entries, while the typed
    // text is still put back.
    skip([&] { types = m_store->codeTypes(); });
    const QSignalBlocker quiet(m_codeTypeBox);
    // A name typed into the box stays there; none of the listed ones is chosen.
    const QString typed = m_codeTypeBox->currentText();
    m_codeTypeBox->clear();
    m_codeTypeBox->setUpdatesEnabled(false);
    for (const CodeType &type : types) {
        m_codeTypeBox->addItem(type.name);
    }
    m_codeTypeBox->setUpdatesEnabled(true);
    // Adding the first item to an empty combo box makes it current and puts its name in the edit
    // field. Index -1 undoes that but clears the field as well, so the typed text must be restored
    // after it.
    m_codeTypeBox->setCurrentIndex(-1);
    m_codeTypeBox->setEditText(typed);
}

// Gives the source the query for the text in the box, then reads it. Failures are left to the
// caller, onCodeTypeChosen(), which must know that the old rows are still there.
void frmCodeSnippets::selectCodeType()
{
    m_rsCodeSnippet.setRecordSource(m_store->snippetsOf(m_codeTypeBox->currentText()));
    m_rsCodeSnippet.Refresh();
    m_typeLabel->setText(recordsText(m_rsCodeSnippet.recordset().RecordCount()));
}

void frmCodeSnippets::countChanged(int by)
{
    // The total is carried along by adding, because the recordset may hold the snippets of one
    // type only; the type's label is counted from the recordset itself. With 40 in all and 7 of
    // the type, a delete shows 39 and 6. The lower bound keeps a total that was never read, and so
    // is 0, from turning negative.
    m_total = std::max(0, m_total + by);
    m_totalLabel->setText(recordsText(m_total));
    skip([this] { m_typeLabel->setText(recordsText(m_rsCodeSnippet.recordset().RecordCount())); });
}

void frmCodeSnippets::fillTitleList()
{
    // Emptying the list can change its current item; blocked, that does not reach onTitleChosen()
    // and move the recordset.
    const QSignalBlocker quiet(m_titleListBox);
    m_titleListBox->clear();
    // The rows are new: whatever row the tool tip showed holds another title now.
    m_lastToolTipRow = -1;
    m_titleListBox->setToolTip(QString());
    skip([this] {
        m_titleEntries.FillList(m_titleListBox, m_rsCodeSnippet.recordset(),
                                RecordList::column(QStringLiteral("CodeText")));
    });
}

// The titles are filled only after the type's query has succeeded, since fillTitleList() lists
// whatever rows the recordset holds.
void frmCodeSnippets::onCodeTypeChosen()
{
    if (!skip([this] { selectCodeType(); })) {
        // The rows still read are another type's: list none rather than those.
        const QSignalBlocker quiet(m_titleListBox);
        m_titleListBox->clear();
        return;
    }
    fillTitleList();
}

void frmCodeSnippets::onTitleChosen(QListWidgetItem *item)
{
    // The list reports a null item when it no longer has a current one; the recordset then stays
    // where it is.
    if (!item) {
        return;
    }
    m_selectedListIndex = m_titleListBox->row(item);
    skip([&] {
        data::Recordset &snippets = m_rsCodeSnippet.recordset();
        const data::Bookmark wanted = m_titleEntries.bookmarkOf(item);
        // One click can arrive twice, as a change of the current item and as a click. The second
        // finds the recordset already on the wanted record and does not move it again. Whether
        // there is a current record is asked before its bookmark is read.
        if (!snippets.hasCurrentRecord() || snippets.bookmark() != wanted) {
            snippets.setBookmark(wanted);
        }
    });
}

bool frmCodeSnippets::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_titleListBox->viewport() && event->type() == QEvent::MouseMove) {
        updateListToolTip(int(static_cast<QMouseEvent *>(event)->position().y()));
    }
    // The move is only watched, not consumed, so the list still handles it.
    return ChildWindow::eventFilter(watched, event);
}

void frmCodeSnippets::updateListToolTip(int y)
{
    // An empty list has no row to measure and answers -1; the font's height then stands in, so
    // that the division below never meets zero or a negative number.
    int itemHeight = m_titleListBox->sizeHintForRow(0);
    if (itemHeight <= 0) {
        itemHeight = m_titleListBox->fontMetrics().height();
    }
    const QModelIndex top = m_titleListBox->indexAt(QPoint(0, 0));
    // Counts rows down from the topmost visible one. With row 12 at the top, rows 18 pixels high
    // and the pointer at 45, 45 / 18 gives 2, so the tip is that of row 14. Below the last entry
    // the tip is emptied.
    const int row = (top.isValid() ? top.row() : 0) + std::max(0, y) / itemHeight;
    if (row == m_lastToolTipRow) {
        return;
    }
    m_titleListBox->setToolTip(row < m_titleListBox->count() ? m_titleListBox->item(row)->text()
                                                             : QString());
    m_lastToolTipRow = row;
}

// --- New, delete, copy, print, search -------------------------------------------------------

void frmCodeSnippets::onBtnNewClick()
{
    // A snippet still pending must be saved first: a second AddNew is not started on top of it.
    if (m_newSnippet->NewRecordPending()) {
        return;
    }
    m_newSnippet->start([this] { m_rsCodeSnippet.recordset().AddNew(); });
}

void frmCodeSnippets::saveNewSnippet()
{
    SnippetStore::writeNew(m_rsCodeSnippet.recordset(), shownSnippet());
}

// The type is the text of the edit field, so a name that was typed and is not among the listed
// types is passed on as it stands.
Snippet frmCodeSnippets::shownSnippet() const
{
    return { m_codeTypeBox->currentText(), m_titleBox->text(), m_authorBox->text(),
             m_codeBox->toPlainText() };
}

void frmCodeSnippets::onBtnDeleteClick()
{
    // While a new snippet is pending, the boxes show a row that is not saved yet, so there is
    // nothing to delete.
    if (m_newSnippet->NewRecordPending()) {
        return;
    }
    services().beep();
    const QMessageBox::StandardButton answer = services().question(
        this, tr("Delete Record"), tr("Do you really want to delete this Code Snippet ?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        return;
    }
    skip([this] {
        data::Recordset &snippets = m_rsCodeSnippet.recordset();
        // The bookmark is taken before the delete, while the record is still current; afterwards
        // it is the only way to find the list entry. If Delete() throws, the rest is skipped, and
        // both the counts and the entry stay.
        const data::Bookmark deleted = snippets.bookmark();
        snippets.Delete();
        countChanged(-1);
        // The entry of the deleted snippet goes, however the snippet was reached: by its entry,
        // by the search or as a new one just saved.
        const int entry = entryOfBookmark(m_titleListBox, m_titleEntries, deleted);
        if (entry >= 0) {
            // Taking out the current entry makes Qt choose a neighbour. Blocked, that choice does
            // not move the recordset, and clearing the current item leaves no title marked.
            // takeItem() hands the entry over, so it is deleted here. The rows below move up by
            // one, which is why the remembered tool tip row is forgotten.
            const QSignalBlocker quiet(m_titleListBox);
            delete m_titleListBox->takeItem(entry);
            m_titleListBox->setCurrentItem(nullptr);
            m_lastToolTipRow = -1;
        }
    });
}

void frmCodeSnippets::onBtnCopyClick()
{
    // Selecting everything shows the user what was copied; the text itself is taken from the whole
    // box, whatever was selected before.
    m_codeBox->selectAll();
    services().setClipboardText(m_codeBox->toPlainText());
}

void frmCodeSnippets::onBtnPrintClick()
{
    try {
        std::unique_ptr<QPrinter> printer = defaultPrinter(services());
        // The document is built on the printer and declared after it, so it is destroyed first.
        // What is printed comes from the boxes, edits not yet saved included.
        PrinterDocument document(*printer);
        printSnippet(document, shownSnippet());
        services().showStatus(tr("Printed \"%1\".").arg(m_titleBox->text()));
    } catch (const PrintFailure &failure) {
        showFailure(services(), this, tr("Printing"), failure.description(), QMessageBox::Warning);
    }
}

void frmCodeSnippets::onFrmSearchClick()
{
    // The dialog works on this window's own data source, so it searches the rows of the chosen
    // type, or all of them before one is chosen. It moves the source itself, and the result of
    // exec() is not needed.
    frmSearchCode search(services(), m_rsCodeSnippet, this);
    search.exec();
}
