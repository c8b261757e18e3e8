// The device contexts handed out for windows (GetDC, BeginPaint and a class's own one).
#pragma once

#include "platform/wintypes.h"

#include <vector>

namespace platform {

// The contexts of one window: its own one, if its class asks for it (CS_OWNDC), and
// those taken with GetDC or BeginPaint and not yet given back.
struct WindowContexts {
    HDC own = 0;
    std::vector<HDC> taken;
};

// The window is being destroyed: its own context and any it did not give back go.
void ForgetWindowDCs(HWND hwnd);

} // namespace platform
