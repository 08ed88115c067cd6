#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace pictures {

// The picture held by `file` (the bytes of a picture file: PNG, JPEG, GIF, BMP or any other
// format Qt's image readers know) written as PNG; nothing when no reader can decode it.
std::optional<QByteArray> pictureAsPng(QByteArrayView file);

} // namespace pictures
