/*
 * Asks a dialog's procedure for colours with WM_CTLCOLOR and hands them to the widget. The text
 * and background colours are read from the context lent with the message, the fill colour from the
 * brush returned, so the context is released only after both are read. Refreshing a dialog asks
 * for the dialog first and then for its direct children.
 */
#include "platform/core/control_colors.h"

#include "platform/core/device_context.h"
#include "platform/core/gdi_objects.h"
#include "platform/core/window.h"
#include "platform/wingdi.h"

namespace platform {
namespace {

WORD ColorKind(const Window& window) {
    if (window.dialog) {
        return CTLCOLOR_DLG;
    }
    switch (window.windowClass->kind) {
    case WindowKind::Edit:
        return CTLCOLOR_EDIT;
    case WindowKind::ListBox:
    case WindowKind::ComboBox:
        return CTLCOLOR_LISTBOX;
    case WindowKind::Button:
        return CTLCOLOR_BTN;
    case WindowKind::ScrollBar:
        return CTLCOLOR_SCROLLBAR;
    case WindowKind::Static:
        return CTLCOLOR_STATIC;
    default:
        return CTLCOLOR_MSGBOX;
    }
}

} // namespace

void RefreshControlColors(HWND hwnd) {
    Window* window = FindWindowObject(hwnd);
    if (!window || window->destroying) {
        return;
    }
    // A dialog asks itself; a control asks the dialog (or window) it is in.
    HWND asked = window->dialog ? hwnd : window->parent;
    Window* askedWindow = FindWindowObject(asked);
    // A control is asked about only if it is a child window whose parent is a dialog.
    if (!askedWindow || (!window->dialog && !window->isChild()) ||
        (!askedWindow->dialog && !window->dialog)) {
        return;
    }
    HDC hdc = GetDC(hwnd);
    if (!hdc) {
        return;
    }
    auto brush = static_cast<HBRUSH>(
        SendMessage(asked, WM_CTLCOLOR, hdc, MAKELPARAM(hwnd, ColorKind(*window))));
    DeviceContext* dc = FindContext(hdc);
    std::optional<COLORREF> brushColor = SolidBrushColor(brush);
    // The procedure is program code and may have destroyed the window, which would leave the
    // pointer dangling. Without a solid brush the widget keeps its present colours.
    if (dc && brushColor && IsWindow(hwnd)) {
        window->peer->setColors({dc->state.textColor, dc->state.bkColor, *brushColor});
    }
    ReleaseDC(hwnd, hdc);
}

void RefreshDialogColors(HWND hDlg) {
    RefreshControlColors(hDlg);
    if (Window* dialog = FindWindowObject(hDlg)) {
        // Works on a copy, because the procedures called in the loop can create or destroy
        // children.
        std::vector<HWND> children = dialog->children;
        for (HWND child : children) {
            RefreshControlColors(child);
        }
    }
}

} // namespace platform
