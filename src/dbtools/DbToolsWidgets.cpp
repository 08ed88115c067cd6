/*
 * Makes a list caption by centring a label from newWhiteLabel, which gets the parent and geometry
 * unchanged.
 */
#include "dbtools/DbToolsWidgets.h"

#include "app/BlueWindowControls.h"

QLabel *newListCaption(QWidget *parent, const QString &name, const QString &text,
                       const QRect &geometry)
{
    QLabel *label = newWhiteLabel(parent, name, text, geometry);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
