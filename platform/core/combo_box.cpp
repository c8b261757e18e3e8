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
        return TRUE;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace platform
