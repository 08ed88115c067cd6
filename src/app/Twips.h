#pragma once

#include <QRect>
#include <QSize>

// Windows and controls are designed in twips (1/1440 inch). At 96 dots per inch one pixel is
// 15 twips; the program places every window and control at its designed geometry through these
// conversions, so the designed numbers can be written as they are.

constexpr int TwipsPerPixel = 15;

constexpr int pixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

// Rounds to the nearest pixel, symmetrically for negative values. Since 15 is odd, a length in
// whole twips never lies exactly half-way between two pixels.
constexpr int twipsToPixels(int twips)
{
    const int whole = twips / TwipsPerPixel;
    const int rest = twips % TwipsPerPixel;
    if (rest > TwipsPerPixel / 2)
        return whole + 1;
    if (rest < -(TwipsPerPixel / 2))
        return whole - 1;
    return whole;
}

// The pixel rectangle for a control designed at (left, top) with the given width and height,
// all in twips and relative to its parent.
constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

// The pixel size of a window designed that many twips wide and high.
constexpr QSize twipsSize(int width, int height)
{
    return QSize(twipsToPixels(width), twipsToPixels(height));
}
