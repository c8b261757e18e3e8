// The list box: the list messages on the widget's items (sorted insertion with LBS_SORT).
#include "platform/core/controls.h"
#include "platform/core/list_messages.h"

#include "platform/core/services.h"

namespace platform {

LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = FindWindowObject(hwnd);
    ListControl* list = window ? window->peer->list() : nullptr;
    if (!list) {
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (HandleListMessage(kListBoxMessages, *list, (window->style & LBS_SORT) != 0, message, wParam,
                          lParam, &result)) {
        return result;
    }
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case LB_GETSEL:
        return list->selection() == static_cast<int16_t>(wParam) ? 1 : 0;
    case LB_GETTOPINDEX:
        return 0;
    case WM_SETTEXT:
        return LB_ERR; // a list box has no text of its own
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace platform
