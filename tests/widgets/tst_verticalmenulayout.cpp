#include "MenuFixture.h"

// How the navigation bar fits its captions into its width and its items into a changed height.
class TestVerticalMenuLayout : public QObject
{
    Q_OBJECT

    // Whether the columns [left, left + width) of the given rows hold only the colour.
    static bool columnsAre(const QImage &image, int left, int width, int top, int height,
                           const QColor &colour)
    {
        // Colours must match exactly and the first differing pixel decides. An area without rows
        // or columns counts as matching.
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                if (image.pixelColor(x, y) != colour) {
                    return false;
                }
            }
        }
        return true;
    }
    static int scrollDown(CtlVerticalMenu &menu, int times)
    {
        const VMenu *open = menu.menu(menu.MenuCur());
        for (int i = 0; i < times; ++i) {
            // One completed click moves the list by one item; the arrow's place is read again for
            // each click.
            QTest::mouseClick(&menu, Qt::LeftButton, {}, open->downArrow().ArrowRect().center());
        }
        return open->TopMenuItem();
    }

private slots:
    void wideItemCaptionStaysInsideTheBar_data()
    {
        QTest::addColumn<int>("iconSize");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("fits on one line") << 1 << "Invoice Text" << QStringList { "Invoice Text" };
        // Each word fits the bar alone and no two do, in Liberation Sans as in a stand-in.
        QTest::newRow("wraps after a word")
            << 1 << "Database Definitions" << QStringList { "Database", "Definitions" };
        QTest::newRow("second line too long ends in an ellipsis")
            << 1 << "Database Definitions Comparison"
            << QStringList { "Database", "Definitions Com…" };
        QTest::newRow("small icons leave room for one line")
            << 0 << "Database Definitions" << QStringList { "Database Defin…" };
    }
    void wideItemCaptionStaysInsideTheBar()
    {
        QFETCH(int, iconSize);
        QFETCH(QString, caption);
        QFETCH(QStringList, lines);
        RecordingServices services;
        auto menu = makeMenu(services, 400);
        fillMenu(*menu, { MenuGroup { "Database", { caption, "Passwords" } } });
        menu->setIconSize(iconSize);
        const MenuItem *item = menu->item(1, 1);
        QVERIFY(item->Complete);
        QCOMPARE(item->CaptionLines.size(), lines.size());
        // The exact break of the ellipsis depends on the font; the words before it do not.
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i].endsWith(u'…')) {
                QVERIFY2(item->CaptionLines[i].endsWith(u'…'), qPrintable(item->CaptionLines[i]));
            } else {
                QCOMPARE(item->CaptionLines[i], lines[i]);
            }
        }
        const QFontMetrics metrics(menu->captionFont());
        const int height = int(lines.size()) * metrics.height();
        const QImage &surface = menu->surfaceImage();
        QVERIFY(columnsAre(surface, 0, 2, item->CaptionY, height, menu->BackColor()));
        QVERIFY(columnsAre(surface, 98, 2, item->CaptionY, height, menu->BackColor()));
        // A second line still ends above the next item's icon.
        if (lines.size() > 1) {
            QVERIFY(item->CaptionY + height <= menu->item(1, 2)->Top);
        }
        QVERIFY(item->contentRect().contains(item->iconRect()));
        QVERIFY(!columnsAre(surface, 2, 96, item->CaptionY, height, menu->BackColor()));
    }

    void wideMenuCaptionStaysOnItsButton()
    {
        RecordingServices services;
        auto menu = makeMenu(services, 400);
        fillMenu(*menu,
                 { MenuGroup { "Customers and their Invoices", { "Customers" } },
                   MenuGroup { "Code", { "Code Types" } } });
        const QImage &surface = menu->surfaceImage();
        // The cache holds the button without its caption, so equal pixels mean that nothing was
        // drawn over them.
        const QImage &cache = menu->cacheImage();
        // Left and right of the caption the button shows its bare face.
        QCOMPARE(surface.copy(0, 0, 4, 18), cache.copy(0, 0, 4, 18));
        QCOMPARE(surface.copy(96, 0, 4, 18), cache.copy(96, 0, 4, 18));
        QVERIFY(surface.copy(4, 0, 92, 18) != cache.copy(4, 0, 92, 18));
    }

    void growingBarShowsTheItemsThatWereScrolledAway_data()
    {
        QTest::addColumn<int>("startHeight");
        QTest::addColumn<int>("scrolls");
        QTest::addColumn<int>("endHeight");
        QTest::addColumn<int>("expectedTop");
        QTest::addColumn<bool>("upArrow");
        QTest::addColumn<bool>("downArrow");
        // Ten items of the second of three menus; at 250 pixels the last is complete from the
        // eighth on, at 400 from the sixth on.
        QTest::newRow("grown to fit all") << 250 << 7 << 800 << 1 << false << false;
        // Seven clicks bring item 8 to the top. At 400 pixels that would leave space below item
        // 10, so the list moves back to 6, the first position that shows item 10 in full.
        QTest::newRow("grown part way") << 250 << 7 << 400 << 6 << true << false;
        // Top item 3 comes before 6, so it stays although the bar has grown, and items remain
        // hidden at both ends.
        QTest::newRow("grown, still more below") << 250 << 2 << 400 << 3 << true << true;
        QTest::newRow("shrunk keeps the scroll") << 400 << 2 << 250 << 3 << true << true;
    }
    void growingBarShowsTheItemsThatWereScrolledAway()
    {
        QFETCH(int, startHeight);
        QFETCH(int, scrolls);
        QFETCH(int, endHeight);
        QFETCH(int, expectedTop);
        QFETCH(bool, upArrow);
        QFETCH(bool, downArrow);
        RecordingServices services;
        auto menu = makeMenu(services, startHeight);
        fillMenu(*menu, navigationGroups());
        menu->setMenuCur(2);
        // Makes sure the clicks took effect before the resize: 7 from the top give 8, 2 give 3.
        QCOMPARE(scrollDown(*menu, scrolls), 1 + scrolls);

        menu->resize(100, endHeight);
        const VMenu *open = menu->menu(2);
        QCOMPARE(open->TopMenuItem(), expectedTop);
        QCOMPARE(open->upArrow().bIsDisplayed(), upArrow);
        QCOMPARE(open->downArrow().bIsDisplayed(), downArrow);
        QCOMPARE(menu->item(2, 10)->Complete, !downArrow);
        QCOMPARE(menu->item(2, expectedTop)->Top, 32 + 18);
        QVERIFY(menu->item(2, expectedTop)->Displayed);
        // For an expected top of 1 this asks for item 0, so the pointer is tested before it is
        // used. An item above the top must not be displayed.
        QVERIFY(!menu->item(2, expectedTop - 1) || !menu->item(2, expectedTop - 1)->Displayed);
        QVERIFY(services.messages.isEmpty());
    }
};

QTEST_MAIN(TestVerticalMenuLayout)
#include "tst_verticalmenulayout.moc"
