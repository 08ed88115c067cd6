#include "MdiFixture.h"

#include "windows/EveryWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>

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

// The window closes while the services and registry it was given still exist.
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

// Goes through the window as a reader does: every tab, the first entries of every list and
// combo box, the first rows of every grid.
void browseWindow(QWidget *window)
{
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
        }
    }
    for (QListWidget *list : window->findChildren<QListWidget *>()) {
        for (int row = 0; row < std::min(list->count(), 5); ++row) {
            list->setCurrentRow(row);
            emit list->itemClicked(list->item(row));
            QApplication::processEvents();
        }
    }
    for (QComboBox *combo : window->findChildren<QComboBox *>()) {
        // Each item is chosen, then the one shown before, so that browsing leaves the record
        // as it was (a scheme chosen at random may not fit the identifier beside it).
        const int shown = combo->currentIndex();
        const QString shownText = combo->currentText();
        for (int i = 0; i < std::min(combo->count(), 5); ++i) {
            combo->setCurrentIndex(i);
            emit combo->activated(i);
            QApplication::processEvents();
        }
        combo->setCurrentIndex(shown);
        if (shown >= 0) {
            emit combo->activated(shown);
        } else if (combo->isEditable()) {
            combo->setEditText(shownText);
        }
        QApplication::processEvents();
    }
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        if (qobject_cast<QListWidget *>(view) || !view->model()) {
            continue;
        }
        for (int row = 0; row < std::min(view->model()->rowCount(), 5); ++row) {
            view->setCurrentIndex(view->model()->index(row, 0));
            QApplication::processEvents();
        }
    }
}

QList<std::pair<QString, std::function<void()>>> MdiFixture::everyWindow()
{
    // The windows inside the main window as the navigation opens them, the separate ones
    // shown without waiting for them.
    QList<std::pair<QString, std::function<void()>>> openings;
    for (const QString &name : windows.childNames()) {
        openings.append({ name, [this, name] {
                             if (ChildWindow *window = main->openChild(name)) {
                                 QApplication::processEvents();
                                 browseWindow(window);
                                 main->closeActiveChild();
                             }
                         } });
    }
    for (const QString &name : windows.separateNames()) {
        openings.append({ name, [this, name] {
                             std::unique_ptr<QWidget> window(
                                 windows.createSeparate(name, services, main.get()));
                             if (window) {
                                 window->show();
                                 QApplication::processEvents();
                                 browseWindow(window.get());
                             }
                         } });
    }
    return openings;
}

ChildWindow *MdiFixture::choose(int group, int item)
{
    main->onMenuItemClick(group, item);
    QApplication::processEvents();
    // Closed windows are deleted once control returns to the event loop.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Asked for only after the deletions, so a window just closed is not returned.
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
    // Two entries with the same text count as failure, since the choice would be ambiguous.
    if (found.size() != 1) {
        return false;
    }
    list->setCurrentItem(found.first());
    return true;
}
