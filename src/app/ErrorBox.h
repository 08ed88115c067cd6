#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;
class Services;

// The load-failure report every window uses: a beep, then a box with the failure's
// description, the critical icon and the window's load-failure title.
void showLoadFailure(Services &services, QWidget *parent, const QString &title,
                     const QString &description);
// A beep and a box with the description under the action's title ("Record Update", ...).
void showFailure(Services &services, QWidget *parent, const QString &title,
                 const QString &description, QMessageBox::Icon icon = QMessageBox::Critical);
// The box whose value was refused comes into view (the tab page holding it is chosen), gets
// the focus, and its text is selected for typing over.
void showBoxAtFault(QWidget *box);

// Runs a handler's steps (a fill, a refresh, what a click shows) so that no failure goes
// unheard: a failure that escapes the steps, or one by which a skipped step found the database
// file unreadable (see takeSkippedDamage), is told once in a box under the title; what the
// window shows stays. Steps run within other reported steps are told by the outermost, once.
// False when a failure was told.
bool reportFailures(Services &services, QWidget *parent, const QString &title,
                    const std::function<void()> &steps);
