#pragma once

#include <QRect>

struct MenuCanvas;

// One scroll arrow of a menu: a 16 x 16 picture with a raised or sunken two-pixel edge,
// drawn on the shared surface near the right edge of the items area.
class clsArrow
{
public:
    enum Type { Up = 1, Down = -1 };
    static constexpr int Size = 16;

    clsArrow(MenuCanvas *canvas, Type type);

    // Places the arrow for a menu with menusAtTop buttons above and menusAtBottom below its
    // items, marks it shown and draws it raised.
    void Show(int menusAtTop, int menusAtBottom);
    // Fills the arrow's place with the background colour and marks it hidden.
    void Hide();
    // Applies the pointer (position -1 press, 0 move, 1 release) to the arrow's border and
    // pressed state; returns whether (x, y) lies on the shown arrow.
    bool bHitTest(int mousePosition, int x, int y);
    // Draws the arrow raised (1) or sunken (-1).
    void DrawBorder(int direction);
    // Forgets what was drawn, for when the surface under the arrow has been cleared.
    void Reset();

    Type iArrowType() const { return m_type; }
    bool bIsDisplayed() const { return m_displayed; }
    QRect ArrowRect() const { return m_rect; }
    int BorderState() const { return m_borderState; }
    bool Pressed() const { return m_pressed; }

private:
    MenuCanvas *m_canvas;
    Type m_type;
    bool m_displayed = false;
    QRect m_rect;
    int m_borderState = 1;
    bool m_pressed = false;
};
