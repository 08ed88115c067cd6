#pragma once

#include "app/ChildWindow.h"
#include "app/RecordList.h"
#include "data/BoundDataSource.h"
#include "data/Recordset.h"
#include "licences/LicenceStore.h"

#include <QList>
#include <QVector>

#include <functional>

#include <memory>

class NewRecordOnLeavingKey;
class QAbstractButton;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

// The licence register: the projects on the left; for the chosen project its licences listed
// by customer, the shown licence's fields, and New, Delete and Mass Mail. A new sale is saved
// when the customer box is left with a customer chosen; Mass Mail writes one mail to every
// licensed customer of the project who is on the mailing list. A licence whose boxes cannot be
// written stays shown, its boxes as typed, and a box says why; Escape gives the edits up.
class frmLicence : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmLicence(Services &services, QWidget *parent = nullptr);

    data::BoundDataSource &rsLicence() { return m_rsLicence; }
    bool NewRecordPending() const;
    QLineEdit *Text1(int index) const;
    // The recipients text of a mass mail: the collected addresses joined by ";".
    QString massMailRecipients() const;

protected:
    ~frmLicence() override;
    void loadData() override;
    void activate() override;
    void unloadData() override;
    Refusal writeBeforeLeaving() override;
    void giveUpEdits() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();
    QWidget *createFields();

    void FillCustomerList();
    void FillProjectList();
    void SelectProjectLicences();
    void FillUserList();
    void showFirstUser();

    void onProjectChosen(QListWidgetItem *item, QListWidgetItem *previous);
    void showProject(QListWidgetItem *item);
    // Whether the list may move on from `previous`: the shown licence is written first. When it
    // cannot be, the list goes back to `previous` and the user is told why.
    bool mayLeaveEntry(QListWidget *list, QListWidgetItem *previous);
    void onUserChosen(QListWidgetItem *item, QListWidgetItem *previous);
    void onCustomerChosen(int index);
    void onBtnNewClick();
    void newSale();
    void afterNewSale();
    bool reportRefusedSale(const QString &description);
    void cancelNewSale();
    void onBtnDeleteClick();
    void onBtnMassMailClick();
    void onBtnRenewalClick();

    // The entry of the customer list chosen in the combo box, -1 when none is.
    int chosenCustomer() const;
    // Why a box of the shown licence cannot be written as typed, and which box.
    Refusal boxRefusal() const;
    // Writes the shown licence's edits; says why it cannot.
    Refusal writeShownLicence();
    void showRefusal(const Refusal &refusal);
    void selectListedLicence(data::Bookmark bookmark);

    struct CheckedBox
    {
        QLineEdit *box;
        QString label;
        std::function<QString(const QString &label, const QString &text)> problem;
    };

    // The window's own store: the projects, the customers and the list of a project's licences.
    std::unique_ptr<LicenceStore> m_store;
    data::BoundDataSource m_rsLicence;
    RecordList m_projectList; // ProjectBookmarks
    RecordList m_customerList; // CustomerBookmarks
    QVector<data::Bookmark> m_userBookmarks; // UserBookmarks
    NewRecordOnLeavingKey *m_newSale = nullptr;
    QString m_shownProject;
    QList<CheckedBox> m_checkedBoxes;
    QWidget *m_saleRefusalBox = nullptr;

    QListWidget *m_projectListBox = nullptr; // List1
    QGroupBox *m_licenceFrame = nullptr; // Frame1
    QComboBox *m_cmbCustomer = nullptr;
    QList<QLineEdit *> m_licenceBoxes; // Text1(0) to Text1(7); index 4 is unused and null
    QListWidget *m_userListBox = nullptr; // List2
    QListWidget *m_mailAddressListBox = nullptr; // List3: the listed users' mail addresses
    QAbstractButton *m_btnMassMail = nullptr;
    QAbstractButton *m_btnNew = nullptr;
    QAbstractButton *m_btnDelete = nullptr;
    QAbstractButton *m_btnRenewal = nullptr;
};
