#include "invoicing/QrCode.h"

#include <QBuffer>
#include <QImage>

#include <qrencode.h>

#include <cstring>
#include <memory>

QByteArray qrCodePng(const QByteArray &data, int moduleSize)
{
    if (data.isEmpty() || moduleSize < 1) {
        return QByteArray();
    }
    // Byte mode keeps UTF-8 text exactly as given; the other modes would re-read it.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(data.size()),
                          reinterpret_cast<const unsigned char *>(data.constData()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    if (!code) {
        return QByteArray();
    }
    constexpr int quietZone = 4;
    const int modules = code->width + 2 * quietZone;
    // One bit a pixel, light 0 and dark 1: the PNG packs eight pixels into each byte it
    // deflates, and shows the same black and white as a grey picture would.
    QImage image(modules * moduleSize, modules * moduleSize, QImage::Format_Mono);
    image.setColorTable({ qRgb(255, 255, 255), qRgb(0, 0, 0) });
    image.fill(0);
    for (int y = 0; y < code->width; ++y) {
        uchar *line = image.scanLine((y + quietZone) * moduleSize);
        for (int x = 0; x < code->width; ++x) {
            // The lowest bit of each module says whether it is dark.
            if ((code->data[y * code->width + x] & 1) == 0) {
                continue;
            }
            for (int dx = 0; dx < moduleSize; ++dx) {
                const int pixel = (x + quietZone) * moduleSize + dx;
                line[pixel >> 3] |= uchar(0x80 >> (pixel & 7));
            }
        }
        // The module's other pixel rows are copies of its first.
        for (int dy = 1; dy < moduleSize; ++dy) {
            std::memcpy(image.scanLine((y + quietZone) * moduleSize + dy), line,
                        size_t(image.bytesPerLine()));
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        return QByteArray();
    }
    return png;
}
