#pragma once

#include "data/Recordset.h"

#include <QAbstractTableModel>
#include <QVector>

#include <functional>

namespace data {

// A table model over a recordset, for data grids: one row per record, one column per field
// in table order, headed by the field names, and (where rows may be added) a new-row line at the
// bottom. Edits of a row
// are kept until the row is left (the grid calls commitPendingRow(), and editing another row
// commits first) and then written in one update. A row that the engine refuses is not saved:
// rowRefused() carries the description, and the typed values stay pending, so that the user
// can correct them (refusedColumn() is the cell to correct) or give them up with revert().
class RecordsetTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Writes that belong with a row's own, made before it in the same transaction (carrying a
    // renamed key to the rows that name it, say). `before` holds the row's stored values
    // (empty for a new row), `after` the values it is about to have. Throwing EngineError
    // refuses the row, and nothing of it is written.
    using CompanionWrite = std::function<void(Recordset &recordset, const QVariantList &before,
                                              const QVariantList &after)>;

    explicit RecordsetTableModel(QObject *parent = nullptr);
    void setCompanionWrite(CompanionWrite write) { m_companionWrite = std::move(write); }
    // The values a row begun in the new-row line starts from, by column (a null value leaves
    // its column empty), asked when the first value is typed into it; the typed one stands.
    using NewRowStart = std::function<QVariantList(Recordset &recordset)>;
    void setNewRowStart(NewRowStart start) { m_newRowStart = std::move(start); }
    // Whether a new-row line is offered at the bottom (it is unless told otherwise); set it
    // before a recordset is shown.
    void setMayAddRows(bool may) { m_mayAddRows = may; }

    // The recordset shown (nullptr for none); the model does not own it.
    void setRecordset(Recordset *recordset);
    Recordset *recordset() const { return m_recordset; }
    bool isNewRowLine(int row) const;
    bool hasPendingEdits() const { return m_pendingRow >= 0; }
    int pendingRow() const { return m_pendingRow; }
    // The column of the value the last refusal was about (the first edited one when the
    // engine named none).
    int refusedColumn() const { return m_refusedColumn; }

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
    void startNewRow(int typedColumn);

    Recordset *m_recordset = nullptr;
    // The records shown: views are told of every change, so the count changes only between
    // the model's begin and end signals, never under a view that is being told.
    int m_recordRows = 0;
    int m_pendingRow = -1;
    QVector<QVariant> m_pendingValues;
    QVector<bool> m_pendingChanged;
    int m_refusedColumn = 0;
    CompanionWrite m_companionWrite;
    NewRowStart m_newRowStart;
    bool m_mayAddRows = true;
};

} // namespace data
