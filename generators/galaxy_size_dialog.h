// The galaxy size dialog "GalaxyRangeBox": shows the galaxy range and sets a new one
// that keeps the range rule. The main window sets its scroll bars again afterwards.
#pragma once

#include "platform/win.h"

inline constexpr int16_t IDC_RANGE_XFROM = 101;
inline constexpr int16_t IDC_RANGE_XTO = 102;
inline constexpr int16_t IDC_RANGE_YFROM = 103;
inline constexpr int16_t IDC_RANGE_YTO = 104;

BOOL GALAXYRANGEPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
