/*
 * Feeds single mouse events to the bar and checks the signals, border states and pixels that
 * result. Lists of Step values go through play, which turns each target into a point of the open
 * group with pointOf and delivers the event with send. Delivery is synchronous, so a test can look
 * at the bar after each event, even in the middle of a click with the button still down.
 */
#include "MenuFixture.h"

#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>

// Mouse handling of the navigation bar: item clicks, hover and pressed borders, menu buttons,
// arrows and the double click.
class TestVerticalMenuMouse : public QObject
{
    Q_OBJECT

    // One mouse event of a sequence: 'p' press, 'm' move, 'r' release, 'd' double click, at
    // item target (0 = empty background of the items area).
    struct Step
    {
        char kind;
        int target;
    };

    static QPoint pointOf(const CtlVerticalMenu &menu, int target)
    {
        // Relies on the first group being open: its two items end above this point, while a longer
        // list could have an item here.
        if (target == 0) {
            return QPoint(50, 250);
        }
        // The target must name an existing item of the open group, since the result is
        // dereferenced directly.
        return menu.item(menu.MenuCur(), target)->iconRect().center();
    }

    static void send(CtlVerticalMenu &menu, QEvent::Type type, const QPoint &at,
                     Qt::MouseButton button = Qt::LeftButton)
    {
        // As in Qt's own events, buttons() includes the button just pressed but no longer the one
        // just released, and a move has no button of its own, only held ones.
        const Qt::MouseButtons held
            = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, menu.mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        // sendEvent returns after the bar has handled the event, so the event can live on the
        // stack and the outcome can be checked at once.
        QCoreApplication::sendEvent(&menu, &event);
    }

    static void play(CtlVerticalMenu &menu, const QList<Step> &steps)
    {
        for (const Step &step : steps) {
            const QPoint at = pointOf(menu, step.target);
            switch (step.kind) {
            case 'p':
                send(menu, QEvent::MouseButtonPress, at);
                break;
            case 'm':
                send(menu, QEvent::MouseMove, at);
                break;
            case 'r':
                send(menu, QEvent::MouseButtonRelease, at);
                break;
            case 'd':
                send(menu, QEvent::MouseButtonDblClick, at);
                break;
            }
        }
    }

    static std::unique_ptr<CtlVerticalMenu> navigationBar(RecordingServices &services)
    {
        auto menu = makeMenu(services, 400);
        fillMenu(*menu, navigationGroups());
        return menu;
    }

private slots:
    void itemClicks_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QList<int>>("clicked");
        QTest::newRow("press and release on an item")
            << QList<Step> { { 'p', 1 }, { 'r', 1 } } << QList<int> { 1 };
        QTest::newRow("moved off and released elsewhere")
            << QList<Step> { { 'p', 1 }, { 'm', 0 }, { 'r', 0 } } << QList<int> {};
        QTest::newRow("moved off and back before release")
            << QList<Step> { { 'p', 1 }, { 'm', 0 }, { 'm', 1 }, { 'r', 1 } } << QList<int> { 1 };
        // A click belongs to the item that was pressed, so the release on item 2 completes
        // nothing.
        QTest::newRow("pressed on one item, released on another")
            << QList<Step> { { 'p', 1 }, { 'm', 2 }, { 'r', 2 } } << QList<int> {};
        // A press on the background does not forget the item pressed before. Item 2 is still the
        // last one pressed, so releasing on it again counts as a second click.
        QTest::newRow("background press, release on the item pressed last")
            << QList<Step> { { 'p', 2 }, { 'r', 2 }, { 'p', 0 }, { 'r', 2 } }
            << QList<int> { 2, 2 };
        // Here no item was pressed earlier, so the same kind of release reports nothing.
        QTest::newRow("background press, release on an item never pressed")
            << QList<Step> { { 'p', 0 }, { 'r', 1 } } << QList<int> {};
        // The second press arrives as a double click event and has to act like a press, or the
        // last release would report nothing.
        QTest::newRow("double click counts twice")
            << QList<Step> { { 'p', 1 }, { 'r', 1 }, { 'd', 1 }, { 'r', 1 } }
            << QList<int> { 1, 1 };
        // Some platforms deliver the second press as well as the double click.
        QTest::newRow("double click after a second press counts twice")
            << QList<Step> { { 'p', 1 }, { 'r', 1 }, { 'p', 1 }, { 'd', 1 }, { 'r', 1 } }
            << QList<int> { 1, 1 };
    }
    void itemClicks()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(QList<int>, clicked);
        RecordingServices services;
        auto menu = navigationBar(services);
        QSignalSpy items(menu.get(), &CtlVerticalMenu::MenuItemClick);
        QSignalSpy menus(menu.get(), &CtlVerticalMenu::MenuClick);
        play(*menu, steps);
        QCOMPARE(items.size(), clicked.size());
        for (int i = 0; i < clicked.size(); ++i) {
            // The first argument is the group, the second the item; no step touches a group
            // button, so group 1 stays open.
            QCOMPARE(items[i][0].toInt(), 1);
            QCOMPARE(items[i][1].toInt(), clicked[i]);
        }
        QCOMPARE(menus.size(), 0);
    }

    void clickReportsTheOpenMenu()
    {
        RecordingServices services;
        auto menu = navigationBar(services);
        menu->setMenuCur(2);
        QSignalSpy items(menu.get(), &CtlVerticalMenu::MenuItemClick);
        QTest::mouseClick(menu.get(), Qt::LeftButton, {}, pointOf(*menu, 3));
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0], QVariantList({ 2, 3 }));
    }

    void bordersFollowThePointer()
    {
        RecordingServices services;
        auto menu = navigationBar(services);
        const MenuItem *item = menu->item(1, 1);
        const QPalette palette = menu->palette();
        const auto topLeftOfBorder = [&] {
            return menu->surfaceImage().pixelColor(item->BorderRect.topLeft());
        };
        struct Expected
        {
            Step step;
            int state;
        };
        // The steps build on each other: the button pressed in the third is still down in the
        // last, which is why that move gives a sunken border and not a raised one.
        const QList<Expected> sequence = {
            { { 'm', 1 }, 1 }, // hover: raised
            { { 'm', 0 }, 0 }, // left: erased
            { { 'p', 1 }, -1 }, // pressed: sunken
            { { 'm', 0 }, 0 }, // dragged off: erased
            { { 'm', 1 }, -1 }, // back while pressed: sunken again
        };
        for (const Expected &expected : sequence) {
            play(*menu, { expected.step });
            QCOMPARE(item->State, expected.state);
            // The top left corner tells the states apart: light when raised, dark when sunken,
            // plain background when erased.
            const QColor colour = expected.state == 1 ? palette.color(QPalette::Light)
                : expected.state == -1                ? palette.color(QPalette::Dark)
                                                      : menu->BackColor();
            QCOMPARE(topLeftOfBorder().rgb(), colour.rgb());
        }
        QSignalSpy items(menu.get(), &CtlVerticalMenu::MenuItemClick);
        // The press still pending from the sequence makes this single release a complete click.
        play(*menu, { { 'r', 1 } });
        QCOMPARE(items.size(), 1);
        // After the click every hover border is taken away.
        QCOMPARE(item->State, 0);
        QCOMPARE(topLeftOfBorder().rgb(), menu->BackColor().rgb());
    }

    void leavingTheBarTakesTheHoverBorderAway()
    {
        RecordingServices services;
        auto menu = navigationBar(services);
        play(*menu, { { 'm', 2 } });
        QCOMPARE(menu->item(1, 2)->State, 1);
        // The Leave event is sent by hand, so the result does not depend on where the real pointer
        // is.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(menu.get(), &leave);
        QCOMPARE(menu->item(1, 2)->State, 0);
    }

    void pressingAnotherMenuButtonOpensIt()
    {
        RecordingServices services;
        auto menu = navigationBar(services);
        // Zero is no group's number, so it would show that the handler did not run. The handler
        // stores the open group during the signal, to prove that the bar switches before it tells
        // its host.
        int openWhenRaised = 0;
        connect(menu.get(), &CtlVerticalMenu::MenuClick, this,
                [&] { openWhenRaised = menu->MenuCur(); });
        QSignalSpy menus(menu.get(), &CtlVerticalMenu::MenuClick);
        // A press alone opens a group; no release is sent.
        send(*menu, QEvent::MouseButtonPress, menu->menu(3)->buttonRect().center());
        QCOMPARE(menus.size(), 1);
        QCOMPARE(menus[0][0].toInt(), 3);
        QCOMPARE(openWhenRaised, 3);
        QCOMPARE(menu->MenuCaption(), QString("Database"));
        QCOMPARE(menu->MenuItemCur(), 1);
    }

    void pressingTheOpenMenuButtonChangesNothing()
    {
        RecordingServices services;
        auto menu = navigationBar(services);
        menu->setMenuCur(2);
        // A separate copy, so that later drawing cannot change the picture compared against.
        const QImage before = menu->surfaceImage().copy();
        QSignalSpy menus(menu.get(), &CtlVerticalMenu::MenuClick);
        QSignalSpy items(menu.get(), &CtlVerticalMenu::MenuItemClick);
        QTest::mouseClick(menu.get(), Qt::LeftButton, {}, menu->menu(2)->buttonRect().center());
        QCOMPARE(menus.size(), 0);
        QCOMPARE(items.size(), 0);
        QCOMPARE(menu->MenuCur(), 2);
        QCOMPARE(menu->surfaceImage(), before);
    }

    void otherButtonsAreIgnored()
    {
        RecordingServices services;
        auto menu = navigationBar(services);
        QSignalSpy menus(menu.get(), &CtlVerticalMenu::MenuClick);
        QSignalSpy items(menu.get(), &CtlVerticalMenu::MenuItemClick);
        send(*menu, QEvent::MouseButtonPress, menu->menu(2)->buttonRect().center(),
             Qt::RightButton);
        send(*menu, QEvent::MouseButtonPress, pointOf(*menu, 1), Qt::RightButton);
        send(*menu, QEvent::MouseButtonRelease, pointOf(*menu, 1), Qt::RightButton);
        QCOMPARE(menus.size(), 0);
        QCOMPARE(items.size(), 0);
        QCOMPARE(menu->MenuCur(), 1);
    }

    void arrowScrollsOnlyOnACompletedClick_data()
    {
        QTest::addColumn<bool>("backBeforeRelease");
        QTest::addColumn<int>("topAfter");
        QTest::newRow("released off the arrow") << false << 1;
        QTest::newRow("moved back before release") << true << 2;
    }
    void arrowScrollsOnlyOnACompletedClick()
    {
        QFETCH(bool, backBeforeRelease);
        QFETCH(int, topAfter);
        RecordingServices services;
        auto menu = navigationBar(services);
        menu->setMenuCur(2);
        const clsArrow &down = menu->menu(2)->downArrow();
        QVERIFY(down.bIsDisplayed());
        const QPoint on = down.ArrowRect().center();
        // Left of and above the arrow's centre, far enough to be off the arrow.
        const QPoint off = on + QPoint(-40, -60);
        send(*menu, QEvent::MouseButtonPress, on);
        QCOMPARE(down.BorderState(), -1);
        send(*menu, QEvent::MouseMove, off);
        // An arrow left with the button down turns raised, whereas an item in the same case loses
        // its border.
        QCOMPARE(down.BorderState(), 1);
        if (backBeforeRelease) {
            send(*menu, QEvent::MouseMove, on);
            QCOMPARE(down.BorderState(), -1);
        }
        QSignalSpy items(menu.get(), &CtlVerticalMenu::MenuItemClick);
        send(*menu, QEvent::MouseButtonRelease, backBeforeRelease ? on : off);
        // The release off the arrow leaves item 1 on top; the completed click scrolls by one, to
        // item 2. Neither may count as a click on an item.
        QCOMPARE(menu->menu(2)->TopMenuItem(), topAfter);
        QCOMPARE(items.size(), 0);
    }

    void hostMayDeleteTheBarWhileHandlingAClick()
    {
        RecordingServices services;
        auto owned = navigationBar(services);
        // Ownership is given up because the handler deletes the bar; a unique_ptr still holding it
        // would delete it a second time. QPointer turns null when the bar is destroyed.
        QPointer<CtlVerticalMenu> menu = owned.release();
        // The bar is destroyed inside its own mouse release handling, so after raising
        // MenuItemClick it must not touch its members again.
        connect(menu.data(), &CtlVerticalMenu::MenuItemClick, this, [&] { delete menu.data(); });
        const QPoint at = pointOf(*menu, 1);
        send(*menu, QEvent::MouseButtonPress, at);
        send(*menu, QEvent::MouseButtonRelease, at);
        QVERIFY(menu.isNull());
    }
};

QTEST_MAIN(TestVerticalMenuMouse)
#include "tst_verticalmenumouse.moc"
