/*
 * Asks the backend which window holds the mouse and sends it WM_CANCELMODE.
 */
#include "platform/core/cancel_mode.h"

#include "platform/core/backend.h"
#include "platform/winuser.h"

namespace platform {

void CancelModeBeforeModalLoop() {
    if (HWND holder = TheBackend().mouseHolder()) {
        SendMessage(holder, WM_CANCELMODE, 0, 0);
    }
}

} // namespace platform
