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
class QListView;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QKeyEvent;
class QShortcut;
class QTabWidget;
class QTimer;
class HourLinesModel;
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
    data::BoundDataSource &rsCodework() { return m_hourRows; }
    data::BoundDataSource &rsWishList() { return m_wishRows; }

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

    void fillProjectList();
    void selectProjectTimes();
    void fillTimeList();
    void showTimeRecord();
    void clearTimeFields();
    void saveTimeRecord();
    // The texts of the hour row's boxes: date, from, to, description.
    QStringList hourBoxTexts() const;
    bool shownHourChanged() const;
    // Writes the shown hour row when its boxes were changed, as Update does; says why it cannot
    // and which box is at fault. The lists are read anew after a write.
    Refusal writeChangedHourRow();
    void showHourRefusal(const Refusal &refusal);
    // The entry of the project list whose record has this bookmark; -1 when none has.
    int projectEntryOf(data::Bookmark row) const;
    // The line of the date list that shows the hour row with this bookmark; -1 when none does.
    int hourLineOf(data::Bookmark row);
    void showHourRow(data::Bookmark row);
    void setHoursButtonsEnabled(bool enabled);
    // Gives up the pending new row of either tab and goes back to browsing.
    void cancelNew();

    void onList1Click(QListWidgetItem *item);
    void onList2Click(int line);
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
    void printHours();
    void printWishes();
    // Hands a written print to the desktop and tells the user where it lies.
    bool presentPrint(const QString &what, const QString &path);

    std::unique_ptr<TimeStore> m_store;
    data::BoundDataSource m_hourRows; // rsCodework: the chosen project's hour rows
    data::BoundDataSource m_wishRows; // rsWishList
    // The records behind the project list's entries.
    RecordList m_projectBookmarks;
    // The lines of the date and start-time lists, read from the hour rows as they are shown.
    HourLinesModel *m_hourLines = nullptr;
    // The hour row shown in the boxes and their texts as shown; none after the lists are read.
    data::Bookmark m_shownHourRow = data::NoBookmark;
    QStringList m_shownHourTexts;

    AddingMode m_adding;
    bool m_firstActivation = false;
    double m_totalHours = 0;
    QString m_printTitle; // the caption of Frame2, which is never drawn
    QString m_listedProject; // the project whose hour rows are listed; empty: every project's
    int m_shownTab = 0;

    QListWidget *m_projectList = nullptr; // List1
    QTabWidget *m_tabs = nullptr; // Tab1
    QLineEdit *m_projectBox = nullptr; // Text1
    QLineEdit *m_dateBox = nullptr; // MaskEdBox1(0)
    QLineEdit *m_timeFromBox = nullptr; // MaskEdBox1(1)
    QLineEdit *m_timeToBox = nullptr; // MaskEdBox1(2)
    QPlainTextEdit *m_doneWhatBox = nullptr; // TextBox1
    QListView *m_dateList = nullptr; // List2(0): dates
    QListView *m_startTimeList = nullptr; // List3(0): start times
    QLabel *m_totalLabel = nullptr; // Label2: the total hours
    QAbstractButton *m_btnNew = nullptr;
    QAbstractButton *m_btnUpdate = nullptr;
    QAbstractButton *m_btnDelete = nullptr;
    QAbstractButton *m_btnPrint = nullptr;
    QTimer *m_listTimer = nullptr; // Timer1: keeps paired lists at the same top line
    QShortcut *m_cancelNew = nullptr;
    WishListTab *m_wishTab = nullptr;
    HoursOverviewTab *m_overviewTab = nullptr;
};
