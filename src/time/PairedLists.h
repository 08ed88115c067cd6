#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QListWidget;
class QListWidgetItem;

// A list box's Click: the handler runs once whenever the user picks an entry, by mouse or by
// keyboard, or the program makes an entry current, and also when the user clicks the entry that
// is already current. Qt reports a mouse pick twice (the current entry changes on the press,
// the click follows on the release); the second report is dropped here.
class ListClick : public QObject
{
public:
    using Handler = std::function<void(QListWidgetItem *)>;
    ListClick(QListWidget *list, Handler handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onCurrentChanged(QListWidgetItem *current);
    void onClicked(QListWidgetItem *item);

    QListWidget *m_list;
    Handler m_handler;
    // The entry the handler last ran for because it became current; compared, never used.
    const QListWidgetItem *m_handledAsCurrent = nullptr;
};

// Two lists that show one record per line side by side: the left list steers and the right one
// follows. Scrolls the right list so that its top line is the left list's, and touches it only
// when the two differ, so a timer may call this often at no cost.
void keepTopLineAlike(QListWidget *left, QListWidget *right);
// Adds the lines to the two lists at once, neither repainting in between: line i of the left
// list is the record in slot i (RecordSlotRole), and line i of the right list stands beside it.
void appendPairedLines(QListWidget *left, QListWidget *right, const QStringList &leftLines,
                       const QStringList &rightLines);
// Makes a list scroll by whole lines, so that its scroll position is its top line.
void scrollByLines(QListWidget *list);
