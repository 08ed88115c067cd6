#pragma once

#include "app/ChildWindow.h"
#include "app/RecordList.h"
#include "crypto/SealingKey.h"
#include "data/BoundDataSource.h"

#include <QTimer>

#include <memory>

class NewRecordOnLeavingKey;
class NotesBox;
class QAbstractButton;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace notebook {
class SealedNoteBinding;
}

// The site log-in notebook: the sites on the left, the chosen site's notes in the frame on the
// right. The notes are kept sealed in the file; the window asks for the passphrase when it
// opens, holds the key only while it is open, and wipes it when it closes.
class frmPasswords : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmPasswords(Services &services, QWidget *parent = nullptr);

    data::BoundDataSource &rsPasswords() { return m_rsPasswords; }
    bool newRecordPending() const;
    bool isUnlocked() const { return m_key != nullptr; }
    // Clears the clipboard again when it still holds copied notes; runs 30 s after a copy.
    QTimer &clipboardTimer() { return m_clipboardTimer; }

    // How long a copied note stays on the clipboard.
    static constexpr int clipboardMilliseconds = 30000;

protected:
    // Made by ChildWindow::create, which alone destroys it.
    ~frmPasswords() override;
    void loadData() override;
    void activate() override;
    void unloadData() override;
    Refusal writeBeforeLeaving() override;
    void giveUpEdits() override;

private:
    void createControls();
    void unlockNotebook();
    void fillSiteList();
    void showFirst();
    void offerToRemoveClearBackups(int sealedNotes);
    void onSiteChosen(QListWidgetItem *item, QListWidgetItem *previous);
    void showRefusedMove(QListWidgetItem *previous, const QString &refusal);
    QString storedSiteName();
    QString refusedName();
    void onBtnNewClick();
    void saveNewSite();
    void afterNewSiteSaved();
    bool reportNewSiteFailure(const QString &description);
    void onBtnDeleteClick();
    void onBtnCopyClick();
    void copyToClipboard(const QString &text);
    void clearClipboard();
    void forgetSelection(const QString &text);
    void onBtnPassphraseClick();

    data::BoundDataSource m_rsPasswords;
    RecordList m_records; // RecordBookmarks
    std::unique_ptr<crypto::SealingKey> m_key;
    notebook::SealedNoteBinding *m_notes = nullptr; // owned by the data source's binding
    NewRecordOnLeavingKey *m_newSite = nullptr;
    QTimer m_clipboardTimer;
    QString m_copied;

    QListWidget *m_siteList = nullptr; // List1
    QGroupBox *m_notesFrame = nullptr; // Frame1
    NotesBox *m_notesBox = nullptr; // Text2
    QLineEdit *m_siteNameBox = nullptr; // Text1
    QAbstractButton *m_btnNew = nullptr;
    QAbstractButton *m_btnDelete = nullptr;
    QAbstractButton *m_btnCopy = nullptr;
    QAbstractButton *m_btnPassphrase = nullptr;
};
