#pragma once

#include "app/ChildWindow.h"
#include "data/BoundDataSource.h"
#include "data/RecordsetTableModel.h"

#include <functional>

class QTabWidget;
class RecordGrid;

// A child window that edits one table in a data grid and has no code of its own beyond
// opening, refreshing and closing its data source: the grid does the editing. Cells are
// edited in place, rows are added through the new-row line and deleted with the Delete key,
// as far as the window's settings allow. A row the engine refuses stays in the grid with the
// refusal shown under the window's caption.
class TableGridWindow : public ChildWindow
{
    Q_OBJECT
public:
    struct GridSettings
    {
        ChildWindow::Settings window;
        QString recordSource; // the table
        QString gridName; // e.g. "Grid1"
        QString tabCaption; // not empty: the grid lies on a tab strip with this single tab
        bool mayAddRows = true;
        bool mayDeleteRows = true;
        // Writes that go with a changed row in its transaction (see RecordsetTableModel).
        data::RecordsetTableModel::CompanionWrite companionWrite;
        // What a row begun in the new-row line starts from (see RecordsetTableModel).
        data::RecordsetTableModel::NewRowStart newRowStart;
        // Why the record of a grid row may not be deleted; an empty text lets it go.
        std::function<QString(data::Recordset &recordset, int row)> refusalToDelete;
    };

    // The settings of a grid window in the top-left corner of the main window's client area, on
    // the gradient background, whose load failure is reported under "Load Form".
    static GridSettings cornerGrid(const QString &name, const QString &caption,
                                   const QString &table, const QString &gridName,
                                   const QSize &designedSize);

    // Made with ChildWindow::create, which alone destroys it.
    TableGridWindow(Services &services, GridSettings settings, QWidget *parent = nullptr);

    RecordGrid *grid() const { return m_grid; }
    data::BoundDataSource &dataSource() { return m_dataSource; }
    data::RecordsetTableModel &model() { return m_model; }

protected:
    ~TableGridWindow() override = default;
    void loadData() override;
    void activate() override;
    void unloadData() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeGrid();
    void deleteSelectedRows();
    void showRefusal(const QString &description);
    // The rows the user chose, in ascending order; the current one when none is chosen.
    QList<int> chosenRows() const;

    GridSettings m_gridSettings;
    data::BoundDataSource m_dataSource;
    data::RecordsetTableModel m_model;
    QTabWidget *m_tabs = nullptr;
    RecordGrid *m_grid;
    bool m_justLoaded = false; // the table was read by loadData and not shown since
};
