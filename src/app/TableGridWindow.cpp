#include "app/TableGridWindow.h"

#include "app/ErrorBox.h"
#include "app/RecordGrid.h"
#include "app/Services.h"
#include "app/Skip.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

constexpr int margin = 8; // the strip in which the background shows around the grid

} // namespace

TableGridWindow::GridSettings
TableGridWindow::cornerGrid(const QString &name, const QString &caption, const QString &table,
                            const QString &gridName, const QSize &designedSize)
{
    GridSettings settings;
    settings.window.name = name;
    settings.window.caption = caption;
    settings.window.loadFailureTitle = QCoreApplication::translate("TableGridWindow", "Load Form");
    settings.window.corner = true;
    settings.window.gradient = true;
    settings.window.designedSize = designedSize;
    settings.recordSource = table;
    settings.gridName = gridName;
    return settings;
}

TableGridWindow::TableGridWindow(Services &services, GridSettings settings, QWidget *parent)
    : ChildWindow(services, settings.window, parent)
    , m_gridSettings(std::move(settings))
{
    QWidget *gridParent = this;
    if (!m_gridSettings.tabCaption.isEmpty()) {
        m_tabs = new QTabWidget(this);
        m_tabs->setObjectName(QStringLiteral("SSTab1"));
        auto *page = new QWidget(m_tabs);
        m_tabs->addTab(page, m_gridSettings.tabCaption);
        gridParent = page;
    }
    m_grid = new RecordGrid(gridParent);
    if (m_tabs) {
        auto *layout = new QVBoxLayout(gridParent);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->addWidget(m_grid);
    }
    m_grid->setObjectName(m_gridSettings.gridName);
    m_model.setMayAddRows(m_gridSettings.mayAddRows);
    m_grid->setRecordModel(&m_model);
    m_grid->installEventFilter(this);
    m_model.setCompanionWrite(m_gridSettings.companionWrite);
    m_model.setNewRowStart(m_gridSettings.newRowStart);
    connect(&m_model, &data::RecordsetTableModel::rowRefused, this, &TableGridWindow::showRefusal);
    placeGrid();
}

void TableGridWindow::loadData()
{
    m_dataSource.setDatabaseName(databaseFile());
    m_dataSource.setRecordSource(m_gridSettings.recordSource);
    // The data source opens its table as the window loads, so a file or table that cannot be
    // opened is reported under the window's title before anything is shown.
    m_dataSource.Refresh();
    m_justLoaded = true;
}

void TableGridWindow::activate()
{
    // The table was read as the window loaded; later activations read it again.
    const bool reread = !m_justLoaded;
    m_justLoaded = false;
    skip([this, reread] {
        m_grid->commitPendingRow();
        m_model.setRecordset(nullptr);
        if (reread) {
            m_dataSource.Refresh();
        }
        m_model.setRecordset(&m_dataSource.recordset());
        m_grid->resizeColumnToContents(0);
        m_grid->setColumnWidth(0, std::max(m_grid->columnWidth(0), 160));
    });
}

void TableGridWindow::unloadData()
{
    // What stands in an open cell is written like every other edit.
    skip([this] { m_grid->commitPendingRow(); });
    m_model.setRecordset(nullptr);
    skip([this] { m_dataSource.Close(); });
}

void TableGridWindow::showRefusal(const QString &description)
{
    showFailure(services(), this, settings().caption, description);
}

QList<int> TableGridWindow::chosenRows() const
{
    // Rows are marked rather than gathered in a list, so a large selection costs one pass.
    std::vector<char> chosen(size_t(m_model.rowCount()), 0);
    for (const QItemSelectionRange &range : m_grid->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            chosen[size_t(row)] = 1;
        }
    }
    QList<int> rows;
    for (size_t row = 0; row < chosen.size(); ++row) {
        if (chosen[row]) {
            rows.append(int(row));
        }
    }
    if (rows.isEmpty() && m_grid->currentIndex().isValid()) {
        rows.append(m_grid->currentIndex().row());
    }
    return rows;
}

void TableGridWindow::deleteSelectedRows()
{
    const QModelIndex current = m_grid->currentIndex();
    QStringList refusals;
    QList<int> deletable;
    for (int row : chosenRows()) {
        if (m_model.isNewRowLine(row)) {
            continue;
        }
        QString refusal;
        if (m_gridSettings.refusalToDelete) {
            // A check that fails keeps the row too: its description is the refusal.
            const QString failure = attempt(
                [&] { refusal = m_gridSettings.refusalToDelete(m_dataSource.recordset(), row); });
            if (!failure.isEmpty()) {
                refusal = failure;
            }
        }
        if (refusal.isEmpty()) {
            deletable.append(row);
        } else {
            refusals.append(refusal);
        }
    }
    if (!deletable.isEmpty() && m_model.removeRowSet(deletable)) {
        // The model was reset; the cursor goes to the row that took the first deleted row's
        // place.
        if (!m_grid->currentIndex().isValid() && m_model.rowCount() > 0) {
            m_grid->setCurrentIndex(
                m_model.index(std::min(deletable.first(), m_model.rowCount() - 1),
                              std::max(current.column(), 0)));
        }
        services().showStatus(
            deletable.size() == 1
                ? QCoreApplication::translate("TableGridWindow", "1 row deleted from %1.")
                      .arg(m_gridSettings.recordSource)
                : QCoreApplication::translate("TableGridWindow", "%1 rows deleted from %2.")
                      .arg(deletable.size())
                      .arg(m_gridSettings.recordSource));
    }
    if (!refusals.isEmpty()) {
        showFailure(services(), this, settings().caption, refusals.join(QStringLiteral("\n\n")),
                    QMessageBox::Information);
    }
}

bool TableGridWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        // Keys typed in an open cell editor go to the editor, not here.
        if (m_gridSettings.mayDeleteRows) {
            deleteSelectedRows();
        } else {
            services().beep();
        }
        return true;
    }
    return ChildWindow::eventFilter(watched, event);
}

void TableGridWindow::resizeEvent(QResizeEvent *event)
{
    ChildWindow::resizeEvent(event);
    placeGrid();
}

void TableGridWindow::placeGrid()
{
    // The grid (or its tab strip) fills the window but for the margin.
    const QRect inside = rect().adjusted(margin, margin, -margin, -margin);
    if (m_tabs) {
        m_tabs->setGeometry(inside);
    } else {
        m_grid->setGeometry(inside);
    }
}
