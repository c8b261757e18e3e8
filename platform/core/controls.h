// The built-in window classes: "#32770" (dialogs), "BUTTON", "EDIT", "STATIC", "LISTBOX",
// "COMBOBOX", "SCROLLBAR" and the list view, registered when the Application starts.
// Each control's procedure, in a file of its own, turns its messages into calls on the
// widget that holds its state.
#pragma once

#include "platform/winuser.h"

#include <string>

namespace platform {

void RegisterSystemClasses();

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The text that a message's lParam points to ("" for none).
inline std::string TextOf(LPARAM lParam) {
    return lParam ? std::string(reinterpret_cast<const char*>(lParam)) : std::string();
}

// The key of the WM_KEYDOWN that a WM_GETDLGCODE query (its lParam) asks about, or 0.
inline WPARAM KeyAskedAbout(LPARAM lParam) {
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    return msg && msg->message == WM_KEYDOWN ? msg->wParam : 0;
}

} // namespace platform
