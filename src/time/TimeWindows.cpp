/*
 * Gives the registry both window classes, each under its class name as text.
 */
#include "time/TimeWindows.h"

#include "app/WindowRegistry.h"
#include "time/frmCodework.h"
#include "time/frmProjects.h"

void registerTimeWindows(WindowRegistry &registry)
{
    registry.registerChild<frmCodework>(QStringLiteral("frmCodework"));
    registry.registerChild<frmProjects>(QStringLiteral("frmProjects"));
}
