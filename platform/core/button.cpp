// Push buttons, check boxes, radio buttons and group boxes: the check and highlight
// states kept on the widget.
#include "platform/core/controls.h"

#include "platform/core/services.h"

namespace platform {

namespace {

LRESULT DialogCode(DWORD style) {
    // The low four bits of the style hold the button's type; the rest are separate flags. Check
    // boxes take the default branch.
    switch (style & 0x0F) {
    case BS_PUSHBUTTON:
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON:
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
        return DLGC_STATIC;
    default:
        return DLGC_BUTTON;
    }
}

} // namespace

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = FindWindowObject(hwnd);
    // The dialog code follows from the style alone, so it is answered before the widget is asked
    // for.
    if (window && message == WM_GETDLGCODE) {
        return DialogCode(window->style);
    }
    // A window whose peer offers no button interface leaves its messages to DefWindowProc.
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
        // The check value is combined with 4 for the highlight: a checked button (1) that is
        // highlighted answers 5.
        return button->check() | (button->highlight() ? 4 : 0);
    case BM_SETSTATE:
        button->setHighlight(wParam != 0);
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace platform
