#pragma once

#include "app/BlueWindowControls.h"
#include "app/Placed.h"

#include <QRect>
#include <QString>
#include <QStyle>

class QToolButton;
class QWidget;

// The snippet windows stand on blue and take their white texts and frames from the controls on
// blue (app/BlueWindowControls). Their own control:
// a square button with an icon from the desktop's theme above its caption; the style's own
// picture where the theme has none.
QToolButton *newPictureButton(QWidget *parent, const QString &name, const QString &caption,
                              const QString &toolTip, const QString &iconName,
                              QStyle::StandardPixmap fallback, const QRect &geometry);
