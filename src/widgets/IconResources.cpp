#include "widgets/IconResources.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

// The icons live in a resource file compiled into the static core library; referencing its
// initialiser keeps the linker from dropping it.
static void initIconResources()
{
    static const bool initialised = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    Q_UNUSED(initialised);
}

// Draws the SVG icon of that name at its own size (the width and height its file states).
static QPixmap loadNamed(const QString &name)
{
    initIconResources();
    const QString path = QStringLiteral(":/icons/") + name;
    if (!QFile::exists(path)) {
        return {};
    }
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        return {};
    }
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return QPixmap::fromImage(image);
}

QPixmap loadIconResource(int number)
{
    return loadNamed(QStringLiteral("%1.svg").arg(number));
}

QPixmap builtInItemIcon()
{
    return loadNamed(QStringLiteral("default.svg"));
}

QPixmap applicationIcon()
{
    return loadNamed(QStringLiteral("codework.svg"));
}

QPixmap pasteIcon()
{
    return loadNamed(QStringLiteral("paste.svg"));
}
