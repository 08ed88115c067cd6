#include "settings/LimitedTextEdit.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

LimitedTextEdit::LimitedTextEdit(int maxLength, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_maxLength(maxLength)
{
    connect(document(), &QTextDocument::contentsChange, this, &LimitedTextEdit::cutOverflow);
}

void LimitedTextEdit::cutOverflow(int position, int, int added)
{
    if (m_cutting) {
        return;
    }
    // The document counts one more character than its text: the end of its last paragraph.
    const int length = document()->characterCount() - 1;
    const int overflow = length - m_maxLength;
    if (overflow <= 0) {
        return;
    }
    // What was just put in is shortened from its end, so the text before it stays whole; a
    // text that was too long already (never typed here) is cut at the limit.
    const int insertedEnd = std::min(position + added, length);
    const int cut = std::min(overflow, std::max(insertedEnd - position, 0));
    m_cutting = true;
    QTextCursor cursor(document());
    if (cut > 0) {
        cursor.setPosition(insertedEnd - cut);
        cursor.setPosition(insertedEnd, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    const int left = document()->characterCount() - 1 - m_maxLength;
    if (left > 0) {
        cursor.setPosition(m_maxLength);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    m_cutting = false;
}
