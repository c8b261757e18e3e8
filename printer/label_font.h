// The font of all map text and the colour of the planet labels.
#pragma once

#include "platform/win.h"

// The description of the label font; lfHeight in points (the font dialog's units).
extern LOGFONT lfTemp;
// The label font, 0 until the first CMUFont; the main window deletes it at the end.
extern HFONT hfFont;
// The colour of the planet labels, 0x00BBGGRR.
extern COLORREF crColor;

// Makes hfFont from lfTemp at 20 logical units a point, the twips every surface uses.
void MakeLabelFont();
// Deletes hfFont, when there is one, and leaves it 0.
void DeleteLabelFont();

// Makes the label font and has the main window hWnd repainted with it. The first call
// makes the start font ("Courier", 13 points, weight 500); later calls let the user
// choose face, style, size, effects and the labels' colour in the font dialog, whose
// printer fonts are those of GetPrinterDC2's printer (which sets the sheet size).
void CMUFont(HWND hWnd);
