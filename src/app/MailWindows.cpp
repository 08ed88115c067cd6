/*
 * Gives the registry a factory for each mail window, which makes the window from the services and
 * parent passed to it.
 */
#include "app/MailWindows.h"

#include "app/WindowRegistry.h"
#include "app/frmEmail.h"
#include "app/frmMailSettings.h"

void registerMailWindows(WindowRegistry &registry)
{
    registry.registerSeparate(QStringLiteral("frmMailSettings"),
                              [](Services &services, QWidget *parent) -> QWidget * {
                                  return new frmMailSettings(services, parent);
                              });
    // Opened from the menu the mail window has no recipients yet; the registers fill them.
    registry.registerSeparate(QStringLiteral("frmEmail"),
                              [](Services &services, QWidget *parent) -> QWidget * {
                                  auto *window = new frmEmail(services, parent);
                                  // A mail window that fails to load is deleted here, because the
                                  // caller receives only nullptr and would have no pointer to free
                                  // it by.
                                  if (!window->load()) {
                                      delete window;
                                      return nullptr;
                                  }
                                  return window;
                              });
}
