// The print preview command: the sheets that Print galaxy would print, shown page by page
// as they come out of the printer, and printed from there without asking again.
#pragma once

#include "platform/win.h"
#include "view/display_options.h"

// The print dialog chooses the printer and the sheets as for Print galaxy; the preview
// shows them, and its Print prints them as Print galaxy does. hwnd is the main window,
// pDisOp the screen's view, which the preview copies and never changes.
void PreviewPage(HWND hwnd, HGLOBAL hPlanets, const DISPLAY_OPTIONS* pDisOp);
