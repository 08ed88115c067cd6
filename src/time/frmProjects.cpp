#include "time/frmProjects.h"

#include "app/ErrorBox.h"
#include "app/RecordGrid.h"
#include "app/Skip.h"
#include "time/ProjectReferences.h"

#include <QItemSelectionModel>
#include <QKeyEvent>

#include <algorithm>
#include <vector>

namespace {

constexpr int margin = 8; // the strip in which the gradient background shows

ChildWindow::Settings projectsSettings()
{
    ChildWindow::Settings settings;
    settings.name = QStringLiteral("frmProjects");
    settings.caption = QStringLiteral("Projects");
    settings.loadFailureTitle = QStringLiteral("Load Form");
    settings.corner = true;
    settings.gradient = true;
    settings.designedSize = QSize(640, 400);
    return settings;
}

} // namespace

frmProjects::frmProjects(Services &services, QWidget *parent)
    : ChildWindow(services, projectsSettings(), parent)
    , m_grid(new RecordGrid(this))
{
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setRecordModel(&m_model);
    m_grid->installEventFilter(this);
    m_grid->setGeometry(rect().adjusted(margin, margin, -margin, -margin));
    m_model.setCompanionWrite(&ProjectReferences::carryRename);
    connect(&m_model, &data::RecordsetTableModel::rowRefused, this, &frmProjects::showRefusal);
}

void frmProjects::loadData()
{
    m_rsProjects.setDatabaseName(databaseFile());
    m_rsProjects.setRecordSource(QStringLiteral("Projects"));
    // The data source opens its table as the window loads, so a file or table that cannot be
    // opened is reported under the window's title before anything is shown.
    m_rsProjects.Refresh();
    m_justLoaded = true;
}

void frmProjects::activate()
{
    // The table was read as the window loaded; later activations read it again.
    const bool reread = !m_justLoaded;
    m_justLoaded = false;
    skip([this, reread] {
        m_grid->commitPendingRow();
        m_model.setRecordset(nullptr);
        if (reread) {
            m_rsProjects.Refresh();
        }
        m_model.setRecordset(&m_rsProjects.recordset());
        m_grid->resizeColumnToContents(0);
        m_grid->setColumnWidth(0, std::max(m_grid->columnWidth(0), 160));
    });
}

void frmProjects::unloadData()
{
    // What stands in an open cell is written like every other edit.
    skip([this] { m_grid->commitPendingRow(); });
    m_model.setRecordset(nullptr);
    skip([this] { m_rsProjects.Close(); });
}

void frmProjects::showRefusal(const QString &description)
{
    showFailure(services(), this, QStringLiteral("Projects"), description);
}

void frmProjects::deleteSelectedRows()
{
    // Rows are marked rather than gathered in a list, so a large selection costs one pass.
    std::vector<char> chosen(size_t(m_model.rowCount()), 0);
    for (const QItemSelectionRange &range : m_grid->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            chosen[size_t(row)] = 1;
        }
    }
    const QModelIndex current = m_grid->currentIndex();
    QList<int> rows;
    for (size_t row = 0; row < chosen.size(); ++row) {
        if (chosen[row]) {
            rows.append(int(row));
        }
    }
    if (rows.isEmpty() && current.isValid()) {
        rows.append(current.row());
    }
    // A project that rows of other tables still name stays; the others go.
    QStringList refusals;
    QList<int> deletable;
    for (int row : rows) {
        if (m_model.isNewRowLine(row)) {
            continue;
        }
        QString refusal;
        // A check that fails keeps the project too: its description is the refusal.
        const QString failure = attempt([&] {
            const int key = m_rsProjects.recordset().fieldPosition(QStringLiteral("ProjectID"));
            refusal = ProjectReferences::refusalToDelete(
                m_rsProjects.recordset().connection(),
                m_rsProjects.recordset().valueAt(row, key).toString());
        });
        if (!failure.isEmpty()) {
            refusal = failure;
        }
        if (refusal.isEmpty()) {
            deletable.append(row);
        } else {
            refusals.append(refusal);
        }
    }
    if (!deletable.isEmpty()) {
        m_model.removeRowSet(deletable);
        // The model was reset; the cursor goes to the row that took the first deleted row's
        // place.
        if (!m_grid->currentIndex().isValid() && m_model.rowCount() > 0) {
            m_grid->setCurrentIndex(
                m_model.index(std::min(deletable.first(), m_model.rowCount() - 1),
                              std::max(current.column(), 0)));
        }
    }
    if (!refusals.isEmpty()) {
        showFailure(services(), this, QStringLiteral("Projects"),
                    refusals.join(QStringLiteral("\n\n")), QMessageBox::Information);
    }
}

bool frmProjects::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        // Keys typed in an open cell editor go to the editor, not here.
        deleteSelectedRows();
        return true;
    }
    return ChildWindow::eventFilter(watched, event);
}

void frmProjects::resizeEvent(QResizeEvent *event)
{
    ChildWindow::resizeEvent(event);
    m_grid->setGeometry(rect().adjusted(margin, margin, -margin, -margin));
}
