/*
 * Registers each window under the name it also uses as its object name, with a type or a function
 * that builds it; the function for frmKeyAscii ignores the services because that window's
 * constructor takes only a parent.
 */
#include "settings/SettingsWindows.h"

#include "app/WindowRegistry.h"
#include "settings/frmAbout.h"
#include "settings/frmKeyAscii.h"
#include "settings/frmPasword.h"
#include "settings/frmUser.h"

void registerSettingsWindows(WindowRegistry &registry)
{
    registry.registerChild<frmUser>(QStringLiteral("frmUser"));
    registry.registerSeparate(QStringLiteral("frmKeyAscii"),
                              [](Services &, QWidget *parent) { return new frmKeyAscii(parent); });
    registry.registerSeparate(
        QStringLiteral("frmPasword"),
        [](Services &services, QWidget *parent) { return new frmPasword(services, parent); });
    registry.registerSeparate(QStringLiteral("frmAbout"), [](Services &services, QWidget *parent) {
        return new frmAbout(services, parent);
    });
}
