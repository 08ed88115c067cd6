/*
 * Paints a title and a chart with one shared routine, either into an SVG generator or into an
 * image saved as PNG. Both write to a QSaveFile, which collects the data in a temporary file and
 * takes the target's name only at commit(), so a failure before that leaves an existing file as it
 * was.
 */
#include "app/ChartPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

// Above the chart in an exported picture.
constexpr int titleBandHeight = 40;

QString notWritten(const QString &file, const QString &why)
{
    return QCoreApplication::translate("ChartPicture", "%1 could not be written: %2")
        .arg(QDir::toNativeSeparators(file), why);
}

} // namespace

QString writeTitledChart(const QString &file, bool vector, const QString &title,
                         const QSize &chartSize,
                         const std::function<void(QPainter &, const QRectF &)> &drawChart)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        return notWritten(file, out.errorString());
    }
    // A chart of 800 by 500 gives a picture of 800 by 540, with the chart starting at y = 40.
    const QSize size = chartSize + QSize(0, titleBandHeight);
    const auto draw = [&](QPainter &painter) {
        // A new QImage has undefined pixels, so the whole area is filled before anything else is
        // drawn.
        painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        QFont font = painter.font();
        font.setPointSize(13);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, size.width(), titleBandHeight), Qt::AlignCenter, title);
        drawChart(painter, QRectF(QPoint(0, titleBandHeight), chartSize));
    };
    if (vector) {
        QSvgGenerator drawing;
        drawing.setOutputDevice(&out);
        drawing.setSize(size);
        drawing.setViewBox(QRect(QPoint(0, 0), size));
        drawing.setTitle(title);
        // Declared after the generator and so destroyed first; that ends the painting and writes
        // out the SVG before commit() is reached.
        QPainter painter(&drawing);
        draw(painter);
    } else {
        QImage picture(size, QImage::Format_ARGB32);
        {
            // The inner block ends the painter before the image is given its text and saved.
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            draw(painter);
        }
        picture.setText(QStringLiteral("Title"), title);
        if (!picture.save(&out, "PNG")) {
            out.cancelWriting();
            return QCoreApplication::translate("ChartPicture",
                                               "%1 could not be written as a PNG picture.")
                .arg(QDir::toNativeSeparators(file));
        }
    }
    // Also reports write errors met earlier, such as a full disk while the SVG was written, which
    // the vector branch does not check itself.
    if (!out.commit()) {
        return notWritten(file, out.errorString());
    }
    return QString();
}
