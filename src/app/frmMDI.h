#pragma once

#include "widgets/CtlVerticalMenu.h"

#include <QDate>
#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <memory>

class ChildWindow;
class IntegrityCheck;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class Services;
class WindowRegistry;
namespace data {
class ProgramDatabase;
} // namespace data

// The navigation bar the main window fills; its filling properties and MenuItemClick notice
// are all the main window uses of it.
using NavigationMenu = CtlVerticalMenu;

// The main window: a frame whose client area holds one child window at a time, with the
// navigation bar `Menu1` docked on its left, the menu bar on top and the status bar below.
class frmMDI : public QMainWindow
{
    Q_OBJECT
public:
    // Windows are opened by name from the registry, which must outlive the main window.
    frmMDI(Services &services, const WindowRegistry &windows, QWidget *parent = nullptr);
    ~frmMDI() override;

    // Opens the database file and the company table. On failure: a beep, the "LoadForm" box
    // with the engine's description, and false (the program then ends).
    bool load();
    // The activation steps: rebuilds the navigation bar, which ends on group 1.
    void activate();
    void BuildMenu();
    // Closes every loaded window but this one, in the order they were opened; false when one of
    // them refused to close and stays open.
    bool UnloadOtherForms();
    // Opens a window by name as a child window (a name without a window opens nothing).
    ChildWindow *openChild(const QString &name);
    // Opens the window that answers a request of another window, in its place, as choosing
    // its entry in the navigation bar would; nullptr when none answers or it stays closed.
    ChildWindow *openAnswering(const QString &request);
    // Opens a window by name as a modal window over whatever is open.
    void openModal(const QString &name);
    // Runs the day's work of the subsystems (the invoices of recurring plans) now; the program
    // does so once the window is up after a start, and at the first minute of each new day.
    void runDailyWork();
    // Closes the open child window, as its close box does.
    void closeActiveChild();

    NavigationMenu *menu() const { return m_menu; }
    QMdiArea *mdiArea() const { return m_mdiArea; }
    // The open child window, if any.
    ChildWindow *activeChild() const;
    QList<ChildWindow *> openChildren() const;

public slots:
    void onMenuItemClick(int menuNumber, int menuItem);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createMenuBar();
    void createShortcuts();
    // Marks the entry whose window is open until that window goes.
    void markOpenEntry(int menuNumber, int menuItem, ChildWindow *window);
    void clearOpenEntry();
    bool closeWithFrame(QWidget *window);
    void createStatusBar();
    // Opens the folder the status line offers (Open Folder, Ctrl+Shift+O).
    void openStatusFolder();
    void updateStatusPanels();
    void closeOwnData();
    void startDailyWork();
    void reportDamage(const QString &file, const QString &problems);

    Services &m_services;
    const WindowRegistry &m_windows;
    NavigationMenu *m_menu;
    QMdiArea *m_mdiArea;
    QLabel *m_capsPanel = nullptr;
    QLabel *m_timePanel = nullptr;
    QLabel *m_datePanel = nullptr;
    bool m_capsLock = false;
    bool m_shownActive = false;
    QMetaObject::Connection m_markedWindowGone;
    QList<QPointer<QWidget>> m_openWindows;
    // The program's file, held open and brought up to the schema for the session.
    std::unique_ptr<data::ProgramDatabase> m_programDatabase;
    IntegrityCheck *m_integrityCheck = nullptr;
    // The day the day's work last ran; invalid before it first has.
    QDate m_dailyWorkDone;
};
