#include "customers/frmScreenLanguage.h"

namespace {

TableGridWindow::GridSettings screenLanguageSettings()
{
    TableGridWindow::GridSettings settings;
    // A file that cannot be read leaves the grid empty; the window opens all the same.
    settings.window
        = ChildWindow::Settings::form(QStringLiteral("frmScreenLanguage"),
                                      QStringLiteral("Screen Language"), QSize(760, 360))
              .failingLoadTitled(QString())
              .onBlue();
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
