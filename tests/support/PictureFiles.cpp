/*
 * Makes the picture data and the table rows that picture tests share. PNG bytes come from Qt's own
 * writer, while PCX bytes are assembled by hand; writePictureSource() picks one by kind and puts
 * it in a file.
 */
#include "PictureFiles.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTest>

QByteArray filledPng(const QSize &size, const QColor &colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    picture.save(&bytes, "PNG");
    return bytes.data();
}

namespace {

// The header and run-length encoded lines of a PCX picture in one colour: 8 bits in 3 planes,
// each line one run per plane.
QByteArray greenPcx(const QSize &size)
{
    QByteArray pcx(128, '\0');
    pcx[0] = char(0x0A);
    pcx[2] = 1;
    pcx[3] = 8;
    // Coordinates are stored as the last pixel, low byte first: a width of 40 gives 39 here. The
    // high bytes stay zero, which limits the height to 256.
    pcx[8] = char(size.width() - 1);
    pcx[10] = char(size.height() - 1);
    pcx[65] = 3;
    pcx[66] = char(size.width());
    // A run byte has its top two bits set and the count in the other six, hence the limit of 63
    // pixels. A width of 40 gives 0xC0 + 40 = 0xE8.
    const char run = char(0xC0 + size.width());
    const char plain[] = { run, '\x00', run, '\xff', run, '\x00' };
    // The length is passed because the data holds zero bytes, at which a plain C string would end.
    const QByteArray line(plain, sizeof plain);
    for (int row = 0; row < size.height(); ++row) {
        pcx += line;
    }
    return pcx;
}

} // namespace

bool writePictureSource(const QString &file, const QString &kind, const QSize &size)
{
    QByteArray bytes;
    if (kind == QLatin1String("picture")) {
        bytes = filledPng(size, Qt::green);
    } else if (kind == QLatin1String("pcx file")) {
        bytes = greenPcx(size);
    } else {
        bytes = "this is not a picture\n";
    }
    QFile written(file);
    return written.open(QIODevice::WriteOnly) && written.write(bytes) == bytes.size();
}

// Values in each row must follow the column order. A cancelled dialog is neither taken nor
// reported.
void addPictureSourceRows(const QString &pasteButton, const QString &openButton)
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("reported");
    QTest::newRow("clipboard picture") << pasteButton << "picture" << true << false;
    QTest::newRow("clipboard without one") << pasteButton << "nothing" << false << true;
    QTest::newRow("picture file") << openButton << "picture" << true << false;
    QTest::newRow("pcx picture file") << openButton << "pcx file" << true << false;
    QTest::newRow("file that is no picture") << openButton << "text file" << false << true;
    QTest::newRow("dialog cancelled") << openButton << "cancelled" << false << false;
}
