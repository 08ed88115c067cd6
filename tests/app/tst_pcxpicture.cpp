#include "app/PcxPicture.h"

#include <QTest>

// PCX pictures of each kind that paint programs wrote, made here by a small writer of the test's
// own, read back pixel by pixel; and bytes that are no whole PCX picture.
class TestPcxPicture : public QObject
{
    Q_OBJECT
private slots:
    void readsEachKind_data();
    void readsEachKind();
    void refusesWhatIsNoWholePicture_data();
    void refusesWhatIsNoWholePicture();
};

namespace {

// The picture every kind shows: 10 x 3 pixels, index (x + y) % 4 of these colours, so that
// the lines are wider than one byte of bits and runs cross pixel and byte boundaries.
const QList<QRgb> colours
    = { qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(200, 16, 46), qRgb(0, 106, 167) };
constexpr int Width = 10;
constexpr int Height = 3;

int indexAt(int x, int y, int colourCount)
{
    return (x + y) % colourCount;
}

void putWord(QByteArray &bytes, int offset, int value)
{
    bytes[offset] = char(value & 0xFF);
    bytes[offset + 1] = char(value >> 8);
}

// Run-length encodes line by line: runs of equal bytes, and any byte with its two top bits
// set, go in as a count byte and the value.
QByteArray encodeRuns(const QByteArray &plain, int lineBytes)
{
    QByteArray out;
    for (int start = 0; start < plain.size(); start += lineBytes) {
        const QByteArray line = plain.mid(start, lineBytes);
        for (int at = 0; at < line.size();) {
            int run = 1;
            while (at + run < line.size() && run < 63 && line[at + run] == line[at]) {
                ++run;
            }
            if (run > 1 || (quint8(line[at]) & 0xC0) == 0xC0) {
                out.append(char(0xC0 | run));
            }
            out.append(line[at]);
            at += run;
        }
    }
    return out;
}

// A whole PCX file of the picture with this many bits a pixel and planes.
QByteArray pcxFile(int bits, int planes)
{
    const int colourCount = bits * planes == 1 ? 2 : 4;
    const int bytesPerLine = ((Width * bits + 15) / 16) * 2; // even, as the format wants
    QByteArray header(128, '\0');
    header[0] = char(0x0A);
    header[1] = 5;
    header[2] = 1;
    header[3] = char(bits);
    putWord(header, 8, Width - 1);
    putWord(header, 10, Height - 1);
    header[65] = char(planes);
    putWord(header, 66, bytesPerLine);
    for (int index = 0; index < colours.size(); ++index) {
        header[16 + 3 * index] = char(qRed(colours[index]));
        header[17 + 3 * index] = char(qGreen(colours[index]));
        header[18 + 3 * index] = char(qBlue(colours[index]));
    }

    QByteArray plain;
    for (int y = 0; y < Height; ++y) {
        for (int plane = 0; plane < planes; ++plane) {
            QByteArray line(bytesPerLine, '\0');
            for (int x = 0; x < Width; ++x) {
                const int index = indexAt(x, y, colourCount);
                if (bits == 8 && planes == 3) {
                    const QRgb colour = colours[index];
                    line[x] = char(plane == 0       ? qRed(colour)
                                       : plane == 1 ? qGreen(colour)
                                                    : qBlue(colour));
                } else if (bits == 8) {
                    line[x] = char(index);
                } else if (bits == 4) {
                    line[x / 2] = char(quint8(line[x / 2]) | (index << (x % 2 == 0 ? 4 : 0)));
                } else if ((index >> plane) & 1) {
                    line[x / 8] = char(quint8(line[x / 8]) | (0x80 >> (x % 8)));
                }
            }
            plain.append(line);
        }
    }
    QByteArray file = header + encodeRuns(plain, bytesPerLine);
    if (bits == 8 && planes == 1) {
        QByteArray palette(768, '\0');
        for (int index = 0; index < colours.size(); ++index) {
            palette[3 * index] = char(qRed(colours[index]));
            palette[3 * index + 1] = char(qGreen(colours[index]));
            palette[3 * index + 2] = char(qBlue(colours[index]));
        }
        file += char(12) + palette;
    }
    return file;
}

} // namespace

void TestPcxPicture::readsEachKind_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("planes");
    QTest::newRow("two colours") << 1 << 1;
    QTest::newRow("16 colours in planes") << 1 << 4;
    QTest::newRow("16 colours packed") << 4 << 1;
    QTest::newRow("256 colours") << 8 << 1;
    QTest::newRow("true colour") << 8 << 3;
}

void TestPcxPicture::readsEachKind()
{
    QFETCH(int, bits);
    QFETCH(int, planes);
    const QImage picture = readPcxPicture(pcxFile(bits, planes));
    QCOMPARE(picture.size(), QSize(Width, Height));
    const int colourCount = bits * planes == 1 ? 2 : 4;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            QCOMPARE(QColor(picture.pixel(x, y)), QColor(colours[indexAt(x, y, colourCount)]));
        }
    }
}

void TestPcxPicture::refusesWhatIsNoWholePicture_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray whole = pcxFile(8, 3);
    QByteArray wrongKind = whole;
    wrongKind[3] = 2; // two bits in three planes: no program wrote that
    QByteArray huge = whole;
    putWord(huge, 8, 65000);
    putWord(huge, 66, 65000);
    QByteArray longLines = whole;
    putWord(longLines, 66, 60000); // lines far longer than the picture's width needs
    QByteArray claimsMore = whole;
    putWord(claimsMore, 10, 8000); // far more lines than the data could stand for
    QByteArray noPalette = pcxFile(8, 1);
    noPalette.chop(769);

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray(200, 'x');
    QTest::newRow("header only") << whole.left(128);
    QTest::newRow("cut off") << whole.left(whole.size() - 5);
    QTest::newRow("unknown kind") << wrongKind;
    QTest::newRow("size out of reason") << huge;
    QTest::newRow("lines longer than the picture") << longLines;
    QTest::newRow("more lines than the data holds") << claimsMore;
    QTest::newRow("256 colours without palette") << noPalette;
}

void TestPcxPicture::refusesWhatIsNoWholePicture()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(readPcxPicture(bytes).isNull());
}

QTEST_MAIN(TestPcxPicture)
#include "tst_pcxpicture.moc"
