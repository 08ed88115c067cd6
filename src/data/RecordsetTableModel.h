#pragma once

#include "data/Recordset.h"

#include <QAbstractTableModel>
#include <QVector>

namespace data {

// A table model over a recordset, for data grids: one row per record, one column per field
// in table order, headed by the field names, and a new-row line at the bottom. Edits of a row
// are kept until the row is left (the grid calls commitPendingRow(), and editing another row
// commits first) and then written in one update;
// a row that the engine refuses is not saved, its edits are dropped and rowRefused() carries
// the engine's text.
class RecordsetTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit RecordsetTableModel(QObject *parent = nullptr);

    // The recordset shown (nullptr for none); the model does not own it.
    void setRecordset(Recordset *recordset);
    Recordset *recordset() const { return m_recordset; }
    bool isNewRowLine(int row) const;
    bool hasPendingEdits() const { return m_pendingRow >= 0; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    // Deletes the records of these rows (any order; the new-row line and repeats are passed
    // over) at once, in O(k + n), and resets the model once: all of them go or, when the engine
    // refuses, none, and rowRefused() carries the engine's text.
    bool removeRowSet(const QList<int> &rows);

    // Writes the pending row; false when the engine refused it.
    bool commitPendingRow();

public slots:
    // Views call submit() whenever an editor closes; a row is written only when it is left,
    // so this keeps the edits pending.
    bool submit() override { return true; }
    void revert() override;

signals:
    void rowRefused(const QString &description);

private:
    QVariant storedValue(int row, int column) const;
    void dropPending();

    Recordset *m_recordset = nullptr;
    // The records shown: views are told of every change, so the count changes only between
    // the model's begin and end signals, never under a view that is being told.
    int m_recordRows = 0;
    int m_pendingRow = -1;
    QVector<QVariant> m_pendingValues;
    QVector<bool> m_pendingChanged;
};

} // namespace data
