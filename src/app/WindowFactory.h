#pragma once

#include <QString>

class ChildWindow;
class QWidget;
class Services;

// Makes the window of the given name (nullptr for a name whose window does not exist).
ChildWindow *createChildWindow(const QString &name, Services &services);
// Makes a separate (modal) window by name (nullptr when there is none).
QWidget *createSeparateWindow(const QString &name, Services &services, QWidget *parent);
