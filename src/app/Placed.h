#pragma once

#include <QRect>
#include <QString>

// Gives a new control the name its window knows it by (its objectName, which tests and the
// window's keyboard paths use) and its designed place, and hands it back for the next step.
template<typename Widget> Widget *placed(Widget *widget, const QString &name, const QRect &geometry)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}
