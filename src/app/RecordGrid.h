#pragma once

#include <QTableView>

namespace data {
class RecordsetTableModel;
}

// The data grid of the table windows, over a RecordsetTableModel. Arrow keys move between
// cells and Tab to the next control. A row is written when it is left, or with Enter once its
// cell editor is closed; Enter or Down on the
// new-row line writes the new row and opens the next new-row line, so that a table can be
// filled from the keyboard. A refused row stays, with its typed values and the refused cell
// current; Escape gives up the row's edits. Typing opens a cell only once the user has chosen
// one (a click, the arrow keys): the cell the grid makes current as it gets the focus is not
// overwritten by the first keys typed into a window just opened.
class RecordGrid : public QTableView
{
    Q_OBJECT
public:
    explicit RecordGrid(QWidget *parent = nullptr);

    using QTableView::edit;

    void setRecordModel(data::RecordsetTableModel *model);
    data::RecordsetTableModel *recordModel() const { return m_model; }

    // Hands what stands in an open cell editor to the model, as leaving the cell would; the
    // window calls it before it writes its rows on being left or closed.
    void commitOpenEditor();
    // Writes the row being edited; false when it was refused (it then stays, see above).
    bool commitPendingRow();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;

private:
    void onCurrentRowChanged(const QModelIndex &current, const QModelIndex &previous);
    bool commitNewRowAndGoOn();
    void showRefusedCell();

    data::RecordsetTableModel *m_model = nullptr;
    bool m_cellChosen = false; // the current cell was chosen, not taken on getting the focus
    bool m_takingFocus = false;
};
