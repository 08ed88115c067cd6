#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>

class QFontMetrics;
struct MenuCanvas;

// One item of a menu: an icon with a caption underneath, a hover/pressed border and the free
// texts Key and Tag that the host keeps with it. The icon box is Left, Top, Right, Bottom with
// Right and Bottom one past the last pixel.
class MenuItem
{
public:
    MenuItem(MenuCanvas *canvas, const QString &caption, int index, int buttonHeight,
             const QPixmap &icon);

    // Draws the item at place (1 = first shown) of the open menu menuCur, its icon copied from
    // the cache at cachePlace (the item's number counted over all menus), clipped at clipY.
    // Returns true only when icon and caption were drawn completely.
    bool PaintButton(int place, int cachePlace, int menuCur, int clipY);
    // Applies the pointer (position -1 press, 0 move, 1 release) to the border and pressed
    // state; returns whether (x, y) lies on the shown item.
    bool HitTest(int mousePosition, int x, int y);
    // Draws the border raised (1), sunken (-1) or erases it (0), on shown items only.
    void DrawBorder(int direction);
    // Marks the item as not drawn, for when its part of the surface was cleared or left.
    void Forget();

    QString Caption;
    int Index;
    QPixmap Button;
    QString Key;
    QString Tag;
    int ButtonHeight;

    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int CaptionX = 0;
    int CaptionY = 0;
    int State = 0;
    bool Pressed = false;
    bool Displayed = false;
    QRect HitRect;
    QRect BorderRect;

    // The caption as drawn: one line, or two when it is wider than the bar and two lines fit
    // between the icon and the next item; a line that still does not fit ends in "…".
    QStringList CaptionLines;
    // Icon and caption were drawn completely at the last paint.
    bool Complete = false;

    QRect iconRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    // Height of the caption as it is laid out in the bar's present width.
    int captionHeight();
    // The box around the icon and the caption lines as drawn.
    QRect contentRect() const;

private:
    void layOutCaption(const QFontMetrics &metrics, int width, int room);
    int widestLine(const QFontMetrics &metrics) const;
    void reportError(int number, const QString &description, const QString &procedure) const;

    MenuCanvas *m_canvas;
    int m_clipTop = 0; // top of the items area; item drawing never reaches above it
};
