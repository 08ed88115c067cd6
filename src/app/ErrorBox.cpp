/*
 * Reports failures through Services with a beep followed by a box with one OK button; load
 * failures take the same path with the critical icon.
 */
#include "app/ErrorBox.h"

#include "app/Services.h"

void showFailure(Services &services, QWidget *parent, const QString &title,
                 const QString &description, QMessageBox::Icon icon)
{
    services.beep();
    services.messageBox(parent, title, description, icon, QMessageBox::Ok);
}

void showLoadFailure(Services &services, QWidget *parent, const QString &title,
                     const QString &description)
{
    showFailure(services, parent, title, description, QMessageBox::Critical);
}
