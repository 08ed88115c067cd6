#include "MdiFixture.h"

#include "widgets/VMenu.h"

#include <QTest>

// The main window's navigation bar as the user meets it: built at start-up, reached and used
// from the keyboard, marking the open window.
class TestNavigationBar : public QObject
{
    Q_OBJECT
private slots:
    void barIsBuiltWhenFirstShownWithoutFocus();
};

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

QTEST_MAIN(TestNavigationBar)
#include "tst_navigationbar.moc"
