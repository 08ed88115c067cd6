#pragma once

#include <QObject>
#include <QPersistentModelIndex>

#include <functional>

class QAbstractItemView;
class QListView;
class QListWidget;
class QModelIndex;

// A list box's Click: the handler runs with the line once whenever the user picks a line, by
// mouse or by keyboard, or the program makes a line current, and also when the user clicks the
// line that is already current. Qt reports a mouse pick twice (the current line changes on the
// press, the click follows on the release); the second report is dropped here. While the
// list's signals are blocked, a line made current runs nothing.
class ListClick : public QObject
{
public:
    using Handler = std::function<void(int line)>;
    // A list of items: its item signals are followed, so that whoever emits them is heard.
    ListClick(QListWidget *list, Handler handler);
    // A list over a model; the model must be set first, and stays.
    ListClick(QAbstractItemView *list, Handler handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onCurrentChanged(const QModelIndex &current);
    void onClicked(const QModelIndex &line);

    QAbstractItemView *m_list;
    Handler m_handler;
    // The line the handler last ran for because it became current; compared, never used.
    QPersistentModelIndex m_handledAsCurrent;
};

// Two lists that show one record per line side by side: the left list steers and the right one
// follows. Scrolls the right list so that its top line is the left list's, and touches it only
// when the two differ, so a timer may call this often at no cost.
void keepTopLineAlike(QAbstractItemView *left, QAbstractItemView *right);
// Makes a list scroll by whole lines, so that its scroll position is its top line.
void scrollByLines(QListView *list);

// The model index of the list's line in the column the list shows.
QModelIndex lineIndex(const QListView *list, int line);
// Makes the line current and the only one selected; -1 leaves no line current.
void setCurrentLine(QListView *list, int line);
// The list's current line; -1 when none is.
int currentLine(const QListView *list);
