/*
 * Builds the widgets of windows on a blue background and gives them a common look, along with the
 * settings of such a window. The builders without a parent argument return widgets nobody owns
 * yet, so the caller has to put them in a layout or give them a parent; the overloads with one
 * create the widget on it and pass it to placed(). plainFont() keeps the bold of the parentless
 * newWhiteFrame() from the controls put inside.
 */
#include "app/BlueWindowControls.h"

#include "app/Placed.h"
#include "widgets/IconResources.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>

QFont plainFont()
{
    QFont font = QApplication::font();
    // Setting the weight marks it as chosen, even if the application's font is regular already;
    // without that a child would take the weight of its bold frame.
    font.setBold(false);
    return font;
}

void setWhiteText(QWidget *widget)
{
    QPalette palette = widget->palette();
    // Only this role changes in the copied palette; as no colour group is named, the white also
    // holds while the widget is disabled.
    palette.setColor(QPalette::WindowText, Qt::white);
    widget->setPalette(palette);
}

void setBoxColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
}

QLabel *newWhiteLabel(const QString &name, const QString &caption)
{
    auto *label = new QLabel(caption);
    label->setObjectName(name);
    setWhiteText(label);
    label->setFont(plainFont());
    return label;
}

QGroupBox *newWhiteFrame(const QString &name)
{
    auto *frame = new QGroupBox;
    frame->setObjectName(name);
    setWhiteText(frame);
    QFont bold = frame->font();
    bold.setBold(true);
    frame->setFont(bold);
    return frame;
}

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

QPlainTextEdit *newMultiLineBox(const QString &name, int lines)
{
    auto *box = new QPlainTextEdit;
    box->setObjectName(name);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    box->setFont(plainFont());
    // Follows setFont(), as the height is reckoned from that font: with a line spacing of 15,
    // three lines give 15 * 3 + 12 = 57 pixels.
    box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 12);
    return box;
}

QLineEdit *newDataBox(const QString &name)
{
    auto *box = new QLineEdit;
    box->setObjectName(name);
    setBoxColour(box, QColor(0xC0, 0xFF, 0xFF));
    // The frame's bold caption is not the boxes' font.
    box->setFont(plainFont());
    return box;
}

QListWidget *newRecordListBox(const QString &name, const QColor &base)
{
    auto *list = new QListWidget;
    list->setObjectName(name);
    list->setUniformItemSizes(true);
    setBoxColour(list, base);
    list->setFont(plainFont());
    return list;
}

QAbstractButton *newWindowButton(const QString &name, const QString &caption,
                                 QStyle::StandardPixmap picture)
{
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setText(caption);
    // The mail button shows the program's own envelope, as the navigation bar does.
    const QPixmap envelope
        = picture == QStyle::SP_MessageBoxInformation ? loadIconResource(106) : QPixmap();
    // The envelope is null for the other pictures and when the resource gives no pixmap; the
    // style's standard icon is used then.
    button->setIcon(envelope.isNull() ? QApplication::style()->standardIcon(picture)
                                      : QIcon(envelope));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // A tool button takes focus by Tab only unless told otherwise; with this a click takes it too,
    // away from the box being edited.
    button->setFocusPolicy(Qt::StrongFocus);
    button->setMinimumSize(84, 52);
    button->setFont(plainFont());
    return button;
}

ChildWindow::Settings maximisedBlueWindow(const QString &name, const QString &caption,
                                          const QString &loadFailureTitle)
{
    return ChildWindow::Settings::form(name, caption, QSize(760, 520))
        .failingLoadTitled(loadFailureTitle)
        .maximisedWhenShown()
        .onBlue();
}
