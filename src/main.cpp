#include "app/DailyBackup.h"
#include "app/DataLocation.h"
#include "app/Services.h"
#include "app/StartMeasurement.h"
#include "app/Translations.h"
#include "app/WindowRegistry.h"
#include "app/frmMDI.h"
#include "data/ServerEngine.h"
#include "widgets/IconResources.h"
#include "windows/EveryWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QInputDialog>
#include <QLineEdit>
#include <QScreen>

namespace {

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Codework"));
    QCoreApplication::setOrganizationName(QStringLiteral("Codework"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CODEWORK_VERSION));
}

struct CommandLine : QCommandLineParser
{
    CommandLine()
    {
        setApplicationDescription(QStringLiteral("Administration for a one-person software "
                                                 "business: hours, customers, invoices."));
        addHelpOption();
        addVersionOption();
        addOption(database);
        addOption(language);
    }
    const QCommandLineOption database {
        QStringLiteral("database"),
        QStringLiteral("Opens FILE instead of the program's own database, or the database on a "
                       "PostgreSQL server that a connection URI names "
                       "(postgresql://user@host/dbname; the password from ~/.pgpass, or asked "
                       "for)."),
        QStringLiteral("FILE")
    };
    const QCommandLineOption language {
        QStringLiteral("language"),
        QStringLiteral("Speaks LANGUAGE (de, da or en) instead of the system's language."),
        QStringLiteral("LANGUAGE")
    };
};

// --help and --version answer without a display, before the window system is reached.
void answerWithoutDisplay(int &argc, char *argv[])
{
    QCoreApplication console(argc, argv);
    nameApplication();
    CommandLine commandLine;
    // The window system's own options (-platform, -style) are not known yet: only asking for
    // help or the version is acted on here.
    commandLine.parse(QCoreApplication::arguments());
    if (commandLine.isSet(QStringLiteral("help"))) {
        commandLine.showHelp();
    }
    if (commandLine.isSet(QStringLiteral("version"))) {
        commandLine.showVersion();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    answerWithoutDisplay(argc, argv);
    QApplication application(argc, argv);
    nameApplication();
    QApplication::setDesktopFileName(QStringLiteral(CODEWORK_APP_ID));
    QApplication::setWindowIcon(QIcon(applicationIcon()));
    CommandLine commandLine;
    commandLine.process(application);
    const QString language = commandLine.value(commandLine.language);
    installTranslations(programLocale(language), !language.isEmpty());

    // A database server that wants a password not found in ~/.pgpass asks the user once a
    // session; the password stays in memory, never in the settings.
    data::setServerPasswordSource([](const QString &server) {
        return QInputDialog::getText(
            nullptr, QApplication::applicationDisplayName(),
            QStringLiteral("Password for the database server\n%1:").arg(server),
            QLineEdit::Password);
    });

    // Every subsystem's windows, by the names the navigation table and the menus use.
    WindowRegistry windows;
    registerEveryWindow(windows);

    Services services;
    services.setDataLocation(locateData(installedInputs(commandLine.value(commandLine.database))));
    DailyBackup backup(services);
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
