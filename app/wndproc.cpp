/*
 * Turns the main window's messages into calls on the handlers for commands, keys, scrolling,
 * zooming, dragging and painting. A case that returns has dealt with its message; one that breaks,
 * like a message with no case, ends in DefWindowProc. The client size kept here is shared with the
 * status line and the zoom code.
 */
#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "edit/info_bar.h"

int16_t cxClient;
int16_t cyClient;

LRESULT WNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        if (!MayEndProgram(hwnd)) {
            return 0;
        }
        break; // destroyed by DefWindowProc
    case WM_CREATE:
        return OnCreate(hwnd);
    case WM_DESTROY:
        OnDestroy(hwnd);
        return 0;
    case WM_SIZE:
        // Stored before anything is placed: PlaceStatusLine reads both values and would otherwise
        // use the old size.
        cxClient = static_cast<int16_t>(LOWORD(static_cast<DWORD>(lParam)));
        cyClient = static_cast<int16_t>(HIWORD(static_cast<DWORD>(lParam)));
        if (hDlgInfo != 0) {
            SpanInfoBar(hDlgInfo); // a window wider than the bar keeps it across the top
        }
        PlaceStatusLine();
        return 0;
    case WM_PAINT:
        // When OnPaint returns false, DefWindowProc validates the window; otherwise WM_PAINT would
        // keep coming.
        if (!OnPaint(hwnd)) {
            break;
        }
        return 0;
    case WM_COMMAND:
        OnCommand(hwnd, wParam);
        return 0;
    case WM_DROPFILES:
        OnDropFiles(hwnd, wParam);
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(hwnd, wParam);
        return 0;
    case WM_HSCROLL:
        OnHScroll(hwnd, wParam, lParam);
        return 0;
    case WM_VSCROLL:
        OnVScroll(hwnd, wParam, lParam);
        return 0;
    case WM_MOUSEWHEEL:
        OnZoomWheel(hwnd, wParam, lParam);
        return 0;
    case WM_MBUTTONDOWN:
        StartPan(lParam);
        return 0;
    case WM_MOUSEMOVE:
        if (wParam & MK_MBUTTON) {
            Pan(hwnd, lParam);
        }
        // After Pan, because the status line works out its galaxy point from the offsets Pan has
        // just changed.
        NotePointer(hwnd, lParam);
        OnDrag(hwnd, wParam, lParam);
        return 0;
    case WM_LBUTTONDOWN:
        if (!(wParam & MK_RBUTTON)) {
            OnLeftClick(hwnd, lParam);
            return 0;
        }
        [[fallthrough]]; // a left press during a right-button drag places the planet
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        OnDrag(hwnd, wParam, lParam);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
