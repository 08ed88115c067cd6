/*
 * Builds a captioned tool button in one call and leaves the click to the caller, who connects it.
 */
#include "snippets/SnippetWidgets.h"

#include <QApplication>
#include <QToolButton>

QToolButton *newPictureButton(QWidget *parent, const QString &name, const QString &caption,
                              const QString &toolTip, const QString &iconName,
                              QStyle::StandardPixmap fallback, const QRect &geometry)
{
    auto *button = placed(new QToolButton(parent), name, geometry);
    button->setText(caption);
    button->setToolTip(toolTip);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The fallback picture is fetched before fromTheme() runs, from the style the application uses
    // then.
    button->setIcon(QIcon::fromTheme(iconName, QApplication::style()->standardIcon(fallback)));
    button->setIconSize(QSize(24, 24));
    return button;
}
