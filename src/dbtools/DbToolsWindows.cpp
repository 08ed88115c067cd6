#include "dbtools/DbToolsWindows.h"

#include "app/WindowRegistry.h"
#include "dbtools/frmMaint.h"

void registerDbToolsWindows(WindowRegistry &registry)
{
    registry.registerChild<frmMaint>(QStringLiteral("frmMaint"));
}
