/*
 * Sends key presses to a CtlVerticalMenu and compares what follows in its state, its signals, its
 * pixels and its accessible tree. Each test creates its RecordingServices before the bar, so the
 * bar is destroyed first. The keys go straight to the widget and are handled synchronously, so
 * results can be read right after them. Groups and items are numbered from 1, accessible children
 * from 0.
 */
#include "MenuFixture.h"

#include <QAccessible>
#include <QSignalSpy>

// The navigation bar from the keyboard: moving between items and groups, choosing, the focus
// and open-window marks, and what assistive technology reads of it.
class TestVerticalMenuKeyboard : public QObject
{
    Q_OBJECT

    static std::unique_ptr<CtlVerticalMenu> focusedMenu(RecordingServices &services, int height)
    {
        auto menu = makeMenu(services, height);
        fillMenu(*menu, navigationGroups());
        menu->activateWindow();
        // Activation is asynchronous, so the bar may not have the focus yet on return.
        // QTest::keyClick does not depend on it, but a test that looks at the focus mark has to
        // wait for the active window.
        menu->setFocus(Qt::TabFocusReason);
        return menu;
    }
    // What the widget shows in the area, marks included, against its surface without them.
    static bool showsOnlyTheSurface(CtlVerticalMenu &menu, const QRect &area)
    {
        // QImage equality also compares the format, and a grabbed pixmap may come back in another
        // one, so the grab is converted first.
        const QImage shown = menu.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        return shown == menu.surfaceImage().copy(area);
    }
    static QStringList childNames(QAccessibleInterface *bar)
    {
        QStringList names;
        for (int i = 0; i < bar->childCount(); ++i) {
            names << bar->child(i)->text(QAccessible::Name);
        }
        return names;
    }

private slots:
    void keysMoveBetweenItemsAndGroups_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("open");
        QTest::addColumn<int>("focus");
        QTest::addColumn<QList<int>>("menuClicks");
        QTest::addColumn<QVariantList>("itemClick"); // empty: none
        using K = Qt::Key;
        QTest::newRow("down, enter") << QList<int> { K::Key_Down, K::Key_Return } << 1 << 2
                                     << QList<int> {} << QVariantList { 1, 2 };
        QTest::newRow("down stops at the last item")
            << QList<int> { K::Key_Down, K::Key_Down, K::Key_Down } << 1 << 2 << QList<int> {}
            << QVariantList {};
        QTest::newRow("up stops at the first item, space chooses")
            << QList<int> { K::Key_Up, K::Key_Space } << 1 << 1 << QList<int> {}
            << QVariantList { 1, 1 };
        // Down goes to item 2 of the first group, Page Down opens group 2 with the focus back on
        // 1, and the next Down makes it 2, so Enter reports 2, 2.
        QTest::newRow("page down opens the next group on its first item")
            << QList<int> { K::Key_Down, K::Key_PageDown, K::Key_Down, K::Key_Enter } << 2 << 2
            << QList<int> { 2 } << QVariantList { 2, 2 };
        QTest::newRow("page up on the first group does nothing")
            << QList<int> { K::Key_PageUp } << 1 << 1 << QList<int> {} << QVariantList {};
        // Groups 2 and 3 open in turn, the third Page Down raises no signal, and Page Up returns
        // to group 2: hence the clicks 2, 3, 2.
        QTest::newRow("page down stops at the last group")
            << QList<int> { K::Key_PageDown, K::Key_PageDown, K::Key_PageDown, K::Key_PageUp } << 2
            << 1 << QList<int> { 2, 3, 2 } << QVariantList {};
    }
    void keysMoveBetweenItemsAndGroups()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, open);
        QFETCH(int, focus);
        QFETCH(QList<int>, menuClicks);
        QFETCH(QVariantList, itemClick);
        RecordingServices services;
        auto menu = focusedMenu(services, 600);
        QSignalSpy groups(menu.get(), &CtlVerticalMenu::MenuClick);
        QSignalSpy items(menu.get(), &CtlVerticalMenu::MenuItemClick);
        for (int key : keys) {
            QTest::keyClick(menu.get(), Qt::Key(key));
        }
        QCOMPARE(menu->MenuCur(), open);
        QCOMPARE(menu->focusItem(), focus);
        QList<int> opened;
        for (const QVariantList &signal : groups) {
            opened << signal.first().toInt();
        }
        QCOMPARE(opened, menuClicks);
        // No row has more than one choosing key, so one click at most is expected. A mismatch ends
        // the test here, before first() could be called on an empty list.
        QCOMPARE(items.count(), itemClick.isEmpty() ? 0 : 1);
        if (!itemClick.isEmpty()) {
            QCOMPARE(items.first(), itemClick);
        }
    }

    void focusItemIsScrolledIntoView()
    {
        RecordingServices services;
        auto menu = focusedMenu(services, 250);
        QTest::keyClick(menu.get(), Qt::Key_PageDown);
        const VMenu *open = menu->menu(2);
        // The focus starts on item 1 of the new group, so each Down lands on index. The item must
        // be complete at once, not merely partly in view.
        for (int index = 2; index <= 10; ++index) {
            QTest::keyClick(menu.get(), Qt::Key_Down);
            QVERIFY2(menu->item(2, index)->Complete, qPrintable(QString::number(index)));
        }
        QCOMPARE(open->TopMenuItem(), 8); // as far as the arrow scrolls, no further
        QVERIFY(!open->downArrow().bIsDisplayed());
        for (int index = 9; index >= 1; --index) {
            QTest::keyClick(menu.get(), Qt::Key_Up);
            QVERIFY(menu->item(2, index)->Displayed);
        }
        QCOMPARE(open->TopMenuItem(), 1);
        QVERIFY(!open->upArrow().bIsDisplayed());
        // The scrolled picture is the one a fresh drawing gives.
        const QImage scrolled = menu->surfaceImage().copy();
        // Setting the colour to its present value leaves the look unchanged; the comparison relies
        // on the setter redrawing the surface all the same.
        menu->setMenuItemForeColor(menu->MenuItemForeColor());
        QCOMPARE(scrolled, menu->surfaceImage());
    }

    void focusAndOpenWindowMarksAreDrawnOverTheSurface()
    {
        RecordingServices services;
        auto menu = focusedMenu(services, 600);
        QVERIFY(QTest::qWaitForWindowActive(menu.get()));
        const QRect first = menu->markRect(*menu->item(1, 1));
        const QRect second = menu->markRect(*menu->item(1, 2));
        QVERIFY(menu->hasFocus());
        QVERIFY(!showsOnlyTheSurface(*menu, first));
        QVERIFY(showsOnlyTheSurface(*menu, second));
        QTest::keyClick(menu.get(), Qt::Key_Down);
        QVERIFY(showsOnlyTheSurface(*menu, first));
        QVERIFY(!showsOnlyTheSurface(*menu, second));
        menu->clearFocus();
        QVERIFY(showsOnlyTheSurface(*menu, second));

        // The open window's entry is marked whether or not the bar has the focus, and only
        // while its group is open.
        menu->setMarkedItem(1, 1);
        QVERIFY(!showsOnlyTheSurface(*menu, first));
        menu->setMenuCur(2);
        // With another group open and the focus cleared neither mark may appear, so the whole bar
        // is compared instead of one item.
        QVERIFY(showsOnlyTheSurface(*menu, menu->rect()));
        menu->setMenuCur(1);
        // Numbering starts at 1, so 0, 0 matches no item and takes the mark away.
        menu->setMarkedItem(0, 0);
        QVERIFY(showsOnlyTheSurface(*menu, menu->rect()));
    }

    void assistiveTechnologyReadsTheCaptions()
    {
        RecordingServices services;
        auto menu = focusedMenu(services, 600);
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(menu.get());
        QVERIFY(bar);
        QCOMPARE(childNames(bar),
                 QStringList({ "Code", "Code Snippets", "Code Types", "Codework", "Database" }));
        QCOMPARE(bar->child(0)->role(), QAccessible::PageTab);
        QCOMPARE(bar->child(1)->role(), QAccessible::ListItem);
        QVERIFY(bar->child(0)->state().expanded);
        // Child 0 is the open group's button and 1 and 2 are its items, which puts the closed
        // second group at 3.
        QVERIFY(!bar->child(3)->state().expanded);

        menu->setMarkedItem(3, 3);
        QTest::keyClick(menu.get(), Qt::Key_PageDown);
        QTest::keyClick(menu.get(), Qt::Key_PageDown);
        QTest::keyClick(menu.get(), Qt::Key_Down);
        const QStringList names = childNames(bar);
        // Three group buttons come first because the last group is open, then its three items:
        // item 2 is child 4 and item 3 is child 5.
        QCOMPARE(names.size(), 6);
        // The whole caption, also where the bar wraps it.
        QCOMPARE(names.mid(3), QStringList({ "Passwords", "Database Fields", "Repair Database" }));
        QAccessibleInterface *focused = bar->focusChild();
        QVERIFY(focused);
        QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("Database Fields"));
        QVERIFY(focused->state().focused);
        // Selected follows the marked item 3, focused follows the keyboard on item 2; the two are
        // independent.
        QVERIFY(bar->child(5)->state().selected);
        QVERIFY(!focused->state().selected);
        QVERIFY(focused->rect().isValid());

        // Pressing a group's button through its action opens the group.
        QSignalSpy groups(menu.get(), &CtlVerticalMenu::MenuClick);
        QAccessibleActionInterface *press = bar->child(0)->actionInterface();
        QVERIFY(press);
        press->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(menu->MenuCur(), 1);
        QCOMPARE(groups.count(), 1);
    }
};

QTEST_MAIN(TestVerticalMenuKeyboard)
#include "tst_verticalmenukeyboard.moc"
