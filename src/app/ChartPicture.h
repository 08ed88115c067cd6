#pragma once

#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QRectF;

// Writes a chart as a picture file under a title band that says what it shows: SVG when
// `vector`, else PNG. `drawChart` paints the chart into the rectangle it is given, which is
// `chartSize` large. Empty on success, otherwise why the file was not written (then no file is
// left half-written).
QString writeTitledChart(const QString &file, bool vector, const QString &title,
                         const QSize &chartSize,
                         const std::function<void(QPainter &, const QRectF &)> &drawChart);
