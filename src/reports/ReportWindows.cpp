/*
 * Makes the reports window known to the registry by name.
 */
#include "reports/ReportWindows.h"

#include "app/WindowRegistry.h"
#include "reports/frmReports.h"

void registerReportWindows(WindowRegistry &registry)
{
    registry.registerChild<frmReports>(QStringLiteral("frmReports"));
}
