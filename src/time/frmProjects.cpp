#include "time/frmProjects.h"

#include "data/Recordset.h"
#include "time/ProjectReferences.h"

namespace {

// The grid's columns, as its header names them in the program's language.
[[maybe_unused]] constexpr const char *columnCaptions[]
    = { QT_TRANSLATE_NOOP("Columns", "ProjectID"), QT_TRANSLATE_NOOP("Columns", "ProjectText") };

TableGridWindow::GridSettings projectsSettings()
{
    TableGridWindow::GridSettings settings = TableGridWindow::cornerGrid(
        QStringLiteral("frmProjects"), frmProjects::tr("Projects"), QStringLiteral("Projects"),
        QStringLiteral("DBGrid1"), QSize(640, 400));
    settings.companionWrite = &ProjectReferences::carryRename;
    settings.refusalToDelete = [](data::Recordset &projects, int row) {
        const int key = projects.fieldPosition(QStringLiteral("ProjectID"));
        return ProjectReferences::refusalToDelete(projects.connection(),
                                                  projects.valueAt(row, key).toString());
    };
    return settings;
}

} // namespace

frmProjects::frmProjects(Services &services, QWidget *parent)
    : TableGridWindow(services, projectsSettings(), parent)
{
}
