/*
 * Keeps the makers of windows by name and calls them on request. Windows inside the main window
 * and separate ones have tables of their own, so one name may stand in both. Registering a name
 * again replaces its earlier entry.
 */
#include "app/WindowRegistry.h"

void WindowRegistry::registerChild(const QString &name, ChildMaker make)
{
    m_children.insert(name, std::move(make));
}

void WindowRegistry::registerSeparate(const QString &name, SeparateMaker make)
{
    m_separate.insert(name, std::move(make));
}

ChildWindow *WindowRegistry::createChild(const QString &name, Services &services) const
{
    const auto found = m_children.constFind(name);
    return found == m_children.cend() ? nullptr : (*found)(services);
}

QWidget *WindowRegistry::createSeparate(const QString &name, Services &services,
                                        QWidget *parent) const
{
    const auto found = m_separate.constFind(name);
    return found == m_separate.cend() ? nullptr : (*found)(services, parent);
}

QStringList WindowRegistry::childNames() const
{
    QStringList names = m_children.keys();
    // A QHash gives its keys in no fixed order; sorting makes the list the same on each run.
    names.sort();
    return names;
}

QStringList WindowRegistry::separateNames() const
{
    QStringList names = m_separate.keys();
    names.sort();
    return names;
}

void WindowRegistry::registerAnswer(const QString &request, const QString &windowName)
{
    m_answers.insert(request, windowName);
}
