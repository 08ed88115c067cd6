#include "app/frmMDI.h"

#include "app/AccessFileImport.h"
#include "app/ChildWindow.h"
#include "app/DataLocation.h"
#include "app/ErrorBox.h"
#include "app/IntegrityCheck.h"
#include "app/Navigation.h"
#include "app/NavigationReports.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "app/WindowRegistry.h"
#include "data/AccessImport.h"
#include "data/ProgramDatabase.h"
#include "data/ServerEngine.h"
#include "widgets/IconResources.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace {

// How long a message stays on the status line: long enough to be read, short enough not to
// stand beside the work that follows.
constexpr int statusShownMs = 10000;

// The status line's message panel. A message longer than the panel ends in "…" there, and the
// tool tip holds it whole.
class StatusPanel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QFrame::paintEvent(event);
        QPainter painter(this);
        const QRect room = contentsRect();
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        painter.drawText(room, int(alignment()),
                         fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
    }
};

// An icon resource by number, as a picture; a missing resource fails.
QPixmap iconResource(int number)
{
    QPixmap picture = loadIconResource(number);
    if (picture.isNull()) {
        throw data::EngineError(
            QCoreApplication::translate("frmMDI", "Resource with identifier '%1' not found.")
                .arg(number));
    }
    return picture;
}

} // namespace

frmMDI::frmMDI(Services &services, const WindowRegistry &windows, QWidget *parent)
    : QMainWindow(parent)
    , m_services(services)
    , m_windows(windows)
    , m_menu(new NavigationMenu(this))
    , m_mdiArea(new QMdiArea(this))
{
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(tr("Codework..."));
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setBackground(QColor(0x80, 0x80, 0x80));
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    m_menu->setObjectName(QStringLiteral("Menu1"));
    reportNavigationProblems(m_menu, services);
    m_menu->setFixedWidth(100);
    // The system's menu colour behind the bar, black item captions, 32 x 32 icons.
    m_menu->setBackColor(palette().color(QPalette::Button));
    m_menu->setMenuItemForeColor(Qt::black);
    m_menu->setMenuForeColor(palette().color(QPalette::ButtonText));
    m_menu->setIconSize(1);
    m_menu->setAccessibleName(tr("Navigation"));
    m_menu->setToolTip(tr("Navigation (F6): arrow keys choose an entry, Enter "
                          "opens it, Page Up and Page Down change the group"));
    connect(m_menu, &NavigationMenu::MenuItemClick, this, &frmMDI::onMenuItemClick);

    auto *centre = new QWidget(this);
    auto *layout = new QHBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_menu);
    layout->addWidget(m_mdiArea, 1);
    setCentralWidget(centre);

    createMenuBar();
    createShortcuts();
    createStatusBar();
    m_services.setWindowOpener([this](const QString &request) { return openAnswering(request); });
    qApp->installEventFilter(this);
}

frmMDI::~frmMDI()
{
    m_services.setStatusDisplay({});
    m_services.setWindowOpener({});
    // Child windows are deleted after this body, when the bar may be gone already.
    disconnect(m_markedWindowGone);
    qApp->removeEventFilter(this);
    closeOwnData();
}

bool frmMDI::load()
{
    const QString file = m_services.databaseFile();
    // An installed program's first start makes the user's data folder and a new database; a
    // lost database is restored from its copies when the user agrees.
    QString failure = prepareDataFolder(m_services, this);
    if (failure.isEmpty() && data::isAccessFile(file)) {
        failure = importAccessDatabaseFile(m_services, this, file);
    }
    if (failure.isEmpty()) {
        // Before any window reads it, the file is brought up to the schema this program knows
        // (after the day's backup), or refused when a newer program wrote it.
        failure
            = attempt([&] { m_programDatabase = std::make_unique<data::ProgramDatabase>(file); });
    }
    if (failure.isEmpty()) {
        // Which file is open shows in the title bar: a second database (--database) is not
        // taken for the business's own.
        if (data::namesServer(file)) {
            // A database on a server is checked and backed up by the server's own tools.
            setWindowTitle(tr("Codework - %1").arg(data::shownServerName(file)));
            startDailyWork();
            return true;
        }
        setWindowTitle(tr("Codework - %1").arg(QFileInfo(file).fileName()));
        // A damaged file can still open; the engine's quick check finds most damage without
        // holding up the start.
        m_integrityCheck = new IntegrityCheck(this);
        connect(m_integrityCheck, &IntegrityCheck::finished, this,
                [this, file](const QString &problems) { reportDamage(file, problems); });
        m_integrityCheck->start(file);
        startDailyWork();
        return true;
    }
    closeOwnData();
    showLoadFailure(m_services, this, QStringLiteral("LoadForm"), failure);
    return false;
}

void frmMDI::startDailyWork()
{
    if (m_windows.dailyWork().isEmpty()) {
        return;
    }
    // Once the window is up, so that what the work says has a window to be said in; then
    // whenever the day has changed since.
    QTimer::singleShot(0, this, &frmMDI::runDailyWork);
    auto *daily = new QTimer(this);
    daily->setObjectName(QStringLiteral("tmrDailyWork"));
    connect(daily, &QTimer::timeout, this, [this] {
        if (m_services.today() != m_dailyWorkDone) {
            runDailyWork();
        }
    });
    daily->start(60 * 1000);
}

void frmMDI::runDailyWork()
{
    m_dailyWorkDone = m_services.today();
    for (const WindowRegistry::DailyWork &work : m_windows.dailyWork()) {
        work(m_services, this);
    }
}

void frmMDI::reportDamage(const QString &file, const QString &problems)
{
    if (problems.isEmpty()) {
        return;
    }
    const QString text
        = tr("The database file '%1' is damaged. The engine reports:\n\n%2\n\n"
             "What you enter now may be lost. Close Codework, keep a copy of the "
             "file, and repair it with the database tools (compaction), or restore "
             "it from one of the daily copies in '%3'.")
              .arg(QDir::toNativeSeparators(file), problems,
                   QDir::toNativeSeparators(m_services.dataLocation().backupFolder()));
    m_services.logEvent(Services::LogLevel::Error, text);
    m_services.messageBox(this, QApplication::applicationDisplayName(), text,
                          QMessageBox::Critical);
}

void frmMDI::createMenuBar()
{
    QMenu *files = menuBar()->addMenu(tr("&Files"));
    files->setObjectName(QStringLiteral("mnuFiles"));
    QAction *user = files->addAction(tr("User"));
    user->setObjectName(QStringLiteral("mnuUser"));
    connect(user, &QAction::triggered, this, [this] {
        // The message of the window before goes; what closing that window says stays.
        m_services.clearStatus();
        if (UnloadOtherForms()) {
            openChild(QStringLiteral("frmUser"));
        }
    });
    QAction *mailSettings = files->addAction(tr("Mail Settings..."));
    mailSettings->setObjectName(QStringLiteral("mnuMailSettings"));
    connect(mailSettings, &QAction::triggered, this,
            [this] { openModal(QStringLiteral("frmMailSettings")); });
    // The invoices that come back every period, kept by the invoicing side.
    QAction *plans = files->addAction(tr("Recurring &Plans..."));
    plans->setObjectName(QStringLiteral("mnuRecurringPlans"));
    connect(plans, &QAction::triggered, this,
            [this] { openModal(QStringLiteral("frmRecurringPlans")); });
    files->addSeparator();
    QAction *exitAction = files->addAction(tr("Exit"));
    exitAction->setObjectName(QStringLiteral("mnuExit"));
    exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exitAction, &QAction::triggered, this, &QWidget::close);

    QMenu *mich = menuBar()->addMenu(tr("&Mich."));
    mich->setObjectName(QStringLiteral("mnuMich"));
    QAction *keyAscii = mich->addAction(tr("Key ASCII"));
    keyAscii->setObjectName(QStringLiteral("mnuKeyAscii"));
    connect(keyAscii, &QAction::triggered, this,
            [this] { openModal(QStringLiteral("frmKeyAscii")); });
    QAction *password = mich->addAction(tr("Computer Password"));
    password->setObjectName(QStringLiteral("mnuPasword"));
    connect(password, &QAction::triggered, this,
            [this] { openModal(QStringLiteral("frmPasword")); });

    QAction *about = menuBar()->addAction(tr("&About"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    connect(about, &QAction::triggered, this, [this] { openModal(QStringLiteral("frmAbout")); });
}

void frmMDI::createShortcuts()
{
    // Window-wide keys without a menu entry of their own.
    auto *toNavigation = new QAction(tr("Go to the navigation bar"), this);
    toNavigation->setObjectName(QStringLiteral("actNavigation"));
    toNavigation->setShortcut(QKeySequence(Qt::Key_F6));
    connect(toNavigation, &QAction::triggered, this,
            [this] { m_menu->setFocus(Qt::ShortcutFocusReason); });
    addAction(toNavigation);

    auto *closeChild = new QAction(tr("Close the window"), this);
    closeChild->setObjectName(QStringLiteral("actCloseWindow"));
    closeChild->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(closeChild, &QAction::triggered, this, &frmMDI::closeActiveChild);
    addAction(closeChild);

    auto *openFolder = new QAction(tr("Open the documents folder"), this);
    openFolder->setObjectName(QStringLiteral("actOpenFolder"));
    openFolder->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    connect(openFolder, &QAction::triggered, this, &frmMDI::openStatusFolder);
    addAction(openFolder);
}

void frmMDI::openStatusFolder()
{
    // The folder of the document just written, else the documents folder as a whole.
    QString folder = m_services.lastStatusFolder();
    if (folder.isEmpty()) {
        folder = m_services.documentsFolder();
        QDir().mkpath(folder);
    }
    if (!m_services.openUrl(QUrl::fromLocalFile(folder))) {
        m_services.showStatus(tr("No program on this computer opened the folder %1.")
                                  .arg(QDir::toNativeSeparators(folder)));
    }
}

void frmMDI::createStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    auto panel = [bar](const QString &name, int stretch) {
        auto *label = name == QLatin1String("Panel(1)") ? new StatusPanel(bar) : new QLabel(bar);
        label->setObjectName(name);
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setContentsMargins(6, 0, 6, 0);
        label->setAlignment(Qt::AlignCenter);
        bar->addPermanentWidget(label, stretch);
        return label;
    };
    QLabel *status = panel(QStringLiteral("Panel(1)"), 1);
    status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // What a window just printed, saved or deleted, for a few seconds.
    status->setMinimumWidth(1);
    auto *statusShown = new QTimer(this);
    statusShown->setObjectName(QStringLiteral("tmrStatus"));
    statusShown->setSingleShot(true);
    statusShown->setInterval(statusShownMs);
    connect(statusShown, &QTimer::timeout, this, [this] { m_services.clearStatus(); });
    // After a document is written the status line offers to open the folder it lies in.
    auto *openFolder = new QPushButton(tr("Open Folder"), bar);
    openFolder->setObjectName(QStringLiteral("btnOpenFolder"));
    openFolder->setToolTip(tr("Open the folder the document was written to (Ctrl+Shift+O)"));
    openFolder->setFocusPolicy(Qt::NoFocus); // Ctrl+Shift+O is its key
    openFolder->hide();
    bar->addPermanentWidget(openFolder);
    connect(openFolder, &QAbstractButton::clicked, this, &frmMDI::openStatusFolder);
    m_services.setStatusDisplay([this, status, statusShown, openFolder](const QString &text) {
        status->setText(text);
        status->setToolTip(text);
        openFolder->setVisible(!m_services.lastStatusFolder().isEmpty());
        if (text.isEmpty()) {
            statusShown->stop();
        } else {
            statusShown->start();
        }
    });
    m_capsPanel = panel(QStringLiteral("Panel(2)"), 0);
    m_capsPanel->setText(tr("CAPS"));
    m_timePanel = panel(QStringLiteral("Panel(3)"), 0);
    m_datePanel = panel(QStringLiteral("Panel(4)"), 0);
    bar->setFixedHeight(25); // 375 twips
    updateStatusPanels();
    // The status bar keeps its panels current by itself.
    auto *clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &frmMDI::updateStatusPanels);
    clock->start(1000);
}

void frmMDI::updateStatusPanels()
{
    const QDateTime now = m_services.now();
    const QLocale locale = QLocale();
    m_timePanel->setText(locale.toString(now.time(), QLocale::ShortFormat));
    m_datePanel->setText(locale.toString(now.date(), QLocale::ShortFormat));
    m_capsPanel->setEnabled(m_capsLock);
}

bool frmMDI::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_CapsLock) {
        m_capsLock = !m_capsLock;
        updateStatusPanels();
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMDI::BuildMenu()
{
    // A failure ends the build at that point; what was set so far stays. The bar is drawn once,
    // when it is complete.
    m_menu->beginBuild();
    skip([this] {
        m_menu->setMenusMax(3);
        for (int group = 1; group <= 3; ++group) {
            QList<NavigationEntry> entries;
            for (const NavigationEntry &entry : navigationTable()) {
                if (entry.group == group) {
                    entries.append(entry);
                }
            }
            m_menu->setMenuCur(group);
            m_menu->setMenuItemsMax(int(entries.size()));
            m_menu->setMenuCaption(
                QCoreApplication::translate("Navigation", entries.first().groupCaption));
            for (const NavigationEntry &entry : entries) {
                m_menu->setMenuItemCur(entry.item);
                m_menu->setMenuItemIcon(iconResource(entry.iconResource));
                m_menu->setMenuItemCaption(
                    QCoreApplication::translate("Navigation", entry.caption));
            }
        }
    });
    skip([this] { m_menu->setMenuCur(1); });
    m_menu->endBuild();
}

void frmMDI::activate()
{
    m_shownActive = true;
    BuildMenu();
}

void frmMDI::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The main window activates when it is first shown and when one of the program's separate
    // windows hands the focus back (openModal). Focus coming back from a message box or from
    // another program is no activation of the program's own.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_shownActive) {
        activate();
    }
}

void frmMDI::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Some desktops never give a new window the focus, so the first activation may not come;
    // the bar is built when the window is first shown as well, or it keeps its placeholder.
    if (!m_shownActive) {
        activate();
    }
}

void frmMDI::onMenuItemClick(int menuNumber, int menuItem)
{
    // The message of the window before goes; what closing that window says stays.
    m_services.clearStatus();
    // A window that asked to stay open keeps its place; nothing opens over it.
    if (!UnloadOtherForms()) {
        return;
    }
    if (ChildWindow *window = openChild(navigationWindow(menuNumber, menuItem))) {
        markOpenEntry(menuNumber, menuItem, window);
    }
}

ChildWindow *frmMDI::openAnswering(const QString &request)
{
    const QString name = m_windows.answeringWindow(request);
    if (name.isEmpty()) {
        return nullptr;
    }
    // As though its entry were chosen in the navigation bar: the window open goes first.
    m_services.clearStatus();
    if (!UnloadOtherForms()) {
        return nullptr;
    }
    ChildWindow *window = openChild(name);
    if (!window) {
        return nullptr;
    }
    for (const NavigationEntry &entry : navigationTable()) {
        if (QString::fromUtf8(entry.window) == name) {
            markOpenEntry(entry.group, entry.item, window);
        }
    }
    return window;
}

void frmMDI::markOpenEntry(int menuNumber, int menuItem, ChildWindow *window)
{
    clearOpenEntry();
    m_menu->setMarkedItem(menuNumber, menuItem);
    // However the window goes (its close box, a key, a load failure), its mark goes with it.
    m_markedWindowGone = connect(window, &QObject::destroyed, this, [this] { clearOpenEntry(); });
}

void frmMDI::clearOpenEntry()
{
    disconnect(m_markedWindowGone);
    m_menu->setMarkedItem(0, 0);
}

void frmMDI::closeActiveChild()
{
    ChildWindow *window = activeChild();
    if (!window) {
        return;
    }
    if (closeWithFrame(window)) {
        clearOpenEntry();
        m_openWindows.removeAll(QPointer<QWidget>(window));
    }
}

bool frmMDI::closeWithFrame(QWidget *window)
{
    QWidget *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    // A window may refuse to close (its edits could not be saved and the user stays to mend
    // them); its frame stays with it.
    if (!window->close()) {
        return false;
    }
    if (frame) {
        frame->close();
    }
    return true;
}

ChildWindow *frmMDI::openChild(const QString &name)
{
    if (name.isEmpty()) {
        return nullptr;
    }
    ChildWindow *window = m_windows.createChild(name, m_services);
    if (!window) {
        return nullptr;
    }
    auto *frame = new QMdiSubWindow;
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWidget(window);
    frame->setWindowTitle(window->windowTitle());
    if (!window->isMaximisedOnActivation()) {
        // The small windows have a fixed dialog frame without minimise, maximise or close box.
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    m_mdiArea->addSubWindow(frame);
    // The frame's own menu closes it with Ctrl+W as well; one action for the key is enough,
    // two make the key do nothing. The main window's closes the window the same way.
    if (QMenu *frameMenu = frame->systemMenu()) {
        for (QAction *action : frameMenu->actions()) {
            QList<QKeySequence> keys = action->shortcuts();
            if (keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_W)) > 0) {
                action->setShortcuts(keys);
            }
        }
    }
    m_openWindows.append(window);
    connect(window, &ChildWindow::closeRequested, frame, &QWidget::close);
    if (!window->load()) {
        frame->close();
        return nullptr;
    }
    if (window->isMaximisedOnActivation()) {
        // Shown maximised at once: one layout at the size it keeps, not one at the designed
        // size first.
        frame->showMaximized();
    } else {
        frame->show();
    }
    if (!window->isMaximisedOnActivation()) {
        // The frame's title bar and borders come on top of the window's designed size.
        const QSize borders = frame->size() - window->size();
        frame->setFixedSize(window->sizeHint() + borders);
    }
    window->activateWindow();
    return window;
}

void frmMDI::openModal(const QString &name)
{
    QWidget *window = m_windows.createSeparate(name, m_services, this);
    if (!window) {
        return;
    }
    m_openWindows.append(window);
    if (auto *dialog = qobject_cast<QDialog *>(window)) {
        dialog->exec();
        delete dialog;
    }
    // Closing a separate window hands the focus back: the main window activates again.
    activate();
}

bool frmMDI::UnloadOtherForms()
{
    const QList<QPointer<QWidget>> windows = m_openWindows;
    m_openWindows.clear();
    bool allClosed = true;
    for (const QPointer<QWidget> &window : windows) {
        if (!window) {
            continue;
        }
        if (!closeWithFrame(window)) {
            m_openWindows.append(window);
            allClosed = false;
        }
    }
    if (allClosed) {
        clearOpenEntry();
    }
    return allClosed;
}

ChildWindow *frmMDI::activeChild() const
{
    const QList<ChildWindow *> children = openChildren();
    return children.isEmpty() ? nullptr : children.last();
}

QList<ChildWindow *> frmMDI::openChildren() const
{
    QList<ChildWindow *> children;
    for (const QPointer<QWidget> &window : m_openWindows) {
        if (auto *child = qobject_cast<ChildWindow *>(window.data())) {
            children.append(child);
        }
    }
    return children;
}

void frmMDI::closeOwnData()
{
    skip([this] {
        if (m_programDatabase) {
            m_programDatabase->close();
        }
    });
    m_programDatabase.reset();
}

void frmMDI::closeEvent(QCloseEvent *event)
{
    // An edit still open in a control is finished first, as when the pointer goes to the
    // menu bar: a key or the close box would otherwise end the program without it.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) {
        focused->clearFocus();
    }
    // Children first, each with its own unload handling; then the main window's own data. A
    // child that stays open keeps the program running.
    if (!UnloadOtherForms()) {
        event->ignore();
        return;
    }
    closeOwnData();
    event->accept();
}
