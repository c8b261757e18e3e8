/*
 * Keeps menus as trees of items reached through handles, and answers the Windows menu calls on
 * them. LoadMenu builds a whole tree from a template, while CreatePopupMenu and AppendMenu grow
 * one item by item. Calls that name an item find it through FindItemPlace, by id across the tree
 * or by position in one menu. An item holds its submenu's handle and the submenu its parent's;
 * MenuChanged climbs these parent links to the top menu, whose window is told to follow the
 * change. SetMenu keeps the links between window and menu in step.
 */
#include "platform/core/menu.h"

#include "platform/core/resources.h"
#include "platform/core/window.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace platform {

Menu* FindMenuObject(HMENU menu) {
    return menu ? Handles().get<Menu>(menu) : nullptr;
}

namespace {

// The menu gets its handle before its items are made, because each submenu built by the recursion
// needs that handle as its parent.
HMENU BuildMenu(const MenuItemTemplate* items, size_t count, HMENU parent) {
    auto menu = std::make_unique<Menu>();
    menu->parent = parent;
    HMENU handle = Handles().add(std::move(menu));
    if (!handle) {
        return 0;
    }
    for (size_t i = 0; i < count; ++i) {
        const MenuItemTemplate& source = items[i];
        MenuItem item;
        item.text = source.text ? source.text : "";
        item.id = source.id;
        item.flags = source.flags;
        if (source.flags & MF_POPUP) {
            item.popup = BuildMenu(source.children, source.childCount, handle);
        }
        FindMenuObject(handle)->items.push_back(std::move(item));
    }
    return handle;
}

// Where an item is kept: its menu and its position there.
struct ItemPlace {
    Menu* menu = nullptr;
    size_t index = 0;
};

// The item with this id anywhere in the tree (MF_BYCOMMAND) or at this position of the
// menu itself (MF_BYPOSITION).
ItemPlace FindItemPlace(HMENU menu, UINT id, UINT flags) {
    Menu* object = FindMenuObject(menu);
    if (!object) {
        return {};
    }
    if (flags & MF_BYPOSITION) {
        return id < object->items.size() ? ItemPlace{object, id} : ItemPlace{};
    }
    for (size_t i = 0; i < object->items.size(); ++i) {
        const MenuItem& item = object->items[i];
        // Popups and separators are passed over, since their id is 0 and would otherwise match a
        // search for 0. A popup item can thus be found by position only. The search goes depth
        // first and the first match wins.
        if (!(item.flags & (MF_POPUP | MF_SEPARATOR)) && item.id == id) {
            return {object, i};
        }
        if (item.popup) {
            if (ItemPlace found = FindItemPlace(item.popup, id, flags); found.menu) {
                return found;
            }
        }
    }
    return {};
}

// The pointer leads into the menu's vector, so it must not be kept across a call that adds or
// removes items.
MenuItem* FindItem(HMENU menu, UINT id, UINT flags) {
    const ItemPlace place = FindItemPlace(menu, id, flags);
    return place.menu ? &place.menu->items[place.index] : nullptr;
}

// Tells the window whose bar shows the menu (or the menu it belongs to) to follow.
void MenuChanged(HMENU menu) {
    Menu* object = FindMenuObject(menu);
    // Only the top menu knows its window; a tree that is on no window's bar ends here without
    // telling anyone.
    while (object && object->parent) {
        object = FindMenuObject(object->parent);
    }
    if (object) {
        if (Window* window = FindWindowObject(object->window)) {
            window->peer->menuChanged();
        }
    }
}

} // namespace
} // namespace platform

using namespace platform;

HMENU LoadMenu(HINSTANCE instance, LPCSTR name) {
    const MenuTemplate* menu = FindMenuTemplate(instance, name);
    return menu ? BuildMenu(menu->items, menu->itemCount, 0) : 0;
}

HMENU GetMenu(HWND hwnd) {
    Window* window = FindWindowObject(hwnd);
    return window && !window->isChild() ? window->menu : 0;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
    Window* window = FindWindowObject(hwnd);
    if (!window || window->isChild() || (menu && !FindMenuObject(menu))) {
        return FALSE;
    }
    // The old menu is released before the new one is linked, so setting the same menu again still
    // ends with its window filled in. The old menu is detached but not destroyed, and its handle
    // stays valid.
    if (Menu* old = FindMenuObject(window->menu)) {
        old->window = 0;
    }
    window->menu = menu;
    if (Menu* object = FindMenuObject(menu)) {
        object->window = hwnd;
    }
    window->peer->menuChanged();
    return TRUE;
}

// The flags say both how to find the item and whether to check it. Returns the earlier check
// state, or -1 when there is no such item.
BOOL CheckMenuItem(HMENU menu, UINT id, UINT flags) {
    MenuItem* item = FindItem(menu, id, flags);
    if (!item) {
        return -1;
    }
    BOOL previous = (item->flags & MF_CHECKED) ? static_cast<BOOL>(MF_CHECKED) : 0;
    item->flags = (item->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    MenuChanged(menu);
    return previous;
}

BOOL EnableMenuItem(HMENU menu, UINT id, UINT flags) {
    MenuItem* item = FindItem(menu, id, flags);
    if (!item) {
        return -1;
    }
    constexpr UINT kState = MF_GRAYED | MF_DISABLED;
    auto previous = static_cast<BOOL>(item->flags & kState);
    // Both bits are replaced together, so flags with neither of them enable the item.
    item->flags = (item->flags & ~kState) | (flags & kState);
    MenuChanged(menu);
    return previous;
}

// Gives the item a new id, text and state, and refuses popups. Since the state bits are replaced,
// a check mark is lost unless flags has MF_CHECKED.
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT newId, LPCSTR newText) {
    MenuItem* item = FindItem(menu, position, flags);
    if (!item || item->popup || (flags & (MF_POPUP | MF_SEPARATOR))) {
        return FALSE;
    }
    constexpr UINT kState = MF_CHECKED | MF_GRAYED | MF_DISABLED;
    item->id = newId;
    item->text = newText ? newText : "";
    item->flags = (item->flags & ~kState) | (flags & kState);
    MenuChanged(menu);
    return TRUE;
}

BOOL DestroyMenu(HMENU menu) {
    Menu* object = FindMenuObject(menu);
    if (!object) {
        return FALSE;
    }
    // Submenus go first, while this menu's items still hold their handles.
    for (const MenuItem& item : object->items) {
        if (item.popup) {
            DestroyMenu(item.popup);
        }
    }
    if (Window* window = FindWindowObject(object->window); window && window->menu == menu) {
        window->menu = 0;
        // A window that is being destroyed loses its link to the menu, but its peer is no longer
        // asked to update the bar.
        if (!window->destroying) {
            window->peer->menuChanged();
        }
    }
    Handles().remove(menu);
    return TRUE;
}

HMENU GetSubMenu(HMENU menu, int16_t position) {
    MenuItem* item =
        position >= 0 ? FindItem(menu, static_cast<UINT>(position), MF_BYPOSITION) : nullptr;
    return item ? item->popup : 0;
}

int16_t GetMenuItemCount(HMENU menu) {
    Menu* object = FindMenuObject(menu);
    return object ? static_cast<int16_t>(object->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int16_t position) {
    MenuItem* item =
        position >= 0 ? FindItem(menu, static_cast<UINT>(position), MF_BYPOSITION) : nullptr;
    if (!item) {
        return static_cast<UINT>(-1);
    }
    // A popup answers -1, just as a missing position does; a separator answers its id, 0.
    return item->popup ? static_cast<UINT>(-1) : item->id;
}

UINT GetMenuState(HMENU menu, UINT id, UINT flags) {
    MenuItem* item = FindItem(menu, id, flags);
    return item ? item->flags : static_cast<UINT>(-1);
}

int16_t GetMenuString(HMENU menu, UINT id, LPSTR buffer, int16_t maxCount, UINT flags) {
    MenuItem* item = FindItem(menu, id, flags);
    if (!item || !buffer || maxCount <= 0) {
        return 0;
    }
    // maxCount includes the terminator: "&Open" with a maxCount of 5 gives "&Ope" and returns 4.
    size_t count = std::min<size_t>(item->text.size(), static_cast<size_t>(maxCount - 1));
    std::memcpy(buffer, item->text.data(), count);
    buffer[count] = '\0';
    return static_cast<int16_t>(count);
}

void DrawMenuBar(HWND hwnd) {
    if (Window* window = FindWindowObject(hwnd)) {
        window->peer->menuChanged();
    }
}

// The empty menu has no parent yet, which is what lets AppendMenu attach it.
HMENU CreatePopupMenu() {
    return BuildMenu(nullptr, 0, 0);
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT id, LPCSTR text) {
    Menu* object = FindMenuObject(menu);
    if (!object) {
        return FALSE;
    }
    MenuItem item;
    item.flags = flags & ~MF_BYPOSITION;
    // For a popup, id carries the submenu's handle instead of a command id. A submenu that already
    // has a parent is refused, so it never hangs in two menus and DestroyMenu reaches it by one
    // path.
    if (flags & MF_POPUP) {
        Menu* popup = FindMenuObject(static_cast<HMENU>(id));
        if (!popup || popup->parent != 0) {
            return FALSE;
        }
        popup->parent = menu;
        item.popup = static_cast<HMENU>(id);
    } else if (!(flags & MF_SEPARATOR)) {
        item.id = id;
    }
    item.text = (flags & MF_SEPARATOR) || !text ? "" : text;
    object->items.push_back(std::move(item));
    MenuChanged(menu);
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT id, UINT flags) {
    const ItemPlace place = FindItemPlace(menu, id, flags);
    if (!place.menu) {
        return FALSE;
    }
    std::vector<MenuItem>& items = place.menu->items;
    // The handle is copied out first, because erasing the item destroys it. The submenu is then
    // destroyed along with its item.
    const HMENU popup = items[place.index].popup;
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(place.index));
    if (popup) {
        DestroyMenu(popup);
    }
    MenuChanged(menu);
    return TRUE;
}
