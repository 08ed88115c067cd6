#pragma once

#include "data/Recordset.h"

#include <QAbstractListModel>
#include <QString>

namespace data {
class BoundDataSource;
}

// The invoice window's list of invoice numbers, shown straight from a column of its data
// source's rows: the view asks for the numbers of the rows it paints, so opening the window
// on a large file makes no list entry per invoice. Row n of the list is row n of the data
// source as it stood when the list was last reloaded.
class InvoiceNumberModel : public QAbstractListModel
{
public:
    InvoiceNumberModel(data::BoundDataSource &invoices, const QString &column, QObject *parent);

    // Takes the data source's rows anew (after it was refreshed); no rows when it cannot be
    // read.
    void reload();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The record of a row of the list; throws when there is no such row.
    data::Bookmark bookmarkAt(int row) const;
    // The row of the list that shows the record; -1 when none does.
    int rowOf(data::Bookmark bookmark) const;
    // The first row that shows exactly this text; -1 when none does.
    int rowShowing(const QString &text) const;

private:
    const data::Recordset *rows() const;

    data::BoundDataSource &m_invoices;
    QString m_column;
    int m_position = -1;
    int m_rowCount = 0;
};
