// Accelerator tables: the keys of the loaded tables, which the backend queues as
// WM_KEYDOWN for TranslateAccelerator, and the key names the menus show.
#pragma once

#include "platform/handles.h"
#include "platform/resource.h"
#include "platform/winuser.h"

#include <string>

namespace platform {

struct AcceleratorTable : HandleObject {
    static constexpr HandleKind Kind = HandleKind::Accelerators;
    HandleKind kind() const override { return Kind; }
    const AcceleratorTemplate* source = nullptr;
};

// The entry of table for virtualKey with these modifiers, or nullptr.
const ACCEL* FindAccelerator(HACCEL table, WPARAM virtualKey, bool shift, bool control);
// Whether any loaded table holds the key.
bool IsAcceleratorKey(WPARAM virtualKey, bool shift, bool control);
// Whether an edit control keeps the key for its own editing: Delete, and Ctrl with C, Z
// or Y (Shift or not).
bool EditKeepsKey(WPARAM virtualKey, bool shift, bool control);
// "Ctrl+Shift+Z": the first key of a loaded table for command, or "" when none has one.
std::string AcceleratorText(UINT command);
// "Ctrl+S", "F1", "Delete", "Ctrl+Plus" for an entry.
std::string KeyText(const ACCEL& entry);

} // namespace platform
