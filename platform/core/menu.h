// Menus: a tree of items under 16-bit handles. The menu bar that shows a window's menu
// follows every change (check marks, enabling, texts).
#pragma once

#include "platform/handles.h"
#include "platform/winuser.h"

#include <string>
#include <vector>

namespace platform {

struct MenuItem {
    std::string text; // Windows-1252, & marks the mnemonic; "" for a separator
    UINT id = 0;      // 0 for popups and separators
    UINT flags = 0;   // MF_POPUP, MF_SEPARATOR, MF_CHECKED, MF_GRAYED, MF_DISABLED, MF_HELP
    HMENU popup = 0;  // the submenu of an MF_POPUP item
};

struct Menu : HandleObject {
    static constexpr HandleKind Kind = HandleKind::Menu;
    HandleKind kind() const override { return Kind; }
    std::vector<MenuItem> items;
    HMENU parent = 0; // the menu whose popup item this is
    HWND window = 0;  // the window whose bar shows this menu
};

Menu* FindMenuObject(HMENU menu);

} // namespace platform
