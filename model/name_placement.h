// Name placement: label sides, distinct duplicate names, coincident planets moved apart.
#pragma once

#include "platform/wintypes.h"

// Chooses every planet's uiAlign away from its nearest close neighbour, appends " I" to
// later duplicates of a name, and moves coincident planets apart by a random offset.
void OrderPlanetNames(HGLOBAL hPlanetTable);

// The hourglass shown while the names are placed. The main window installs the cursor
// services: SetNamePlacementCursor(SetCursor, LoadCursor(0, IDC_WAIT)). Until then no
// cursor is changed.
using SETCURSORPROC = HCURSOR (*)(HCURSOR hCursor);
void SetNamePlacementCursor(SETCURSORPROC pfnSetCursor, HCURSOR hWaitCursor);
