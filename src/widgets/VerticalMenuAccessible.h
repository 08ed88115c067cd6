#pragma once

#include <QAccessibleWidget>
#include <QPointer>

#include <map>
#include <utility>

class CtlVerticalMenu;

// What assistive technology sees of the navigation bar: a list whose children are the menu
// buttons and the open menu's items, named by their captions, with the keyboard's focus item
// as the focused child and the open window's entry as the selected one.
class VerticalMenuAccessible : public QAccessibleWidget
{
public:
    explicit VerticalMenuAccessible(CtlVerticalMenu *menu);
    ~VerticalMenuAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    CtlVerticalMenu *menu() const;
    QAccessibleInterface *part(int menuNumber, int itemIndex) const;

    // Child interfaces by (menu number, item index), created when first asked for.
    mutable std::map<std::pair<int, int>, QAccessible::Id> m_parts;
};

// Makes Qt build VerticalMenuAccessible for every navigation bar (installed once).
void installVerticalMenuAccessibility();
