/*
 * Draws one scroll arrow straight onto the shared surface and remembers where and how it was
 * drawn. Show places it, bHitTest then sinks or raises it as the pointer acts, and Hide or Reset
 * ends that; while it is not shown, hits and border changes are ignored.
 */
#include "widgets/clsArrow.h"

#include "widgets/MenuCanvas.h"

#include <QPainter>
#include <qdrawutil.h>

clsArrow::clsArrow(MenuCanvas *canvas, Type type)
    : m_canvas(canvas)
    , m_type(type)
{
}

void clsArrow::Show(int menusAtTop, int menusAtBottom)
{
    if (!m_canvas->ready()) {
        return;
    }
    const int buttonHeight = m_canvas->buttonHeight;
    // 22 leaves a 6-pixel margin to the right of the 16-pixel arrow.
    const int left = m_canvas->width() - 22;
    int top = menusAtTop * buttonHeight + 6;
    if (m_type == Down) {
        // For a surface 400 high with three 20-pixel buttons below, the items end at 340 and the
        // down arrow starts at 340 - 20 - 6 = 314.
        const int clipLine = m_canvas->height() - menusAtBottom * buttonHeight;
        top = clipLine - buttonHeight - 6;
    }
    m_rect = QRect(left, top, Size, Size);
    // DrawBorder does nothing for a hidden arrow, so this has to come first.
    m_displayed = true;
    DrawBorder(1);
}

void clsArrow::Hide()
{
    // Only an arrow that is drawn is painted over: an arrow that was never drawn, or whose
    // surface was cleared, may share its place with an item's caption.
    if (m_displayed) {
        QPainter painter(&m_canvas->surface);
        painter.fillRect(m_rect, m_canvas->backColor);
    }
    m_displayed = false;
    m_pressed = false;
}

bool clsArrow::bHitTest(int mousePosition, int x, int y)
{
    if (!m_displayed) {
        return false;
    }
    const bool inside = m_rect.contains(x, y);
    const bool sunken = m_borderState == -1;
    if (inside) {
        if (mousePosition < 0) {
            if (!sunken) {
                DrawBorder(-1);
            }
            m_pressed = true;
        } else if (mousePosition == 0) {
            if (m_pressed && !sunken) {
                DrawBorder(-1);
            }
        } else {
            if (sunken) {
                DrawBorder(1);
            }
            m_pressed = false;
        }
    } else {
        if (mousePosition < 0) {
            if (sunken) {
                DrawBorder(1);
            }
            m_pressed = false;
        } else if (mousePosition == 0) {
            // The arrow rises while the pointer is off it, but m_pressed stays set, so moving back
            // sinks it again.
            if (sunken) {
                DrawBorder(1);
            }
        } else {
            m_pressed = false;
        }
    }
    return inside;
}

void clsArrow::DrawBorder(int direction)
{
    if (!m_displayed || m_canvas->surface.isNull()) {
        return;
    }
    const QPixmap &picture = m_type == Up ? m_canvas->upBitmap : m_canvas->downBitmap;
    QPainter painter(&m_canvas->surface);
    if (direction < 0) {
        // The sunken picture is drawn one pixel right and down; the fill first covers the strip it
        // leaves free.
        painter.fillRect(m_rect, m_canvas->palette.color(QPalette::Button));
        painter.drawPixmap(QRect(m_rect.topLeft() + QPoint(1, 1), QSize(15, 15)), picture);
        qDrawWinButton(&painter, m_rect, m_canvas->palette, true, nullptr);
    } else {
        painter.drawPixmap(m_rect.topLeft(), picture);
        qDrawWinButton(&painter, m_rect, m_canvas->palette, false, nullptr);
    }
    m_borderState = direction < 0 ? -1 : 1;
}

void clsArrow::Reset()
{
    m_displayed = false;
    m_pressed = false;
    m_borderState = 1;
}
