// The core side of dropped files: the backend hands over what the user dropped.
#pragma once

#include "platform/wintypes.h"

#include <string>
#include <vector>

namespace platform {

// Whether hwnd takes dropped files (DragAcceptFiles).
bool AcceptsDroppedFiles(HWND hwnd);
// Posts hwnd WM_DROPFILES with the paths; false when the window takes no files, there
// are none, or the drop cannot be made.
bool DropFiles(HWND hwnd, const std::vector<std::string>& paths);

} // namespace platform
