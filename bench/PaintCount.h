#pragma once

// Counts the paint events a widget receives, so that a benchmark can make sure that both the
// path and its baseline really painted what they timed (a widget not yet exposed skips its
// paint, which would leave that cost out of one side only).

#include <QAbstractScrollArea>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

class PaintCount : public QObject
{
public:
    // Counts the paints of `widget`, of its viewport when it scrolls.
    explicit PaintCount(QWidget *widget)
        : m_watched(widget)
    {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(widget)) {
            m_watched = area->viewport();
        }
        m_watched->installEventFilter(this);
    }
    ~PaintCount() override
    {
        if (m_watched) {
            m_watched->removeEventFilter(this);
        }
    }
    int paints() const { return m_paints; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_watched && event->type() == QEvent::Paint) {
            ++m_paints;
        }
        return false;
    }

private:
    // Null once the widget is gone: a window may be closed before its count is.
    QPointer<QWidget> m_watched;
    int m_paints = 0;
};
