#pragma once

#include "app/RecordList.h"
#include "data/BoundDataSource.h"

#include <QWidget>

#include <optional>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class AddingMode;
class OpenWishesModel;
class Services;
class TimeStore;

// The "Wish List" tab page of the hours window (Frame4): the open change wishes of all
// projects, the fields of one wish and the customer who asked for it. The page owns its
// controls; the window owns the data source rsWishList, the store whose customers the combo
// lists, and the adding mode, which both tabs share. The page runs the wish branches of the
// window's buttons.
class WishListTab : public QWidget
{
    Q_OBJECT
public:
    WishListTab(Services &services, data::BoundDataSource &rsWishList, AddingMode &adding,
                QWidget *parent = nullptr);

    // The window's store, whose customers the customer combo lists (null once closed).
    void setStore(TimeStore *store) { m_store = store; }
    // The wish's project box, set when a project is chosen on the left.
    void setProjectText(const QString &projectID);

    void fillCustomerList();
    void fillWishList();

    // The wish branches of the window's New, Update and Delete buttons. New takes the project
    // chosen on the left; Update reports a failure under "Record Update".
    void newWish(const QString &chosenProject);
    void updateWish();
    void deleteWish();
    // Gives up the pending new wish: its fields are blanked and its customer forgotten.
    void cancelNewWish();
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
    void showWish();
    void clearWishFields();
    void saveWish();
    // Moves the data source past its last row, so that no wish is current.
    void leaveShownWish();
    void onList4Click(int line);
    void onCustomerClick(int index);
    void onCheck1Click(bool ticked);

    Services &m_services;
    data::BoundDataSource &m_wishRows;
    AddingMode &m_adding;
    TimeStore *m_store = nullptr;
    // The lines of the wish and date lists, read from the wishes as they are shown.
    OpenWishesModel *m_wishLines = nullptr;
    RecordList m_customerBookmarks;
    // A saved wish is shown in the fields (chosen from the list since it was last filled).
    bool m_wishShown = false;
    // The customer chosen from the combo's list for the pending new wish.
    struct NewWishCustomer
    {
        QString name;
        QVariant autoLine;
    };
    std::optional<NewWishCustomer> m_newWishCustomer;

    QLineEdit *m_projectBox = nullptr; // Text3
    QLineEdit *m_registerDateBox = nullptr; // MaskEdBox1(3)
    QComboBox *m_customerBox = nullptr;
    QAbstractButton *m_changeDoneBox = nullptr; // Check1
    QLineEdit *m_doneDateBox = nullptr; // MaskEdBox1(4)
    QPlainTextEdit *m_wishBox = nullptr; // Text2
    QListView *m_projectList = nullptr; // List4: the projects of the open wishes
    QListView *m_dateList = nullptr; // List5: their register dates
    QAbstractButton *m_btnNew = nullptr;
    QAbstractButton *m_btnUpdate = nullptr;
    QAbstractButton *m_btnDelete = nullptr;
    QAbstractButton *m_btnPrint = nullptr;
};
