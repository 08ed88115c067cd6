#pragma once

#include <QString>

// A file's size as text: bytes below 1024, else KB, MB or GB with two decimals and the
// decimal separator of the user's settings, no thousands separator ("512 bytes", "1.00 KB").
// The size is read as a 64-bit number, so files of 2 GB and more are shown as they are.
QString FileSizeText(const QString &path);
QString sizeText(qint64 bytes);
