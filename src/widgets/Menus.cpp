/*
 * Arranges the menus as button stacks around one open items area: buttons up to the current menu
 * sit at the top, the rest at the bottom. Paint redraws in place or slides the old picture,
 * depending on which menu was painted last, then draws the items and places the buttons. Slides
 * and scrolls shift pixels already on the surface, so they need the picture of the layout they
 * start from. MouseProcess reports presses and clicks, and carries out a scroll itself before it
 * returns.
 */
#include "widgets/Menus.h"

#include "widgets/MenuCanvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// Marks the canvas as animating for the lifetime of the guard.
class AnimationGuard
{
public:
    explicit AnimationGuard(MenuCanvas *canvas)
        : m_canvas(canvas)
    {
        m_canvas->animating = true;
    }
    // Runs on every way out of the block, but sets false instead of restoring the earlier value,
    // so guards must not be nested.
    ~AnimationGuard() { m_canvas->animating = false; }
    AnimationGuard(const AnimationGuard &) = delete;
    AnimationGuard &operator=(const AnimationGuard &) = delete;

private:
    MenuCanvas *m_canvas;
};

} // namespace

Menus::Menus(MenuCanvas *canvas)
    : m_canvas(canvas)
{
}

VMenu *Menus::Add(const QString &caption, int index)
{
    index = std::clamp(index, 1, Count() + 1);
    auto menu = std::make_unique<VMenu>(m_canvas, caption, index, ButtonHeight());
    VMenu *added = menu.get();
    m_menus.insert(m_menus.begin() + (index - 1), std::move(menu));
    for (int i = index; i < Count(); ++i) {
        m_menus[i]->Index = i + 1;
    }
    m_numberOfMenusChanged = true;
    return added;
}

void Menus::Delete(int index)
{
    if (index < 1 || index > Count()) {
        return;
    }
    m_menus.erase(m_menus.begin() + (index - 1));
    for (int i = index - 1; i < Count(); ++i) {
        m_menus[i]->Index = i + 1;
    }
    m_numberOfMenusChanged = true;
}

VMenu *Menus::Item(int index) const
{
    if (index < 1 || index > Count()) {
        return nullptr;
    }
    return m_menus[index - 1].get();
}

void Menus::clear()
{
    m_menus.clear();
    m_numberOfMenusChanged = true;
    // Zero means that nothing was painted yet, so the next Paint draws in place.
    m_lastPaintedMenu = 0;
}

int Menus::ButtonHeight() const
{
    return m_canvas->buttonHeight;
}

int Menus::TotalMenuItems() const
{
    // One past the last menu, so that every menu is counted.
    return itemsBefore(Count() + 1);
}

int Menus::itemsBefore(int menu) const
{
    int total = 0;
    for (int i = 0; i < std::min(menu - 1, Count()); ++i) {
        total += m_menus[i]->MenuItemCount();
    }
    return total;
}

// First row below the items area, where the lower button stack begins. With height 300, four
// menus, menu 2 open and buttons of 18 it is 300 - 2 * 18 = 264.
int Menus::clipLine() const
{
    return m_canvas->height() - (Count() - m_menuCur) * ButtonHeight();
}

int Menus::menuButtonTop(int menu) const
{
    if (menu <= m_menuCur) {
        return (menu - 1) * ButtonHeight();
    }
    // In that layout menu 3 starts at 264, right on the clip line, and menu 4 at 282.
    return m_canvas->height() - (Count() - menu + 1) * ButtonHeight();
}

// Moves each menu's first shown item back for as long as the last item still fits whole, which
// fills room left empty at the end. It never moves the start forward.
void Menus::fitTopItems()
{
    for (const auto &menu : m_menus) {
        int top = menu->TopMenuItem();
        while (top > 1 && lastItemFits(*menu, top - 1)) {
            --top;
        }
        menu->setTopMenuItem(top);
    }
}

// Tells whether the last item would be drawn whole if this menu were open with topItem first. The
// arithmetic repeats PaintButton's and must stay in step with it. With height 300, menu 1 of two,
// size 32 and buttons of 18, the clip line is 282; item 4 with topItem 1 starts at 224 and its
// caption at 260, so a caption of 21 rows fits and one of 22 does not.
bool Menus::lastItemFits(const VMenu &menu, int topItem) const
{
    MenuItem *last = menu.MenuItemItem(menu.MenuItemCount());
    if (!last) {
        return true;
    }
    const int size = m_canvas->iconSize;
    const int clip = m_canvas->height() - (Count() - menu.Index) * ButtonHeight();
    const int place = last->Index - topItem + 1;
    const int top = (2 * place - 1) * size + (menu.Index - 1) * ButtonHeight();
    return top + size + 4 + last->captionHeight() < clip;
}

void Menus::Paint()
{
    if (!current() || !m_canvas->ready()) {
        return;
    }
    // A slide moves the picture of the previous layout; when menus were added or removed
    // since, that picture no longer matches and the menu is drawn in place instead.
    if (m_lastPaintedMenu == 0 || m_numberOfMenusChanged || m_lastPaintedMenu > Count()) {
        m_lastPaintedMenu = m_menuCur;
    }
    if (m_lastPaintedMenu == m_menuCur) {
        Repaint();
    } else if (m_lastPaintedMenu < m_menuCur) {
        SlideUp();
    } else {
        SlideDown();
    }
    // The items come after the slide, into the area it left blank.
    PaintCurrentItems();
    PlaceMenuButtons();
    m_lastPaintedMenu = m_menuCur;
}

void Menus::drawButton(const VMenu &menu, int top)
{
    const int height = ButtonHeight();
    m_canvas->copyFromCache(QRect(0, 0, m_canvas->width(), height), QPoint(0, top));
    const QFontMetrics metrics(m_canvas->font);
    // A caption wider than the face ends in "…" inside its raised edge.
    const QString caption
        = metrics.elidedText(menu.Caption, Qt::ElideRight, m_canvas->width() - 2 * ButtonInset);
    const int x = m_canvas->width() / 2 - metrics.horizontalAdvance(caption) / 2;
    QPainter painter(&m_canvas->surface);
    painter.setClipRect(QRect(0, top, m_canvas->width(), height));
    painter.setFont(m_canvas->font);
    painter.setPen(m_canvas->menuForeColor);
    painter.drawText(QPoint(x, top + 2 + metrics.ascent()), caption);
}

void Menus::Repaint()
{
    if (m_numberOfMenusChanged) {
        m_canvas->clearSurface();
        m_numberOfMenusChanged = false;
    }
    const int n = Count();
    const int c = m_menuCur;
    for (int i = 1; i <= c; ++i) {
        drawButton(*Item(i), menuButtonTop(i));
    }
    for (int i = n; i > c; --i) {
        drawButton(*Item(i), menuButtonTop(i));
    }
    // Items are drawn over what is there; clear their area so that removed items, a
    // changed icon size or a changed colour leave nothing behind.
    m_canvas->clearRows(c * ButtonHeight(), clipLine());
    // The clearing wiped items and borders alike, so their stored states have to go too.
    current()->Forget();
}

// Opens a later menu: the old items move out upwards and the buttons between the two menus follow
// to the top stack. With height 300, four menus and buttons of 18, going from menu 1 to 3 takes
// 246 - 18 = 228 steps, which carry button 2 from 246 to 18 and button 3 from 264 to 36.
void Menus::SlideUp()
{
    const AnimationGuard guard(m_canvas);
    const int height = ButtonHeight();
    const int n = Count();
    const int top = m_lastPaintedMenu * height; // y0
    const int oldLowerStack = m_canvas->height() - (n - m_lastPaintedMenu) * height; // s
    const int newLowerStack = m_canvas->height() - (n - m_menuCur) * height; // b
    const QRect band(0, top, m_canvas->width(), newLowerStack - top);
    for (int step = 0; step < oldLowerStack - top; ++step) {
        m_canvas->moveRows(top + 1, newLowerStack, top);
        // The vacated row would otherwise repeat its old content; the blank rows gathered this way
        // become the new items area.
        m_canvas->blankRow(newLowerStack - 1);
        m_canvas->showStep(band);
    }
    Item(m_lastPaintedMenu)->Forget();
    current()->Forget();
}

// Opens an earlier menu by moving the rows down. Going from menu 3 to 1 in the same layout takes
// 282 - 54 = 228 steps, so button 2 goes from 18 to 246 and button 3 from 36 to 264.
void Menus::SlideDown()
{
    const AnimationGuard guard(m_canvas);
    const int height = ButtonHeight();
    const int n = Count();
    const int top = m_menuCur * height; // y1
    const int oldLowerStack = m_canvas->height() - (n - m_lastPaintedMenu) * height; // b
    const QRect band(0, top, m_canvas->width(), oldLowerStack - top);
    for (int step = 0; step < oldLowerStack - m_lastPaintedMenu * height; ++step) {
        m_canvas->moveRows(top, oldLowerStack - 1, top + 1);
        m_canvas->blankRow(top);
        m_canvas->showStep(band);
    }
    // Stored item places of both menus no longer match the picture and must not answer the mouse
    // until the next paint.
    Item(m_lastPaintedMenu)->Forget();
    current()->Forget();
}

void Menus::PaintCurrentItems()
{
    VMenu *menu = current();
    if (!menu) {
        return;
    }
    const int iconStart = itemsBefore(m_menuCur) + menu->TopMenuItem() - 1;
    menu->PaintItems(iconStart, m_menuCur, clipLine(), Count());
}

void Menus::PlaceMenuButtons()
{
    for (const auto &menu : m_menus) {
        menu->setButtonTop(menuButtonTop(menu->Index));
    }
}

int Menus::IsMenuButtonClicked(int x, int y) const
{
    for (const auto &menu : m_menus) {
        if (menu->IsMenuSelected(x, y)) {
            return menu->Index;
        }
    }
    return 0;
}

// A press on a menu button is only reported: the items do not see it, and opening that menu is
// left to the caller. The arrows are asked in either case, and a scroll replaces the result found
// so far.
Menus::MouseResult Menus::MouseProcess(int mousePosition, int x, int y)
{
    MouseResult result;
    VMenu *menu = current();
    if (!menu) {
        return result;
    }
    const int pressedMenu = mousePosition == -1 ? IsMenuButtonClicked(x, y) : 0;
    if (pressedMenu > 0) {
        result = { pressedMenu, MenuPressed };
    } else {
        const int item = menu->menuItems().MouseProcess(mousePosition, x, y);
        if (mousePosition == 1 && item > 0) {
            result = { item, ItemClicked };
        }
    }
    const int arrows = menu->MouseProcessForArrows(mousePosition, x, y);
    if (arrows == 100) {
        ScrollUp();
        result = { 0, ScrolledUp };
    } else if (arrows == -100) {
        ScrollDown();
        result = { 0, ScrolledDown };
    }
    return result;
}

// Moves the picture up by 2 * iconSize rows, the distance between two items: 64 steps for size 32.
// The arrow is hidden first because anything still drawn in the area travels with the rows.
void Menus::ScrollDown()
{
    VMenu *menu = current();
    if (!menu || !m_canvas->ready()) {
        return;
    }
    const AnimationGuard guard(m_canvas);
    menu->setTopMenuItem(menu->TopMenuItem() + 1);
    menu->downArrow().Hide();
    const int top = m_menuCur * ButtonHeight();
    const int clip = clipLine();
    const QRect area(0, top, m_canvas->width(), clip - top);
    for (int step = 0; step < 2 * m_canvas->iconSize; ++step) {
        m_canvas->moveRows(top + 1, clip, top);
        m_canvas->blankRow(clip - 1);
        m_canvas->showStep(area);
    }
    PaintCurrentItems();
    PlaceMenuButtons();
}

// Mirror of ScrollDown: the rows go down and blank rows enter at the top, where the earlier item
// is painted once the movement ends.
void Menus::ScrollUp()
{
    VMenu *menu = current();
    if (!menu || !m_canvas->ready()) {
        return;
    }
    const AnimationGuard guard(m_canvas);
    menu->setTopMenuItem(menu->TopMenuItem() - 1);
    menu->upArrow().Hide();
    const int top = m_menuCur * ButtonHeight();
    const int clip = clipLine();
    const QRect area(0, top, m_canvas->width(), clip - top);
    for (int step = 0; step < 2 * m_canvas->iconSize; ++step) {
        m_canvas->moveRows(top, clip - 2, top + 1);
        m_canvas->blankRow(top);
        m_canvas->showStep(area);
    }
    PaintCurrentItems();
    PlaceMenuButtons();
}
