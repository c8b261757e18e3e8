// The static control: text only, which the dialog manager passes over for the keyboard.
#include "platform/core/controls.h"

namespace platform {

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETDLGCODE) {
        return DLGC_STATIC;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace platform
