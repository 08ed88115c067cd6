/*
 * Runs a window of log-in sites, each with a note that can be read only while the notebook's key
 * is held. Loading opens the recordset, gets the key from a passphrase and reads the records
 * again; activation fills the list and shows the first site. Choosing an entry moves the
 * recordset, which writes the edits of the site being left through the bound boxes, so a refused
 * write puts the list back. While a new site is pending, moving, deleting and changing the
 * passphrase do nothing. Unloading closes the recordset before it drops the key, because the last
 * edits still have to be sealed.
 */
#include "notebook/frmPasswords.h"

#include "app/BlueWindowControls.h"
#include "app/BoundControls.h"
#include "app/ErrorBox.h"
#include "app/NewRecordOnLeavingKey.h"
#include "app/Placed.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "app/Twips.h"
#include "data/Backup.h"
#include "data/EngineError.h"
#include "notebook/KeyDerivation.h"
#include "notebook/NotebookFile.h"
#include "notebook/NotesBox.h"
#include "notebook/SealedNoteBinding.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

namespace {

// Besides naming the column, this is compared with EngineError::column() to tell a refused site
// name from other failed writes.
const QString siteColumn = QStringLiteral("SiteName");
QString newSiteTitle()
{
    return frmPasswords::tr("New Site");
}

QString passphraseTitle()
{
    return frmPasswords::tr("Change Passphrase");
}

ChildWindow::Settings passwordsSettings()
{
    return ChildWindow::Settings::form(QStringLiteral("frmPasswords"),
                                       frmPasswords::tr("Passwords"), twipsSize(9600, 6600))
        .maximisedWhenShown()
        .onBlue();
}

const QColor lightCyan(192, 255, 255);

QLabel *newLabel(QWidget *parent, const QString &name, const QString &text, const QRect &place)
{
    auto *label = placed(new QLabel(text, parent), name, place);
    setWhiteText(label);
    return label;
}

// The buttons share one row and one size, so a caller gives only the left edge. The edges lie 585
// twips apart (7140, 7725, 8310, 8895), which leaves a gap of 45 between buttons 540 wide.
QAbstractButton *newSquareButton(QWidget *parent, const QString &name, QStyle::StandardPixmap icon,
                                 const QString &tip, int left)
{
    auto *button = placed(new QToolButton(parent), name, twipsRect(left, 5460, 540, 480));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(tip);
    return button;
}

// An unlocked key or a refusal in words a person can act on; the passphrase is wiped either
// way.
std::unique_ptr<crypto::SealingKey> keyFrom(notebook::NotebookFile &file, QString passphrase,
                                            bool first,
                                            notebook::NotebookFile::SealedNotes sealedNotes
                                            = notebook::NotebookFile::SealedNotes::Refuse)
{
    try {
        // unlock() answers a wrong passphrase with null instead of throwing, so a caller has to
        // test the result as well as let failures through.
        std::unique_ptr<crypto::SealingKey> key = first
            ? file.create(passphrase, crypto::KdfParameters::standard(), sealedNotes)
            : file.unlock(passphrase);
        crypto::wipe(passphrase);
        return key;
    } catch (...) {
        crypto::wipe(passphrase);
        throw;
    }
}

// The notebook's file through the window's connection; the key is derived off the window's
// thread, with a busy bar in the window.
notebook::NotebookFile notebookOf(QWidget *window, data::Connection &connection)
{
    // The result keeps a reference to the connection and its derivation keeps the window pointer,
    // so it must not outlive either; the callers hold it as a local for one task.
    return notebook::NotebookFile(connection,
                                  [window](const QString &passphrase, const QByteArray &salt,
                                           const crypto::KdfParameters &parameters) {
                                      return deriveAside(window, passphrase, salt, parameters);
                                  });
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

frmPasswords::frmPasswords(Services &services, QWidget *parent)
    : ChildWindow(services, passwordsSettings(), parent)
{
    createControls();
}

frmPasswords::~frmPasswords() = default;

bool frmPasswords::newRecordPending() const
{
    // The pending state is kept by m_newSite, so this can be asked only after createControls() has
    // made it.
    return m_newSite->NewRecordPending();
}

void frmPasswords::createControls()
{
    QLabel *siteLabel
        = newLabel(this, QStringLiteral("Label1"), tr("Site"), twipsRect(120, 120, 3000, 285));
    siteLabel->setAlignment(Qt::AlignCenter);
    m_siteList
        = placed(new QListWidget(this), QStringLiteral("List1"), twipsRect(120, 420, 3000, 6060));
    m_siteList->setUniformItemSizes(true);
    setBoxColour(m_siteList, lightCyan);
    // A row set by code arrives here just as a user's click does. Code that has to move the
    // highlight without moving the recordset blocks the list's signals first.
    connect(m_siteList, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *item, QListWidgetItem *previous) {
                reportFailures([&] { onSiteChosen(item, previous); });
            });

    m_notesFrame
        = placed(new QGroupBox(this), QStringLiteral("Frame1"), twipsRect(3300, 120, 6180, 5040));
    setWhiteText(m_notesFrame);
    // The box is a child of the frame, so its place counts from the frame's corner and not from
    // the window's.
    m_notesBox = placed(new NotesBox(m_notesFrame), QStringLiteral("Text2"),
                        twipsRect(120, 330, 5940, 4590));
    m_notesBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setBoxColour(m_notesBox, lightCyan);
    m_notesBox->copy = [this](const QString &text) {
        copyToClipboard(text);
    };
    m_notesBox->selected = [this](const QString &text) {
        forgetSelection(text);
    };

    newLabel(this, QStringLiteral("Label2"), tr("Site Name:"), twipsRect(3300, 5280, 3600, 285));
    m_siteNameBox
        = placed(new QLineEdit(this), QStringLiteral("Text1"), twipsRect(3300, 5580, 3600, 345));
    setBoxColour(m_siteNameBox, lightCyan);

    m_btnNew = newSquareButton(this, QStringLiteral("btnNew"), QStyle::SP_FileIcon,
                               tr("New Record"), 7140);
    m_btnDelete = newSquareButton(this, QStringLiteral("btnDelete"), QStyle::SP_TrashIcon,
                                  tr("Delete Record"), 7725);
    m_btnCopy = newSquareButton(this, QStringLiteral("btnCopy"), QStyle::SP_FileLinkIcon,
                                tr("Copy Notes (cleared after 30 seconds)"), 8310);
    m_btnPassphrase = newSquareButton(this, QStringLiteral("btnPassphrase"),
                                      QStyle::SP_DialogResetButton, passphraseTitle(), 8895);
    connect(m_btnNew, &QAbstractButton::clicked, this, &frmPasswords::onBtnNewClick);
    connect(m_btnDelete, &QAbstractButton::clicked, this, &frmPasswords::onBtnDeleteClick);
    connect(m_btnCopy, &QAbstractButton::clicked, this, &frmPasswords::onBtnCopyClick);
    connect(m_btnPassphrase, &QAbstractButton::clicked, this, &frmPasswords::onBtnPassphraseClick);

    // The name box first: the notes are sealed for the name it gives the record.
    bindControl(m_rsPasswords, m_siteNameBox, siteColumn);
    notebook::SealedNoteBinding::Sources sources;
    // Asked anew at each use, because m_key is null until the notebook is unlocked, is replaced
    // when the passphrase changes and is dropped on unloading. A stored pointer would be left
    // dangling.
    sources.key = [this] {
        return m_key.get();
    };
    // Read from the recordset and not from the name box: the box may already hold a new name, for
    // which the stored note was not sealed.
    sources.storedSite = [this] {
        return m_rsPasswords.recordset().value(siteColumn).toString();
    };
    sources.siteToStore = [this] {
        return m_siteNameBox->text();
    };
    // The frame's caption names the site whose notes the box shows, whichever way it came to
    // be shown.
    sources.shown = [this](const QString &site) {
        m_notesFrame->setTitle(site);
    };
    auto notes = std::make_unique<notebook::SealedNoteBinding>(m_notesBox, std::move(sources));
    // bind() takes the binding over; m_notes only points to it, for isDamaged(), and is valid as
    // long as m_rsPasswords keeps it.
    m_notes = notes.get();
    m_rsPasswords.bind(std::move(notes), QStringLiteral("Password"));

    // Three callbacks carry a new site through: saveNew writes the row, afterSave brings the list
    // and the recordset to it, and onFailure gives it up. Both endings lower the pending state
    // that holds the other actions back.
    m_newSite = new NewRecordOnLeavingKey(m_siteNameBox, this);
    m_newSite->saveNew = [this] {
        saveNewSite();
    };
    m_newSite->afterSave = [this] {
        afterNewSiteSaved();
    };
    m_newSite->onFailure = [this](const QString &description) {
        return reportNewSiteFailure(description);
    };

    // Each copy starts the single-shot timer again, so the delay counts from the latest one: with
    // 30 seconds, copies made at 0 and 20 seconds lead to one clearing at 50.
    m_clipboardTimer.setSingleShot(true);
    m_clipboardTimer.setInterval(clipboardMilliseconds);
    connect(&m_clipboardTimer, &QTimer::timeout, this, &frmPasswords::clearClipboard);
}

// --- Load, activation, unload --------------------------------------------------------------

void frmPasswords::loadData()
{
    // The source is opened before unlocking because unlockNotebook() works on its connection. When
    // unlocking throws, the second reading is not reached.
    m_rsPasswords.setDatabaseName(databaseFile());
    m_rsPasswords.setRecordSource(notebook::NotebookFile::sites());
    m_rsPasswords.Refresh();
    unlockNotebook();
    // Notes sealed while unlocking are read again.
    m_rsPasswords.Refresh();
}

void frmPasswords::unlockNotebook()
{
    notebook::NotebookFile file = notebookOf(this, m_rsPasswords.recordset().connection());
    // Without a key record the passphrase is about to be chosen, not checked. Sealed notes are
    // looked for in that case alone; otherwise the list stays empty and the question below is
    // passed over.
    const bool first = !file.hasKey();
    auto sealedNotes = notebook::NotebookFile::SealedNotes::Refuse;
    const QStringList sealed = first ? file.sealedWithoutKey() : QStringList();
    if (!sealed.isEmpty()) {
        // A new key would never open these notes; the user decides, knowing that.
        if (services().question(this, settings().caption,
                                tr("The notebook's key record is missing, but the notes of %1 are "
                                   "sealed: they cannot be opened without it. Restore the database "
                                   "from a backup that holds the key record (the copies in the "
                                   "folder \"backups\" beside it).\n\nStart the notebook again "
                                   "with a new passphrase? The sealed notes then stay in the file "
                                   "as they are, shown as damaged.")
                                    .arg(sealed.join(QStringLiteral(", "))),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes) {
            throw data::EngineError(tr("The notebook's key record is missing. The "
                                       "notebook stays locked; nothing in it was "
                                       "changed."));
        }
        sealedNotes = notebook::NotebookFile::SealedNotes::KeepAsTheyAre;
    }
    std::optional<QString> typed = services().passphrase(
        this, first ? Services::PassphraseRequest::Choose : Services::PassphraseRequest::Unlock);
    // No answer and an empty one are treated alike, so neither gets as far as deriving a key.
    if (!typed || typed->isEmpty()) {
        throw data::EngineError(tr("No passphrase was given; the notebook stays "
                                   "locked."));
    }
    m_key = keyFrom(file, std::move(*typed), first, sealedNotes);
    // Null means that the passphrase was turned down. Throwing ends loadData() here, with m_key
    // still null.
    if (!m_key) {
        throw data::EngineError(tr("The passphrase is wrong. The notebook stays "
                                   "locked; nothing in it was changed. If you are "
                                   "sure of the passphrase, the notebook's key "
                                   "record may be damaged: a backup holds it as it "
                                   "was."));
    }
    if (!file.notice().isEmpty()) {
        services().messageBox(this, settings().caption, file.notice(), QMessageBox::Information);
    }
    // Backups are brought up at the first unlocking only; a later unlock() may also seal and count
    // clear notes, but does not lead here.
    if (first && file.sealedClearNotes() > 0) {
        offerToRemoveClearBackups(file.sealedClearNotes());
    }
}

// Collects the copies first, then asks once about all of them. Without copies, or without a Yes,
// no file is touched.
void frmPasswords::offerToRemoveClearBackups(int sealedNotes)
{
    const QString database = databaseFile();
    const QString backupFolder = services().dataLocation().backupFolder();
    QStringList backups;
    for (const data::FoundCopy &copy : data::copiesOf(database, backupFolder)) {
        backups.append(copy.path);
    }
    if (backups.isEmpty()) {
        return;
    }
    QStringList listed;
    for (const QString &backup : backups) {
        listed.append(shown(backup));
    }
    const QString title = settings().caption;
    if (services().question(
            this, title,
            tr("The notes of %1 were kept in the clear until now; from now on they "
               "are sealed. These backups were made before and still hold them in "
               "the clear:\n\n%2\n\nRemove them? A new backup of the database, "
               "with the notes sealed, is made in their place.")
                .arg(sealedNotes == 1 ? tr("one site") : tr("%1 sites").arg(sealedNotes),
                     listed.join(u'\n')),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes) {
        return;
    }
    QStringList kept;
    // A backup that cannot be removed does not stop the loop; its path is kept for the message, so
    // that the user can find it.
    for (const QString &backup : backups) {
        if (!QFile::remove(backup)) {
            kept.append(shown(backup));
        }
    }
    QString made;
    // The new backup is tried even when some old ones stayed. attempt() turns an exception into
    // text, and an empty text means success.
    const QString failure
        = attempt([&] { made = data::backupDatabase(database, backupFolder, services().today()); });
    if (!kept.isEmpty() || !failure.isEmpty()) {
        QString text;
        if (!kept.isEmpty()) {
            text = tr("These backups could not be removed; remove them by hand:\n\n%1")
                       .arg(kept.join(u'\n'));
        }
        if (!failure.isEmpty()) {
            // Both troubles can come together; the blank line is put in only when the list of kept
            // backups stands before the failure.
            text += (text.isEmpty() ? QString() : QStringLiteral("\n\n")) + failure;
        }
        showFailure(services(), this, title, text);
        return;
    }
    // Reached only when every listed backup was removed, so backups.size() is also the number
    // removed.
    services().showStatus(tr("%1 backups holding the notes in the clear were "
                             "removed; the new backup is %2.")
                              .arg(backups.size())
                              .arg(shown(made)));
}
void frmPasswords::activate()
{
    // Refreshing would read the recordset anew under the row being added, so an activation leaves
    // a pending site alone.
    if (newRecordPending()) {
        return;
    }
    skip([this] { m_rsPasswords.Refresh(); });
    fillSiteList();
    showFirst();
}

void frmPasswords::unloadData()
{
    // A copied note is taken back now instead of being left for the timer, which belongs to this
    // window.
    clearClipboard();
    // The last edits are sealed while the key is still there; then the key is wiped.
    skip([this] { m_rsPasswords.Close(); });
    // The box is emptied after Close(), not before: cleared earlier, it would offer an empty note
    // for writing in place of the text typed.
    m_notesBox->clear();
    m_key.reset();
}

// --- The site list -------------------------------------------------------------------------

void frmPasswords::fillSiteList()
{
    // Filling can change the current item, and each change would make onSiteChosen() move the
    // recordset. The callers choose an entry themselves once the list is complete.
    const QSignalBlocker quiet(m_siteList);
    skip([this] {
        m_records.FillList(m_siteList, m_rsPasswords.recordset(), RecordList::column(siteColumn));
    });
}

void frmPasswords::showFirst()
{
    if (m_siteList->count() > 0) {
        m_siteList->setCurrentRow(0); // shows the site through onSiteChosen
        return;
    }
    // With an empty list no entry can be chosen and onSiteChosen() is not called, so the boxes are
    // brought up to date directly, as after the last site was deleted.
    skip([this] { m_rsPasswords.showCurrent(); });
}

void frmPasswords::onSiteChosen(QListWidgetItem *item, QListWidgetItem *previous)
{
    // There is no item when the list loses its current entry. While a site is pending, the
    // recordset has to stay on the new row.
    if (!item || newRecordPending()) {
        return;
    }
    // Only a move away from a shown entry writes typed edits back; a list filled anew has none.
    if (!previous) {
        skip([&] { m_records.select(m_rsPasswords.recordset(), item); });
        return;
    }
    QString refusal;
    try {
        m_records.select(m_rsPasswords.recordset(), item);
    } catch (const data::EngineError &error) {
        // For a refused name, refusedName() also puts the stored name back into its box; other
        // failures are told in their own words and leave the box as typed.
        refusal = error.column() == siteColumn ? refusedName() : error.description();
    } catch (const std::exception &error) {
        refusal = QString::fromLocal8Bit(error.what());
    }
    if (!refusal.isEmpty()) {
        showRefusedMove(previous, refusal);
    }
}

// The refusal is captured by copy, so the callback does not depend on the caller's string.
void frmPasswords::showRefusedMove(QListWidgetItem *previous, const QString &refusal)
{
    // The site shown stays current, its notes as typed, and so does its entry; then the user
    // is told why.
    returnToEntry(m_siteList, m_siteList->row(previous),
                  [this, refusal] { showFailure(services(), this, settings().caption, refusal); });
}

// Gives an empty name when there is no current record. What has been typed in the name box plays
// no part.
QString frmPasswords::storedSiteName()
{
    QString name;
    skip([&] {
        const data::Recordset &sites = m_rsPasswords.recordset();
        if (sites.hasCurrentRecord()) {
            name = sites.value(siteColumn).toString();
        }
    });
    return name;
}

// This does more than word the refusal: it resets the name box. It has to be called once for each
// refusal, since a second call would take the restored name for the typed one.
QString frmPasswords::refusedName()
{
    // The site keeps its name, under which its notes are sealed; the notes typed stay and are
    // written with the next move. A name is refused when it is empty or, being the table's
    // key, when another site has it.
    const QString typed = m_siteNameBox->text();
    const QString stored = storedSiteName();
    m_siteNameBox->setText(stored);
    // With "Mail" stored, typing only blanks gives the first message; typing "Bank" when that site
    // exists gives the second.
    if (typed.trimmed().isEmpty()) {
        return tr("The Site Name box was emptied: every site needs a name. The site "
                  "keeps its name '%1'.")
            .arg(stored);
    }
    // Both names go in by one arg() call, so a typed name that itself contains "%2" is not filled
    // in as a place marker.
    return tr("There is already a site '%1'; every site needs a Site Name of its "
              "own. The site keeps its name '%2'.")
        .arg(typed, stored);
}

ChildWindow::Refusal frmPasswords::writeBeforeLeaving()
{
    // Leaving writes what can be written: a name the file refuses is given up, and the notes
    // typed are written under the name the site has; the status line says so.
    if (newRecordPending() || !m_rsPasswords.isOpen()) {
        return {};
    }
    QString failure;
    QWidget *box = m_notesBox;
    try {
        m_rsPasswords.UpdateRecord();
        return {};
    } catch (const data::EngineError &error) {
        if (error.column() != siteColumn) {
            failure = error.description();
        } else {
            // refusedName() has to come before the second try. It puts the stored name back into
            // the box, from which the note binding takes the name to seal for; without that the
            // same name would be refused again.
            services().showStatus(refusedName());
            failure = attempt([this] { m_rsPasswords.UpdateRecord(); });
            box = m_siteNameBox;
        }
    } catch (const std::exception &error) {
        failure = QString::fromLocal8Bit(error.what());
    }
    if (failure.isEmpty()) {
        return {};
    }
    // The box handed back is the one the trouble began with: the name box when the name was
    // refused first, otherwise the notes box.
    return { failure, box };
}

void frmPasswords::giveUpEdits()
{
    // Showing the stored record again replaces what was typed and resets the note binding, so that
    // no edit is left to write.
    m_rsPasswords.showCurrent();
}

// --- New and Delete ------------------------------------------------------------------------

void frmPasswords::onBtnNewClick()
{
    if (newRecordPending()) {
        return;
    }
    m_newSite->start([this] { m_rsPasswords.recordset().AddNew(); });
}

void frmPasswords::saveNewSite()
{
    // The name is stored without blanks around it; the box shows what is stored.
    const QString name = m_siteNameBox->text().trimmed();
    m_siteNameBox->setText(name);
    data::Recordset &sites = m_rsPasswords.recordset();
    // A name that the table refuses is not caught here; the exception goes up to the caller, and
    // giving up the row is left to reportNewSiteFailure().
    sites.setValue(siteColumn, name);
    sites.Update();
}

void frmPasswords::afterNewSiteSaved()
{
    fillSiteList();
    // The new entry may stand anywhere in the refilled list, so it is found by its bookmark and
    // not by its position.
    const data::Bookmark saved = m_rsPasswords.recordset().LastModified();
    for (int row = 0; row < m_siteList->count(); ++row) {
        if (m_records.bookmarkOf(m_siteList->item(row)) == saved) {
            // Only the highlight is to move here; the recordset is brought to the new record by
            // setBookmark() below.
            const QSignalBlocker quiet(m_siteList);
            m_siteList->setCurrentRow(row);
            break;
        }
    }
    skip([&] { m_rsPasswords.recordset().setBookmark(saved); });
    // Lowered last, so that activate() and onSiteChosen() keep holding back until the list and the
    // recordset agree.
    m_newSite->setNewRecordPending(false);
}

bool frmPasswords::reportNewSiteFailure(const QString &description)
{
    // The row still counts as pending while the message is up, so an activation of the window in
    // the meantime does not refresh the recordset.
    showFailure(services(), this, newSiteTitle(), description);
    // The refused row is given up; the list is refilled all the same.
    skip([this] { m_rsPasswords.recordset().CancelUpdate(); });
    m_newSite->setNewRecordPending(false);
    return true;
}

void frmPasswords::onBtnDeleteClick()
{
    if (newRecordPending()) {
        return;
    }
    skip([this] { m_rsPasswords.recordset().Delete(); });
    // The list still holds the deleted site, and the recordset needs a new current record; filling
    // the list and choosing its first entry settles both.
    fillSiteList();
    showFirst();
}

// --- Clipboard -----------------------------------------------------------------------------

void frmPasswords::onBtnCopyClick()
{
    // What the box shows for a damaged note is not the note, so it is not offered for copying.
    if (m_notes->isDamaged()) {
        return;
    }
    // A selection goes through the notes box, whose copy callback ends in copyToClipboard() too;
    // without one the whole note is taken. Either way the timer is started.
    if (m_notesBox->textCursor().hasSelection()) {
        m_notesBox->copySelection(false);
    } else {
        copyToClipboard(m_notesBox->toPlainText());
    }
}

void frmPasswords::copyToClipboard(const QString &text)
{
    // An empty text changes nothing: an earlier copy stays on the clipboard and its timer runs on.
    if (text.isEmpty()) {
        return;
    }
    services().setClipboardText(text);
    // Remembered so that clearClipboard() can tell this window's text from something copied later.
    m_copied = text;
    m_clipboardTimer.start();
}

// The comparison spares a selection that has come to hold other text, such as one made in another
// program.
void frmPasswords::forgetSelection(const QString &text)
{
    // Notes stay off the primary selection, which nothing would ever clear.
    if (services().selectionText() == text) {
        services().clearSelectionText();
    }
}

void frmPasswords::clearClipboard()
{
    m_clipboardTimer.stop();
    // Called by the timer and on unloading; with no remembered copy the clipboard is not even
    // read.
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
    if (newRecordPending() || !m_key) {
        return;
    }
    // Edits are written under the present key first. changePassphrase() works on the stored notes,
    // so text that was only in the box would be missing from them.
    QString failure = attempt([this] { m_rsPasswords.UpdateRecord(); });
    if (!failure.isEmpty()) {
        showFailure(services(), this, passphraseTitle(), failure);
        return;
    }
    std::optional<QString> current
        = services().passphrase(this, Services::PassphraseRequest::Unlock);
    if (!current) {
        return;
    }
    // Declared outside the lambda so that the new passphrase can be wiped below even when the work
    // ends in an exception.
    std::optional<QString> changed;
    failure = attempt([&] {
        notebook::NotebookFile file = notebookOf(this, m_rsPasswords.recordset().connection());
        // This key serves only as proof that the user knows the passphrase; the change itself
        // works with m_key.
        std::unique_ptr<crypto::SealingKey> confirmed = keyFrom(file, std::move(*current), false);
        if (!confirmed) {
            throw data::EngineError(tr("The passphrase is wrong; it was not "
                                       "changed."));
        }
        changed = services().passphrase(this, Services::PassphraseRequest::Change);
        // Giving no new passphrase leaves the lambda without a failure, so the code below still
        // reads the records again and shows the first site.
        if (!changed || changed->isEmpty()) {
            return;
        }
        std::unique_ptr<crypto::SealingKey> key
            = file.changePassphrase(*m_key, *changed, crypto::KdfParameters::standard());
        crypto::wipe(*changed);
        // The key is exchanged only after changePassphrase() has returned. If that throws, its
        // transaction leaves the notes under the old key, which m_key still holds.
        m_key = std::move(key);
    });
    if (changed) {
        crypto::wipe(*changed);
    }
    if (!failure.isEmpty()) {
        showFailure(services(), this, passphraseTitle(), failure);
        return;
    }
    // The stored notes now hold other sealed bytes, so they are read again before the binding
    // opens them with the new key.
    skip([this] { m_rsPasswords.Refresh(); });
    fillSiteList();
    showFirst();
}
