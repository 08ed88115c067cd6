/*
 * Ties each window's name to its class, so that the registry knows the window by name.
 */
#include "licences/LicenceWindows.h"

#include "app/WindowRegistry.h"
#include "licences/frmLicence.h"
#include "licences/frmMassMail.h"

void registerLicenceWindows(WindowRegistry &registry)
{
    registry.registerChild<frmLicence>(QStringLiteral("frmLicence"));
    registry.registerChild<frmMassMail>(QStringLiteral("frmMassMail"));
}
