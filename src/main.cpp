#include "app/Services.h"
#include "app/StartMeasurement.h"
#include "app/WindowRegistry.h"
#include "app/frmMDI.h"
#include "customers/CustomerWindows.h"
#include "dbtools/DbToolsWindows.h"
#include "invoicing/InvoicingWindows.h"
#include "snippets/SnippetWindows.h"
#include "time/TimeWindows.h"
#include "widgets/IconResources.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Codework"));
    QApplication::setOrganizationName(QStringLiteral("Codework"));
    QApplication::setWindowIcon(QIcon(applicationIcon()));

    // Every subsystem's windows, by the names the navigation table and the menus use.
    WindowRegistry windows;
    registerTimeWindows(windows);
    registerCustomerWindows(windows);
    registerInvoicingWindows(windows);
    registerSnippetWindows(windows);
    registerDbToolsWindows(windows);

    Services services;
    frmMDI mainWindow(services, windows);
    if (!mainWindow.load()) {
        return 1;
    }
    // Without a window manager a maximise request is not carried out; the screen's free area
    // is taken as well.
    if (const QScreen *screen = mainWindow.screen()) {
        mainWindow.setGeometry(screen->availableGeometry());
    }
    quitOnceShownIfAsked(&mainWindow);
    mainWindow.showMaximized();
    return application.exec();
}
