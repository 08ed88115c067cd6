/*
 * Keeps a list of groups, each with a button and its own items, and shows the items of the open
 * group in one shared list. The caption, icon and item properties act on the group and item made
 * current beforehand, so a caller selects first and then fills. Group and item numbers count from
 * 1, while the lists behind them count from 0. Changes to the groups or items end in showItems,
 * which rebuilds the column.
 */
#include "app/MenuStandIn.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

MenuStandIn::MenuStandIn(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
    , m_items(new QListWidget(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_items->setViewMode(QListView::IconMode);
    m_items->setFlow(QListView::TopToBottom);
    m_items->setIconSize(QSize(32, 32));
    m_items->setMovement(QListView::Static);
    m_items->setWordWrap(true);
    m_items->setGridSize(QSize(96, 64));
    m_layout->addWidget(m_items, 1);
    connect(m_items, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        emit MenuItemClick(m_current, m_items->row(item) + 1);
    });
    // Makes the first group, so that m_current, which starts at 1, has a menu to stand for. It
    // comes last because showItems needs the layout and the list.
    setMenusMax(1);
}

void MenuStandIn::setMenusMax(int value)
{
    // Out-of-range counts are pulled to the nearest limit: 0 gives one group, 20 gives eight.
    value = std::clamp(value, 1, 8);
    while (m_menus.size() < value) {
        Menu menu;
        menu.caption = QStringLiteral("Menu%1").arg(m_menus.size() + 1);
        menu.items.append({ QStringLiteral("Item"), QPixmap() });
        menu.button = new QPushButton(menu.caption, this);
        // Groups are added and removed only at the end, so the number a button captures stays
        // right for as long as the button exists.
        const int number = int(m_menus.size()) + 1;
        connect(menu.button, &QPushButton::clicked, this, [this, number] {
            if (number != m_current) {
                // The group is opened before the signal goes out, so a slot already reads the new
                // group as current. A click on the open group does neither.
                setMenuCur(number);
                emit MenuClick(number);
            }
        });
        m_menus.append(menu);
    }
    while (m_menus.size() > value) {
        // Menu holds a bare pointer, so dropping the entry alone would leave its button on the
        // bar.
        delete m_menus.takeLast().button;
    }
    if (m_current > value) {
        m_current = value;
    }
    showItems();
}

MenuStandIn::Menu *MenuStandIn::currentMenu()
{
    // Returns nullptr for a number without a group; the other methods rely on this as their range
    // check.
    return m_current >= 1 && m_current <= m_menus.size() ? &m_menus[m_current - 1] : nullptr;
}

const MenuStandIn::Menu *MenuStandIn::currentMenu() const
{
    return m_current >= 1 && m_current <= m_menus.size() ? &m_menus[m_current - 1] : nullptr;
}

void MenuStandIn::setMenuCur(int value)
{
    m_current = value;
    // Each newly opened group starts at its first item, as an item number from the previous group
    // could lie past its end.
    m_currentItem = 1;
    showItems();
}

QString MenuStandIn::MenuCaption() const
{
    const Menu *menu = currentMenu();
    return menu ? menu->caption : QString();
}

void MenuStandIn::setMenuCaption(const QString &value)
{
    if (Menu *menu = currentMenu()) {
        menu->caption = value;
        menu->button->setText(value);
    }
}

int MenuStandIn::MenuItemsMax() const
{
    const Menu *menu = currentMenu();
    return menu ? int(menu->items.size()) : 0;
}

void MenuStandIn::setMenuItemsMax(int value)
{
    Menu *menu = currentMenu();
    // Unlike the number of groups, a count outside 0 to 12 is ignored rather than limited.
    if (!menu || value < 0 || value > 12) {
        return;
    }
    while (menu->items.size() < value) {
        menu->items.append({ QStringLiteral("Item%1").arg(menu->items.size() + 1), QPixmap() });
    }
    while (menu->items.size() > value) {
        menu->items.removeLast();
    }
    // Keeps the current item inside a shortened list: with item 4 current, a cut to 2 makes item 2
    // current. A cut to 0 leaves 0, which matches no item.
    m_currentItem = std::min(m_currentItem, value);
    showItems();
}

void MenuStandIn::setMenuItemCur(int value)
{
    if (value >= 0 && value <= MenuItemsMax()) {
        m_currentItem = value;
    }
}

QString MenuStandIn::MenuItemCaption() const
{
    const Menu *menu = currentMenu();
    return menu && m_currentItem >= 1 && m_currentItem <= menu->items.size()
        ? menu->items[m_currentItem - 1].caption
        : QString();
}

void MenuStandIn::setMenuItemCaption(const QString &value)
{
    Menu *menu = currentMenu();
    if (menu && m_currentItem >= 1 && m_currentItem <= menu->items.size()) {
        menu->items[m_currentItem - 1].caption = value;
        showItems();
    }
}

QPixmap MenuStandIn::MenuItemIcon() const
{
    const Menu *menu = currentMenu();
    return menu && m_currentItem >= 1 && m_currentItem <= menu->items.size()
        ? menu->items[m_currentItem - 1].icon
        : QPixmap();
}

void MenuStandIn::setMenuItemIcon(const QPixmap &value)
{
    Menu *menu = currentMenu();
    if (menu && m_currentItem >= 1 && m_currentItem <= menu->items.size()) {
        menu->items[m_currentItem - 1].icon = value;
        showItems();
    }
}

// A box layout shows widgets in the order they were added, so everything is taken out and put
// back. With three groups and group 2 open, the order becomes button 1, button 2, list, button 3.
void MenuStandIn::showItems()
{
    // Buttons of the menus up to the open one stand above the item list, the rest below it.
    for (int i = 0; i < m_menus.size(); ++i) {
        m_layout->removeWidget(m_menus[i].button);
    }
    m_layout->removeWidget(m_items);
    for (int i = 0; i < m_menus.size(); ++i) {
        if (i + 1 <= m_current) {
            m_layout->addWidget(m_menus[i].button);
        }
    }
    // The stretch of 1 gives the spare height to the list, which pushes the buttons after it to
    // the bottom.
    m_layout->addWidget(m_items, 1);
    for (int i = 0; i < m_menus.size(); ++i) {
        if (i + 1 > m_current) {
            m_layout->addWidget(m_menus[i].button);
        }
    }
    m_items->clear();
    if (const Menu *menu = currentMenu()) {
        for (const Item &item : menu->items) {
            m_items->addItem(new QListWidgetItem(QIcon(item.icon), item.caption));
        }
    }
}
