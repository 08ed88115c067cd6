#pragma once

#include "app/RecordList.h"
#include "data/BoundDataSource.h"
#include "data/Recordset.h"

#include <QWidget>

#include <optional>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class AddingMode;
class Services;

// The "Wish List" tab page of the hours window (Frame4): the open change wishes of all
// projects, the fields of one wish and the customer who asked for it. The page owns its
// controls; the window owns the data source rsWishList, the Customer recordset and the adding
// mode, which both tabs share. The page runs the wish branches of the window's buttons.
class WishListTab : public QWidget
{
    Q_OBJECT
public:
    WishListTab(Services &services, data::BoundDataSource &rsWishList, AddingMode &adding,
                QWidget *parent = nullptr);

    // The window's Customer recordset, the source of the customer combo (null once closed).
    void setCustomers(data::Recordset *customers) { m_customers = customers; }
    // The wish's project box, set when a project is chosen on the left.
    void setProjectText(const QString &projectID);

    void FillCustomerList();
    void FillWishList();

    // The wish branches of the window's New, Update and Delete buttons. New takes the project
    // chosen on the left; Update reports a failure under "Record Update".
    void New(const QString &chosenProject);
    void Update();
    void Delete();
    // Gives up the pending new wish: its fields are blanked and its customer forgotten.
    void CancelNew();
    void setButtonsEnabled(bool enabled);

    // Keeps the date list's top line at the wish list's (the window's scroll timer).
    void keepDatesBesideWishes();

    QAbstractButton *btnNew() const { return m_btnNew; }
    QAbstractButton *btnUpdate() const { return m_btnUpdate; }
    QAbstractButton *btnDelete() const { return m_btnDelete; }
    QAbstractButton *btnPrint() const { return m_btnPrint; }

private:
    void createControls();
    // The window that failure boxes belong to.
    QWidget *boxParent();
    void ShowWish();
    void ClearWishFields();
    void saveWish();
    // Moves the data source past its last row, so that no wish is current.
    void leaveShownWish();
    void onList4Click(QListWidgetItem *item);
    void onCustomerClick(int index);
    void onCheck1Click(bool ticked);

    Services &m_services;
    data::BoundDataSource &m_rsWishList;
    AddingMode &m_adding;
    data::Recordset *m_customers = nullptr;
    RecordList m_wishList; // WishBookmarks
    RecordList m_customerList; // CustomerBookmarks
    // A saved wish is shown in the fields (chosen from the list since it was last filled).
    bool m_wishShown = false;
    // The customer chosen from the combo's list for the pending new wish.
    struct NewWishCustomer
    {
        QString name;
        QVariant autoLine;
    };
    std::optional<NewWishCustomer> m_newWishCustomer;

    QLineEdit *m_Text3 = nullptr;
    QLineEdit *m_registerDateBox = nullptr; // MaskEdBox1(3)
    QComboBox *m_cmbCustomer = nullptr;
    QAbstractButton *m_Check1 = nullptr;
    QLineEdit *m_doneDateBox = nullptr; // MaskEdBox1(4)
    QPlainTextEdit *m_Text2 = nullptr;
    QListWidget *m_List4 = nullptr; // projects of the open wishes
    QListWidget *m_List5 = nullptr; // their register dates
    QAbstractButton *m_btnNew = nullptr;
    QAbstractButton *m_btnUpdate = nullptr;
    QAbstractButton *m_btnDelete = nullptr;
    QAbstractButton *m_btnPrint = nullptr;
};
