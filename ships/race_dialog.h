// The race names editor ("RaceDlgBox"): the long name, plural name and adjective of each of
// the 11 races in a grid of 33 fields, all written back on OK.
#pragma once

#include "platform/win.h"

#include <cstdint>

// The field of race iRace (1 to 11) and kind iKind (RACE_LONG, RACE_PLURAL, RACE_ADJECTIVE).
int16_t RaceFieldId(int iRace, int iKind);

// Modal, opened with DialogBoxParam; keeps no state of its own.
BOOL RACEDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
