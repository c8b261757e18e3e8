// Push buttons, check boxes, radio buttons and group boxes: the check and highlight
// states kept on the widget.
#include "platform/core/controls.h"

#include "platform/core/services.h"

namespace platform {

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = FindWindowObject(hwnd);
    ButtonControl* button = window ? window->peer->button() : nullptr;
    if (!button) {
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    switch (message) {
    case BM_GETCHECK:
        return button->check();
    case BM_SETCHECK:
        button->setCheck(wParam);
        return 0;
    case BM_GETSTATE:
        return button->check() | (button->highlight() ? 4 : 0);
    case BM_SETSTATE:
        button->setHighlight(wParam != 0);
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace platform
