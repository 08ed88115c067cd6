#include "widgets/IconResources.h"

#include <QFile>
#include <QString>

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

static QPixmap loadNamed(const QString &name)
{
    initIconResources();
    const QString path = QStringLiteral(":/icons/") + name;
    if (!QFile::exists(path)) {
        return {};
    }
    return QPixmap(path);
}

QPixmap loadIconResource(int number)
{
    return loadNamed(QStringLiteral("%1.png").arg(number));
}

QPixmap builtInItemIcon()
{
    return loadNamed(QStringLiteral("default.png"));
}

QPixmap applicationIcon()
{
    return loadNamed(QStringLiteral("codework.png"));
}
