// The keyboard focus moved (the user clicked, a window was activated, SetFocus took
// effect): the windows hear WM_KILLFOCUS and WM_SETFOCUS, and edits, list boxes and combo
// boxes tell their parents as the originals do.
#pragma once

#include "platform/wintypes.h"

namespace platform {

void FocusMoved(HWND from, HWND to);

} // namespace platform
