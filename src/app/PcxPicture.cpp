#include "app/PcxPicture.h"

#include <QColor>

#include <vector>

namespace {

constexpr int HeaderSize = 128;
constexpr int PaletteSize = 256 * 3;
// Pictures larger than this are taken for damaged headers rather than read; flags and logos
// are small.
constexpr int LargestSide = 8192;
constexpr qint64 MostPixels = 32 * 1024 * 1024;
// The most bytes that two bytes of run-length data can stand for.
constexpr qint64 LongestRun = 63;

int word(const QByteArray &bytes, int offset)
{
    return quint8(bytes[offset]) | (quint8(bytes[offset + 1]) << 8);
}

QRgb paletteColour(const QByteArray &bytes, qsizetype offset, int index)
{
    const qsizetype at = offset + 3 * qsizetype(index);
    return qRgb(quint8(bytes[at]), quint8(bytes[at + 1]), quint8(bytes[at + 2]));
}

// Undoes the run-length encoding: a byte with its two top bits set repeats the next byte as
// often as its other six bits say; any other byte stands for itself. Runs may cross from one
// scan line into the next. False when the data ends before `out` is full.
bool decodeRuns(const QByteArray &bytes, qsizetype end, std::vector<quint8> &out)
{
    qsizetype at = HeaderSize;
    size_t filled = 0;
    while (filled < out.size()) {
        if (at >= end) {
            return false;
        }
        quint8 value = quint8(bytes[at++]);
        size_t count = 1;
        if ((value & 0xC0) == 0xC0) {
            if (at >= end) {
                return false;
            }
            count = value & 0x3F;
            value = quint8(bytes[at++]);
        }
        for (; count > 0 && filled < out.size(); --count) {
            out[filled++] = value;
        }
    }
    return true;
}

} // namespace

QImage readPcxPicture(const QByteArray &bytes)
{
    if (bytes.size() < HeaderSize || quint8(bytes[0]) != 0x0A || bytes[2] != 1) {
        return QImage();
    }
    const int bitsPerPixel = quint8(bytes[3]);
    const int width = word(bytes, 8) - word(bytes, 4) + 1;
    const int height = word(bytes, 10) - word(bytes, 6) + 1;
    const int planes = quint8(bytes[65]);
    const int bytesPerLine = word(bytes, 66);
    // A line holds the plane's bits, padded to an even number of bytes at the most.
    const int neededPerLine = (width * bitsPerPixel + 7) / 8;
    if (width <= 0 || height <= 0 || width > LargestSide || height > LargestSide
        || qint64(width) * height > MostPixels || bytesPerLine < neededPerLine
        || bytesPerLine > neededPerLine + 2) {
        return QImage();
    }
    const bool mono = bitsPerPixel == 1 && planes == 1;
    const bool sixteen = (bitsPerPixel == 1 && planes == 4) || (bitsPerPixel == 4 && planes == 1);
    const bool paletted = bitsPerPixel == 8 && planes == 1;
    const bool trueColour = bitsPerPixel == 8 && planes == 3;
    if (!mono && !sixteen && !paletted && !trueColour) {
        return QImage();
    }
    // A 256-colour picture keeps its palette in the last 768 bytes, after a 12.
    qsizetype dataEnd = bytes.size();
    const qsizetype paletteAt = bytes.size() - PaletteSize;
    if (paletted) {
        if (paletteAt - 1 < HeaderSize || bytes[paletteAt - 1] != 12) {
            return QImage();
        }
        dataEnd = paletteAt - 1;
    }

    const size_t lineBytes = size_t(bytesPerLine) * size_t(planes);
    // Nothing is made for a picture larger than the file's data could ever stand for.
    if (qint64(lineBytes) * height > (dataEnd - HeaderSize) / 2 * LongestRun + 1) {
        return QImage();
    }
    std::vector<quint8> data(lineBytes * size_t(height));
    if (!decodeRuns(bytes, dataEnd, data)) {
        return QImage();
    }

    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull()) {
        return QImage();
    }
    for (int y = 0; y < height; ++y) {
        const quint8 *line = data.data() + size_t(y) * lineBytes;
        auto *pixels = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (trueColour) {
                pixels[x] = qRgb(line[x], line[bytesPerLine + x], line[2 * bytesPerLine + x]);
            } else if (paletted) {
                pixels[x] = paletteColour(bytes, paletteAt, line[x]);
            } else if (bitsPerPixel == 4) {
                const int index = (x % 2 == 0) ? line[x / 2] >> 4 : line[x / 2] & 0x0F;
                pixels[x] = paletteColour(bytes, 16, index);
            } else {
                // One bit a plane; the planes together give the index, the first plane its
                // lowest bit.
                int index = 0;
                for (int plane = 0; plane < planes; ++plane) {
                    const quint8 byte = line[size_t(plane) * size_t(bytesPerLine) + size_t(x / 8)];
                    index |= ((byte >> (7 - x % 8)) & 1) << plane;
                }
                pixels[x] = mono ? (index ? qRgb(255, 255, 255) : qRgb(0, 0, 0))
                                 : paletteColour(bytes, 16, index);
            }
        }
    }
    return picture;
}
