/*
 * Routes copying, cutting and selecting through two callbacks. Keys, mouse and context menu each
 * arrive in their own handler, and these end in copySelection or tellSelected. A callback that is
 * not set makes its step do nothing.
 */
#include "notebook/NotesBox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

NotesBox::NotesBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
}

QString NotesBox::selection() const
{
    // The text cursor gives paragraph separators; the clipboard gets plain line ends.
    return textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

void NotesBox::copySelection(bool cut)
{
    QTextCursor cursor = textCursor();
    // Without a receiver a cut stops here too, so no text is removed that was not handed on.
    if (!cursor.hasSelection() || !copy) {
        return;
    }
    copy(selection());
    if (cut && !isReadOnly()) {
        cursor.removeSelectedText();
    }
}

void NotesBox::tellSelected()
{
    if (selected && textCursor().hasSelection()) {
        selected(selection());
    }
}

void NotesBox::mouseReleaseEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    tellSelected();
}

void NotesBox::keyPressEvent(QKeyEvent *event)
{
    // Caught before the base class, which would write to the clipboard by itself.
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
        copySelection(event->matches(QKeySequence::Cut));
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
    tellSelected();
}

void NotesBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu(event->pos());
    for (QAction *action : menu->actions()) {
        const bool cut = action->objectName() == QLatin1String("edit-cut");
        if (cut || action->objectName() == QLatin1String("edit-copy")) {
            // The entry's built-in connection would copy straight to the clipboard as well.
            action->disconnect();
            connect(action, &QAction::triggered, this, [this, cut] { copySelection(cut); });
        }
    }
    menu->exec(event->globalPos());
    delete menu;
    tellSelected(); // "Select All" selects without a key or a mouse button
}
