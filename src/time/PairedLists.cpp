/*
 * Folds Qt's two reports of a pick, the changed current line and the click, into one handler call,
 * and helps two lists scroll and select in step. A line that becomes current runs the handler and
 * is remembered; the click that follows on it finds it remembered, runs nothing and clears the
 * memory. Clicking a line that was already current brings no change of current line, so there the
 * click itself runs the handler.
 */
#include "time/PairedLists.h"

#include "app/ChildWindow.h"

#include <QEvent>
#include <QListWidget>
#include <QScrollBar>

ListClick::ListClick(QListWidget *list, Handler handler)
    : QObject(list)
    , m_list(list)
    , m_handler(std::move(handler))
{
    // Mouse events of an item view arrive at its viewport, so the filter must sit there to see the
    // press.
    list->viewport()->installEventFilter(this);
    connect(list, &QListWidget::currentItemChanged, this, [this, list](QListWidgetItem *current) {
        // With no current item the invalid index runs no handler but still replaces the remembered
        // line.
        onCurrentChanged(current ? list->model()->index(list->row(current), 0) : QModelIndex());
    });
    connect(list, &QListWidget::itemClicked, this, [this, list](QListWidgetItem *item) {
        onClicked(item ? list->model()->index(list->row(item), 0) : QModelIndex());
    });
}

ListClick::ListClick(QAbstractItemView *list, Handler handler)
    : QObject(list)
    , m_list(list)
    , m_handler(std::move(handler))
{
    list->viewport()->installEventFilter(this);
    // The selection model tells of a new current line whoever made it so; a blocked list is
    // not to be heard, as an item list's signals are not.
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (!m_list->signalsBlocked()) {
                    onCurrentChanged(current);
                }
            });
    connect(list, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &line) { onClicked(line); });
}

bool ListClick::eventFilter(QObject *watched, QEvent *event)
{
    // A new press starts a new click: whatever it makes current is reported afresh.
    if (event->type() == QEvent::MouseButtonPress) {
        m_handledAsCurrent = QPersistentModelIndex();
    }
    return QObject::eventFilter(watched, event);
}

void ListClick::onCurrentChanged(const QModelIndex &current)
{
    // Stored before the handler runs, so if the handler makes another line current, that newer
    // line stays remembered.
    m_handledAsCurrent = current;
    if (current.isValid()) {
        reportFailuresOf(m_list, [&] { m_handler(current.row()); });
    }
}

void ListClick::onClicked(const QModelIndex &line)
{
    if (!line.isValid() || m_handledAsCurrent == line) {
        // The press that made this line current has already run the handler.
        m_handledAsCurrent = QPersistentModelIndex();
        return;
    }
    reportFailuresOf(m_list, [&] { m_handler(line.row()); });
}

void keepTopLineAlike(QAbstractItemView *left, QAbstractItemView *right)
{
    // Scroll values stand for top lines only when both lists scroll per item, as scrollByLines
    // sets it.
    QScrollBar *steering = left->verticalScrollBar();
    QScrollBar *following = right->verticalScrollBar();
    if (following->value() != steering->value()) {
        following->setValue(steering->value());
    }
}

void scrollByLines(QListView *list)
{
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The view may then measure one line for all of them, which requires lines of equal height.
    list->setUniformItemSizes(true);
}

QModelIndex lineIndex(const QListView *list, int line)
{
    return list->model() ? list->model()->index(line, list->modelColumn()) : QModelIndex();
}

void setCurrentLine(QListView *list, int line)
{
    // The list needs its model by now, since the selection model comes with it.
    list->selectionModel()->setCurrentIndex(lineIndex(list, line),
                                            QItemSelectionModel::ClearAndSelect);
}

int currentLine(const QListView *list)
{
    const QModelIndex current = list->currentIndex();
    return current.isValid() ? current.row() : -1;
}
