#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class MdiFixture;
class QWidget;

// Every text a user reads on a window: its title, labels, button captions, frame titles, tab
// captions, column headers, tool tips and menu entries, each with the name of the control that
// carries it.
QList<QPair<QString, QString>> visibleTexts(const QWidget *window);

// Opens the windows a user opens, each once, as the program opens them: the main window, every
// entry of the navigation bar and the windows that open on their own, and hands each to
// `visit` with its name while it is open (a child window may close when the next opens).
void forEveryWindow(MdiFixture &fixture,
                    const std::function<void(const QString &name, QWidget *window)> &visit);
