#include "dbtools/DbToolsWidgets.h"

#include "app/BlueWindowControls.h"

QLabel *newListCaption(QWidget *parent, const QString &name, const QString &text,
                       const QRect &geometry)
{
    QLabel *label = placed(new QLabel(text, parent), name, geometry);
    label->setAlignment(Qt::AlignCenter);
    setWhiteText(label);
    return label;
}
