// The edit control: the limit, the selection and the modified flag on the widget's text;
// text the program sets is announced to the parent as typed text is.
#include "platform/core/controls.h"

#include "platform/core/services.h"

namespace platform {

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = FindWindowObject(hwnd);
    EditControl* edit = window ? window->peer->edit() : nullptr;
    if (!edit) {
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    switch (message) {
    case WM_GETDLGCODE: {
        // Enter is the edit's own with ES_WANTRETURN; else the dialog's default button.
        const bool ownEnter = (window->style & ES_WANTRETURN) && KeyAskedAbout(lParam) == VK_RETURN;
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS |
               (ownEnter ? DLGC_WANTMESSAGE : 0);
    }
    case WM_SETTEXT:
        // The edit tells its parent about text the program sets, as about typed text.
        window->peer->setText(TextOf(lParam));
        NotifyParent(hwnd, EN_UPDATE);
        NotifyParent(hwnd, EN_CHANGE);
        return TRUE;
    case EM_LIMITTEXT:
        edit->setLimit(wParam);
        return 0;
    case EM_SETSEL:
        edit->selectText(LOWORD(static_cast<DWORD>(lParam)),
                         static_cast<int16_t>(HIWORD(static_cast<DWORD>(lParam))));
        return 0;
    case EM_GETSEL:
        return static_cast<LRESULT>(edit->selectedText());
    case EM_GETMODIFY:
        return edit->isModified() ? TRUE : FALSE;
    case EM_SETMODIFY:
        edit->setModified(wParam != 0);
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace platform
