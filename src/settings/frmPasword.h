#pragma once

#include "settings/SmallToolDialog.h"

class QLabel;
class Services;

// The computer user name window: the name of the user logged on to the computer.
class frmPasword : public SmallToolDialog
{
    Q_OBJECT
public:
    frmPasword(Services &services, QWidget *parent = nullptr);

    // The logged-on user's name, also shown in Label2; up to its first zero character and
    // without trailing blanks.
    QString getUser();

private:
    Services &m_services;
    QLabel *m_userNameLabel; // Label2
};
