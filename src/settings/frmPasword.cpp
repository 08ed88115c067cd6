/*
 * Shows the name the system gives for the logged-on user; the constructor builds the labels and
 * the button, then getUser fills the name in.
 */
#include "settings/frmPasword.h"

#include "app/Services.h"

#include <QLabel>
#include <QPushButton>

frmPasword::frmPasword(Services &services, QWidget *parent)
    : SmallToolDialog(QStringLiteral("frmPasword"), tr("User Name"), 5400, 2400, parent)
    , m_services(services)
{
    newLabel(QStringLiteral("Label1"), tr("The user name on this computer is:"),
             QRect(120, 240, 5160, 360));
    m_userNameLabel
        = newLabel(QStringLiteral("Label2"), QString(), QRect(120, 720, 5160, 600), 13.5, true);
    QPushButton *exit
        = newButton(QStringLiteral("btnExit"), tr("&Exit"), QRect(3960, 1740, 1200, 420));
    exit->setDefault(true);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    // Comes after the labels are made, as getUser writes into m_userNameLabel.
    getUser();
}

QString frmPasword::getUser()
{
    QString name = m_services.userName();
    // The cut comes before the trimming, so blanks just ahead of the zero character go too.
    if (const qsizetype zero = name.indexOf(QChar(0)); zero >= 0) {
        name.truncate(zero);
    }
    while (!name.isEmpty() && name.back().isSpace()) {
        name.chop(1);
    }
    // Without a name from the system the window says so rather than showing nothing.
    m_userNameLabel->setText(name.isEmpty() ? tr("(unknown)") : name);
    // Empty when there is no name: the "(unknown)" in the label is not handed to the caller.
    return name;
}
