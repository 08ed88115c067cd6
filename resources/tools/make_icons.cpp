// Draws the navigation icons (101.png … 115.png), the default item icon and the application
// icon into resources/icons/. Flat style: a rounded tile in the group's colour with a simple
// white glyph. Build and run with resources/tools/make_icons.sh; the PNGs are committed.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <functional>

namespace {

// Opaque white shared by the drawing functions below, as pen colour or as brush. Their darker
// details are translucent black laid over it.
const QColor glyph(255, 255, 255);

// Glyphs are drawn on a 32 x 32 grid; the painter is scaled for larger icons.
void drawTile(QPainter &p, const QColor &colour)
{
    // Both ends have x = 0, so the shade runs straight down, from lighter at y = 1 to darker at y
    // = 31, in grid units.
    QLinearGradient shade(0, 1, 0, 31);
    shade.setColorAt(0, colour.lighter(118));
    shade.setColorAt(1, colour.darker(112));
    p.setPen(QPen(colour.darker(140), 1));
    p.setBrush(shade);
    // The pen is 1 wide and centred on the edge, so an edge at 1.5 covers 1 to 2 and the far one
    // at 30.5 covers 30 to 31. At 32 pixels these are whole pixels, which keeps the straight sides
    // sharp and leaves a clear margin of one pixel.
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
}

// The width is in grid units and grows with the painter's scale: 2.4 becomes 4.8 pixels in a 64
// pixel icon. Round caps reach half the width beyond the end points, so lines need that much room
// inside the tile.
QPen stroke(qreal width)
{
    return QPen(glyph, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void codeSnippets(QPainter &p)
{
    p.setPen(stroke(2.4));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({ { 11, 10 }, { 6, 16 }, { 11, 22 } }));
    p.drawPolyline(QPolygonF({ { 21, 10 }, { 26, 16 }, { 21, 22 } }));
    p.drawLine(QPointF(18, 8.5), QPointF(14, 23.5));
}

// Two curly braces mirrored about x = 16, with a dot between them: each x on the left has its
// partner at 32 - x on the right, such as 13 and 19, or 8 and 24.
void codeTypes(QPainter &p)
{
    p.setPen(stroke(2.2));
    // drawTile() leaves its gradient as the brush, and drawPath() fills even an open path, so
    // without this the braces would be filled shapes.
    p.setBrush(Qt::NoBrush);
    QPainterPath left;
    left.moveTo(13, 7);
    left.cubicTo(9, 7, 11, 14, 8, 16);
    left.cubicTo(11, 18, 9, 25, 13, 25);
    QPainterPath right;
    right.moveTo(19, 7);
    right.cubicTo(23, 7, 21, 14, 24, 16);
    right.cubicTo(21, 18, 23, 25, 19, 25);
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(Qt::NoPen);
    p.setBrush(glyph);
    p.drawEllipse(QPointF(16, 16), 1.6, 1.6);
}

void programHours(QPainter &p)
{
    p.setPen(stroke(2.2));
    // Without this the clock face would be filled with the gradient left over from the tile.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 16), 9.5, 9.5);
    p.drawLine(QPointF(16, 16), QPointF(16, 10));
    p.drawLine(QPointF(16, 16), QPointF(20.5, 18.5));
}

void projects(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glyph);
    QPainterPath folder;
    folder.moveTo(6, 10);
    folder.lineTo(13, 10);
    folder.lineTo(15, 12);
    folder.lineTo(26, 12);
    folder.lineTo(26, 24);
    folder.lineTo(6, 24);
    folder.closeSubpath();
    p.drawPath(folder);
    // Black with alpha 60 darkens what is below it: over the white folder it gives a grey of 255 -
    // 60 = 195.
    p.setPen(QPen(QColor(0, 0, 0, 60), 1));
    p.drawLine(QPointF(6, 15), QPointF(26, 15));
}

void licence(QPainter &p)
{
    p.setPen(stroke(2.6));
    p.setBrush(Qt::NoBrush);
    // The ring ends at x = 11 + 4.5 = 15.5, exactly where the shaft begins; the two short lines
    // are the key's teeth.
    p.drawEllipse(QPointF(11, 16), 4.5, 4.5);
    p.drawLine(QPointF(15.5, 16), QPointF(26, 16));
    p.drawLine(QPointF(22, 16), QPointF(22, 20));
    p.drawLine(QPointF(25.5, 16), QPointF(25.5, 19));
}

void mail(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glyph);
    p.drawRoundedRect(QRectF(6, 9, 20, 14), 1.5, 1.5);
    p.setPen(QPen(QColor(0, 0, 0, 90), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({ { 7, 10.5 }, { 16, 17 }, { 25, 10.5 } }));
}

void customers(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glyph);
    p.drawEllipse(QPointF(16, 11.5), 4.5, 4.5);
    QPainterPath body;
    body.moveTo(7, 25);
    body.cubicTo(7, 18, 11, 17, 16, 17);
    body.cubicTo(21, 17, 25, 18, 25, 25);
    body.closeSubpath();
    p.drawPath(body);
}

// The sheet that invoice() and invoiceText() draw on. It must come first, as it would cover their
// lines or letters, and it leaves no pen set, so each caller sets its own.
void page(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glyph);
    QPainterPath sheet;
    sheet.moveTo(9, 6);
    sheet.lineTo(19, 6);
    sheet.lineTo(24, 11);
    sheet.lineTo(24, 26);
    sheet.lineTo(9, 26);
    sheet.closeSubpath();
    p.drawPath(sheet);
    p.setBrush(QColor(0, 0, 0, 60));
    // The triangle lies just inside the slanted cut from (19, 6) to (24, 11), so it looks like the
    // folded corner.
    p.drawPolygon(QPolygonF({ { 19, 6 }, { 19, 11 }, { 24, 11 } }));
}

void invoice(QPainter &p)
{
    page(p);
    p.setPen(QPen(QColor(0, 0, 0, 110), 1.4));
    for (int y : { 14, 17, 20 }) {
        p.drawLine(QPointF(12, y), QPointF(21, y));
    }
    p.drawLine(QPointF(17, 23), QPointF(21, 23));
}

void invoiceText(QPainter &p)
{
    page(p);
    QFont font(QStringLiteral("Liberation Sans"));
    // A pixel size counts in grid units here, so the letters scale with the rest of the icon and
    // do not depend on the image's resolution. Where the named font is not installed, Qt picks
    // another and the letters look different.
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(QRectF(9, 11, 15, 14), Qt::AlignCenter, QStringLiteral("Aa"));
}

void payments(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glyph);
    p.drawRoundedRect(QRectF(5, 9, 22, 15), 2, 2);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRect(QRectF(5, 12, 22, 3));
    p.drawRoundedRect(QRectF(8, 18, 7, 2.5), 1, 1);
}

void dueDate(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glyph);
    p.drawRoundedRect(QRectF(6, 8, 20, 18), 2, 2);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRect(QRectF(6, 12, 20, 2));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // The last column spans 21.1 to 23.5 and the last row 22.1 to 24.3, so the 4 by 3
            // cells stay inside the sheet, which ends at 26 both ways.
            p.drawRect(QRectF(8.5 + column * 4.2, 15.5 + row * 3.3, 2.4, 2.2));
        }
    }
    // Back to white for the two binding tabs: they stand out above the sheet's top at y = 8 and
    // merge with it below.
    p.setBrush(glyph);
    p.drawRoundedRect(QRectF(10, 5.5, 2.4, 5), 1, 1);
    p.drawRoundedRect(QRectF(19.6, 5.5, 2.4, 5), 1, 1);
}

void country(QPainter &p)
{
    p.setPen(stroke(1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 16), 10, 10);
    p.drawEllipse(QPointF(16, 16), 4.2, 10);
    p.drawLine(QPointF(6, 16), QPointF(26, 16));
    // Five units above the centre, a circle of radius 10 is about 8.66 wide to each side. The line
    // reaches 8.4, so it ends on the outline without sticking out; the line at y = 21 mirrors it.
    p.drawLine(QPointF(7.6, 11), QPointF(24.4, 11));
    p.drawLine(QPointF(7.6, 21), QPointF(24.4, 21));
}

void passwords(QPainter &p)
{
    p.setPen(stroke(2.6));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so
    // this is the upper half. It ends at y = 12, the middle of its rectangle, where the two
    // straight legs take over.
    p.drawArc(QRectF(10.5, 6, 11, 12), 0, 180 * 16);
    p.drawLine(QPointF(10.5, 12), QPointF(10.5, 14));
    p.drawLine(QPointF(21.5, 12), QPointF(21.5, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(glyph);
    p.drawRoundedRect(QRectF(8, 14, 16, 12), 2, 2);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawEllipse(QPointF(16, 19), 1.8, 1.8);
    p.drawRect(QRectF(15.2, 19, 1.6, 4));
}

void databaseFields(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glyph);
    p.drawRoundedRect(QRectF(6, 7, 20, 18), 1.5, 1.5);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRect(QRectF(6, 7, 20, 4));
    p.setPen(QPen(QColor(0, 0, 0, 110), 1));
    p.drawLine(QPointF(6, 16), QPointF(26, 16));
    p.drawLine(QPointF(6, 20.5), QPointF(26, 20.5));
    p.drawLine(QPointF(13, 11), QPointF(13, 25));
}

void cylinder(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glyph);
    QPainterPath body;
    body.addRect(QRectF(7, 9, 18, 14));
    body.addEllipse(QRectF(7, 19, 18, 7));
    body.addEllipse(QRectF(7, 5.5, 18, 7));
    p.drawPath(body.simplified());
    p.setPen(QPen(QColor(0, 0, 0, 80), 1.1));
    p.setBrush(Qt::NoBrush);
    // Starting at 180 degrees and running 180 more draws the lower half of the ellipse: the front
    // rim of the lid, and then a second band further down.
    p.drawArc(QRectF(7, 5.5, 18, 7), 180 * 16, 180 * 16);
    p.drawArc(QRectF(7, 11.5, 18, 7), 180 * 16, 180 * 16);
}

void repairDatabase(QPainter &p)
{
    cylinder(p);
    // A small wrench across the lower right corner.
    p.save();
    // The wrench is described upright around its own origin; moved first and turned second, it
    // pivots about (21, 21). The turn of -45 degrees points its head to the upper left and its
    // handle to the lower right corner.
    p.translate(21, 21);
    p.rotate(-45);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(255, 210, 80));
    QPainterPath wrench;
    wrench.addRoundedRect(QRectF(-1.6, -1, 3.2, 9), 1, 1);
    wrench.addEllipse(QPointF(0, -2.5), 3.6, 3.6);
    QPainterPath notch;
    // The notch reaches up to y = -7, past the head's top at -6.1, so subtracting it opens the jaw
    // instead of leaving a hole.
    notch.addRect(QRectF(-1.3, -7, 2.6, 4.5));
    p.drawPath(wrench.simplified().subtracted(notch));
    p.restore();
}

void defaultItem(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glyph);
    p.drawRoundedRect(QRectF(10, 10, 12, 12), 2, 2);
}

void application(QPainter &p)
{
    codeSnippets(p);
}

// Draws the tile first and the glyph over it, on a transparent square. The glyph function starts
// with the tile's pen and brush still set and must choose its own.
QImage makeIcon(int size, const QColor &tile, const std::function<void(QPainter &)> &drawGlyph)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // From here one unit is size / 32 pixels: 1 for the 32 pixel icons, 2 for the 64 pixel one.
    p.scale(size / 32.0, size / 32.0);
    drawTile(p, tile);
    drawGlyph(p);
    p.end();
    return image;
}

} // namespace

// The target folder is the first argument, or the current folder without one. The exit code is 0
// only when each icon was saved, so a calling script can tell.
int main(int argc, char **argv)
{
    // Qt needs the application object before text can be drawn, as invoiceText() does.
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    // One colour per navigation group, so that the three groups read as families.
    const QColor code(94, 72, 176);
    const QColor work(33, 118, 196);
    const QColor data(214, 110, 38);

    struct Entry
    {
        int number;
        QColor colour;
        std::function<void(QPainter &)> glyph;
    };
    // The number becomes the file name, and pictures are asked for by number: newWindowButton()
    // loads 106 as the envelope. A changed number therefore changes which picture appears.
    const QList<Entry> entries = {
        { 101, code, codeSnippets }, { 102, code, codeTypes },      { 103, work, programHours },
        { 104, work, projects },     { 105, work, licence },        { 106, work, mail },
        { 107, work, customers },    { 108, work, invoice },        { 109, work, invoiceText },
        { 110, work, payments },     { 111, work, dueDate },        { 112, work, country },
        { 113, data, passwords },    { 114, data, databaseFields }, { 115, data, repairDatabase },
    };
    bool ok = true;
    for (const Entry &entry : entries) {
        // The &= still evaluates its right side after a failure, so one icon that cannot be saved
        // does not stop the others.
        ok &= makeIcon(32, entry.colour, entry.glyph)
                  .save(folder + QStringLiteral("/%1.png").arg(entry.number));
    }
    ok &= makeIcon(32, QColor(120, 128, 140), defaultItem).save(folder + "/default.png");
    ok &= makeIcon(64, QColor(28, 92, 160), application).save(folder + "/codework.png");
    return ok ? 0 : 1;
}
