// The scroll bar control: its range and position are those of SB_CTL (scroll.cpp); in a
// dialog it takes the arrow keys.
#include "platform/core/controls.h"

namespace platform {

LRESULT ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETDLGCODE) {
        return DLGC_WANTARROWS;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace platform
