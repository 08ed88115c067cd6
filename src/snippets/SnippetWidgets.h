#pragma once

#include "app/BlueWindowControls.h"
#include "app/Placed.h"

#include <QRect>
#include <QString>
#include <QStyle>

class QGroupBox;
class QLabel;
class QToolButton;
class QWidget;

// The controls of the snippet windows, which stand on blue: white texts, frames with white
// captions that let the blue show through, and square picture buttons. Each is created on its
// parent with its name at its designed geometry (a twipsRect); setWhiteText and setBoxColour
// come with the other controls on blue.
QLabel *newWhiteLabel(QWidget *parent, const QString &name, const QString &text,
                      const QRect &geometry);
QGroupBox *newWhiteFrame(QWidget *parent, const QString &name, const QString &caption,
                         const QRect &geometry);
// A square button with an icon from the desktop's theme above its caption; the style's own
// picture where the theme has none.
QToolButton *newPictureButton(QWidget *parent, const QString &name, const QString &caption,
                              const QString &toolTip, const QString &iconName,
                              QStyle::StandardPixmap fallback, const QRect &geometry);
