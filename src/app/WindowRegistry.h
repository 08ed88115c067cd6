#pragma once

#include "app/ChildWindow.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class Services;

// Which window a name stands for. The main window opens windows by the names of the
// navigation table and its menus; each subsystem registers the windows it has, and the
// program (or a test) hands the filled registry to the main window. So the application layer
// knows no subsystem's window.
class WindowRegistry
{
public:
    using ChildMaker = std::function<ChildWindow *(Services &services)>;
    using SeparateMaker = std::function<QWidget *(Services &services, QWidget *parent)>;

    // A window that opens inside the main window.
    void registerChild(const QString &name, ChildMaker make);
    // A window that opens modally over the main window.
    void registerSeparate(const QString &name, SeparateMaker make);

    // A new window of that name, or nullptr when no window of that name is registered.
    ChildWindow *createChild(const QString &name, Services &services) const;
    QWidget *createSeparate(const QString &name, Services &services, QWidget *parent) const;
    bool hasChild(const QString &name) const { return m_children.contains(name); }
    bool hasSeparate(const QString &name) const { return m_separate.contains(name); }
    // The window that answers a request one window makes of another it does not know (a new
    // invoice of hours, see InvoiceFromHours.h): the main window opens it by the request's
    // name. Empty when none answers.
    void registerAnswer(const QString &request, const QString &windowName);
    QString answeringWindow(const QString &request) const { return m_answers.value(request); }
    // Work a subsystem does when the program starts and once a day while it runs (the invoices
    // of recurring plans): the main window calls each with the services and itself, the parent
    // of anything the work shows.
    using DailyWork = std::function<void(Services &services, QWidget *parent)>;
    void registerDailyWork(DailyWork work) { m_dailyWork.append(std::move(work)); }
    const QList<DailyWork> &dailyWork() const { return m_dailyWork; }
    // The names registered, sorted.
    QStringList childNames() const;
    QStringList separateNames() const;

    // Registers a window class that takes (Services &, QWidget *parent = nullptr); it is made
    // by ChildWindow::create, so its controls go before its members.
    template<typename Window> void registerChild(const QString &name)
    {
        registerChild(name,
                      [](Services &services) -> ChildWindow * { return ChildWindow::create<Window>(services); });
    }

private:
    QHash<QString, ChildMaker> m_children;
    QHash<QString, SeparateMaker> m_separate;
    QHash<QString, QString> m_answers;
    QList<DailyWork> m_dailyWork;
};
