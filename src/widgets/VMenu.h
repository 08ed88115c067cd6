#pragma once

#include "widgets/MenuItems.h"
#include "widgets/clsArrow.h"

#include <QRect>
#include <QString>

// One menu: its button (full width, ButtonHeight high at ButtonTop), its items and the two
// arrows that scroll the items when they do not fit.
class VMenu
{
public:
    VMenu(MenuCanvas *canvas, const QString &caption, int index, int buttonHeight);

    MenuItem *AddMenuItem(const QString &caption, int index, const QPixmap &icon);
    void DeleteMenuItem(int index);
    int MenuItemCount() const { return m_items.Count(); }
    MenuItem *MenuItemItem(int index) const { return m_items.Item(index); }
    MenuItems &menuItems() { return m_items; }
    const MenuItems &menuItems() const { return m_items; }

    // Processes both arrows; returns 100 for a completed click on the up arrow, -100 on the
    // down arrow, else 0.
    int MouseProcessForArrows(int mousePosition, int x, int y);
    bool IsMenuSelected(int x, int y) const { return buttonRect().contains(x, y); }

    int ButtonTop() const { return m_buttonTop; }
    void setButtonTop(int top) { m_buttonTop = top; }
    QRect buttonRect() const;

    // Paints the items from TopMenuItem() on and shows or hides the arrows to match.
    void PaintItems(int iconStart, int menuCur, int clipY, int menuCount);
    // Marks items and arrows as not drawn, for when the items area was cleared or left.
    void Forget();

    int TopMenuItem() const { return m_topMenuItem; }
    void setTopMenuItem(int value);

    clsArrow &upArrow() { return m_up; }
    clsArrow &downArrow() { return m_down; }
    const clsArrow &upArrow() const { return m_up; }
    const clsArrow &downArrow() const { return m_down; }
    int arrowState(int entry) const { return m_arrowState[entry]; }

    QString Caption;
    int Index;

private:
    MenuCanvas *m_canvas;
    MenuItems m_items;
    int m_buttonHeight;
    int m_buttonTop = 0;
    int m_topMenuItem = 1;
    clsArrow m_up;
    clsArrow m_down;
    int m_arrowState[2] = { 1, 1 }; // down arrow, up arrow
};
