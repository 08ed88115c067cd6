/*
 * Ties the two snippet window classes to the names under which the registry knows them.
 */
#include "snippets/SnippetWindows.h"

#include "app/WindowRegistry.h"
#include "snippets/frmCodeSnippets.h"
#include "snippets/frmCodeType.h"

void registerSnippetWindows(WindowRegistry &registry)
{
    registry.registerChild<frmCodeSnippets>(QStringLiteral("frmCodeSnippets"));
    registry.registerChild<frmCodeType>(QStringLiteral("frmCodeType"));
}
