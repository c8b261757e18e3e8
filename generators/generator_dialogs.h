// The generator dialogs of the Library menu: "SpiralDlgBox", "EllipseDlgBox" and
// "RectDlgBox". Each opens with its template's texts, refuses the first bad input with
// its message, and on "Generate galaxy" lays out all 500 planets; either button then
// closes it and repaints the info bar and the main window.
#pragma once

#include "platform/win.h"

BOOL SPIRALDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL ELLIPSEDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL RECTDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
