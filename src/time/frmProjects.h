#pragma once

#include "app/ChildWindow.h"
#include "data/BoundDataSource.h"
#include "data/RecordsetTableModel.h"

class RecordGrid;

// The projects table editor: a data grid bound to the Projects table. Cells are edited in
// place, rows are added through the new-row line and deleted with the Delete key; a row that
// the database refuses is not saved and the engine's text is shown. A renamed project takes
// its hours, wishes and licences with it; a project they still refer to is not deleted.
class frmProjects : public ChildWindow
{
    Q_OBJECT
public:
    // Made with ChildWindow::create, which alone destroys it.
    explicit frmProjects(Services &services, QWidget *parent = nullptr);

    RecordGrid *grid() const { return m_grid; }
    data::BoundDataSource &dataSource() { return m_rsProjects; }

protected:
    ~frmProjects() override = default;
    void loadData() override;
    void activate() override;
    void unloadData() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void deleteSelectedRows();
    void showRefusal(const QString &description);

    data::BoundDataSource m_rsProjects;
    data::RecordsetTableModel m_model;
    RecordGrid *m_grid;
    bool m_justLoaded = false; // the table was read by loadData and not shown since
};
