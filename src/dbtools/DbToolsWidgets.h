#pragma once

#include <QLabel>
#include <QRect>
#include <QString>

// Gives a control the name the window's Part knows it by and its designed place.
template<typename Widget> Widget *named(Widget *widget, const QString &name, const QRect &geometry)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

// A caption over a list: white text, centred, on the window's blue.
QLabel *newListCaption(QWidget *parent, const QString &name, const QString &text,
                       const QRect &geometry);
