/*
 * Ties the names "frmPrintDB" and "frmMaint" to their window classes in the registry passed in.
 */
#include "dbtools/DbToolsWindows.h"

#include "app/WindowRegistry.h"
#include "dbtools/frmMaint.h"
#include "dbtools/frmPrintDB.h"

void registerDbToolsWindows(WindowRegistry &registry)
{
    registry.registerChild<frmPrintDB>(QStringLiteral("frmPrintDB"));
    registry.registerChild<frmMaint>(QStringLiteral("frmMaint"));
}
