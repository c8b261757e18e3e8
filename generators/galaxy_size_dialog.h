// The galaxy size dialog "GalaxyRangeBox": shows the galaxy range and sets a new one
// that keeps the range rule. The main window sets its scroll bars again afterwards.
#pragma once

#include "platform/win.h"

BOOL GALAXYRANGEPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
