#include "customers/frmScreenLanguage.h"

namespace {

TableGridWindow::GridSettings screenLanguageSettings()
{
    TableGridWindow::GridSettings settings;
    settings.window.name = QStringLiteral("frmScreenLanguage");
    settings.window.caption = QStringLiteral("Screen Language");
    // A file that cannot be read leaves the grid empty; the window opens all the same.
    settings.window.background = QColor(0, 0, 255);
    settings.window.designedSize = QSize(760, 360);
    settings.recordSource = QStringLiteral("InvoiceText");
    settings.gridName = QStringLiteral("Grid1");
    settings.tabCaption = QStringLiteral("Invoice Text");
    // The languages are those the file comes with: their labels change, the rows stay.
    settings.mayAddRows = false;
    settings.mayDeleteRows = false;
    return settings;
}

} // namespace

frmScreenLanguage::frmScreenLanguage(Services &services, QWidget *parent)
    : TableGridWindow(services, screenLanguageSettings(), parent)
{
}
