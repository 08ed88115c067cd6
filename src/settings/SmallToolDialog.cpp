/*
 * Gives the small modal windows their shared frame: a fixed-size dialog painted with the blue
 * gradient. A derived constructor passes its name, caption and size in twips, then fills the
 * window through newLabel and newButton, which also take twips. Each time it is shown, showEvent
 * puts it back in the middle of the screen.
 */
#include "settings/SmallToolDialog.h"

#include "app/BlueWindowControls.h"
#include "app/ChildWindow.h"
#include "app/Placed.h"
#include "app/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

SmallToolDialog::SmallToolDialog(const QString &name, const QString &caption, int widthTwips,
                                 int heightTwips, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(name);
    setWindowTitle(caption);
    // Qt no longer clears the background before painting, so paintEvent has to cover the whole
    // window itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    setModal(true);
}

QLabel *SmallToolDialog::newLabel(const QString &name, const QString &text, const QRect &twips,
                                  qreal pointSize, bool bold)
{
    auto *label = placed(new QLabel(text, this), name,
                         twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    label->setAlignment(Qt::AlignCenter);
    setWhiteText(label);
    QFont font = label->font();
    if (pointSize > 0) {
        font.setPointSizeF(pointSize);
    }
    font.setBold(bold);
    label->setFont(font);
    return label;
}

QPushButton *SmallToolDialog::newButton(const QString &name, const QString &caption,
                                        const QRect &twips)
{
    return placed(new QPushButton(caption, this), name,
                  twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

void SmallToolDialog::paintEvent(QPaintEvent *)
{
    paintBlueGradient(this);
}

void SmallToolDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const QScreen *screen
        = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // The frame includes the title bar, and move() also places the frame's corner, so the
        // whole window is centred and not just its contents.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
