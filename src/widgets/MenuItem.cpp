#include "widgets/MenuItem.h"

#include "widgets/MenuCanvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

MenuItem::MenuItem(MenuCanvas *canvas, const QString &caption, int index, int buttonHeight,
                   const QPixmap &icon)
    : Caption(caption)
    , Index(index)
    , Button(icon)
    , ButtonHeight(buttonHeight)
    , m_canvas(canvas)
{
}

bool MenuItem::PaintButton(int place, int cachePlace, int menuCur, int clipY)
{
    const int size = m_canvas->iconSize;
    const int width = m_canvas->width();
    Left = width / 2 - size / 2;
    Top = (2 * place - 1) * size + (menuCur - 1) * ButtonHeight;
    Right = Left + size;
    Bottom = Top + size;
    m_clipTop = menuCur * ButtonHeight;
    if (clipY < Top) {
        Displayed = false;
        return false;
    }
    Displayed = true;
    const bool cut = clipY < Bottom;

    const QFontMetrics metrics(m_canvas->font);
    const int captionWidth = metrics.horizontalAdvance(Caption);
    const int captionHeight = metrics.height();
    CaptionX = width / 2 - captionWidth / 2;
    CaptionY = Top + size + 4;
    HitRect = QRect(QPoint(Left - 6, Top - 6), QPoint(Right + 6, captionHeight + Bottom + 5));
    BorderRect = QRect(QPoint(Left - 2, Top - 2), QPoint(Right + 2, Bottom + 2));
    // The rectangles are stored with their right and bottom edge one pixel in (QRect's
    // convention); an item cut by the clip line ends at it.
    HitRect.setBottomRight(HitRect.bottomRight() - QPoint(1, 1));
    BorderRect.setBottomRight(BorderRect.bottomRight() - QPoint(1, 1));
    if (HitRect.bottom() >= clipY) {
        HitRect.setBottom(clipY - 1);
    }
    if (BorderRect.bottom() >= clipY) {
        BorderRect.setBottom(clipY - 1);
    }

    const int visibleHeight = cut ? clipY - Top : size;
    const int cacheTop = MenuCanvas::IconRowsStart + cachePlace * size;
    if (cacheTop + visibleHeight > m_canvas->cache.height()) {
        reportError(MenuCanvas::IconNotInCache,
                    QStringLiteral("The icon of item %1 is not in the cache").arg(Index),
                    QStringLiteral("PaintButton"));
        return false;
    }
    // The part of the icon above the items area (only possible with small icons) stays off
    // the menu button above it.
    const int skip = std::max(0, m_clipTop - Top);
    if (visibleHeight > skip) {
        m_canvas->copyFromCache(QRect(0, cacheTop + skip, size, visibleHeight - skip),
                                QPoint(Left, Top + skip));
    }
    if (cut) {
        return false;
    }

    // The caption strip is cleared first: after a scroll it already holds the moved caption,
    // and smoothed text drawn twice over itself turns darker at its edges.
    const QRect strip(0, CaptionY, width, std::min(captionHeight, clipY - CaptionY));
    m_canvas->clearRows(strip.top(), strip.bottom() + 1);
    QPainter painter(&m_canvas->surface);
    painter.setFont(m_canvas->font);
    painter.setPen(m_canvas->itemForeColor);
    const QPoint baseline(CaptionX, CaptionY + metrics.ascent());
    if (CaptionY + captionHeight < clipY) {
        painter.drawText(baseline, Caption);
        return true;
    }
    painter.setClipRect(QRect(0, CaptionY, width, clipY - CaptionY));
    painter.drawText(baseline, Caption);
    return false;
}

bool MenuItem::HitTest(int mousePosition, int x, int y)
{
    if (!Displayed) {
        return false;
    }
    const bool inside = HitRect.contains(x, y);
    if (inside) {
        if (mousePosition < 0) {
            if (State != -1) {
                DrawBorder(-1);
            }
            Pressed = true;
        } else if (mousePosition == 0) {
            if (State == 0) {
                DrawBorder(Pressed ? -1 : 1);
            }
        } else {
            if (State == -1 || State == 0) {
                DrawBorder(1);
            }
            Pressed = false;
        }
    } else {
        if (mousePosition != 0) {
            Pressed = false;
        }
        if (State != 0) {
            DrawBorder(0);
        }
    }
    return inside;
}

void MenuItem::DrawBorder(int direction)
{
    if (!Displayed || m_canvas->surface.isNull()) {
        return;
    }
    QPainter painter(&m_canvas->surface);
    const int clipY = BorderRect.bottom() + 1;
    painter.setClipRect(QRect(0, m_clipTop, m_canvas->width(), clipY - m_clipTop));
    m_canvas->drawOutline(painter, BorderRect, direction);
    State = direction;
}

void MenuItem::Forget()
{
    Displayed = false;
    Pressed = false;
    State = 0;
}

void MenuItem::reportError(int number, const QString &description, const QString &procedure) const
{
    if (m_canvas->reportError) {
        m_canvas->reportError(number, description, procedure, QStringLiteral("MenuItem"));
    }
}
