#include "time/PairedLists.h"

#include "app/ChildWindow.h"
#include "app/RecordList.h"

#include <QEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>

ListClick::ListClick(QListWidget *list, Handler handler)
    : QObject(list)
    , m_list(list)
    , m_handler(std::move(handler))
{
    list->viewport()->installEventFilter(this);
    connect(list, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *current) { onCurrentChanged(current); });
    connect(list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { onClicked(item); });
}

bool ListClick::eventFilter(QObject *watched, QEvent *event)
{
    // A new press starts a new click: whatever it makes current is reported afresh.
    if (event->type() == QEvent::MouseButtonPress) {
        m_handledAsCurrent = nullptr;
    }
    return QObject::eventFilter(watched, event);
}

void ListClick::onCurrentChanged(QListWidgetItem *current)
{
    m_handledAsCurrent = current;
    if (current) {
        reportFailuresOf(m_list, [&] { m_handler(current); });
    }
}

void ListClick::onClicked(QListWidgetItem *item)
{
    if (!item || item == m_handledAsCurrent) {
        // The press that made this entry current has already run the handler.
        m_handledAsCurrent = nullptr;
        return;
    }
    reportFailuresOf(m_list, [&] { m_handler(item); });
}

void keepTopLineAlike(QListWidget *left, QListWidget *right)
{
    QScrollBar *steering = left->verticalScrollBar();
    QScrollBar *following = right->verticalScrollBar();
    if (following->value() != steering->value()) {
        following->setValue(steering->value());
    }
}

void appendPairedLines(QListWidget *left, QListWidget *right, const QStringList &leftLines,
                       const QStringList &rightLines)
{
    left->setUpdatesEnabled(false);
    right->setUpdatesEnabled(false);
    const int first = left->count();
    left->addItems(leftLines);
    {
        // The slots are no text the list shows: nobody needs to hear of each one.
        const QSignalBlocker quiet(left->model());
        for (int slot = first; slot < left->count(); ++slot) {
            left->item(slot)->setData(RecordSlotRole, slot);
        }
    }
    right->addItems(rightLines);
    left->setUpdatesEnabled(true);
    right->setUpdatesEnabled(true);
}

void scrollByLines(QListWidget *list)
{
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setUniformItemSizes(true);
}
