#pragma once

#include <QString>

#include <initializer_list>

class QAbstractButton;
class QColor;
class QGroupBox;
class QLabel;
class QLineEdit;
class QAbstractItemModel;
class QAbstractItemView;
class QListView;
class QListWidget;
class QPlainTextEdit;
class QRect;
class QWidget;

// The controls that the two tabs of the hours window share in kind. Each is created on its
// parent with its name and placed at its designed geometry (a twipsRect).

// The tall, bold "&Update" button.
QAbstractButton *newUpdateButton(QWidget *parent, const QString &name, const QRect &geometry);
// The picture buttons: "New", "Delete" and "Print", with an icon above the caption.
enum class PictureButton { New, Delete, Print };
QAbstractButton *newPictureButton(QWidget *parent, PictureButton kind, const QString &name,
                                  const QRect &geometry);
// The row of "New", "Delete" and "Print" at the foot of a tab, named for the tab's index
// ("btnNew(0)", ...), at the same places on both tabs.
struct RecordButtons
{
    QAbstractButton *newButton;
    QAbstractButton *deleteButton;
    QAbstractButton *printButton;
};
RecordButtons newRecordButtons(QWidget *page, int index);
// The tall text box of a record's notes, its vertical scroll bar always shown. Tab moves on
// to the next control; Ctrl+Tab types a tab.
QPlainTextEdit *newNotesBox(QWidget *parent, const QString &name, const QRect &geometry);
// Makes Tab walk the widgets in the order given.
void setTabChain(std::initializer_list<QWidget *> widgets);
QLabel *newLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry);
// A frame with a caption; it paints its own surface, so the window's background stays outside.
QGroupBox *newFrame(QWidget *parent, const QString &name, const QString &caption,
                    const QRect &geometry);
// A list box whose entries are alike in height and that scrolls by whole lines.
QListWidget *newList(QWidget *parent, const QString &name, const QRect &geometry);
// The same for a list that shows one column of a model's lines (RecordLinesModel).
QListView *newLineList(QWidget *parent, const QString &name, const QRect &geometry,
                       QAbstractItemModel *lines, int column);
void setListColour(QAbstractItemView *list, const QColor &colour);

// The masked boxes of the hours and wish windows: QLineEdits with input masks that take digits
// only, in the mask's places. Their text is read as shown, prompt characters included, so that
// a time box holding only an hour reads "16:__" and is stored that way.

// A date box "dd.mm.yyyy" (mask "##.##.####").
QLineEdit *newDateBox(QWidget *parent, const QString &name, const QRect &geometry);
// A time-of-day box "hh:mm" (mask "##:##").
QLineEdit *newTimeBox(QWidget *parent, const QString &name, const QRect &geometry);

// What the box shows, prompt characters included.
QString maskedText(const QLineEdit *box);
