// The ship browser and editor ("ViewShipDlgBox"): one ship of the ship table at a time,
// stepped through with a scroll bar or picked by name, edited in place, with Add ship
// inserting a copy of the ship on show and Remove ship deleting it.
#pragma once

#include "platform/win.h"

#include <cstdint>

// Both last for the whole run: the dialog reopens at the ship last shown (1-based), and
// the default names "No name N" keep counting.
extern int16_t iScrollPos;
extern int16_t iNewShipName;

// Modal, opened with DialogBoxParam; ends with EndDialog(hDlg, 0).
BOOL VIEWSHIPDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
