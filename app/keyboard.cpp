// The map's keyboard: the navigation keys scroll it as the scroll bars do, through the
// scroll messages, so that scrolling has one handling. Up and Down are line steps,
// Page Up and Page Down page steps (vertical), Left and Right line steps across; Home and
// End put the vertical thumb at the top or the bottom end of its bar.
#include "app/main_window.h"
#include "app/main_window_parts.h"

namespace {

void ScrollToEnd(HWND hwnd, bool bBottom) {
    int16_t iMin = 0;
    int16_t iMax = 0;
    GetScrollRange(hwnd, SB_VERT, &iMin, &iMax);
    SendMessage(hwnd, WM_VSCROLL, SB_THUMBPOSITION,
                MAKELPARAM(static_cast<WORD>(bBottom ? iMax : iMin), 0));
}

} // namespace

void OnKeyDown(HWND hwnd, WPARAM wKey) {
    switch (wKey) {
    case VK_UP:
        SendMessage(hwnd, WM_VSCROLL, SB_LINEUP, 0);
        break;
    case VK_DOWN:
        SendMessage(hwnd, WM_VSCROLL, SB_LINEDOWN, 0);
        break;
    case VK_PRIOR:
        SendMessage(hwnd, WM_VSCROLL, SB_PAGEUP, 0);
        break;
    case VK_NEXT:
        SendMessage(hwnd, WM_VSCROLL, SB_PAGEDOWN, 0);
        break;
    case VK_LEFT:
        SendMessage(hwnd, WM_HSCROLL, SB_LINEUP, 0);
        break;
    case VK_RIGHT:
        SendMessage(hwnd, WM_HSCROLL, SB_LINEDOWN, 0);
        break;
    case VK_HOME:
        ScrollToEnd(hwnd, false);
        break;
    case VK_END:
        ScrollToEnd(hwnd, true);
        break;
    }
}
