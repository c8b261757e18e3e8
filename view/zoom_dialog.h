// The zoom dialog ("ZoomDlgBox"): the zoom level of the screen's view, with the printed
// size of the map, the printer's page size and the pages printing takes.
#pragma once

#include "platform/win.h"

// Modal; the dialog parameter is the address of the screen's DISPLAY_OPTIONS.
BOOL ZOOMDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
