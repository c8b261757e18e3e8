/*
 * Looks keys up in the loaded accelerator tables and turns a matching key press into WM_COMMAND.
 * LoadAccelerators wraps a resource template in a handle object and adds the handle to the
 * services' list; DestroyAcceleratorTable takes it off again. IsAcceleratorKey and AcceleratorText
 * walk that list in load order, while TranslateAccelerator searches just the table it is given.
 * The entries are read in place from the template, so the pointer FindAccelerator returns points
 * into it and is not the caller's to free.
 */
#include "platform/core/accelerators.h"

#include "platform/core/resources.h"
#include "platform/core/services.h"

#include <algorithm>

namespace platform {

namespace {

const AcceleratorTemplate* SourceOf(HACCEL table) {
    const AcceleratorTable* object = Handles().get<AcceleratorTable>(table);
    return object ? object->source : nullptr;
}

// Shift and Control must agree exactly with the entry: one for Ctrl+S does not match Ctrl+Shift+S.
// Entries with FALT, or without FVIRTKEY, never match.
bool Matches(const ACCEL& entry, WPARAM virtualKey, bool shift, bool control) {
    return (entry.fVirt & FVIRTKEY) && entry.key == virtualKey &&
           ((entry.fVirt & FSHIFT) != 0) == shift && ((entry.fVirt & FCONTROL) != 0) == control &&
           !(entry.fVirt & FALT);
}

std::string KeyName(WORD key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
        return std::string(1, static_cast<char>(key));
    }
    // The function keys have consecutive codes, so VK_F5 (0x74) less VK_F1 (0x70) plus 1 gives
    // "F5".
    if (key >= VK_F1 && key <= VK_F12) {
        return "F" + std::to_string(key - VK_F1 + 1);
    }
    switch (key) {
    case VK_DELETE:
        return "Delete";
    case VK_ADD:
    case VK_OEM_PLUS:
        return "Plus";
    case VK_SUBTRACT:
    case VK_OEM_MINUS:
        return "Minus";
    default:
        // A key with no name here shows its decimal code: VK_ESCAPE gives "#27".
        return "#" + std::to_string(key);
    }
}

} // namespace

const ACCEL* FindAccelerator(HACCEL table, WPARAM virtualKey, bool shift, bool control) {
    const AcceleratorTemplate* source = SourceOf(table);
    // A handle that names no table gives a null source, and the loop ends before its first step.
    for (size_t i = 0; source && i < source->entryCount; ++i) {
        if (Matches(source->entries[i], virtualKey, shift, control)) {
            return &source->entries[i];
        }
    }
    return nullptr;
}

bool IsAcceleratorKey(WPARAM virtualKey, bool shift, bool control) {
    const std::vector<HACCEL>& tables = TheServices().accelerators;
    return std::any_of(tables.begin(), tables.end(), [&](HACCEL table) {
        return FindAccelerator(table, virtualKey, shift, control) != nullptr;
    });
}

bool EditKeepsKey(WPARAM virtualKey, bool, bool control) {
    if (virtualKey == VK_DELETE) {
        return true;
    }
    return control && (virtualKey == 'C' || virtualKey == 'Z' || virtualKey == 'Y');
}

std::string KeyText(const ACCEL& entry) {
    std::string text;
    if (entry.fVirt & FCONTROL) {
        text += "Ctrl+";
    }
    if (entry.fVirt & FSHIFT) {
        text += "Shift+";
    }
    if (entry.fVirt & FALT) {
        text += "Alt+";
    }
    return text + KeyName(entry.key);
}

std::string AcceleratorText(UINT command) {
    // Without running services there is no list of tables to walk.
    if (!HaveServices()) {
        return "";
    }
    for (HACCEL table : TheServices().accelerators) {
        const AcceleratorTemplate* source = SourceOf(table);
        for (size_t i = 0; source && i < source->entryCount; ++i) {
            if (source->entries[i].cmd == command && (source->entries[i].fVirt & FVIRTKEY)) {
                return KeyText(source->entries[i]);
            }
        }
    }
    return "";
}

} // namespace platform

using namespace platform;

HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name) {
    const AcceleratorTemplate* source = FindAcceleratorTemplate(instance, name);
    if (!source) {
        return 0;
    }
    auto table = std::make_unique<AcceleratorTable>();
    table->source = source;
    HACCEL handle = Handles().add(std::move(table));
    // Only a valid handle joins the list.
    if (handle) {
        TheServices().accelerators.push_back(handle);
    }
    return handle;
}

BOOL TranslateAccelerator(HWND hwnd, HACCEL table, const MSG* msg) {
    if (!msg || msg->message != WM_KEYDOWN || !IsWindow(hwnd)) {
        return FALSE;
    }
    // GetKeyState sets the high bit while the key is down, which makes the result negative; the
    // toggle bit does not affect the test.
    const bool shift = GetKeyState(static_cast<int16_t>(VK_SHIFT)) < 0;
    const bool control = GetKeyState(static_cast<int16_t>(VK_CONTROL)) < 0;
    const ACCEL* entry = FindAccelerator(table, msg->wParam, shift, control);
    if (!entry) {
        return FALSE;
    }
    // A grey item's command, or one for a window a modal dialog has disabled, is not sent.
    const UINT state = GetMenuState(GetMenu(hwnd), entry->cmd, MF_BYCOMMAND);
    // A command that is in no menu gives -1, which has every bit set and would read as grey, so it
    // is ruled out first and the command is still sent.
    const bool grey = state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED));
    if (IsWindowEnabled(hwnd) && !grey) {
        SendMessage(hwnd, WM_COMMAND, entry->cmd, 0);
    }
    // The key counts as handled even when its command was held back, so the message loop does not
    // dispatch it as ordinary input too.
    return TRUE;
}

BOOL DestroyAcceleratorTable(HACCEL table) {
    if (!Handles().get<AcceleratorTable>(table)) {
        return FALSE;
    }
    std::vector<HACCEL>& tables = TheServices().accelerators;
    // The handle leaves the list before its object goes, so later walks do not meet it.
    tables.erase(std::remove(tables.begin(), tables.end(), table), tables.end());
    Handles().remove(table);
    return TRUE;
}
