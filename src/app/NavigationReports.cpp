/*
 * Connects the bar's two signals to the message box, beep and event log of the services; refusals
 * are not logged.
 */
#include "app/NavigationReports.h"

#include "app/Services.h"
#include "widgets/CtlVerticalMenu.h"

#include <QGuiApplication>

void reportNavigationProblems(CtlVerticalMenu *menu, Services &services)
{
    // The menu is also the context object, so the connections end with it. The services are
    // captured by reference and must outlive the menu.
    QObject::connect(
        menu, &CtlVerticalMenu::errorReported, menu,
        [menu, &services](const QString &title, const QString &text) {
            services.messageBox(menu, title, text, QMessageBox::Warning, QMessageBox::Ok);
            services.logEvent(Services::LogLevel::Error, title + QStringLiteral(": ") + text);
        });
    QObject::connect(menu, &CtlVerticalMenu::refused, menu,
                     [menu, &services](const QString &message) {
                         services.beep();
                         services.messageBox(menu, QGuiApplication::applicationDisplayName(),
                                             message, QMessageBox::NoIcon, QMessageBox::Ok);
                     });
}
