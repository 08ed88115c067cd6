/*
 * Ties the name "frmPasswords" to its window class in the registry.
 */
#include "notebook/NotebookWindows.h"

#include "app/WindowRegistry.h"
#include "notebook/frmPasswords.h"

void registerNotebookWindows(WindowRegistry &registry)
{
    registry.registerChild<frmPasswords>(QStringLiteral("frmPasswords"));
}
