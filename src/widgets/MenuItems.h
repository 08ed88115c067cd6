#pragma once

#include "widgets/MenuItem.h"

#include <memory>
#include <vector>

// The ordered items of one menu (position = item index, 1-based).
class MenuItems
{
public:
    explicit MenuItems(MenuCanvas *canvas);

    // Inserts a new item at position index (1 … Count() + 1) and renumbers the rest.
    MenuItem *Add(const QString &caption, int index, int buttonHeight, const QPixmap &icon);
    void Delete(int index);
    // The item at index, or nullptr when there is none.
    MenuItem *Item(int index) const;
    int Count() const { return int(m_items.size()); }

    // Paints the items from topItem on; iconStart is the cache place of the item before
    // topItem. Returns true when the last item was drawn completely (or there is none).
    bool Paint(int iconStart, int menuCur, int topItem, int clipY);
    // Hit-tests every item; returns the index of the last item that qualified (0 for none).
    int MouseProcess(int mousePosition, int x, int y);
    void Forget();

    int LastDownIndex = 0;

private:
    MenuCanvas *m_canvas;
    std::vector<std::unique_ptr<MenuItem>> m_items;
};
