/*
 * Keeps one menu's items and its two scroll arrows in step. Painting draws the items from the
 * current top item on, then shows or hides each arrow by the outcome; mouse events run through
 * both arrows and come back as a scroll code. Changing the top item paints nothing, so the surface
 * shows it only after the next paint.
 */
#include "widgets/VMenu.h"

#include "widgets/MenuCanvas.h"

#include <algorithm>

VMenu::VMenu(MenuCanvas *canvas, const QString &caption, int index, int buttonHeight)
    : Caption(caption)
    , Index(index)
    , m_canvas(canvas)
    , m_items(canvas)
    , m_buttonHeight(buttonHeight)
    , m_up(canvas, clsArrow::Up)
    , m_down(canvas, clsArrow::Down)
{
}

MenuItem *VMenu::AddMenuItem(const QString &caption, int index, const QPixmap &icon)
{
    return m_items.Add(caption, index, m_buttonHeight, icon);
}

void VMenu::DeleteMenuItem(int index)
{
    m_items.Delete(index);
    // A menu scrolled beyond its remaining items would show nothing but the up arrow.
    setTopMenuItem(std::min(m_topMenuItem, std::max(1, m_items.Count())));
}

// A click counts only when the press (-1) and the release (1) both fall on the same arrow.
// Dragging off keeps the state at -1, so returning before the release still scrolls, while a
// release elsewhere puts it back to 1.
int VMenu::MouseProcessForArrows(int mousePosition, int x, int y)
{
    int result = 0;
    clsArrow *arrows[2] = { &m_down, &m_up };
    for (int entry = 0; entry < 2; ++entry) {
        int &state = m_arrowState[entry];
        if (arrows[entry]->bHitTest(mousePosition, x, y)) {
            if (mousePosition == -1) {
                state = -1;
            } else if (mousePosition == 0) {
                if (state != -1) {
                    state = 0;
                }
            } else {
                if (state == -1) {
                    result = entry == 0 ? -100 : 100;
                }
                state = 1;
            }
        } else if (mousePosition == 1) {
            state = 1;
        }
    }
    return result;
}

QRect VMenu::buttonRect() const
{
    return QRect(0, m_buttonTop, m_canvas->width(), m_buttonHeight);
}

void VMenu::PaintItems(int iconStart, int menuCur, int clipY, int menuCount)
{
    const bool complete = m_items.Paint(iconStart, menuCur, m_topMenuItem, clipY);
    if (complete) {
        m_down.Hide();
    } else {
        // With 5 menus and menu 2 open, 2 buttons lie above the items and 3 below.
        m_down.Show(menuCur, menuCount - menuCur);
    }
    if (m_topMenuItem < 2) {
        m_up.Hide();
    } else {
        m_up.Show(menuCur, menuCount - menuCur);
    }
}

void VMenu::Forget()
{
    m_items.Forget();
    m_up.Reset();
    m_down.Reset();
    m_arrowState[0] = m_arrowState[1] = 1;
}

void VMenu::setTopMenuItem(int value)
{
    // The first item shown is never item 0.
    m_topMenuItem = std::max(1, value);
}
