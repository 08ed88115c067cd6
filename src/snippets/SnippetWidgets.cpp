#include "snippets/SnippetWidgets.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

QLabel *newWhiteLabel(QWidget *parent, const QString &name, const QString &text,
                      const QRect &geometry)
{
    auto *label = placed(new QLabel(text, parent), name, geometry);
    setWhiteText(label);
    return label;
}

QGroupBox *newWhiteFrame(QWidget *parent, const QString &name, const QString &caption,
                         const QRect &geometry)
{
    auto *frame = placed(new QGroupBox(caption, parent), name, geometry);
    setWhiteText(frame);
    return frame;
}

QToolButton *newPictureButton(QWidget *parent, const QString &name, const QString &caption,
                              const QString &toolTip, const QString &iconName,
                              QStyle::StandardPixmap fallback, const QRect &geometry)
{
    auto *button = placed(new QToolButton(parent), name, geometry);
    button->setText(caption);
    button->setToolTip(toolTip);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(QIcon::fromTheme(iconName, QApplication::style()->standardIcon(fallback)));
    button->setIconSize(QSize(24, 24));
    return button;
}
