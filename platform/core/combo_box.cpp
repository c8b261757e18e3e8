// The combo box: the list messages on its list, the limit on its edit field.
#include "platform/core/controls.h"
#include "platform/core/list_messages.h"

#include "platform/core/services.h"

namespace platform {

LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = FindWindowObject(hwnd);
    ListControl* list = window ? window->peer->list() : nullptr;
    if (!list) {
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (HandleListMessage(kComboBoxMessages, *list, (window->style & CBS_SORT) != 0, message,
                          wParam, lParam, &result)) {
        return result;
    }
    switch (message) {
    case CB_LIMITTEXT:
        if (EditControl* edit = window->peer->edit()) {
            edit->setLimit(wParam);
        }
        return TRUE;
    case CB_SHOWDROPDOWN:
        list->showDropDown(wParam != 0);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return list->droppedDown() ? TRUE : FALSE;
    case WM_GETDLGCODE: {
        // A dropped-down list takes Enter and Escape itself, which close it; a closed one
        // leaves them to the dialog.
        const WPARAM key = KeyAskedAbout(lParam);
        const bool ownKey = list->droppedDown() && (key == VK_RETURN || key == VK_ESCAPE);
        return DLGC_WANTCHARS | DLGC_WANTARROWS | (ownKey ? DLGC_WANTMESSAGE : 0);
    }
    case WM_KEYDOWN:
        if (list->droppedDown() && (wParam == VK_RETURN || wParam == VK_ESCAPE)) {
            list->showDropDown(false);
            return 0;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace platform
