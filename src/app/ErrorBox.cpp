/*
 * Tells the user about failures with a beep and a message box, and leads them to an input box that
 * was refused. reportFailures runs a handler's steps and sends what went wrong to showFailure,
 * with a flag per thread so that nested runs leave the telling to the outermost.
 */
#include "app/ErrorBox.h"

#include "app/Services.h"
#include "app/Skip.h"

#include <QLineEdit>
#include <QScopeGuard>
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

namespace {

thread_local bool t_reporting = false;

} // namespace

bool reportFailures(Services &services, QWidget *parent, const QString &title,
                    const std::function<void()> &steps)
{
    if (t_reporting) {
        // Run without catching, so a failure passes through to the outermost call.
        steps();
        return true;
    }
    t_reporting = true;
    const auto reported = qScopeGuard([] { t_reporting = false; });
    // Discards damage noted earlier, which these steps did not cause.
    takeSkippedDamage();
    QString failure = attempt(steps);
    const QString damage = takeSkippedDamage();
    // A failure that escaped the steps takes precedence over noted damage.
    if (failure.isEmpty()) {
        failure = damage;
    }
    if (failure.isEmpty()) {
        return true;
    }
    showFailure(services, parent, title, failure);
    return false;
}
