#pragma once

#include <QPlainTextEdit>

// A several-line text box that holds at most a number of characters, as a one-line box with a
// maximum length does: what is typed, pasted or dropped beyond the limit is left out, and a
// longer text given to it is cut at the limit. A line break counts as one character.
class LimitedTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    LimitedTextEdit(int maxLength, QWidget *parent = nullptr);

    int maxLength() const { return m_maxLength; }

private:
    void cutOverflow(int position, int removed, int added);

    int m_maxLength;
    bool m_cutting = false;
};
