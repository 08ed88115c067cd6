/*
 * Shows the list of sites next to the chosen site's name and notes, and keeps the notebook's key
 * while the window is loaded. Loading opens the table, asks for the passphrase and sets m_key,
 * which the notes binding needs before it can show or seal anything. Choosing a row moves the
 * recordset of m_rsPasswords, whose bound controls show the record. While a new record is pending,
 * the other record actions return at once. Copied notes are remembered in m_copied until the timer
 * or unloading clears them.
 */
#include "notebook/frmPasswords.h"

#include "app/BoundControls.h"
#include "app/ErrorBox.h"
#include "app/NewRecordOnLeavingKey.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "app/Twips.h"
#include "data/EngineError.h"
#include "notebook/NotebookFile.h"
#include "notebook/NotesBox.h"
#include "notebook/SealedNoteBinding.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

namespace {

const QString siteColumn = QStringLiteral("SiteName");
const QString newSiteTitle = QStringLiteral("New Site");
const QString passphraseTitle = QStringLiteral("Change Passphrase");

ChildWindow::Settings passwordsSettings()
{
    ChildWindow::Settings settings;
    settings.name = QStringLiteral("frmPasswords");
    settings.caption = QStringLiteral("Passwords");
    settings.loadFailureTitle = QStringLiteral("Load Form");
    settings.maximised = true;
    settings.background = QColor(0, 0, 255);
    settings.designedSize = QSize(twipsToPixels(9600), twipsToPixels(6600));
    return settings;
}

void colourLightCyan(QWidget *box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(192, 255, 255));
    box->setPalette(palette);
}

QLabel *newLabel(QWidget *parent, const QString &name, const QString &text, const QRect &place)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

// `left` is in twips like the fixed top and size. The four buttons start at 7140, 7725, 8310 and
// 8895, which is 585 apart and leaves 45 between buttons 540 wide.
QAbstractButton *newSquareButton(QWidget *parent, const QString &name, QStyle::StandardPixmap icon,
                                 const QString &tip, int left)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(tip);
    button->setGeometry(twipsRect(left, 5460, 540, 480));
    return button;
}

// An unlocked key or a refusal in words a person can act on; the passphrase is wiped either
// way.
std::unique_ptr<crypto::SealingKey> keyFrom(notebook::NotebookFile &file, QString passphrase,
                                            bool first)
{
    // A null key means unlock found the passphrase wrong; other failures arrive as exceptions.
    try {
        std::unique_ptr<crypto::SealingKey> key = first
            ? file.create(passphrase, crypto::KdfParameters::standard())
            : file.unlock(passphrase);
        crypto::wipe(passphrase);
        return key;
    } catch (...) {
        crypto::wipe(passphrase);
        throw;
    }
}

} // namespace

frmPasswords::frmPasswords(Services &services, QWidget *parent)
    : ChildWindow(services, passwordsSettings(), parent)
{
    createControls();
}

frmPasswords::~frmPasswords() = default;

bool frmPasswords::NewRecordPending() const
{
    return m_newSite->NewRecordPending();
}

void frmPasswords::createControls()
{
    QLabel *siteLabel = newLabel(this, QStringLiteral("Label1"), QStringLiteral("Site"),
                                 twipsRect(120, 120, 3000, 285));
    siteLabel->setAlignment(Qt::AlignCenter);
    m_List1 = new QListWidget(this);
    m_List1->setObjectName(QStringLiteral("List1"));
    m_List1->setGeometry(twipsRect(120, 420, 3000, 6060));
    m_List1->setUniformItemSizes(true);
    colourLightCyan(m_List1);
    // currentItemChanged also fires for the arrow keys and for setCurrentRow, and passes null when
    // no item is current.
    connect(m_List1, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *item) { onList1Click(item); });

    m_Frame1 = new QGroupBox(this);
    m_Frame1->setObjectName(QStringLiteral("Frame1"));
    m_Frame1->setGeometry(twipsRect(3300, 120, 6180, 5040));
    QPalette framePalette = m_Frame1->palette();
    framePalette.setColor(QPalette::WindowText, Qt::white);
    m_Frame1->setPalette(framePalette);
    m_Text2 = new NotesBox(m_Frame1);
    m_Text2->setObjectName(QStringLiteral("Text2"));
    m_Text2->setGeometry(twipsRect(120, 330, 5940, 4590));
    m_Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    colourLightCyan(m_Text2);
    m_Text2->copy = [this](const QString &text) {
        copyToClipboard(text);
    };
    m_Text2->selected = [this](const QString &text) {
        forgetSelection(text);
    };

    newLabel(this, QStringLiteral("Label2"), QStringLiteral("Site Name:"),
             twipsRect(3300, 5280, 3600, 285));
    m_Text1 = new QLineEdit(this);
    m_Text1->setObjectName(QStringLiteral("Text1"));
    m_Text1->setGeometry(twipsRect(3300, 5580, 3600, 345));
    colourLightCyan(m_Text1);

    m_btnNew = newSquareButton(this, QStringLiteral("btnNew"), QStyle::SP_FileIcon,
                               QStringLiteral("New Record"), 7140);
    m_btnDelete = newSquareButton(this, QStringLiteral("btnDelete"), QStyle::SP_TrashIcon,
                                  QStringLiteral("Delete Record"), 7725);
    m_btnCopy = newSquareButton(this, QStringLiteral("btnCopy"), QStyle::SP_FileLinkIcon,
                                QStringLiteral("Copy Notes (cleared after 30 seconds)"), 8310);
    m_btnPassphrase = newSquareButton(this, QStringLiteral("btnPassphrase"),
                                      QStyle::SP_DialogResetButton, passphraseTitle, 8895);
    connect(m_btnNew, &QAbstractButton::clicked, this, &frmPasswords::onBtnNewClick);
    connect(m_btnDelete, &QAbstractButton::clicked, this, &frmPasswords::onBtnDeleteClick);
    connect(m_btnCopy, &QAbstractButton::clicked, this, &frmPasswords::onBtnCopyClick);
    connect(m_btnPassphrase, &QAbstractButton::clicked, this, &frmPasswords::onBtnPassphraseClick);

    // The name box first: the notes are sealed for the name it gives the record.
    bindControl(m_rsPasswords, m_Text1, siteColumn);
    notebook::SealedNoteBinding::Sources sources;
    // Asked through functions and not copied, because m_key is empty until loading and is replaced
    // when the passphrase changes.
    sources.key = [this] {
        return m_key.get();
    };
    sources.storedSite = [this] {
        return m_rsPasswords.recordset().value(siteColumn).toString();
    };
    sources.siteToStore = [this] {
        return m_Text1->text();
    };
    auto notes = std::make_unique<notebook::SealedNoteBinding>(m_Text2, std::move(sources));
    // The data source takes the binding over; this plain pointer is kept to ask isDamaged later
    // and does not own it.
    m_notes = notes.get();
    m_rsPasswords.bind(std::move(notes), QStringLiteral("Password"));

    m_newSite = new NewRecordOnLeavingKey(m_Text1, this);
    m_newSite->saveNew = [this] {
        saveNewSite();
    };
    m_newSite->afterSave = [this] {
        afterNewSiteSaved();
    };
    m_newSite->onFailure = [this](const QString &description) {
        return reportNewSiteFailure(description);
    };

    // One shot per copy. The tip of btnCopy speaks of 30 seconds, so that text and
    // clipboardMilliseconds have to change together.
    m_clipboardTimer.setSingleShot(true);
    m_clipboardTimer.setInterval(clipboardMilliseconds);
    connect(&m_clipboardTimer, &QTimer::timeout, this, &frmPasswords::clearClipboard);
}

// --- Load, activation, unload --------------------------------------------------------------

void frmPasswords::loadData()
{
    // The recordset has to be open before unlocking, which works on its connection. Without a key
    // the notes box shows nothing and is read-only.
    m_rsPasswords.setDatabaseName(databaseFile());
    m_rsPasswords.setRecordSource(QStringLiteral("Passwords"));
    m_rsPasswords.Refresh();
    unlockNotebook();
    // Notes sealed while unlocking are read again.
    m_rsPasswords.Refresh();
}

void frmPasswords::unlockNotebook()
{
    notebook::NotebookFile file(m_rsPasswords.recordset().connection());
    const bool first = !file.hasKey();
    std::optional<QString> typed = services().passphrase(
        this, first ? Services::PassphraseRequest::Choose : Services::PassphraseRequest::Unlock);
    // Cancelling and an empty passphrase both end in an exception before a key is derived.
    if (!typed || typed->isEmpty()) {
        throw data::EngineError(QStringLiteral("No passphrase was given; the notebook stays "
                                               "locked."));
    }
    m_key = keyFrom(file, std::move(*typed), first);
    if (!m_key) {
        throw data::EngineError(QStringLiteral("The passphrase is wrong. The notebook stays "
                                               "locked; nothing in it was changed."));
    }
}

void frmPasswords::activate()
{
    // Coming back to the window must not refresh or reselect while a new site's name is being
    // typed.
    if (NewRecordPending()) {
        return;
    }
    skip([this] { m_rsPasswords.Refresh(); });
    FillList();
    showFirst();
}

void frmPasswords::unloadData()
{
    clearClipboard();
    // The last edits are sealed while the key is still there; then the key is wiped.
    skip([this] { m_rsPasswords.Close(); });
    // clear() drops the opened text together with its undo history.
    m_Text2->clear();
    m_key.reset();
}

// --- The site list -------------------------------------------------------------------------

void frmPasswords::FillList()
{
    // Filling can change the current item; unblocked, that would run onList1Click and move the
    // recordset during the filling. The callers pick the row afterwards.
    const QSignalBlocker quiet(m_List1);
    skip([this] {
        m_records.FillList(m_List1, m_rsPasswords.recordset(), RecordList::column(siteColumn));
    });
}

void frmPasswords::showFirst()
{
    if (m_List1->count() > 0) {
        m_List1->setCurrentRow(0); // shows the site through onList1Click
        return;
    }
    // With no sites there is no row change to trigger onList1Click, so the title and the bound
    // boxes are brought up to date here.
    m_Frame1->setTitle(QString());
    skip([this] { m_rsPasswords.showCurrent(); });
}

void frmPasswords::onList1Click(QListWidgetItem *item)
{
    if (!item || NewRecordPending()) {
        return;
    }
    skip([&] { m_records.select(m_rsPasswords.recordset(), item); });
    m_Frame1->setTitle(item->text());
}

// --- New and Delete ------------------------------------------------------------------------

void frmPasswords::onBtnNewClick()
{
    if (NewRecordPending()) {
        return;
    }
    m_newSite->start([this] { m_rsPasswords.recordset().AddNew(); });
}

void frmPasswords::saveNewSite()
{
    // The name is stored without blanks around it; the box shows what is stored.
    const QString name = m_Text1->text().trimmed();
    // Typing " Bank " stores "Bank". The box is set before Update because siteToStore reads the
    // name from it, and a note is sealed for exactly that name.
    m_Text1->setText(name);
    data::Recordset &sites = m_rsPasswords.recordset();
    sites.setValue(siteColumn, name);
    sites.Update();
}

void frmPasswords::afterNewSiteSaved()
{
    FillList();
    const data::Bookmark saved = m_rsPasswords.recordset().LastModified();
    for (int row = 0; row < m_List1->count(); ++row) {
        // The row is found by bookmark because the new site's place in the refilled list is not
        // known beforehand.
        if (m_records.bookmarkOf(m_List1->item(row)) == saved) {
            const QSignalBlocker quiet(m_List1);
            m_List1->setCurrentRow(row);
            break;
        }
    }
    skip([&] { m_rsPasswords.recordset().setBookmark(saved); });
    // Lifted last, so that list clicks stay without effect until the saved record is current.
    m_newSite->setNewRecordPending(false);
}

bool frmPasswords::reportNewSiteFailure(const QString &description)
{
    showFailure(services(), this, newSiteTitle, description);
    // The refused row is given up; the list is refilled all the same.
    skip([this] { m_rsPasswords.recordset().CancelUpdate(); });
    // Without this the list, the buttons and activation would go on treating the refused site as
    // pending.
    m_newSite->setNewRecordPending(false);
    return true;
}

void frmPasswords::onBtnDeleteClick()
{
    if (NewRecordPending()) {
        return;
    }
    skip([this] { m_rsPasswords.recordset().Delete(); });
    FillList();
    showFirst();
}

// --- Clipboard -----------------------------------------------------------------------------

void frmPasswords::onBtnCopyClick()
{
    if (m_notes->isDamaged()) {
        return;
    }
    // A selection wins over the whole text. copySelection comes back to copyToClipboard through
    // the copy callback, so both ways start the timer.
    if (m_Text2->textCursor().hasSelection()) {
        m_Text2->copySelection(false);
    } else {
        copyToClipboard(m_Text2->toPlainText());
    }
}

void frmPasswords::copyToClipboard(const QString &text)
{
    if (text.isEmpty()) {
        return;
    }
    services().setClipboardText(text);
    m_copied = text;
    // Starting again restarts the count: with 30 seconds, a copy at second 0 and another at second
    // 20 are cleared at second 50.
    m_clipboardTimer.start();
}

// Compares before clearing, so a selection that meanwhile belongs to something else stays.
void frmPasswords::forgetSelection(const QString &text)
{
    // Notes stay off the primary selection, which nothing would ever clear.
    if (services().selectionText() == text) {
        services().clearSelectionText();
    }
}

void frmPasswords::clearClipboard()
{
    // Unloading calls this as well as the timer, and a timer left running would fire again after
    // the window is unloaded.
    m_clipboardTimer.stop();
    if (m_copied.isEmpty()) {
        return;
    }
    // Something copied since then, by this or another program, is left alone.
    if (services().clipboardText() == m_copied) {
        services().setClipboardText(QString());
    }
    crypto::wipe(m_copied);
}

// --- Passphrase ----------------------------------------------------------------------------

void frmPasswords::onBtnPassphraseClick()
{
    if (NewRecordPending() || !m_key) {
        return;
    }
    // Edits are stored first, because changePassphrase reads the notes from the table and the
    // refresh at the end shows them from there.
    QString failure = attempt([this] { m_rsPasswords.UpdateRecord(); });
    if (!failure.isEmpty()) {
        showFailure(services(), this, passphraseTitle, failure);
        return;
    }
    // The current passphrase is asked for although m_key is already there: an open window alone is
    // not enough to change it.
    std::optional<QString> current
        = services().passphrase(this, Services::PassphraseRequest::Unlock);
    if (!current) {
        return;
    }
    std::optional<QString> changed;
    failure = attempt([&] {
        notebook::NotebookFile file(m_rsPasswords.recordset().connection());
        // Only whether a key comes back counts; it is dropped afterwards and m_key goes on serving
        // as the current one.
        std::unique_ptr<crypto::SealingKey> confirmed = keyFrom(file, std::move(*current), false);
        if (!confirmed) {
            throw data::EngineError(QStringLiteral("The passphrase is wrong; it was not "
                                                   "changed."));
        }
        changed = services().passphrase(this, Services::PassphraseRequest::Change);
        // Leaves the lambda only. No failure is set, so giving up still ends in the refresh below.
        if (!changed || changed->isEmpty()) {
            return;
        }
        std::unique_ptr<crypto::SealingKey> key
            = file.changePassphrase(*m_key, *changed, crypto::KdfParameters::standard());
        crypto::wipe(*changed);
        // Reached only when the transaction went through; after an exception m_key still fits the
        // notes in the file.
        m_key = std::move(key);
    });
    // Covers the exit by exception, which skips the wipe inside the lambda.
    if (changed) {
        crypto::wipe(*changed);
    }
    if (!failure.isEmpty()) {
        showFailure(services(), this, passphraseTitle, failure);
        return;
    }
    // The notes were rewritten by separate statements; sealed forms read earlier would no longer
    // open with the new m_key.
    skip([this] { m_rsPasswords.Refresh(); });
    FillList();
    showFirst();
}
