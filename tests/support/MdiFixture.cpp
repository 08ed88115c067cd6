#include "MdiFixture.h"

#include "windows/EveryWindow.h"

#include <QApplication>
#include <QListWidget>

MdiFixture::MdiFixture(bool demo, TempDatabase::Engine engine)
    : database(demo, engine)
{
    services.folder = database.folder();
    if (database.onServer()) {
        // The program folder holds the templates and documents; the database is the server's.
        DataLocation onServer = DataLocation::inFolder(database.folder());
        onServer.databaseFile = database.file();
        services.location = onServer;
    }
    registerEveryWindow(windows);
}

MdiFixture::~MdiFixture()
{
    if (main) {
        main->close();
        main.reset();
    }
}

bool MdiFixture::load()
{
    main = std::make_unique<frmMDI>(services, windows);
    if (!main->load()) {
        return false;
    }
    main->resize(1200, 800);
    main->show();
    main->activate();
    return true;
}

ChildWindow *MdiFixture::choose(int group, int item)
{
    main->onMenuItemClick(group, item);
    QApplication::processEvents();
    // Closed windows are deleted once control returns to the event loop.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return child();
}

QStringList listedTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts.append(list->item(row)->text());
    }
    return texts;
}

bool chooseEntry(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    if (found.size() != 1) {
        return false;
    }
    list->setCurrentItem(found.first());
    return true;
}
