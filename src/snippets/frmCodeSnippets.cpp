#include "snippets/frmCodeSnippets.h"

#include "app/BoundControls.h"
#include "app/ErrorBox.h"
#include "app/NewRecordOnLeavingKey.h"
#include "app/OwnData.h"
#include "app/PrinterDocument.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "app/Twips.h"
#include "data/RecordSave.h"
#include "snippets/SnippetPrint.h"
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
                                       QStringLiteral("Code Snippets"), twipsSize(11160, 7440))
        .failingLoadTitled(QStringLiteral("Form Load"))
        .inCorner()
        .maximisedWhenShown()
        .onBlue();
}

QString recordsText(int count)
{
    return QStringLiteral("Records: ") + QString::number(count);
}

} // namespace

frmCodeSnippets::frmCodeSnippets(Services &services, QWidget *parent)
    : ChildWindow(services, codeSnippetsSettings(), parent)
{
    createControls();
    bindControl(m_rsCodeSnippet, m_Text2, QStringLiteral("CodeText"));
    bindControl(m_rsCodeSnippet, m_Text3, QStringLiteral("Author"));
    bindControl(m_rsCodeSnippet, m_Text1, QStringLiteral("CodeSnippet"));

    m_newSnippet = new NewRecordOnLeavingKey(m_Text2, this);
    m_newSnippet->saveNew = [this] {
        saveNewSnippet();
    };
    m_newSnippet->afterSave = [this] {
        FillList();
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

frmCodeSnippets::~frmCodeSnippets() = default;

bool frmCodeSnippets::newRecordPending() const
{
    return m_newSnippet && m_newSnippet->NewRecordPending();
}

void frmCodeSnippets::createControls()
{
    QGroupBox *typeFrame
        = newWhiteFrame(this, QStringLiteral("Frame1"), QStringLiteral("Code Type"),
                        twipsRect(120, 120, 3000, 1140));
    m_cmbCodeType = placed(new QComboBox(typeFrame), QStringLiteral("cmbCodeType"),
                           twipsRect(120, 300, 2760, 345));
    m_cmbCodeType->setEditable(true);
    // A typed name stays in the edit field; the list holds the table's code types only.
    m_cmbCodeType->setInsertPolicy(QComboBox::NoInsert);
    setBoxColour(m_cmbCodeType, lightYellow);
    connect(m_cmbCodeType, &QComboBox::activated, this,
            [this] { reportFailures([this] { onCmbCodeTypeClick(); }); });
    m_totalLabel = placed(new QLabel(typeFrame), QStringLiteral("Label1(0)"),
                          twipsRect(120, 720, 2760, 300));
    m_totalLabel->setAlignment(Qt::AlignCenter);

    QGroupBox *listFrame
        = newWhiteFrame(this, QStringLiteral("Frame2"), QStringLiteral("Code Text"),
                        twipsRect(120, 1380, 3000, 5940));
    m_List1 = placed(new QListWidget(listFrame), QStringLiteral("List1"),
                     twipsRect(120, 300, 2760, 5160));
    m_List1->setUniformItemSizes(true);
    m_List1->setSortingEnabled(true);
    setBoxColour(m_List1, lightYellow);
    m_List1->setMouseTracking(true);
    m_List1->viewport()->installEventFilter(this);
    connect(m_List1, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *current) { reportFailures([&] { onList1Click(current); }); });
    // Clicking the entry that is current already shows its snippet again (after a search).
    connect(m_List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { reportFailures([&] { onList1Click(item); }); });
    m_typeLabel = placed(new QLabel(listFrame), QStringLiteral("Label1(1)"),
                         twipsRect(120, 5520, 2760, 300));
    m_typeLabel->setAlignment(Qt::AlignCenter);

    QGroupBox *titleFrame
        = newWhiteFrame(this, QStringLiteral("Frame3"), QStringLiteral("Code Text"),
                        twipsRect(3240, 120, 6600, 780));
    m_Text2 = placed(new QLineEdit(titleFrame), QStringLiteral("Text2"),
                     twipsRect(120, 300, 6360, 345));
    m_Text2->setMaxLength(50);

    QGroupBox *authorFrame = newWhiteFrame(this, QStringLiteral("Frame4"), QStringLiteral("Author"),
                                           twipsRect(3240, 1020, 6600, 780));
    m_Text3 = placed(new QLineEdit(authorFrame), QStringLiteral("Text3"),
                     twipsRect(120, 300, 6360, 345));
    m_Text3->setMaxLength(70);

    QGroupBox *codeFrame = newWhiteFrame(this, QStringLiteral("Frame5"), QStringLiteral("Code"),
                                         twipsRect(3240, 1920, 6600, 5400));
    m_Text1 = placed(new QPlainTextEdit(codeFrame), QStringLiteral("Text1"),
                     twipsRect(120, 300, 6360, 4980));
    // Code keeps its lines and its tabs: a fixed-width font, no wrapping, both scroll bars, and
    // the Tab key types a tab.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_Text1->setFont(fixed);
    m_Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_Text1->setTabChangesFocus(false);
    m_Text1->setTabStopDistance(CodeTabColumns * QFontMetricsF(fixed).horizontalAdvance(u' '));
    m_Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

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
    static const Button buttons[] = {
        { "frmSearch", "Search", "Search for codesnippets", "edit-find",
          QStyle::SP_FileDialogContentsView, &frmCodeSnippets::onFrmSearchClick },
        { "btnPrint", "Print", "Print Snippets", "document-print",
          QStyle::SP_FileDialogDetailedView, &frmCodeSnippets::onBtnPrintClick },
        { "btnNew", "New", "New Code Snippet", "document-new", QStyle::SP_FileIcon,
          &frmCodeSnippets::onBtnNewClick },
        { "btnCopy", "Copy", "Copy Code Snippet to the Clipboard", "edit-copy",
          QStyle::SP_DialogSaveButton, &frmCodeSnippets::onBtnCopyClick },
        { "btnDelete", "Delete", "Delete Code Snippet", "edit-delete", QStyle::SP_TrashIcon,
          &frmCodeSnippets::onBtnDeleteClick },
    };
    int top = 120;
    for (const Button &button : buttons) {
        QToolButton *made = newPictureButton(
            this, QString::fromLatin1(button.name), QString::fromLatin1(button.caption),
            QString::fromLatin1(button.toolTip), QString::fromLatin1(button.icon), button.fallback,
            twipsRect(9960, top, 1080, 1080));
        connect(made, &QToolButton::clicked, this, button.handler);
        top += 1200;
    }
}

// --- Load, activation, unload --------------------------------------------------------------

void frmCodeSnippets::loadData()
{
    m_rsCodeSnippet.setDatabaseName(databaseFile());
    m_rsCodeSnippet.setRecordSource(QStringLiteral("CodeSnippet"));
    m_database = data::Database::OpenDatabase(databaseFile());
    m_codeTypes = m_database->OpenRecordset(QStringLiteral("CodeType"));
}

void frmCodeSnippets::activate()
{
    skip([this] { m_rsCodeSnippet.Refresh(); });
    skip([this] {
        m_total = m_rsCodeSnippet.recordset().RecordCount();
        m_totalLabel->setText(recordsText(m_total));
    });
    FillCodeTypes();
}

void frmCodeSnippets::unloadData()
{
    skip([this] { m_rsCodeSnippet.Close(); });
    closeOwnData({ &m_codeTypes }, m_database);
}

// --- Code types and the title list ----------------------------------------------------------

void frmCodeSnippets::FillCodeTypes()
{
    if (!m_codeTypes) {
        return;
    }
    skip([this] { m_codeTypes->setIndex(QStringLiteral("PrimaryKey")); });
    const QSignalBlocker quiet(m_cmbCodeType);
    // The type name is the table's first column, whatever it is called.
    m_codeTypeList.FillList(m_cmbCodeType, *m_codeTypes,
                            [](const RecordRow &row) { return row.value(0); });
}

void frmCodeSnippets::SelectCodeType()
{
    // The name is a parameter: quotes, % or _ in it compare as plain text.
    m_rsCodeSnippet.setRecordSource(data::RecordSource { QStringLiteral("CodeSnippet"),
                                                         QStringLiteral("trim(CodeType) = trim(?)"),
                                                         { m_cmbCodeType->currentText() },
                                                         {} });
    m_rsCodeSnippet.Refresh();
    m_typeLabel->setText(recordsText(m_rsCodeSnippet.recordset().RecordCount()));
}

void frmCodeSnippets::countChanged(int by)
{
    m_total = std::max(0, m_total + by);
    m_totalLabel->setText(recordsText(m_total));
    skip([this] { m_typeLabel->setText(recordsText(m_rsCodeSnippet.recordset().RecordCount())); });
}

void frmCodeSnippets::FillList()
{
    const QSignalBlocker quiet(m_List1);
    m_List1->clear();
    // The rows are new: whatever row the tool tip showed holds another title now.
    m_lastToolTipRow = -1;
    m_List1->setToolTip(QString());
    skip([this] {
        m_titleList.FillList(m_List1, m_rsCodeSnippet.recordset(),
                             RecordList::column(QStringLiteral("CodeText")));
    });
}

void frmCodeSnippets::onCmbCodeTypeClick()
{
    if (!skip([this] { SelectCodeType(); })) {
        // The rows still read are another type's: list none rather than those.
        const QSignalBlocker quiet(m_List1);
        m_List1->clear();
        return;
    }
    FillList();
}

void frmCodeSnippets::onList1Click(QListWidgetItem *item)
{
    if (!item) {
        return;
    }
    m_selectedListIndex = m_List1->row(item);
    skip([&] {
        data::Recordset &snippets = m_rsCodeSnippet.recordset();
        const data::Bookmark wanted = m_titleList.bookmarkOf(item);
        if (!snippets.hasCurrentRecord() || snippets.bookmark() != wanted) {
            snippets.setBookmark(wanted);
        }
    });
}

bool frmCodeSnippets::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_List1->viewport() && event->type() == QEvent::MouseMove) {
        updateListToolTip(int(static_cast<QMouseEvent *>(event)->position().y()));
    }
    return ChildWindow::eventFilter(watched, event);
}

void frmCodeSnippets::updateListToolTip(int y)
{
    int itemHeight = m_List1->sizeHintForRow(0);
    if (itemHeight <= 0) {
        itemHeight = m_List1->fontMetrics().height();
    }
    const QModelIndex top = m_List1->indexAt(QPoint(0, 0));
    const int row = (top.isValid() ? top.row() : 0) + std::max(0, y) / itemHeight;
    if (row == m_lastToolTipRow) {
        return;
    }
    m_List1->setToolTip(row < m_List1->count() ? m_List1->item(row)->text() : QString());
    m_lastToolTipRow = row;
}

// --- New, delete, copy, print, search -------------------------------------------------------

void frmCodeSnippets::onBtnNewClick()
{
    if (m_newSnippet->NewRecordPending()) {
        return;
    }
    m_newSnippet->start([this] { m_rsCodeSnippet.recordset().AddNew(); });
}

void frmCodeSnippets::saveNewSnippet()
{
    // The type and the title are the table's first two columns, written by position.
    data::RecordSave save(m_rsCodeSnippet.recordset(), data::RecordSave::Start::Pending);
    save.setValue(0, m_cmbCodeType->currentText());
    save.setValue(1, m_Text2->text());
    save.commit();
}

void frmCodeSnippets::onBtnDeleteClick()
{
    if (m_newSnippet->NewRecordPending()) {
        return;
    }
    services().beep();
    const QMessageBox::StandardButton answer
        = services().question(this, QStringLiteral("Delete Record"),
                              QStringLiteral("Do you really want to delete this Code Snippet ?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        return;
    }
    skip([this] {
        data::Recordset &snippets = m_rsCodeSnippet.recordset();
        const data::Bookmark deleted = snippets.bookmark();
        snippets.Delete();
        countChanged(-1);
        // The entry of the deleted snippet goes, however the snippet was reached: by its entry,
        // by the search or as a new one just saved.
        const int entry = entryOfBookmark(m_List1, m_titleList, deleted);
        if (entry >= 0) {
            const QSignalBlocker quiet(m_List1);
            delete m_List1->takeItem(entry);
            m_List1->setCurrentItem(nullptr);
            m_lastToolTipRow = -1;
        }
    });
}

void frmCodeSnippets::onBtnCopyClick()
{
    m_Text1->selectAll();
    services().setClipboardText(m_Text1->toPlainText());
}

void frmCodeSnippets::onBtnPrintClick()
{
    try {
        std::unique_ptr<QPrinter> printer = defaultPrinter(services());
        PrinterDocument document(*printer);
        printSnippet(document, m_Text2->text(), m_Text1->toPlainText());
        services().showStatus(QStringLiteral("Printed \"%1\".").arg(m_Text2->text()));
    } catch (const PrintFailure &failure) {
        showFailure(services(), this, QStringLiteral("Printing"), failure.description(),
                    QMessageBox::Warning);
    }
}

void frmCodeSnippets::onFrmSearchClick()
{
    frmSearchCode search(services(), m_rsCodeSnippet, this);
    search.exec();
}
