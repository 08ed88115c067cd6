#pragma once

#include <QListWidget>
#include <QStringList>

// The entries of a list box, in list order.
inline QStringList rowsOf(const QListWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) {
        rows.append(list->item(i)->text());
    }
    return rows;
}
