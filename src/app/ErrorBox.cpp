#include "app/ErrorBox.h"

#include "app/Services.h"

#include <QLineEdit>
#include <QTabWidget>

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

void showBoxAtFault(QWidget *box)
{
    if (!box) {
        return;
    }
    // A tab page sits in its tab widget's stack, so its tab widget is two levels up.
    for (QWidget *page = box; page; page = page->parentWidget()) {
        QWidget *stack = page->parentWidget();
        auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(page) >= 0) {
            tabs->setCurrentWidget(page);
        }
    }
    box->setFocus(Qt::OtherFocusReason);
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        line->selectAll();
    }
}
