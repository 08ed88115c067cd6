#pragma once

#include "app/ChildWindow.h"
#include "app/RecordList.h"
#include "data/BoundDataSource.h"
#include "time/AddingMode.h"

#include <QDate>
#include <QStringList>

#include <memory>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QKeyEvent;
class QShortcut;
class QTabWidget;
class QTimer;
class HoursOverviewTab;
class TimeStore;
class WishListTab;

// The project hours register: the projects on the left; on the tab "Project Times" the dates
// and start times of the chosen project's hour rows, their total in hours, and the fields of
// one row to add, change or delete; on the tab "Wish List" the customers' open change wishes
// (WishListTab); on the tab "Overview" the hours of every project per month (HoursOverviewTab),
// whose bars lead back to their rows on the hours tab. The first two tabs share the window's
// connection, its project list and its adding mode: while a new row is pending on either tab,
// Update saves it; Escape or choosing another project gives it up.
class frmCodework : public ChildWindow
{
    Q_OBJECT
public:
    // Made with ChildWindow::create, which alone destroys it.
    explicit frmCodework(Services &services, QWidget *parent = nullptr);

    // The title of the printed hour list's page header: the chosen project's ProjectID, and
    // after a row has been shown, that row's ProjectID.
    QString printTitle() const { return m_printTitle; }
    // The chosen project's hours as last summed.
    double totalHours() const { return m_totalHours; }
    bool newRecordPending() const { return m_adding.isOn(); }

    // The rows of the hours tab (the chosen project's, ascending Date) and of the wish tab.
    data::BoundDataSource &rsCodework() { return m_rsCodework; }
    data::BoundDataSource &rsWishList() { return m_rsWishList; }

protected:
    ~frmCodework() override;
    void loadData() override;
    void activate() override;
    void unloadData() override;
    Refusal writeBeforeLeaving() override;
    void giveUpEdits() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();
    void createHoursTab(QWidget *page);

    void FillProjectList();
    void SelectProjectTimes();
    void FillTimeList();
    void ShowTimeRecord();
    void ClearTimeFields();
    void saveTimeRecord();
    // The texts of the hour row's boxes: date, from, to, description.
    QStringList hourBoxTexts() const;
    bool shownHourChanged() const;
    // Writes the shown hour row when its boxes were changed, as Update does; says why it cannot
    // and which box is at fault. The lists are read anew after a write.
    Refusal writeChangedHourRow();
    void showHourRefusal(const Refusal &refusal);
    // The entry of the list whose record has this bookmark; -1 when none has.
    static int entryOf(const QListWidget *list, const RecordList &records, data::Bookmark row);
    void showHourRow(data::Bookmark row);
    void setHoursButtonsEnabled(bool enabled);
    // Gives up the pending new row of either tab and goes back to browsing.
    void cancelNew();

    void onList1Click(QListWidgetItem *item);
    void onList2Click(QListWidgetItem *item);
    void onTimer1();
    void onTab1Click(int index);
    void onBtnNewClick(int index);
    void onBtnUpdateClick(int index);
    void onBtnDeleteClick(int index);
    void onBtnPrintClick(int index);
    // Chooses the project and shows its rows of the month on the hours tab, the first of them
    // in the fields and all of them selected in the date list.
    void showProjectMonth(const QString &project, const QDate &month);

    // The printed hour list and wish list, typed into documents from the templates.
    void PrintHours();
    void PrintWishList();
    // Hands a written print to the desktop and tells the user where it lies.
    bool presentPrint(const QString &what, const QString &path);

    std::unique_ptr<TimeStore> m_store;
    data::BoundDataSource m_rsCodework;
    data::BoundDataSource m_rsWishList;
    RecordList m_projectList; // ProjectBookmarks
    RecordList m_timeList; // TimeBookmarks
    // The hour row shown in the boxes and their texts as shown; none after the lists are read.
    data::Bookmark m_shownHourRow = data::NoBookmark;
    QStringList m_shownHourTexts;

    AddingMode m_adding;
    bool m_firstActivation = false;
    double m_totalHours = 0;
    QString m_printTitle; // the caption of Frame2, which is never drawn
    int m_shownTab = 0;

    QListWidget *m_List1 = nullptr;
    QTabWidget *m_Tab1 = nullptr;
    QLineEdit *m_Text1 = nullptr;
    QLineEdit *m_dateBox = nullptr; // MaskEdBox1(0)
    QLineEdit *m_timeFromBox = nullptr; // MaskEdBox1(1)
    QLineEdit *m_timeToBox = nullptr; // MaskEdBox1(2)
    QPlainTextEdit *m_TextBox1 = nullptr;
    QListWidget *m_List2 = nullptr; // List2(0): dates
    QListWidget *m_List3 = nullptr; // List3(0): start times
    QLabel *m_Label2 = nullptr; // the total
    QAbstractButton *m_btnNew = nullptr;
    QAbstractButton *m_btnUpdate = nullptr;
    QAbstractButton *m_btnDelete = nullptr;
    QAbstractButton *m_btnPrint = nullptr;
    QTimer *m_Timer1 = nullptr;
    QShortcut *m_cancelNew = nullptr;
    WishListTab *m_wishes = nullptr;
    HoursOverviewTab *m_overview = nullptr;
};
