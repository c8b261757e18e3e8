// The find planet dialog ("FindDlgBox"): a planet chosen by name or number becomes the
// current planet and the map is centred on it.
#pragma once

#include "platform/win.h"

// Modal; the dialog parameter is the address of the screen's DISPLAY_OPTIONS.
BOOL FINDDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
