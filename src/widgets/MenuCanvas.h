#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <functional>

class QPainter;

// The drawing state that the control and its menus, items and arrows share: the visible
// surface, the off-screen cache, the arrow pictures and the settings all drawing reads.
// The control owns it; the inner objects keep a pointer to it.
struct MenuCanvas
{
    // Error numbers that the drawing code hands to the error reporter.
    enum Error { ItemWithoutIcon = 1001, IconNotInCache = 1002 };

    // Row of the cache kept in the background colour; copied wherever a row must be cleared.
    static constexpr int BlankRow = 21;
    // Top of the icon rows in the cache, before the first icon's S rows.
    static constexpr int IconRowsStart = 36;

    QImage surface; // what the control shows
    QImage cache; // the button face, the blank row and every item's icon
    QPixmap upBitmap;
    QPixmap downBitmap;
    int iconSize = 32;
    int buttonHeight = 18;
    QColor backColor;
    QColor menuForeColor;
    QColor itemForeColor;
    QFont font;
    QPalette palette;
    // True while a slide or a scroll moves the picture; item places are not valid then.
    bool animating = false;

    // Shows the given part of the surface at once; the animations call it after every step.
    std::function<void(const QRect &)> showArea;
    // The control's error reporter (number, description, procedure, class).
    std::function<void(int, const QString &, const QString &, const QString &)> reportError;

    int width() const { return surface.width(); }
    int height() const { return surface.height(); }
    bool ready() const { return !surface.isNull() && !cache.isNull(); }

    // Fills the whole surface with the background colour.
    void clearSurface();
    // Fills surface rows [top, bottom) with the background colour.
    void clearRows(int top, int bottom);
    // Moves surface rows [top, bottom) so that the first lands on row destination. The rows may
    // overlap; this is the copy of the surface onto itself that the animations are made of.
    void moveRows(int top, int bottom, int destination);
    // Copies the cache's blank row into surface row row.
    void blankRow(int row);
    // Copies a block of the cache to the surface at destination, clipped to both images.
    // Returns false when the block lies outside the cache.
    bool copyFromCache(const QRect &source, const QPoint &destination);
    void showStep(const QRect &area) const;

    // Three-dimensional one-pixel outline of rect (right and bottom edge one pixel in):
    // direction 1 raised, -1 sunken, 0 erased in the background colour.
    void drawOutline(QPainter &painter, const QRect &rect, int direction) const;
};
