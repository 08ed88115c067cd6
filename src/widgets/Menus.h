#pragma once

#include "widgets/VMenu.h"

#include <memory>
#include <vector>

// The ordered menus of the control (position = menu number, 1-based), their layout on the
// surface, the slide and scroll animations and the first step of mouse handling.
class Menus
{
public:
    // What a mouse event amounted to.
    enum Action {
        NoAction = 0,
        MenuPressed = 1,
        ItemClicked = 2,
        ScrolledUp = 3,
        ScrolledDown = 4
    };
    struct MouseResult
    {
        int number = 0;
        Action action = NoAction;
    };

    // Room kept free at either end of a menu button's caption.
    static constexpr int ButtonInset = 4;

    explicit Menus(MenuCanvas *canvas);

    // Inserts a new menu at position index (1 … Count() + 1) and renumbers the rest.
    VMenu *Add(const QString &caption, int index);
    void Delete(int index);
    // The menu numbered index, or nullptr when there is none.
    VMenu *Item(int index) const;
    int Count() const { return int(m_menus.size()); }
    void clear();

    int ButtonHeight() const;
    int MenuCur() const { return m_menuCur; }
    void setMenuCur(int value) { m_menuCur = value; }
    void setNumberOfMenusChanged(bool value) { m_numberOfMenusChanged = value; }
    int LastPaintedMenu() const { return m_lastPaintedMenu; }
    // Makes the next paint draw the current menu in place, without a slide.
    void paintWithoutSlide() { m_lastPaintedMenu = 0; }
    int TotalMenuItems() const;
    // Number of the items of menus 1 … menu - 1.
    int itemsBefore(int menu) const;

    // Top of the lower stack of buttons: the items area ends here.
    int clipLine() const;
    int menuButtonTop(int menu) const;

    // Scrolls every menu back as far as its last item still fits, for when the bar grew and
    // would otherwise keep items hidden above the up arrow with empty room below.
    void fitTopItems();

    // Brings the surface up to date with the current menu, sliding when it changed.
    void Paint();
    // The number of the first menu whose button holds (x, y), 0 for none.
    int IsMenuButtonClicked(int x, int y) const;
    MouseResult MouseProcess(int mousePosition, int x, int y);

    void ScrollUp();
    void ScrollDown();

private:
    void Repaint();
    void SlideUp();
    void SlideDown();
    void PaintCurrentItems();
    void PlaceMenuButtons();
    void drawButton(const VMenu &menu, int top);
    // Whether menu's last item is drawn completely when the menu is open and shows its items
    // from topItem on.
    bool lastItemFits(const VMenu &menu, int topItem) const;
    VMenu *current() const { return Item(m_menuCur); }

    MenuCanvas *m_canvas;
    std::vector<std::unique_ptr<VMenu>> m_menus;
    int m_menuCur = 1;
    int m_lastPaintedMenu = 0;
    bool m_numberOfMenusChanged = false;
};
