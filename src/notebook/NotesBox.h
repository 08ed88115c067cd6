#pragma once

#include <QPlainTextEdit>

#include <functional>

// The notes box. Copying and cutting go to `copy` instead of straight to the clipboard, so the
// window can clear the clipboard again after a while; after the mouse or a key has selected
// text, `selected` is told, so that the window can take it off the primary selection, where
// the text box puts it by itself.
class NotesBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit NotesBox(QWidget *parent = nullptr);

    std::function<void(const QString &text)> copy;
    std::function<void(const QString &text)> selected;

    // Hands the selection to `copy`; cutting removes it as well.
    void copySelection(bool cut);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QString selection() const;
    void tellSelected();
};
