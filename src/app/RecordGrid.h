#pragma once

#include <QTableView>

namespace data {
class RecordsetTableModel;
}

// The data grid of the table windows, over a RecordsetTableModel. Arrow keys move between
// cells and Tab to the next control. A row is written when it is left; Enter or Down on the
// new-row line writes the new row and opens the next new-row line, so that a table can be
// filled from the keyboard. A refused row stays, with its typed values and the refused cell
// current; Escape gives up the row's edits.
class RecordGrid : public QTableView
{
    Q_OBJECT
public:
    explicit RecordGrid(QWidget *parent = nullptr);

    void setRecordModel(data::RecordsetTableModel *model);
    data::RecordsetTableModel *recordModel() const { return m_model; }

    // Hands what stands in an open cell editor to the model, as leaving the cell would; the
    // window calls it before it writes its rows on being left or closed.
    void commitOpenEditor();
    // Writes the row being edited; false when it was refused (it then stays, see above).
    bool commitPendingRow();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void onCurrentRowChanged(const QModelIndex &current, const QModelIndex &previous);
    bool commitNewRowAndGoOn();
    void showRefusedCell();

    data::RecordsetTableModel *m_model = nullptr;
};
