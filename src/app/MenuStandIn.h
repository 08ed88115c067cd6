#pragma once

#include <QPixmap>
#include <QWidget>

class QListWidget;
class QPushButton;
class QVBoxLayout;

// A plain navigation bar offering the filling properties and notices of the vertical menu
// control (group buttons, one list of icon entries for the open group), so the main window's
// logic runs unchanged whichever of the two stands in its place.
class MenuStandIn : public QWidget
{
    Q_OBJECT
public:
    explicit MenuStandIn(QWidget *parent = nullptr);

    int MenusMax() const { return int(m_menus.size()); }
    void setMenusMax(int value);
    int MenuCur() const { return m_current; }
    void setMenuCur(int value);
    QString MenuCaption() const;
    void setMenuCaption(const QString &value);
    int MenuItemsMax() const;
    void setMenuItemsMax(int value);
    int MenuItemCur() const { return m_currentItem; }
    void setMenuItemCur(int value);
    QString MenuItemCaption() const;
    void setMenuItemCaption(const QString &value);
    QPixmap MenuItemIcon() const;
    void setMenuItemIcon(const QPixmap &value);

signals:
    void MenuClick(int menuNumber);
    void MenuItemClick(int menuNumber, int menuItem);

private:
    struct Item
    {
        QString caption;
        QPixmap icon;
    };
    struct Menu
    {
        QString caption;
        QList<Item> items;
        QPushButton *button = nullptr;
    };
    Menu *currentMenu();
    const Menu *currentMenu() const;
    void showItems();

    QList<Menu> m_menus;
    int m_current = 1;
    int m_currentItem = 1;
    QVBoxLayout *m_layout;
    QListWidget *m_items;
};
