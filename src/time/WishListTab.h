#pragma once

#include "app/RecordList.h"
#include "data/BoundDataSource.h"
#include "data/Recordset.h"

#include <QObject>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QWidget;
class Services;

// The "Wish List" tab of the hours window: the open change wishes of all projects, the fields
// of one wish and the customer who asked for it. The window owns the data source rsWishList,
// the Customer recordset and the flag for a pending new record, which both tabs share; the tab
// builds its controls on its page (Frame4) and runs the wish branches of the window's buttons.
class WishListTab : public QObject
{
    Q_OBJECT
public:
    WishListTab(QWidget *page, Services &services, data::BoundDataSource &rsWishList,
                bool &newRecordPending, QWidget *window);

    // The window's Customer recordset, the source of the customer combo (null once closed).
    void setCustomers(data::Recordset *customers) { m_customers = customers; }
    // The wish's project box, set when a project is chosen on the left.
    void setProjectText(const QString &projectID);

    void FillCustomerList();
    void FillWishList();

    // The wish branches of the window's New, Update and Delete buttons. New takes the project
    // chosen on the left; Update reports a failure under "Record Update" and returns false.
    void New(const QString &chosenProject);
    bool Update();
    void Delete();
    void setButtonsEnabled(bool enabled);

    // Keeps the date list's top line at the wish list's (the window's scroll timer).
    void keepDatesBesideWishes();

    QAbstractButton *btnNew() const { return m_btnNew; }
    QAbstractButton *btnUpdate() const { return m_btnUpdate; }
    QAbstractButton *btnDelete() const { return m_btnDelete; }
    QAbstractButton *btnPrint() const { return m_btnPrint; }

private:
    void createControls(QWidget *page);
    void ShowWish();
    void ClearWishFields();
    void saveWish();
    void onList4Click(QListWidgetItem *item);
    void onCustomerClick(int index);
    void onCheck1Click(bool ticked);

    Services &m_services;
    data::BoundDataSource &m_rsWishList;
    bool &m_newRecordPending;
    QWidget *m_window;
    data::Recordset *m_customers = nullptr;
    RecordList m_wishList; // WishBookmarks
    RecordList m_customerList; // CustomerBookmarks
    // A saved wish is shown in the fields (chosen from the list since it was last filled).
    bool m_wishShown = false;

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
