#include "MdiFixture.h"

#include "widgets/VMenu.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QMdiArea>
#include <QTableView>
#include <QTest>

// The main window's navigation bar as the user meets it: built at start-up, reached and used
// from the keyboard, marking the open window.
class TestNavigationBar : public QObject
{
    Q_OBJECT
private slots:
    void barIsBuiltWhenFirstShownWithoutFocus();
    void shortcutAndTabReachTheBar_data();
    void shortcutAndTabReachTheBar();
    void keysOpenAnEntryThatStaysMarkedWhileOpen();
    void closeKeyClosesTheOpenWindow();
    void quitKeyWritesPendingEditsAndEnds();

private:
    // The main window loaded, shown and active, so that its shortcuts answer.
    static void loadActive(MdiFixture &fixture);
};

void TestNavigationBar::loadActive(MdiFixture &fixture)
{
    QVERIFY(fixture.load());
    fixture.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture.main.get()));
}

void TestNavigationBar::barIsBuiltWhenFirstShownWithoutFocus()
{
    MdiFixture fixture;
    fixture.main = std::make_unique<frmMDI>(fixture.services, fixture.windows);
    QVERIFY(fixture.main->load());
    CtlVerticalMenu *menu = fixture.main->menu();
    QCOMPARE(menu->MenuCaption(), QStringLiteral("Menu1")); // the placeholder before showing
    // Shown, but before any activation reaches the window.
    fixture.main->show();
    QCOMPARE(menu->MenusMax(), 3);
    QCOMPARE(menu->menu(2)->Caption, QStringLiteral("Codework"));
    QCOMPARE(menu->MenuCur(), 1);

    // Only the first showing builds it: hiding and showing again keeps the group the user
    // opened.
    QVERIFY(QTest::qWaitForWindowExposed(fixture.main.get()));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->menu(3)->buttonRect().center());
    QCOMPARE(menu->MenuCur(), 3);
    fixture.main->hide();
    fixture.main->show();
    QCOMPARE(menu->MenuCur(), 3);
    QVERIFY(fixture.services.messages.isEmpty());
}

void TestNavigationBar::shortcutAndTabReachTheBar_data()
{
    QTest::addColumn<bool>("byTab");
    QTest::newRow("F6") << false;
    QTest::newRow("Tab") << true;
}

void TestNavigationBar::shortcutAndTabReachTheBar()
{
    QFETCH(bool, byTab);
    MdiFixture fixture;
    loadActive(fixture);
    CtlVerticalMenu *menu = fixture.main->menu();
    QVERIFY(menu->toolTip().contains(QStringLiteral("F6")));
    QCOMPARE(menu->accessibleName(), QStringLiteral("Navigation"));
    if (byTab) {
        // Tab stays inside an open child window's frame; from the main window's own
        // controls it reaches the bar.
        fixture.main->mdiArea()->setFocus();
        for (int i = 0; i < 5 && !menu->hasFocus(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    } else {
        // F6 works from inside an open child window.
        QVERIFY(fixture.choose(2, 2));
        auto *grid = fixture.control<QTableView>(QStringLiteral("DBGrid1"));
        grid->setFocus();
        QVERIFY(!menu->hasFocus());
        QTest::keyClick(grid, Qt::Key_F6);
    }
    QVERIFY(menu->hasFocus());
}

void TestNavigationBar::keysOpenAnEntryThatStaysMarkedWhileOpen()
{
    MdiFixture fixture;
    loadActive(fixture);
    CtlVerticalMenu *menu = fixture.main->menu();
    QTest::keyClick(fixture.main.get(), Qt::Key_F6);
    QTest::keyClick(menu, Qt::Key_PageDown);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(fixture.child());
    QCOMPARE(fixture.child()->objectName(), QStringLiteral("frmProjects"));
    QCOMPARE(menu->markedMenu(), 2);
    QCOMPARE(menu->markedItem(), 2);

    // Another entry moves the mark; the closed window's late deletion does not take it away.
    QTest::keyClick(menu, Qt::Key_Up);
    QTest::keyClick(menu, Qt::Key_Space);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(fixture.child()->objectName(), QStringLiteral("frmCodework"));
    QCOMPARE(menu->markedItem(), 1);

    // The window's own close box takes the mark away with the window.
    fixture.child()->parentWidget()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(menu->markedMenu(), 0);
}

void TestNavigationBar::closeKeyClosesTheOpenWindow()
{
    MdiFixture fixture;
    loadActive(fixture);
    QPointer<ChildWindow> projects = fixture.choose(2, 2);
    QVERIFY(projects);
    auto *grid = fixture.control<QTableView>(QStringLiteral("DBGrid1"));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_W, Qt::ControlModifier);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!projects);
    QVERIFY(fixture.main->mdiArea()->subWindowList().isEmpty());
    QCOMPARE(fixture.main->menu()->markedMenu(), 0);
    QVERIFY(fixture.main->isVisible());
    // With no window open the key does nothing.
    QTest::keyClick(fixture.main.get(), Qt::Key_W, Qt::ControlModifier);
    QVERIFY(fixture.main->isVisible());
}

void TestNavigationBar::quitKeyWritesPendingEditsAndEnds()
{
    MdiFixture fixture;
    loadActive(fixture);
    QVERIFY(fixture.choose(2, 2));
    auto *grid = fixture.control<QTableView>(QStringLiteral("DBGrid1"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(1, 1));
    grid->edit(grid->currentIndex());
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    editor->insert(QStringLiteral("Till for bakeries"));
    const QString query
        = QStringLiteral("SELECT ProjectText FROM Projects WHERE ProjectID='Shop Till'");
    QCOMPARE(fixture.database.scalar(query).toString(),
             QStringLiteral("Point-of-sale program for bakeries"));
    // The cell's editor is still open when the key is pressed.
    QTest::keyClick(editor, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!fixture.main->isVisible());
    QCOMPARE(fixture.database.scalar(query).toString(), QStringLiteral("Till for bakeries"));
}

QTEST_MAIN(TestNavigationBar)
#include "tst_navigationbar.moc"
