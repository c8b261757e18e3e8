// What a resource script holds once it is read: the menus, dialog templates, cursors and
// icons with every value worked out, in the order the script gives them.
#pragma once

#include "tools/rc/diagnostic.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

struct Control {
    int16_t id = 0;
    std::string className; // "BUTTON", "EDIT", "STATIC", "LISTBOX", "COMBOBOX", "SCROLLBAR"
    std::string text;      // Windows-1252
    uint32_t style = 0;
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    Location where;
};

struct Dialog {
    std::string name; // upper case, as resource names are stored
    uint32_t style = 0;
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    std::string caption;
    std::string fontName;
    int16_t fontPointSize = 0;
    std::vector<Control> controls;
    Location where;
};

struct MenuItem {
    std::string text; // "" for a separator
    uint16_t id = 0;  // 0 for popups and separators
    uint16_t flags = 0;
    std::vector<MenuItem> children;
};

struct Menu {
    std::string name;
    std::vector<MenuItem> items;
    Location where;
};

struct Accelerator {
    uint16_t key = 0;  // a virtual key: 'A' to 'Z', '0' to '9', VK_F1 ...
    uint16_t id = 0;   // the command
    uint8_t flags = 0; // FVIRTKEY and FSHIFT, FCONTROL, FALT
    Location where;
};

struct AcceleratorTable {
    std::string name;
    std::vector<Accelerator> entries;
    Location where;
};

struct Image {
    std::string name;
    int16_t width = 0, height = 0;
    int16_t hotX = 0, hotY = 0;
    std::vector<uint32_t> pixels; // 0xAARRGGBB, rows from the top
    Location where;
};

struct Script {
    std::vector<Menu> menus;
    std::vector<Dialog> dialogs;
    std::vector<Image> cursors;
    std::vector<Image> icons;
    std::vector<AcceleratorTable> accelerators;
    std::vector<std::string> filesRead; // the script, its includes, its images
};

} // namespace rc
