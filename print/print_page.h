// The print command: the galaxy cut into printer sheets, a rectangle of them chosen in the
// print dialog (or the view on one sheet), printed with a progress dialog that cancels.
#pragma once

#include "platform/win.h"
#include "print/print_sheets.h"
#include "view/display_options.h"

// hwnd is the main window (owner of the messages and the progress dialog), pDisOp the
// screen's view, which printing copies and never changes.
void PrintPage(HWND hwnd, HGLOBAL hPlanets, const DISPLAY_OPTIONS* pDisOp);

// The print command's halves, which the preview shares. The first numbers the sheets at
// the view's zoom level and shows the print dialog: on OK with a valid range it gives the
// chosen printer's context and the sheets (true); else it has said why, if need be, and
// gives false. The second prints those sheets on the context, which it deletes; more
// than 50 sheets ask first. DisOp is the view to print (without sheet marks).
bool ChoosePrintSheets(HWND hwnd, const DISPLAY_OPTIONS& DisOp, HDC* phdcPrn,
                       SHEET_CHOICE* pChoice);
void PrintChosenSheets(HWND hwnd, HDC hdcPrn, HGLOBAL hPlanets, const DISPLAY_OPTIONS& DisOp,
                       const SHEET_CHOICE& Choice);
