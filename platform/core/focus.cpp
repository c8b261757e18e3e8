/*
 * Records a focus change, then tells the window that lost it before the one that gained it; each
 * hears its own message before its parent is notified.
 */
#include "platform/core/focus.h"

#include "platform/core/services.h"

namespace platform {
namespace {

void Tell(HWND hwnd, bool gained, HWND other) {
    Window* window = FindWindowObject(hwnd);
    // No window, or one being destroyed, gets neither the message nor the notification.
    if (!window || window->destroying) {
        return;
    }
    SendMessage(hwnd, gained ? WM_SETFOCUS : WM_KILLFOCUS, other, 0);
    switch (window->windowClass->kind) {
    case WindowKind::Edit:
        NotifyParent(hwnd, gained ? EN_SETFOCUS : EN_KILLFOCUS);
        break;
    case WindowKind::ListBox:
        if (window->style & LBS_NOTIFY) {
            NotifyParent(hwnd, gained ? LBN_SETFOCUS : LBN_KILLFOCUS);
        }
        break;
    case WindowKind::ComboBox:
        NotifyParent(hwnd, gained ? CBN_SETFOCUS : CBN_KILLFOCUS);
        break;
    default:
        break;
    }
}

} // namespace

void FocusMoved(HWND from, HWND to) {
    if (from == to) {
        return;
    }
    // Stored first, so a WM_KILLFOCUS handler that reads the focus already finds the new window.
    TheServices().focus = to;
    Tell(from, false, to);
    Tell(to, true, from);
}

} // namespace platform
