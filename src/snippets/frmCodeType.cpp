/*
 * Sets up a grid window over the CodeType table; TableGridWindow supplies the behaviour, and this
 * code only its settings.
 */
#include "snippets/frmCodeType.h"

namespace {

TableGridWindow::GridSettings codeTypeSettings()
{
    TableGridWindow::GridSettings settings = TableGridWindow::cornerGrid(
        QStringLiteral("frmCodeType"), QStringLiteral("Code Types"), QStringLiteral("CodeType"),
        QStringLiteral("DBGrid1"), QSize(360, 320));
    // Replaces whatever title cornerGrid has set.
    settings.window.loadFailureTitle = QStringLiteral("Form Load");
    return settings;
}

} // namespace

frmCodeType::frmCodeType(Services &services, QWidget *parent)
    : TableGridWindow(services, codeTypeSettings(), parent)
{
}
