#include "dbtools/DbToolsWidgets.h"

QLabel *newListCaption(QWidget *parent, const QString &name, const QString &text,
                       const QRect &geometry)
{
    QLabel *label = placed(new QLabel(text, parent), name, geometry);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}
