#pragma once

#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;

// Places a window's labelled fields as rows inside a frame: each row's label stands right-
// aligned in the label column and its box starts at the box column, one row under the other,
// in twips. Boxes are taken in the order they are added, which is also their tab order.
class FormRows
{
public:
    struct Columns
    {
        int labelLeft = 120;
        int labelWidth = 1800;
        int boxLeft = 2040;
        int top = 300;
        int pitch = 360; // from one row's top to the next
        int height = 345;
    };

    FormRows(QWidget *frame, const Columns &columns);

    // A label with its caption (empty for a box without a label) and the box beside it, the
    // box `width` twips wide. Returns the label (or nullptr).
    QLabel *add(const QString &labelName, const QString &caption, QWidget *box, int width);
    // Puts a box (and its label, when it has a caption) to the right of the last row's box,
    // starting `left` twips into the frame; `labelWidth` is the label's width before it.
    QLabel *addBeside(const QString &labelName, const QString &caption, int labelWidth,
                      QWidget *box, int left, int width);
    // The top of the next row, in twips.
    int nextTop() const { return m_top; }

private:
    QLabel *captionLabel(const QString &name, const QString &caption, int left, int width,
                         QWidget *buddy);

    QWidget *m_frame;
    Columns m_columns;
    int m_top;
    int m_lastTop;
};

// A frame with a caption at the top, painted on its own surface so that the window's background
// stays outside it.
QWidget *newCaptionedFrame(QWidget *parent, const QString &name, const QString &caption, int left,
                           int top, int width, int height);

// A picture button with a standard icon above its caption, or the icon alone.
enum class ButtonPicture { New, Delete, Mail, Internet, Paste, Copy, Open, Remove };
QAbstractButton *newPictureButton(QWidget *parent, const QString &name, ButtonPicture picture,
                                  const QString &caption, int left, int top, int width, int height);
