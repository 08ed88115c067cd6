/*
 * Presents the bar to assistive technology as a list whose children are built on demand. The
 * factory makes the list's interface for a bar; that interface takes the current parts from the
 * bar and finds or registers one child interface for each pair of numbers. A child stores nothing
 * but a guarded pointer and its two numbers, so its answers follow the bar's present state. The
 * list removes the registered children when it is destroyed.
 */
#include "widgets/VerticalMenuAccessible.h"

#include "widgets/CtlVerticalMenu.h"

#include <QWindow>

namespace {

// One menu button (itemIndex 0) or item of the bar. The parts are not objects of their own, so
// each is addressed by its numbers and is valid while the bar still has it.
class MenuPartAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    MenuPartAccessible(CtlVerticalMenu *menu, int menuNumber, int itemIndex)
        : m_menu(menu)
        , m_menuNumber(menuNumber)
        , m_itemIndex(itemIndex)
    {
    }

    // The guarded pointer turns null when the bar is destroyed, and menus or items can be removed
    // while a client still holds this interface. Methods that go on to follow a menu or item
    // pointer check this first.
    bool isValid() const override
    {
        return m_menu && m_menu->menu(m_menuNumber)
            && (m_itemIndex == 0 || m_menu->item(m_menuNumber, m_itemIndex));
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_menu ? m_menu->window()->windowHandle() : nullptr; }
    QVector<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_menu ? QAccessible::queryAccessibleInterface(m_menu.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid() || kind != QAccessible::Name) {
            return QString();
        }
        // The whole caption, also where the bar had to shorten it.
        return m_itemIndex == 0 ? m_menu->menu(m_menuNumber)->Caption
                                : m_menu->item(m_menuNumber, m_itemIndex)->Caption;
    }
    void setText(QAccessible::Text, const QString &) override { }

    QRect rect() const override
    {
        if (!isValid()) {
            return QRect();
        }
        // A menu button's rectangle is the starting value; an item replaces it with its mark's
        // rectangle, or with an empty one while it is not drawn. Accessibility clients expect
        // screen coordinates, hence the shift by the bar's global origin.
        QRect area = m_menu->menu(m_menuNumber)->buttonRect();
        if (m_itemIndex > 0) {
            const MenuItem *item = m_menu->item(m_menuNumber, m_itemIndex);
            area = item->Displayed ? m_menu->markRect(*item) : QRect();
        }
        return area.isEmpty() ? QRect() : area.translated(m_menu->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override
    {
        return m_itemIndex == 0 ? QAccessible::PageTab : QAccessible::ListItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const bool open = m_menuNumber == m_menu->MenuCur();
        state.focusable = m_itemIndex > 0;
        state.selectable = m_itemIndex > 0;
        if (m_itemIndex == 0) {
            state.expandable = true;
            state.expanded = open;
        } else {
            const MenuItem *item = m_menu->item(m_menuNumber, m_itemIndex);
            // Displayed alone is not enough: an item counts as visible only while its menu is also
            // the open one.
            state.invisible = !open || !item->Displayed;
            state.offscreen = state.invisible;
            // Focus needs the bar itself to have the keyboard; selection follows the marked item
            // and does not depend on focus.
            state.focused = open && m_menu->hasFocus() && m_menu->focusItem() == m_itemIndex;
            state.selected
                = m_menu->markedMenu() == m_menuNumber && m_menu->markedItem() == m_itemIndex;
        }
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface) {
            return static_cast<QAccessibleActionInterface *>(this);
        }
        return nullptr;
    }
    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString &name) override
    {
        // Other action names are ignored, as is a press on a part that has gone since the client
        // fetched it.
        if (name == pressAction() && isValid()) {
            m_menu->activatePart({ m_menuNumber, m_itemIndex });
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<CtlVerticalMenu> m_menu;
    int m_menuNumber;
    int m_itemIndex;
};

QAccessibleInterface *createVerticalMenuAccessible(const QString &className, QObject *object)
{
    // Qt offers the object's class name and then those of its base classes, so a class derived
    // from the bar gets this interface too. The cast relies on the name check; null lets Qt try
    // other factories.
    if (className == QLatin1String("CtlVerticalMenu") && object && object->isWidgetType()) {
        return new VerticalMenuAccessible(static_cast<CtlVerticalMenu *>(object));
    }
    return nullptr;
}

} // namespace

VerticalMenuAccessible::VerticalMenuAccessible(CtlVerticalMenu *menu)
    : QAccessibleWidget(menu, QAccessible::List)
{
}

VerticalMenuAccessible::~VerticalMenuAccessible()
{
    // Registration handed the children to Qt's cache, which keeps them until they are deleted by
    // id.
    for (const auto &[numbers, id] : m_parts) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

CtlVerticalMenu *VerticalMenuAccessible::menu() const
{
    return static_cast<CtlVerticalMenu *>(widget());
}

QAccessibleInterface *VerticalMenuAccessible::part(int menuNumber, int itemIndex) const
{
    const std::pair<int, int> key(menuNumber, itemIndex);
    const auto found = m_parts.find(key);
    if (found != m_parts.end()) {
        // The id can outlive its interface; the lookup then gives null and a new one is registered
        // under the same key.
        if (QAccessibleInterface *known = QAccessible::accessibleInterface(found->second)) {
            return known;
        }
    }
    auto *created = new MenuPartAccessible(menu(), menuNumber, itemIndex);
    m_parts[key] = QAccessible::registerAccessibleInterface(created);
    return created;
}

int VerticalMenuAccessible::childCount() const
{
    return int(menu()->parts().size());
}

QAccessibleInterface *VerticalMenuAccessible::child(int index) const
{
    const QList<CtlVerticalMenu::Part> parts = menu()->parts();
    if (index < 0 || index >= parts.size()) {
        return nullptr;
    }
    return part(parts[index].menuNumber, parts[index].itemIndex);
}

int VerticalMenuAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    for (int i = 0; i < childCount(); ++i) {
        // Comparing pointers works since part() hands out the same interface for the same numbers
        // while it is registered.
        if (this->child(i) == child) {
            return i;
        }
    }
    return -1;
}

QAccessibleInterface *VerticalMenuAccessible::childAt(int x, int y) const
{
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface *candidate = child(i);
        // Items that are not drawn have an empty rectangle and so are never hit.
        if (candidate->rect().contains(x, y)) {
            return candidate;
        }
    }
    return nullptr;
}

QAccessibleInterface *VerticalMenuAccessible::focusChild() const
{
    // Item 0 stands for no focus item; asking part() for it would yield the menu's button.
    if (!menu()->hasFocus() || menu()->focusItem() == 0) {
        return nullptr;
    }
    return part(menu()->MenuCur(), menu()->focusItem());
}

void installVerticalMenuAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(createVerticalMenuAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
