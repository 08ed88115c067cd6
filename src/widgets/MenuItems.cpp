/*
 * Keeps a menu's items in order and hands painting and mouse events on to them. Each item's Index
 * equals its vector position plus one; Add and Delete renumber to hold that, since painting and
 * hit-testing report and place items by it. Items are held by unique_ptr, so a pointer from Add or
 * Item survives insertions and ends with the item's deletion.
 */
#include "widgets/MenuItems.h"

#include <algorithm>

MenuItems::MenuItems(MenuCanvas *canvas)
    : m_canvas(canvas)
{
}

MenuItem *MenuItems::Add(const QString &caption, int index, int buttonHeight, const QPixmap &icon)
{
    // With three items, 9 becomes 4 and 0 becomes 1.
    index = std::clamp(index, 1, Count() + 1);
    auto item = std::make_unique<MenuItem>(m_canvas, caption, index, buttonHeight, icon);
    MenuItem *added = item.get();
    m_items.insert(m_items.begin() + (index - 1), std::move(item));
    for (int i = index; i < Count(); ++i) {
        m_items[i]->Index = i + 1;
    }
    return added;
}

void MenuItems::Delete(int index)
{
    if (index < 1 || index > Count()) {
        return;
    }
    m_items.erase(m_items.begin() + (index - 1));
    for (int i = index - 1; i < Count(); ++i) {
        m_items[i]->Index = i + 1;
    }
    if (LastDownIndex > Count()) {
        LastDownIndex = 0;
    }
}

MenuItem *MenuItems::Item(int index) const
{
    if (index < 1 || index > Count()) {
        return nullptr;
    }
    return m_items[index - 1].get();
}

bool MenuItems::Paint(int iconStart, int menuCur, int topItem, int clipY)
{
    bool complete = true;
    for (const auto &item : m_items) {
        const int index = item->Index;
        if (index < topItem) {
            // Scrolled out of view: must not answer the mouse at its old place.
            item->Forget();
            continue;
        }
        const int place = index - topItem + 1;
        // Overwritten each time, so the last item decides. With five items in earlier menus and
        // topItem 3, iconStart is 7 and item 3 gets cache place 8.
        complete = item->PaintButton(place, iconStart + place, menuCur, clipY);
    }
    return complete;
}

int MenuItems::MouseProcess(int mousePosition, int x, int y)
{
    int number = 0;
    for (const auto &item : m_items) {
        if (!item->HitTest(mousePosition, x, y)) {
            continue;
        }
        // A release counts only on the item that took the last press.
        if (mousePosition != 1 || item->Index == LastDownIndex) {
            number = item->Index;
        }
        if (mousePosition == -1) {
            LastDownIndex = item->Index;
        }
    }
    return number;
}

void MenuItems::Forget()
{
    for (const auto &item : m_items) {
        item->Forget();
    }
}
