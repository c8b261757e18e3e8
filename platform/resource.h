// The program's resources as the resource compiler (tools/rc) emits them from
// resources/zenorama.rc: the menu, the dialog templates, cursors and icons. An instance
// handle carries one table; LoadMenu, DialogBoxParam, CreateDialog, LoadCursor and
// LoadIcon look names up in it, ignoring case as resource names always have.
#pragma once

#include "platform/wintypes.h"
#include "platform/winuser.h"

#include <cstddef>

namespace platform {

struct DialogItemTemplate {
    int16_t id;            // -1 for statics that are never addressed
    const char* className; // "BUTTON", "EDIT", "STATIC", "LISTBOX", "COMBOBOX", "SCROLLBAR"
    const char* text;      // Windows-1252, may hold & mnemonics
    DWORD style; // WS_* | class styles, as the script gives them (WS_CHILD | WS_VISIBLE included)
    int16_t x, y, cx, cy; // dialog units
};

struct DialogTemplate {
    const char* name;     // "ZOOMDLGBOX"
    DWORD style;          // WS_* | DS_*
    int16_t x, y, cx, cy; // dialog units
    const char* caption;  // "" when the script gives none
    const char* fontName; // "" when the script gives no FONT statement
    int16_t fontPointSize;
    const DialogItemTemplate* items; // in template (tab) order
    size_t itemCount;
};

struct MenuItemTemplate {
    const char* text;                 // "&Save galaxy"; "" for a separator
    UINT id;                          // 0 for popups and separators
    UINT flags;                       // MF_POPUP, MF_SEPARATOR, MF_CHECKED, MF_GRAYED, MF_HELP
    const MenuItemTemplate* children; // the popup's items
    size_t childCount;
};

struct MenuTemplate {
    const char* name;
    const MenuItemTemplate* items; // the bar's entries
    size_t itemCount;
};

// A monochrome cursor or a colour picture, one 0xAARRGGBB value per pixel, rows from the top.
struct ImageResource {
    const char* name;
    int16_t width, height;
    int16_t hotX, hotY; // cursors only
    const uint32_t* pixels;
};

struct AcceleratorTemplate {
    const char* name;
    const ACCEL* entries; // in script order
    size_t entryCount;
};

struct ResourceTable {
    const MenuTemplate* menus;
    size_t menuCount;
    const DialogTemplate* dialogs;
    size_t dialogCount;
    const ImageResource* cursors;
    size_t cursorCount;
    const ImageResource* icons;
    size_t iconCount;
    const AcceleratorTemplate* accelerators;
    size_t acceleratorCount;
};

} // namespace platform
