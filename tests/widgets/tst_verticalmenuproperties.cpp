/*
 * Drives CtlVerticalMenu through its public properties and checks the values, messages, log
 * entries and cached pixels that result. Each test function works with its own RecordingServices,
 * so counts of beeps and messages start fresh. Caption, icon, key and tag properties address the
 * current menu and current item, so tests first choose a menu, then an item, and only then read or
 * write. Configurations travel through a QVariantMap filled by one control and loaded into
 * another. Expected cache heights follow one formula: (number of icons + 1) * icon size in pixels
 * + 36.
 */
#include "MenuFixture.h"

#include <QSignalSpy>

// Properties of the navigation bar: ranges, refusals, effects, stored configuration and the
// error reporter.
class TestVerticalMenuProperties : public QObject
{
    Q_OBJECT
private slots:
    // Builds the control directly instead of through makeMenu, so the values read here are the
    // ones its constructor leaves.
    void newControlHasOneMenuWithOneItem()
    {
        // Locals are destroyed in reverse order, so services declared before the menu outlives the
        // control that reports to it.
        RecordingServices services;
        CtlVerticalMenu menu;
        reportNavigationProblems(&menu, services);
        QCOMPARE(menu.MenusMax(), 1);
        QCOMPARE(menu.MenuCur(), 1);
        QCOMPARE(menu.MenuStartup(), 1);
        QCOMPARE(menu.MenuCaption(), QString("Menu1"));
        QCOMPARE(menu.MenuItemsMax(), 1);
        QCOMPARE(menu.MenuItemCaption(), QString("Item"));
        // IconSize is a setting, not a measure: setting 1 stands for 32 pixels.
        QCOMPARE(menu.IconSize(), 1);
        QCOMPARE(menu.iconPixels(), 32);
        QCOMPARE(menu.MenuItemForeColor(), QColor(Qt::white));
        QVERIFY(!menu.DefaultItemIcon().isNull());
        // QPixmap has no equality operator, so pictures are compared as QImage.
        QCOMPARE(menu.MenuItemIcon().toImage(), menu.DefaultItemIcon().toImage());
        QVERIFY(!menu.isLoading());
        QCOMPARE(menu.sizeHint().width(), 100);
        QVERIFY(services.messages.isEmpty());
    }

    // Qt Test pairs this table with the slot of the same name without _data and runs that slot
    // once per row. The rows show the range 1 to 8: 0 and -4 become 1, 5 stays, 9 becomes 8.
    void menusMaxIsClamped_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("zero gives one") << 0 << 1;
        QTest::newRow("negative gives one") << -4 << 1;
        QTest::newRow("in range") << 5 << 5;
        QTest::newRow("nine gives eight") << 9 << 8;
    }
    void menusMaxIsClamped()
    {
        QFETCH(int, value);
        QFETCH(int, expected);
        RecordingServices services;
        auto menu = makeMenu(services, 400);
        menu->setMenusMax(value);
        QCOMPARE(menu->MenusMax(), expected);
        QVERIFY(services.messages.isEmpty()); // clamped silently
        QCOMPARE(services.beeps, 0);
    }

    void growingMenusMaxAddsNumberedMenusWithOneItem()
    {
        RecordingServices services;
        auto menu = makeMenu(services, 400);
        menu->setMenusMax(3);
        for (int m = 2; m <= 3; ++m) {
            // The caption and item getters below read the current menu, so it has to be selected
            // first.
            menu->setMenuCur(m);
            QCOMPARE(menu->MenuCaption(), QStringLiteral("Menu%1").arg(m));
            QCOMPARE(menu->MenuItemsMax(), 1);
            QCOMPARE(menu->MenuItemCaption(), QString("Item"));
        }
    }

    void shrinkingMenusMaxMakesLastRemainingMenuCurrent()
    {
        RecordingServices services;
        auto menu = makeMenu(services, 400);
        fillMenu(*menu, navigationGroups());
        // Menu 3 is about to be removed, so the current position must move: to menu 2, the highest
        // one left, and to item 1 in it.
        menu->setMenuCur(3);
        menu->setMenusMax(2);
        QCOMPARE(menu->MenuCur(), 2);
        QCOMPARE(menu->MenuCaption(), QString("Codework"));
        // The three groups hold 15 items, and 12 remain without the third. That gives 13 * 32 + 36
        // = 452 pixels, against 548 before shrinking.
        QCOMPARE(menu->MenuItemCur(), 1);
        // The cache holds only the remaining icons.
        QCOMPARE(menu->cacheImage().height(), (12 + 1) * 32 + 36);
    }

    // Unlike MenusMax, which clamps, MenuItemsMax rejects a value outside 0 to 12 and keeps the
    // old one. The rows sit just beyond each end.
    void menuItemsMaxOutOfRangeIsRefused_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("thirteen") << 13;
        QTest::newRow("negative") << -1;
    }
    void menuItemsMaxOutOfRangeIsRefused()
    {
        QFETCH(int, value);
        RecordingServices services;
        auto menu = makeMenu(services, 400);
        // Starting from 3 tells a refusal apart from clamping, which would give 12 or 0, and from
        // a reset to the initial 1.
        menu->setMenuItemsMax(3);
        menu->setMenuItemsMax(value);
        QCOMPARE(menu->MenuItemsMax(), 3);
        QCOMPARE(services.beeps, 1);
        QCOMPARE(services.messages.size(), 1);
        QCOMPARE(services.messages[0].text, QString("MenuItemsMax must be between 0 and 12"));
        QCOMPARE(services.messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void growingMenuItemsMaxAddsNumberedItems()
    {
        RecordingServices services;
        auto menu = makeMenu(services, 400);
        menu->setMenuItemsMax(3);
        // The first item carries no number; numbering shows from the second on. Items count from 1
        // and the list from 0, hence k - 1 below.
        const QStringList expected = { "Item", "Item2", "Item3" };
        for (int k = 1; k <= 3; ++k) {
            menu->setMenuItemCur(k);
            QCOMPARE(menu->MenuItemCaption(), expected[k - 1]);
            // Equal cache keys mean both pixmaps share the same data, a stricter check than equal
            // pixels.
            QCOMPARE(menu->MenuItemIcon().cacheKey(), menu->DefaultItemIcon().cacheKey());
        }
        QVERIFY(services.messages.isEmpty());
    }

    void shrinkingMenuItemsMaxKeepsCurrentItemInRange()
    {
        RecordingServices services;
        auto menu = makeMenu(services, 400);
        menu->setMenuItemsMax(5);
        menu->setMenuItemCur(2);
        // Current item 2 still exists among 4, so it is left alone. Only when the current item
        // falls off the end, as 4 does when the maximum becomes 3, does it move to the new last
        // item.
        menu->setMenuItemsMax(4);
        QCOMPARE(menu->MenuItemCur(), 2);
        menu->setMenuItemCur(4);
        menu->setMenuItemsMax(3);
        QCOMPARE(menu->MenuItemCur(), 3);
        // Zero items is a valid count. The current item then becomes 0, meaning none, and reading
        // the caption yields an empty string without a message.
        menu->setMenuItemsMax(0);
        QCOMPARE(menu->MenuItemsMax(), 0);
        QCOMPARE(menu->MenuItemCur(), 0);
        QCOMPARE(menu->MenuItemCaption(), QString()); // no item to address
        QVERIFY(services.messages.isEmpty());
    }

    void menuItemCurBeyondMaximumIsRefused()
    {
        RecordingServices services;
        auto menu = makeMenu(services, 400);
        menu->setMenuItemsMax(3);
        menu->setMenuItemCur(2);
        // With three items, 5 is refused rather than lowered to 3: item 2 stays current, with one
        // beep and one message.
        menu->setMenuItemCur(5);
        QCOMPARE(menu->MenuItemCur(), 2);
        QCOMPARE(services.beeps, 1);
        QCOMPARE(services.messages.size(), 1);
        QCOMPARE(services.messages[0].text,
                 QString("The current item must be between 0 and MenuItemsMax"));
    }

    void menuCurWithoutSuchMenuChangesNothing()
    {
        RecordingServices services;
        auto menu = makeMenu(services, 400);
        fillMenu(*menu, navigationGroups());
        menu->setMenuCur(2);
        // A deep copy holds the pixels as they are now, so drawing caused by the next two calls
        // cannot change the picture compared against.
        const QImage before = menu->surfaceImage().copy();
        // With three menus, 4 is just past the end and 0 just before the start.
        menu->setMenuCur(4);
        menu->setMenuCur(0);
        QCOMPARE(menu->MenuCur(), 2);
        QCOMPARE(menu->surfaceImage(), before);
    }

    // Settings 0, 2 and 3 give 16, 48 and 64 pixels. For 7 and -1 the control ends up with setting
    // 1, 32 pixels.
    void iconSizeSelectsPixels_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("expectedSetting");
        QTest::addColumn<int>("pixels");
        QTest::newRow("0 is 16") << 0 << 0 << 16;
        QTest::newRow("2 is 48") << 2 << 2 << 48;
        QTest::newRow("3 is 64") << 3 << 3 << 64;
        QTest::newRow("7 keeps 32") << 7 << 1 << 32;
        QTest::newRow("-1 keeps 32") << -1 << 1 << 32;
    }
    void iconSizeSelectsPixels()
    {
        QFETCH(int, setting);
        QFETCH(int, expectedSetting);
        QFETCH(int, pixels);
        RecordingServices services;
        auto menu = makeMenu(services, 400);
        fillMenu(*menu, navigationGroups());
        menu->setIconSize(setting);
        QCOMPARE(menu->IconSize(), expectedSetting);
        QCOMPARE(menu->iconPixels(), pixels);
        // All 15 icons are cached again at the new size, while the 36 pixels do not scale: setting
        // 2 gives 16 * 48 + 36 = 804, setting 0 gives 292.
        QCOMPARE(menu->cacheImage().height(), (15 + 1) * pixels + 36);
        QCOMPARE(menu->item(1, 1)->iconRect().size(), QSize(pixels, pixels));
    }

    void storedConfigurationIsReadBack()
    {
        RecordingServices services;
        auto original = makeMenu(services, 500);
        fillMenu(*original, navigationGroups());
        // The order matters: key and tag go to item 4 of menu 2, and the red icon to item 5 of the
        // same menu.
        original->setMenuCur(2);
        original->setMenuItemCur(4);
        original->setMenuItemKey("mail");
        original->setMenuItemTag("frmMassMail");
        QPixmap custom(20, 20);
        custom.fill(Qt::red);
        original->setMenuItemCur(5);
        original->setMenuItemIcon(custom);
        original->setMenuStartup(3);
        original->setMenuForeColor(QColor(10, 20, 30));
        original->setIconSize(2);
        QVariantMap bag;
        original->saveConfiguration(bag);
        QCOMPARE(bag.value("MenusMax").toInt(), 3);
        QCOMPARE(bag.value("MenuItemsMax2").toInt(), 10);
        // Stored names end in the menu number followed directly by the item number: 210 is menu 2,
        // item 10, and 24 is menu 2, item 4. This stays unambiguous because there are at most 8
        // menus, so the menu takes exactly one digit.
        QCOMPARE(bag.value("MenuItemCaption210").toString(), QString("Country"));
        QCOMPARE(bag.value("MenuItemKey24").toString(), QString("mail"));

        auto copy = makeMenu(services, 500);
        copy->loadConfiguration(bag);
        QVERIFY(!copy->isLoading());
        QCOMPARE(copy->MenusMax(), 3);
        QCOMPARE(copy->MenuStartup(), 3);
        QCOMPARE(copy->MenuCur(), 3); // the start-up menu is the one open
        QCOMPARE(copy->IconSize(), 2);
        QCOMPARE(copy->MenuForeColor(), QColor(10, 20, 30));
        QCOMPARE(copy->MenuItemForeColor(), original->MenuItemForeColor());
        QCOMPARE(copy->BackColor(), original->BackColor());
        const QList<MenuGroup> groups = navigationGroups();
        for (int m = 1; m <= 3; ++m) {
            copy->setMenuCur(m);
            // Both controls move in step, since each getter answers for its own control's current
            // menu and item.
            original->setMenuCur(m);
            QCOMPARE(copy->MenuCaption(), groups[m - 1].caption);
            QCOMPARE(copy->MenuItemsMax(), int(groups[m - 1].items.size()));
            for (int k = 1; k <= copy->MenuItemsMax(); ++k) {
                copy->setMenuItemCur(k);
                original->setMenuItemCur(k);
                QCOMPARE(copy->MenuItemCaption(), groups[m - 1].items[k - 1]);
                QCOMPARE(copy->MenuItemKey(), original->MenuItemKey());
                QCOMPARE(copy->MenuItemTag(), original->MenuItemTag());
                // QImage counts different pixel formats as unequal, so both sides are brought to
                // the same one and only the picture decides.
                QCOMPARE(copy->MenuItemIcon().toImage().convertToFormat(QImage::Format_ARGB32),
                         original->MenuItemIcon().toImage().convertToFormat(QImage::Format_ARGB32));
            }
        }
        // The loop ended in menu 3. The tag is checked against its literal text because comparing
        // the two controls would also succeed if both had lost it.
        copy->setMenuCur(2);
        copy->setMenuItemCur(4);
        QCOMPARE(copy->MenuItemTag(), QString("frmMassMail"));
        QVERIFY(services.messages.isEmpty());
    }

    void startupMenuWinsOverStoredCurrentMenu()
    {
        RecordingServices services;
        auto menu = makeMenu(services, 400);
        // The two stored positions disagree on purpose; menu 1 opens although MenuCur says 2.
        QVariantMap bag { { "MenusMax", 3 }, { "MenuCur", 2 }, { "MenuStartup", 1 } };
        menu->loadConfiguration(bag);
        QCOMPARE(menu->MenuCur(), 1);
        QCOMPARE(menu->MenuItemCur(), 1);
    }

    void emptyConfigurationGivesDefaults()
    {
        RecordingServices services;
        auto menu = makeMenu(services, 400);
        fillMenu(*menu, navigationGroups());
        // Loading replaces the filled groups instead of merging with them; each absent entry takes
        // its default.
        menu->loadConfiguration(QVariantMap());
        QCOMPARE(menu->MenusMax(), 1);
        // The default caption for a missing entry is "Menu" without a number, unlike the "Menu1"
        // of a new control.
        QCOMPARE(menu->MenuCaption(), QString("Menu"));
        QCOMPARE(menu->MenuItemsMax(), 1);
        QCOMPARE(menu->MenuItemCaption(), QString("Item"));
        QCOMPARE(menu->MenuItemKey(), QString());
        QCOMPARE(menu->MenuItemForeColor(), QColor(Qt::white));
        QCOMPARE(menu->BackColor(), QApplication::palette().color(QPalette::Dark));
        QCOMPARE(menu->MenuItemIcon().toImage(), builtInItemIcon().toImage());
    }

    void storedDefaultIconGoesToItemsWithoutTheirOwn()
    {
        RecordingServices services;
        auto original = makeMenu(services, 400);
        QPixmap fallback(32, 32);
        fallback.fill(Qt::green);
        // Item 1 already exists and keeps the built-in icon; only items created from now on
        // receive the green one.
        original->setDefaultItemIcon(fallback);
        original->setMenuItemsMax(2); // item 2 gets the new default icon
        QVariantMap bag;
        original->saveConfiguration(bag);
        QVERIFY(bag.contains("MenuItemIcon0"));
        // The suffix 0 names the default icon, while 12 here is menu 1, item 2. That item uses the
        // default, so no icon of its own is stored.
        QVERIFY(!bag.contains("MenuItemIcon12"));

        auto copy = makeMenu(services, 400);
        copy->loadConfiguration(bag);
        copy->setMenuItemCur(2);
        QCOMPARE(copy->MenuItemIcon().toImage().pixelColor(5, 5), QColor(Qt::green));
        copy->setMenuItemCur(1);
        QCOMPARE(copy->MenuItemIcon().toImage(), builtInItemIcon().toImage());
    }

    void reportErrorShowsAndLogs()
    {
        RecordingServices services;
        CtlVerticalMenu menu;
        reportNavigationProblems(&menu, services);
        // One call yields one message box and one log entry. The title joins number, procedure and
        // module; the log line is the title, a colon and the message text. The log level is Error
        // although the box shows the Warning icon.
        menu.ReportError(1002, "The icon is not in the cache", "PaintButton", "MenuItem");
        QCOMPARE(services.messages.size(), 1);
        const RecordingServices::Message &message = services.messages[0];
        QCOMPARE(message.title, QString("ERROR - 1002 - PaintButton - MenuItem"));
        QCOMPARE(message.text, QString("ERROR  1002 - The icon is not in the cache"));
        QCOMPARE(message.icon, QMessageBox::Warning);
        QCOMPARE(services.log.size(), 1);
        QCOMPARE(services.log[0].level, Services::LogLevel::Error);
        QCOMPARE(services.log[0].text,
                 QString("ERROR - 1002 - PaintButton - MenuItem: "
                         "ERROR  1002 - The icon is not in the cache"));
    }

    void reportErrorKeepsPercentSignsOfDescription()
    {
        RecordingServices services;
        CtlVerticalMenu menu;
        reportNavigationProblems(&menu, services);
        // The description contains %1 and %2, which chained QString::arg calls could take for
        // place markers and overwrite. Both must come out unchanged.
        menu.ReportError(7, "100%1 wrong %2", "Show", "ClsArrow");
        QCOMPARE(services.messages[0].title, QString("ERROR - 7 - Show - ClsArrow"));
        QCOMPARE(services.messages[0].text, QString("ERROR  7 - 100%1 wrong %2"));
    }

    void itemWithoutIconIsReportedAndOthersStayDrawn()
    {
        RecordingServices services;
        auto menu = makeMenu(services, 400);
        fillMenu(*menu, navigationGroups());
        // Drops messages from the set-up so that only those caused by the null icon are counted.
        services.messages.clear();
        menu->setMenuItemCur(1);
        menu->setMenuItemIcon(QPixmap());
        QCOMPARE(services.messageTitles(),
                 QStringList({ "ERROR - 1001 - SetupCache - CtlVerticalMenu" }));
        QCOMPARE(services.log.size(), 1);
        // Item 2's icon (cache place 2) is still in the cache.
        const QImage icon = loadIconResource(102).toImage().convertToFormat(QImage::Format_RGB32);
        // Place 2 begins at y = 36 + 64 = 100, so the sampled centre pixel lies at (16, 116) of
        // the cache.
        const QImage cached = menu->cacheImage().copy(0, 36 + 2 * 32, 32, 32);
        QCOMPARE(cached.pixelColor(16, 16), icon.pixelColor(16, 16));
        QVERIFY(menu->item(1, 2)->Displayed);
    }
};

// Supplies main with the application object that widgets and pixmaps need. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and must be complete
// by then.
QTEST_MAIN(TestVerticalMenuProperties)
#include "tst_verticalmenuproperties.moc"
