/*
 * Lays out, draws and hit-tests a single icon with its caption. PaintButton works out the geometry
 * for a place and stores it in the fields; HitTest, DrawBorder and contentRect rely on those
 * stored values, so they need a paint first. Displayed gates the mouse and border code, and State
 * remembers which border is on the surface so that HitTest redraws it only on a change.
 */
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
    // Icons start two sizes apart, which leaves one size between them for the caption: with size
    // 32, button height 18 and menu 1, places 1 and 2 start at rows 32 and 96.
    Top = (2 * place - 1) * size + (menuCur - 1) * ButtonHeight;
    Right = Left + size;
    Bottom = Top + size;
    m_clipTop = menuCur * ButtonHeight;
    Complete = false;
    if (clipY < Top) {
        Displayed = false;
        return false;
    }
    Displayed = true;
    const bool cut = clipY < Bottom;

    const QFontMetrics metrics(m_canvas->font);
    // The room between the icon and the next item's icon, 2 x S below this one.
    layOutCaption(metrics, width, size - 4);
    const int captionWidth = widestLine(metrics);
    const int captionHeight = int(CaptionLines.size()) * metrics.height();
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
    // Displayed is already set here, so an item whose icon is missing from the cache still answers
    // the mouse.
    if (cacheTop + visibleHeight > m_canvas->cache.height()) {
        reportError(MenuCanvas::IconNotInCache,
                    QStringLiteral("The icon of item %1 is not in the cache").arg(Index),
                    QStringLiteral("PaintButton"));
        return false;
    }
    // The part of the icon above the items area (only possible with small icons) stays off
    // the menu button above it.
    const int skip = std::max(0, m_clipTop - Top);
    // With size 16, button height 18 and menu 2, the first icon starts at row 34 but the items
    // area at 36, so two icon rows are skipped.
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
    // A caption that reaches down to the row just above the clip line does not count as whole.
    // Menus::lastItemFits uses the same limit, and the two must agree.
    const bool whole = CaptionY + captionHeight < clipY;
    if (!whole) {
        painter.setClipRect(QRect(0, CaptionY, width, clipY - CaptionY));
    }
    int baseline = CaptionY + metrics.ascent();
    for (const QString &line : CaptionLines) {
        painter.drawText(QPoint(width / 2 - metrics.horizontalAdvance(line) / 2, baseline), line);
        baseline += metrics.height();
    }
    Complete = whole;
    return whole;
}

// Fills CaptionLines by trying one line, then two, then one shortened line. The result holds only
// for this font and width, so it has to run again when either changes.
void MenuItem::layOutCaption(const QFontMetrics &metrics, int width, int room)
{
    // Two pixels stay free at either edge of the bar.
    const int available = width - 4;
    if (metrics.horizontalAdvance(Caption) <= available) {
        CaptionLines = { Caption };
        return;
    }
    // With size 32 the room is 28 rows, so two lines need a font no taller than 14.
    if (2 * metrics.height() <= room) {
        // Break after the last word that still fits on the first line.
        const QStringList words = Caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QString first;
        int used = 0;
        for (const QString &word : words) {
            const QString candidate = first.isEmpty() ? word : first + QLatin1Char(' ') + word;
            if (metrics.horizontalAdvance(candidate) > available) {
                break;
            }
            first = candidate;
            ++used;
        }
        // Nothing was used when the first word alone is wider than the bar; the caption then
        // becomes a single elided line.
        if (used > 0) {
            const QString rest = words.mid(used).join(QLatin1Char(' '));
            CaptionLines = { first, metrics.elidedText(rest, Qt::ElideRight, available) };
            return;
        }
    }
    CaptionLines = { metrics.elidedText(Caption, Qt::ElideRight, available) };
}

int MenuItem::widestLine(const QFontMetrics &metrics) const
{
    int widest = 0;
    for (const QString &line : CaptionLines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// Lays the caption out again and so replaces CaptionLines, which lets the height be asked for
// before the item was ever painted.
int MenuItem::captionHeight()
{
    const QFontMetrics metrics(m_canvas->font);
    layOutCaption(metrics, m_canvas->width(), m_canvas->iconSize - 4);
    return int(CaptionLines.size()) * metrics.height();
}

QRect MenuItem::contentRect() const
{
    const QFontMetrics metrics(m_canvas->font);
    const int captionWidth = widestLine(metrics);
    const QRect caption(m_canvas->width() / 2 - captionWidth / 2, CaptionY, captionWidth,
                        int(CaptionLines.size()) * metrics.height());
    return iconRect().united(caption);
}

// An item the pointer has left must be called too, because that call erases its border. Moving off
// and back during a press keeps Pressed, so the border goes from sunken to none to sunken again; a
// press or release elsewhere clears it.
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

// Clipping at the top of the items area keeps the border of a high-lying icon off the menu button.
// State changes only when the border was really drawn.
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

// Resets the flags only and leaves the pixels to the caller. State must return to 0 because a
// pointer move draws a border only from that state.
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
