/*
 * Searches the rows the library's data source holds at the moment and lists the titles that match.
 * Each search writes the bookmarks of its hits into m_foundBookmarks and gives every list entry
 * the number of its slot there. Show Selection goes from the entry to its slot and bookmark and
 * moves the shared source, so the library shows the snippet with nothing handed back. Exit leaves
 * the source where it was.
 */
#include "snippets/frmSearchCode.h"

#include "app/ChildWindow.h"
#include "app/RecordList.h"
#include "app/Skip.h"
#include "app/Twips.h"
#include "snippets/SnippetSearch.h"
#include "snippets/SnippetWidgets.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

// With these window flags the title bar has no close button; the dialog is left by its own buttons
// or by Escape.
frmSearchCode::frmSearchCode(Services &services, data::BoundDataSource &rsCodeSnippet,
                             QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_services(services)
    , m_rsCodeSnippet(rsCodeSnippet)
{
    setObjectName(QStringLiteral("frmSearchCode"));
    setWindowTitle(tr("Search"));
    setModal(true);
    // What is painted stays as the background; the controls are drawn over it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(twipsToPixels(5220), twipsToPixels(5040));
    createControls();
    // Centres on the screen of the parent, not on the parent itself, and must follow
    // setFixedSize(), as it uses half the dialog's size. On an area 1920 pixels wide, a dialog 300
    // wide starts at 959 - 149 = 810.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void frmSearchCode::createControls()
{
    QLabel *searchLabel = newWhiteLabel(this, QStringLiteral("Label1"), tr("Search String:"),
                                        twipsRect(120, 180, 1440, 300));
    searchLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_searchTextBox
        = placed(new QLineEdit(this), QStringLiteral("txtSearch"), twipsRect(1680, 150, 2700, 345));

    auto *btnSearch
        = placed(new QToolButton(this), QStringLiteral("btnSearch"), twipsRect(4500, 60, 540, 540));
    btnSearch->setIcon(QIcon::fromTheme(QStringLiteral("edit-find"),
                                        style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    btnSearch->setIconSize(QSize(24, 24));
    btnSearch->setToolTip(tr("Start Search"));
    connect(btnSearch, &QToolButton::clicked, this, &frmSearchCode::search);

    m_inCodeTooBox = placed(new QCheckBox(tr("Search in code too"), this),
                            QStringLiteral("chkSearchCode"), twipsRect(1680, 540, 2700, 260));
    setWhiteText(m_inCodeTooBox);
    // Off: "zip" finds "Zip a folder" as well.
    m_matchCaseBox = placed(new QCheckBox(tr("&Match case"), this), QStringLiteral("chkMatchCase"),
                            twipsRect(1680, 800, 2700, 260));
    setWhiteText(m_matchCaseBox);

    newWhiteLabel(this, QStringLiteral("Label2"), tr("Found Entries:"),
                  twipsRect(120, 1070, 2400, 250));
    m_foundListBox
        = placed(new QListWidget(this), QStringLiteral("List1"), twipsRect(120, 1320, 4920, 2940));
    m_foundListBox->setUniformItemSizes(true);

    auto *btnShowSelection
        = placed(new QPushButton(tr("Show Selection"), this), QStringLiteral("btnShowSelection"),
                 twipsRect(120, 4440, 2040, 420));
    connect(btnShowSelection, &QPushButton::clicked, this, &frmSearchCode::onBtnShowSelectionClick);
    auto *btnExit = placed(new QPushButton(tr("Exit"), this), QStringLiteral("btnExit"),
                           twipsRect(3000, 4440, 2040, 420));
    btnExit->setToolTip(tr("Exit"));
    connect(btnExit, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSearchCode::keyPressEvent(QKeyEvent *event)
{
    // Enter in the search text or on its choices searches; elsewhere (the found list) it is
    // the dialog's default button, Show Selection.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget *focus = focusWidget();
    // The key is handled and accepted here, because passed on it would press the default button
    // and close the dialog before any search.
    if (enter && (focus == m_searchTextBox || focus == m_inCodeTooBox || focus == m_matchCaseBox)) {
        search();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmSearchCode::paintEvent(QPaintEvent *)
{
    paintBlueGradient(this);
}

void frmSearchCode::search()
{
    // The list and the bookmarks are emptied together, so that no entry of an earlier search can
    // point into the new slots, even when this search fails.
    m_foundListBox->clear();
    m_foundBookmarks.clear();
    QStringList titles;
    skip([&] {
        data::Recordset &snippets = m_rsCodeSnippet.recordset();
        // There is room for every record to match. A hit goes into the slot numbered by the titles
        // found so far, so the bookmark is written before the title is appended. Two hits among
        // three records fill slots 0 and 1, and slots 2 and 3 keep NoBookmark.
        m_foundBookmarks = QVector<data::Bookmark>(snippets.RecordCount() + 1, data::NoBookmark);
        const SnippetSearchOptions options {
            m_inCodeTooBox->isChecked(),
            m_matchCaseBox->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive,
        };
        searchSnippets(snippets, m_searchTextBox->text(), options,
                       [&](const QString &title, data::Bookmark bookmark) {
                           m_foundBookmarks[titles.size()] = bookmark;
                           titles.append(title);
                       });
    });
    // Whatever was found before a failure is shown.
    m_foundListBox->setUpdatesEnabled(false);
    m_foundListBox->addItems(titles);
    for (int slot = 0; slot < m_foundListBox->count(); ++slot) {
        m_foundListBox->item(slot)->setData(RecordSlotRole, slot);
    }
    m_foundListBox->setUpdatesEnabled(true);
}

void frmSearchCode::onBtnShowSelectionClick()
{
    skip([this] {
        const QListWidgetItem *item = m_foundListBox->currentItem();
        // An entry can be current without being selected; then the source is not moved. The return
        // leaves only the lambda, so the dialog closes in this case too.
        if (!item || !item->isSelected()) {
            return;
        }
        const int slot = item->data(RecordSlotRole).toInt();
        // An entry whose slot lies outside the bookmarks is ignored rather than read past their
        // end.
        if (slot < 0 || slot >= m_foundBookmarks.size()) {
            return;
        }
        m_rsCodeSnippet.recordset().setBookmark(m_foundBookmarks[slot]);
    });
    accept();
}
