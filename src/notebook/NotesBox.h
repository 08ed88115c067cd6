#pragma once

#include <QPlainTextEdit>

#include <functional>

// The notes box. Copying and cutting go to `copy` instead of straight to the clipboard, so the
// window can clear the clipboard again after a while.
class NotesBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit NotesBox(QWidget *parent = nullptr);

    std::function<void(const QString &text)> copy;

    // Hands the selection to `copy`; cutting removes it as well.
    void copySelection(bool cut);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
};
