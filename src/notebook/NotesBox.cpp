#include "notebook/NotesBox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

NotesBox::NotesBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
}

void NotesBox::copySelection(bool cut)
{
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection() || !copy) {
        return;
    }
    // The text cursor gives paragraph separators; the clipboard gets plain line ends.
    copy(cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
    if (cut && !isReadOnly()) {
        cursor.removeSelectedText();
    }
}

void NotesBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
        copySelection(event->matches(QKeySequence::Cut));
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void NotesBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu(event->pos());
    for (QAction *action : menu->actions()) {
        const bool cut = action->objectName() == QLatin1String("edit-cut");
        if (cut || action->objectName() == QLatin1String("edit-copy")) {
            action->disconnect();
            connect(action, &QAction::triggered, this, [this, cut] { copySelection(cut); });
        }
    }
    menu->exec(event->globalPos());
    delete menu;
}
