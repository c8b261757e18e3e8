// The print command: the galaxy cut into printer sheets, a rectangle of them chosen in the
// print dialog (or the view on one sheet), printed with a progress dialog that cancels.
#pragma once

#include "platform/win.h"
#include "view/display_options.h"

// hwnd is the main window (owner of the messages and the progress dialog), pDisOp the
// screen's view, which printing copies and never changes.
void PrintPage(HWND hwnd, HGLOBAL hPlanets, const DISPLAY_OPTIONS* pDisOp);
