/*
 * Decodes the bytes with whichever QImage reader fits them and encodes the image anew as PNG in
 * memory; failure at either end gives nullopt.
 */
#include "pictures/PngPicture.h"

#include <QBuffer>
#include <QImage>

namespace pictures {

std::optional<QByteArray> pictureAsPng(QByteArrayView file)
{
    const QImage image = QImage::fromData(QByteArray::fromRawData(file.data(), file.size()));
    if (image.isNull()) {
        return std::nullopt;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        return std::nullopt;
    }
    return png;
}

} // namespace pictures
