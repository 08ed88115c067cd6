#pragma once

#include <QMessageBox>
#include <QString>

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
