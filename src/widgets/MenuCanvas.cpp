/*
 * Works directly on the pixel rows of the visible image: fills, shifts and clears them, copies
 * blocks in from the cache image and draws bevelled outlines. Pixels are handled as whole QRgb
 * values, so both images must use a 32-bit format. Row ranges and blocks are clipped before a byte
 * is touched, so callers may pass ones that lie partly or wholly outside.
 */
#include "widgets/MenuCanvas.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

void MenuCanvas::clearSurface()
{
    if (!surface.isNull()) {
        surface.fill(backColor);
    }
}

void MenuCanvas::clearRows(int top, int bottom)
{
    top = std::max(top, 0);
    bottom = std::min(bottom, surface.height());
    if (surface.isNull() || top >= bottom) {
        return;
    }
    const QRgb colour = backColor.rgb();
    for (int row = top; row < bottom; ++row) {
        auto *line = reinterpret_cast<QRgb *>(surface.scanLine(row));
        std::fill(line, line + surface.width(), colour);
    }
}

void MenuCanvas::moveRows(int top, int bottom, int destination)
{
    // Clip source and destination to the surface together so that every row keeps its offset.
    const int offset = destination - top;
    // Rows [0, 50) sent to -1 have offset -1, so top becomes 1: row 1 lands on row 0 and row 0 is
    // dropped.
    top = std::max({ top, 0, -offset });
    bottom = std::min({ bottom, surface.height(), surface.height() - offset });
    if (surface.isNull() || top >= bottom || offset == 0) {
        return;
    }
    const qsizetype stride = surface.bytesPerLine();
    uchar *bits = surface.bits();
    // Source and target overlap when the shift is smaller than the block, which memcpy does not
    // allow.
    std::memmove(bits + (top + offset) * stride, bits + top * stride, (bottom - top) * stride);
}

void MenuCanvas::blankRow(int row)
{
    // A cache of 21 rows or fewer has no blank row, so the row is filled directly.
    if (row < 0 || row >= surface.height() || cache.height() <= BlankRow) {
        clearRows(row, row + 1);
        return;
    }
    const int bytes = std::min(surface.width(), cache.width()) * int(sizeof(QRgb));
    std::memcpy(surface.scanLine(row), cache.constScanLine(BlankRow), bytes);
    if (cache.width() < surface.width()) {
        auto *line = reinterpret_cast<QRgb *>(surface.scanLine(row));
        std::fill(line + cache.width(), line + surface.width(), backColor.rgb());
    }
}

bool MenuCanvas::copyFromCache(const QRect &source, const QPoint &destination)
{
    const QRect inCache = source.intersected(cache.rect());
    if (inCache.isEmpty()) {
        return false;
    }
    const QPoint offset = destination - source.topLeft();
    const QRect target = inCache.translated(offset).intersected(surface.rect());
    // Source top 68 sent to y = -5 gives offset -73; the target then starts at 0 and reading at
    // row 73, past the five hidden rows.
    const QPoint from = target.topLeft() - offset;
    const int bytes = target.width() * int(sizeof(QRgb));
    for (int row = 0; row < target.height(); ++row) {
        const auto *in = reinterpret_cast<const QRgb *>(cache.constScanLine(from.y() + row));
        auto *out = reinterpret_cast<QRgb *>(surface.scanLine(target.y() + row));
        std::memcpy(out + target.x(), in + from.x(), bytes);
    }
    // Also true when the target misses the surface and the loop copied nothing.
    return true;
}

void MenuCanvas::showStep(const QRect &area) const
{
    if (showArea) {
        showArea(area);
    }
}

void MenuCanvas::drawOutline(QPainter &painter, const QRect &rect, int direction) const
{
    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.right(); // QRect's right is already one pixel in
    const int bottom = rect.bottom();
    QColor topLeft = backColor;
    QColor bottomRight = backColor;
    if (direction > 0) {
        topLeft = palette.color(QPalette::Light);
        bottomRight = palette.color(QPalette::Dark);
    } else if (direction < 0) {
        topLeft = palette.color(QPalette::Dark);
        bottomRight = palette.color(QPalette::Light);
    }
    painter.setPen(topLeft);
    painter.drawLine(left, top, right, top);
    painter.drawLine(left, top, left, bottom);
    // Drawn last, so this colour also takes the bottom left and top right corner pixels.
    painter.setPen(bottomRight);
    painter.drawLine(left, bottom, right, bottom);
    painter.drawLine(right, top, right, bottom);
}
