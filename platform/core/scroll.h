// Scroll bars: those of a window (SB_HORZ, SB_VERT) and scroll bar controls (SB_CTL).
#pragma once

#include "platform/core/window.h"

namespace platform {

// The state of one bar, or nullptr when the window has no such bar.
ScrollState* FindScrollState(HWND hwnd, int16_t bar);

// A user action on a bar: WM_HSCROLL/WM_VSCROLL with the code in wParam and
// MAKELONG(position, scroll bar control or 0) in lParam, to the window that owns the bar
// (the parent, for a control).
void ReportScroll(HWND hwnd, int16_t bar, WPARAM code, int16_t position);

} // namespace platform
