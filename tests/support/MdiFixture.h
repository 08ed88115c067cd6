#pragma once

#include "RecordingServices.h"
#include "TempDatabase.h"

#include "app/ChildWindow.h"
#include "app/WindowRegistry.h"
#include "app/frmMDI.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

// Finds a control by the name it carries (its objectName, "Name(index)" for array elements).
template<typename T = QWidget> T *findControl(const QObject *root, const QString &name)
{
    return root ? root->findChild<T *>(name) : nullptr;
}

class QListWidget;

// The texts of a list's entries, in the order shown.
QStringList listedTexts(const QListWidget *list);
// Makes the one entry with this text current, as a click on it does; false when there is not
// exactly one.
bool chooseEntry(QListWidget *list, const QString &text);

// Goes through the window as a reader does: every tab, the first entries of every list and
// combo box, the first rows of every grid.
void browseWindow(QWidget *window);

// A temporary program folder with a new database, recording services that point at it, and
// the main window loaded on it. Child windows are opened as the navigation bar opens them.
class MdiFixture
{
public:
    explicit MdiFixture(bool demo = true,
                        TempDatabase::Engine engine = TempDatabase::Engine::AsAsked);
    ~MdiFixture();

    // Loads the main window; false when its load failed.
    bool load();
    // Every registered window by name, with what opens it on the loaded main window, goes
    // through it as a reader does (browseWindow) and closes it again.
    QList<std::pair<QString, std::function<void()>>> everyWindow();
    // Chooses a navigation entry, as a click on it does; returns the child window it opened.
    ChildWindow *choose(int group, int item);
    ChildWindow *child() const { return main ? main->activeChild() : nullptr; }
    template<typename T = QWidget> T *control(const QString &name) const
    {
        return findControl<T>(main.get(), name);
    }

    TempDatabase database;
    RecordingServices services;
    WindowRegistry windows; // every subsystem's windows, as the program registers them
    std::unique_ptr<frmMDI> main;
};
