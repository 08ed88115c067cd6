/*
 * Checks the navigation bar by pixels: blocks of its surface are compared with the button face and
 * icons prepared in its cache, and rectangles with numbers worked out from the bar's size. Each
 * test makes a bar with makeMenu, fills it with fillMenu, which ends with menu 1 open, and then
 * opens, scrolls or changes it. Pictures left by a scroll or slide are compared with a fresh
 * drawing of the same state. The numbers rest on a bar 100 pixels wide, buttons 18 high and icons
 * of 32.
 */
#include "MenuFixture.h"

// Layout, clipping, arrows, slides and scrolls of the navigation bar, read from its surface.
class TestVerticalMenuDrawing : public QObject
{
    Q_OBJECT

    static QImage cachedIcon(const CtlVerticalMenu &menu, int place, int rows = 32)
    {
        // The icons stand below one another from row 36 on, 32 rows each. The tests count items
        // from place 1, so the first item's icon starts at row 68. A smaller row count gives just
        // the upper part, for an icon that is cut off.
        return menu.cacheImage().copy(0, 36 + place * 32, 32, rows);
    }
    static QImage surfaceBlock(const CtlVerticalMenu &menu, const QRect &rect)
    {
        return menu.surfaceImage().copy(rect);
    }
    // The left edge of a menu button (no caption reaches it) at the given top.
    static bool buttonFaceAt(const CtlVerticalMenu &menu, int top)
    {
        return menu.surfaceImage().copy(0, top, 4, 18) == menu.cacheImage().copy(0, 0, 4, 18);
    }
    // Draws the surface afresh, without any animation.
    static void redraw(CtlVerticalMenu &menu)
    {
        menu.setMenuItemForeColor(menu.MenuItemForeColor());
    }

private slots:
    void itemGeometry_data()
    {
        QTest::addColumn<int>("menuNumber");
        QTest::addColumn<int>("itemIndex");
        QTest::addColumn<QRect>("iconBox");
        // The icon is centred, (100 - 32) / 2 = 34, and starts 14 pixels below the buttons above
        // it: 18 + 14 = 32 for menu 1 and 36 + 14 = 50 for menu 2. Items follow every 64 pixels,
        // so the third of menu 2 is at 50 + 128 = 178.
        QTest::newRow("first item of first menu") << 1 << 1 << QRect(34, 32, 32, 32);
        QTest::newRow("second item is 2S lower") << 1 << 2 << QRect(34, 96, 32, 32);
        QTest::newRow("second menu starts one button lower") << 2 << 1 << QRect(34, 50, 32, 32);
        QTest::newRow("third item of second menu") << 2 << 3 << QRect(34, 178, 32, 32);
    }
    void itemGeometry()
    {
        QFETCH(int, menuNumber);
        QFETCH(int, itemIndex);
        QFETCH(QRect, iconBox);
        RecordingServices services;
        auto menu = makeMenu(services, 600);
        fillMenu(*menu, navigationGroups());
        menu->setMenuCur(menuNumber);
        const MenuItem *item = menu->item(menuNumber, itemIndex);
        QVERIFY(item->Displayed);
        QCOMPARE(item->iconRect(), iconBox);
        // QRect::bottom() is the last row inside the box, so 1 is added to get below it and then a
        // gap of 4. For the first item this is 63 + 1 + 4 = 68.
        QCOMPARE(item->CaptionY, iconBox.bottom() + 1 + 4);
        const int captionWidth = QFontMetrics(menu->captionFont()).horizontalAdvance(item->Caption);
        // The caption is centred on 50, the middle of the bar.
        QCOMPARE(item->CaptionX, 50 - captionWidth / 2);
        QCOMPARE(item->BorderRect, iconBox.adjusted(-2, -2, 2, 2));
        const int captionHeight = QFontMetrics(menu->captionFont()).height();
        // The area that reacts to the mouse reaches 6 pixels beyond the icon on three sides and
        // below it far enough to take in the caption.
        QCOMPARE(item->HitRect,
                 QRect(QPoint(iconBox.left() - 6, iconBox.top() - 6),
                       QPoint(iconBox.right() + 6, iconBox.bottom() + captionHeight + 5)));
        // The icon on the surface is the one prepared in the cache for this item.
        const int cachePlace = menu->menus().itemsBefore(menuNumber) + itemIndex;
        QCOMPARE(surfaceBlock(*menu, iconBox), cachedIcon(*menu, cachePlace));
    }

    void buttonsStackAboveAndBelowTheOpenMenu_data()
    {
        QTest::addColumn<int>("open");
        QTest::addColumn<QList<int>>("tops");
        // Buttons up to the open menu stack from the top, the others from the bottom. With menu 1
        // open in a bar of 400, the two others start at 400 - 36 = 364 and at 382.
        QTest::newRow("first open") << 1 << QList<int> { 0, 364, 382 };
        QTest::newRow("second open") << 2 << QList<int> { 0, 18, 382 };
        QTest::newRow("third open") << 3 << QList<int> { 0, 18, 36 };
    }
    void buttonsStackAboveAndBelowTheOpenMenu()
    {
        QFETCH(int, open);
        QFETCH(QList<int>, tops);
        RecordingServices services;
        auto menu = makeMenu(services, 400);
        fillMenu(*menu, navigationGroups());
        menu->setMenuCur(open);
        for (int m = 1; m <= 3; ++m) {
            QCOMPARE(menu->menu(m)->ButtonTop(), tops[m - 1]);
            QVERIFY2(buttonFaceAt(*menu, tops[m - 1]), qPrintable(QString::number(m)));
        }
        // The clip line is the top of the first button below the open menu, or the bar's height
        // when the last menu is open.
        QCOMPARE(menu->clipLine(), open == 1 ? 364 : (open == 2 ? 382 : 400));
    }

    void arrowsFollowWhetherItemsFit_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("downShown");
        QTest::addColumn<int>("lastShown");
        // Three menus, the first open: the items area ends 36 pixels above the bottom.
        QTest::newRow("five fit") << 400 << 5 << false << 5;
        QTest::newRow("sixth icon cut by the lower stack") << 400 << 6 << true << 6;
        QTest::newRow("fifth caption cut") << 366 << 5 << true << 5;
        QTest::newRow("two in a tall bar") << 800 << 2 << false << 2;
        // The clip line is at 764 and the twelfth icon starts at 736, so 28 of its rows remain
        // visible.
        QTest::newRow("twelve in a tall bar") << 800 << 12 << true << 12;
    }
    void arrowsFollowWhetherItemsFit()
    {
        QFETCH(int, height);
        QFETCH(int, items);
        QFETCH(bool, downShown);
        QFETCH(int, lastShown);
        RecordingServices services;
        auto menu = makeMenu(services, height);
        fillMenu(
            *menu,
            { numberedGroup("One", items), numberedGroup("Two", 1), numberedGroup("Three", 1) });
        const VMenu *open = menu->menu(1);
        QCOMPARE(open->downArrow().bIsDisplayed(), downShown);
        QVERIFY(!open->upArrow().bIsDisplayed());
        for (int k = 1; k <= items; ++k) {
            // An item counts as displayed even if only part of it can be seen.
            QCOMPARE(menu->item(1, k)->Displayed, k <= lastShown);
        }
        if (downShown) {
            const int clip = menu->clipLine();
            // The arrow keeps 6 pixels from the right edge, as 78 + 16 = 94. With the clip line at
            // 364 its top is at 340.
            QCOMPARE(open->downArrow().ArrowRect(), QRect(78, clip - 18 - 6, 16, 16));
        }
    }

    void itemStraddlingTheLowerStackShowsOnlyItsUpperPart()
    {
        RecordingServices services;
        auto menu = makeMenu(services, 400);
        fillMenu(*menu,
                 { numberedGroup("One", 6), numberedGroup("Two", 1), numberedGroup("Three", 1) });
        const int clip = menu->clipLine();
        const MenuItem *cut = menu->item(1, 6);
        QCOMPARE(cut->Top, 352);
        QVERIFY(cut->Top < clip && clip < cut->Bottom);
        // The hit and border areas end on the last row above the clip line, row 363, so a click on
        // the button below does not reach the item.
        QCOMPARE(cut->HitRect.bottom(), clip - 1);
        QCOMPARE(cut->BorderRect.bottom(), clip - 1);
        // Only 364 - 352 = 12 rows of the icon are visible, and they must be its upper ones.
        QCOMPARE(surfaceBlock(*menu, QRect(34, 352, 32, clip - 352)),
                 cachedIcon(*menu, 6, clip - 352));
        // Below the clip line the lower stack is untouched.
        QVERIFY(buttonFaceAt(*menu, clip));
    }

    void scrollingMovesByOneItem()
    {
        RecordingServices services;
        auto menu = makeMenu(services, 400);
        fillMenu(*menu,
                 { numberedGroup("One", 8), numberedGroup("Two", 1), numberedGroup("Three", 1) });
        const VMenu *open = menu->menu(1);
        struct Expected
        {
            int top;
            bool up;
            bool down;
        };
        // Six places fit partly; the last item is complete once it reaches place five.
        const QList<Expected> afterScrollDown
            = { { 2, true, true }, { 3, true, true }, { 4, true, false } };
        for (const Expected &expected : afterScrollDown) {
            const QPoint arrow = open->downArrow().ArrowRect().center();
            QTest::mouseClick(menu.get(), Qt::LeftButton, {}, arrow);
            QCOMPARE(open->TopMenuItem(), expected.top);
            QCOMPARE(open->upArrow().bIsDisplayed(), expected.up);
            QCOMPARE(open->downArrow().bIsDisplayed(), expected.down);
            QCOMPARE(open->upArrow().ArrowRect(), QRect(78, 18 + 6, 16, 16));
            // The first item shown sits at the first place, its icon from its cache place.
            const MenuItem *first = menu->item(1, expected.top);
            QCOMPARE(first->Top, 32);
            QCOMPARE(surfaceBlock(*menu, first->iconRect()), cachedIcon(*menu, expected.top));
            QVERIFY(!menu->item(1, expected.top - 1)->Displayed);
        }
        // On the way back the up arrow disappears at item 1. The down arrow is there at each of
        // these stops, since item 8 is again beyond place five.
        for (int top = 3; top >= 1; --top) {
            QTest::mouseClick(menu.get(), Qt::LeftButton, {}, open->upArrow().ArrowRect().center());
            QCOMPARE(open->TopMenuItem(), top);
            QCOMPARE(open->upArrow().bIsDisplayed(), top > 1);
            QVERIFY(open->downArrow().bIsDisplayed());
            QCOMPARE(surfaceBlock(*menu, menu->item(1, top)->iconRect()), cachedIcon(*menu, top));
        }
    }

    void scrolledPictureMatchesAFreshDrawing_data()
    {
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("ups");
        QTest::newRow("one down") << 1 << 0;
        QTest::newRow("three down") << 3 << 0;
        QTest::newRow("two down, one up") << 2 << 1;
        QTest::newRow("three down, three up") << 3 << 3;
    }
    void scrolledPictureMatchesAFreshDrawing()
    {
        QFETCH(int, downs);
        QFETCH(int, ups);
        RecordingServices services;
        auto menu = makeMenu(services, 400);
        fillMenu(*menu,
                 { numberedGroup("One", 8), numberedGroup("Two", 1), numberedGroup("Three", 1) });
        const VMenu *open = menu->menu(1);
        for (int i = 0; i < downs; ++i) {
            QTest::mouseClick(menu.get(), Qt::LeftButton, {},
                              open->downArrow().ArrowRect().center());
        }
        for (int i = 0; i < ups; ++i) {
            QTest::mouseClick(menu.get(), Qt::LeftButton, {}, open->upArrow().ArrowRect().center());
        }
        // Moves the pointer off the arrow and the items, so that neither is under it when the two
        // pictures are compared.
        QTest::mouseMove(menu.get(), QPoint(2, 2));
        // Each click moves by one item from 1: two down and one up end at 1 + 2 - 1 = 2.
        QCOMPARE(open->TopMenuItem(), 1 + downs - ups);
        // A copy of its own is needed, because the redraw below changes the surface.
        const QImage scrolled = menu->surfaceImage().copy();
        redraw(*menu);
        QCOMPARE(scrolled, menu->surfaceImage());
    }

    void slideMovesOnePixelPerStepAndEndsLikeAFreshDrawing_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("steps");
        // 400 high, three menus of 18: the stacks meet after the band has moved its way.
        QTest::newRow("first to second") << 1 << 2 << 364 - 18;
        QTest::newRow("first to third") << 1 << 3 << 364 - 18;
        QTest::newRow("third to first") << 3 << 1 << 400 - 54;
        QTest::newRow("second to first") << 2 << 1 << 382 - 36;
    }
    void slideMovesOnePixelPerStepAndEndsLikeAFreshDrawing()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, steps);
        RecordingServices services;
        auto menu = makeMenu(services, 400);
        fillMenu(*menu, navigationGroups());
        // The starting menu is opened before the observer is set, so this slide is not counted.
        menu->setMenuCur(from);
        int count = 0;
        int movingTopAtTenthStep = -1;
        // Picks the uppermost button of the moving band. From menu 1 to 3 this is button 2, which
        // starts at 364; from 3 to 1 it is button 2 again, starting at 18.
        const int movingMenu = from < to ? from + 1 : to + 1;
        const int startTop = menu->menu(movingMenu)->ButtonTop();
        menu->setAnimationStepObserver([&] {
            if (++count == 10) {
                // One pixel per step, upwards when a later menu opens: 364 - 10 = 354, or 18 + 10
                // = 28 on the way down.
                movingTopAtTenthStep = startTop + (from < to ? -10 : 10);
                QVERIFY(buttonFaceAt(*menu, movingTopAtTenthStep));
            }
        });
        menu->setMenuCur(to);
        // The observer refers to local variables of this test, so it is taken off before the bar
        // is used again.
        menu->setAnimationStepObserver({});
        QCOMPARE(count, steps);
        // Shows that the check inside the observer was reached at all.
        QVERIFY(movingTopAtTenthStep >= 0);
        const QImage slid = menu->surfaceImage().copy();
        redraw(*menu);
        QCOMPARE(slid, menu->surfaceImage());
    }

    void paletteChangeRedrawsTheButtonFace()
    {
        RecordingServices services;
        auto menu = makeMenu(services, 400);
        fillMenu(*menu, navigationGroups());
        QPalette palette = menu->palette();
        palette.setColor(QPalette::Button, QColor(200, 40, 40));
        menu->setPalette(palette);
        // Pixel (50, 9) is the middle of the 100 by 18 button face in the cache. The surface is
        // then compared too, so a new cache with an old picture on screen would fail.
        QCOMPARE(menu->cacheImage().pixelColor(50, 9).rgb(), QColor(200, 40, 40).rgb());
        QVERIFY(buttonFaceAt(*menu, 0));
    }

    void sameMenuAgainDoesNotAnimate()
    {
        RecordingServices services;
        auto menu = makeMenu(services, 400);
        fillMenu(*menu, navigationGroups());
        int count = 0;
        // Set only after filling, because fillMenu itself changes the open menu several times.
        menu->setAnimationStepObserver([&] { ++count; });
        menu->setMenuCur(1);
        menu->setMenuCaption("Code");
        QCOMPARE(count, 0);
    }

    void removedItemsLeaveNothingBehind()
    {
        RecordingServices services;
        auto menu = makeMenu(services, 400);
        fillMenu(*menu, { numberedGroup("One", 4), numberedGroup("Two", 1) });
        // The place has to be noted while the third item exists. fillMenu left menu 1 current, so
        // the smaller maximum below applies to that menu.
        const QRect thirdIcon = menu->item(1, 3)->iconRect();
        menu->setMenuItemsMax(2);
        // The block reaches 20 rows below the icon, so remains of the caption would show as well.
        const QImage area = surfaceBlock(*menu, thirdIcon.adjusted(0, 0, 0, 20));
        QImage blank(area.size(), area.format());
        blank.fill(menu->BackColor());
        QCOMPARE(area, blank);
    }

    void nothingIsDrawnOverTheButtonsWithSmallIcons()
    {
        RecordingServices services;
        auto menu = makeMenu(services, 400);
        fillMenu(*menu, navigationGroups());
        menu->setMenuCur(2);
        menu->setIconSize(0); // icon boxes start two pixels above the items area
        // The second button covers rows 18 to 35, so an icon box starting at 34 overlaps its last
        // two rows. They must still equal rows 16 and 17 of the button face in the cache.
        QCOMPARE(menu->item(2, 1)->Top, 34);
        // The open menu's button keeps its bottom edge (rows below its caption).
        QCOMPARE(menu->surfaceImage().copy(0, 34, 100, 2), menu->cacheImage().copy(0, 16, 100, 2));
    }
};

QTEST_MAIN(TestVerticalMenuDrawing)
#include "tst_verticalmenudrawing.moc"
