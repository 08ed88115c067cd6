/*
 * Turns a byte count, given directly or read from a file, into a short size text, using the
 * largest unit the count fills at least once.
 */
#include "dbtools/FileSizeText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

QString sizeText(qint64 bytes)
{
    constexpr qint64 kilo = 1024;
    if (bytes < kilo) {
        return QCoreApplication::translate("FileSizeText", "%1 bytes").arg(bytes);
    }
    QLocale locale = QLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto scaled = [&](qint64 unit, const char *name) {
        return locale.toString(double(bytes) / double(unit), 'f', 2) + QLatin1Char(' ')
            + QLatin1String(name);
    };
    // 1536 bytes come this far: 1536 / 1024 = 1.5, shown as "1.50 KB".
    if (bytes < kilo * kilo) {
        return scaled(kilo, "KB");
    }
    if (bytes < kilo * kilo * kilo) {
        return scaled(kilo * kilo, "MB");
    }
    return scaled(kilo * kilo * kilo, "GB");
}

QString FileSizeText(const QString &path)
{
    return sizeText(QFileInfo(path).size());
}
