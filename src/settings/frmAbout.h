#pragma once

#include "settings/SmallToolDialog.h"

#include <QList>

class QLabel;
class Services;

// The About box: the program's icon, title and version, who made it, and the author's mail and
// web addresses, which open in the desktop's programs when clicked. OK, Enter and Escape close it.
class frmAbout : public SmallToolDialog
{
    Q_OBJECT
public:
    frmAbout(Services &services, QWidget *parent = nullptr);

    // The version as the build gives it: major.minor.revision.
    static QString versionText();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onCreditLineClick(int index);

    Services &m_services;
    QList<QLabel *> m_creditLines; // Label1(0) to Label1(3)
};
