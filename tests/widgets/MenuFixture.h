#pragma once

#include "RecordingServices.h"
#include "app/NavigationReports.h"
#include "widgets/CtlVerticalMenu.h"
#include "widgets/IconResources.h"

#include <QStringList>
#include <QTest>

#include <memory>

// A shown navigation bar of the given height, 100 pixels wide, reporting to services.
inline std::unique_ptr<CtlVerticalMenu> makeMenu(RecordingServices &services, int height)
{
    auto menu = std::make_unique<CtlVerticalMenu>();
    reportNavigationProblems(menu.get(), services);
    menu->resize(100, height);
    menu->show();
    if (!QTest::qWaitForWindowExposed(menu.get())) {
        qWarning("navigation bar not exposed");
    }
    menu->setBackColor(QColor(236, 233, 216));
    menu->setMenuItemForeColor(Qt::black);
    return menu;
}

struct MenuGroup
{
    QString caption;
    QStringList items;
};

// Fills the bar the way the main window does: MenusMax, then per group its item count, caption
// and per item icon and caption; last MenuCur = 1.
inline void fillMenu(CtlVerticalMenu &menu, const QList<MenuGroup> &groups)
{
    int icon = 101;
    menu.setMenusMax(int(groups.size()));
    for (int g = 1; g <= groups.size(); ++g) {
        const MenuGroup &group = groups[g - 1];
        menu.setMenuCur(g);
        menu.setMenuItemsMax(int(group.items.size()));
        menu.setMenuCaption(group.caption);
        for (int k = 1; k <= group.items.size(); ++k) {
            menu.setMenuItemCur(k);
            menu.setMenuItemIcon(loadIconResource(icon > 115 ? 101 : icon));
            ++icon;
            menu.setMenuItemCaption(group.items[k - 1]);
        }
    }
    menu.setMenuCur(1);
}

inline QList<MenuGroup> navigationGroups()
{
    return {
        { "Code", { "Code Snippets", "Code Types" } },
        { "Codework",
          { "Program Hours", "Projects", "License", "Mail", "Customers", "Invoice", "Invoice Text",
            "Payments", "Due Date", "Country" } },
        { "Database", { "Passwords", "Database Fields", "Repair Database" } },
    };
}

// A group of count items captioned "Entry 1" … "Entry count".
inline MenuGroup numberedGroup(const QString &caption, int count)
{
    MenuGroup group { caption, {} };
    for (int k = 1; k <= count; ++k) {
        group.items << QStringLiteral("Entry %1").arg(k);
    }
    return group;
}
