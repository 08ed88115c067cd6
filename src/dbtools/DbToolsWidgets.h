#pragma once

#include "app/Placed.h"

#include <QLabel>
#include <QRect>
#include <QString>

// A caption over a list: white text, centred, on the window's blue.
QLabel *newListCaption(QWidget *parent, const QString &name, const QString &text,
                       const QRect &geometry);
