#pragma once

#include "app/ChildWindow.h"

#include <QColor>
#include <QFont>
#include <QStyle>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRect;

// The controls of the windows that stand on a blue background (the mail, licence and mail log
// windows build theirs with these):
// white labels and frame captions, light cyan data boxes, list boxes in their
// own colour and picture buttons.
// The program's font, never bold: controls inside a frame with a bold caption do not take the
// caption's weight.
QFont plainFont();
// Texts and frame captions in white, to stand on the blue.
void setWhiteText(QWidget *widget);
// The colour a data box or a list is filled with.
void setBoxColour(QWidget *widget, const QColor &colour);
QLabel *newWhiteLabel(const QString &name, const QString &caption);
QGroupBox *newWhiteFrame(const QString &name);
// The same, created on `parent` at their designed geometry (a twipsRect), for the windows that
// place their controls rather than lay them out; a frame's caption lets the blue show through.
QLabel *newWhiteLabel(QWidget *parent, const QString &name, const QString &text,
                      const QRect &geometry);
QGroupBox *newWhiteFrame(QWidget *parent, const QString &name, const QString &caption,
                         const QRect &geometry);
// A multi-line box of that many lines with a vertical scroll bar (recipients, subject).
QPlainTextEdit *newMultiLineBox(const QString &name, int lines);
QLineEdit *newDataBox(const QString &name);
QListWidget *newRecordListBox(const QString &name, const QColor &base);
QAbstractButton *newWindowButton(const QString &name, const QString &caption,
                                 QStyle::StandardPixmap picture);

// The settings of a child window that is maximised on activation and stands on blue.
ChildWindow::Settings maximisedBlueWindow(const QString &name, const QString &caption,
                                          const QString &loadFailureTitle);
