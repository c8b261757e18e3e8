// Printing the chosen sheets of the galaxy on a printer context whose job has started:
// what the print command and the command-line companion share.
#pragma once

#include "platform/win.h"
#include "view/display_options.h"

#include <vector>

// The sheets chosen: the pages wFrom to wTo numbered column * wBase + row (wBase as
// PageNumberBase gives it), or the view on one sheet.
struct SHEET_CHOICE {
    uint16_t wFrom;
    uint16_t wTo;
    uint16_t wBase;
    bool bSelection;
};

// Whether the range picks a rectangle: neither the column nor the row of the first page
// above that of the last.
bool ValidSheetRange(const SHEET_CHOICE& Choice);
// "Invalid range.\nNote: page 12 means page (1,2)." with the page of the numbering.
void InvalidRangeText(uint16_t wBase, char* pszText, size_t nSize);

// Sheets in the chosen rectangle (1 for the selection).
int16_t ChosenSheetCount(const SHEET_CHOICE& Choice);

// A sheet of the walk: its column and row, and how far its map starts from the galaxy
// range's lower-left corner, in galaxy units.
struct SHEET {
    int16_t xPage;
    int16_t yPage;
    int32_t lxFrom;
    int32_t lyFrom;
};

// The chosen sheets that print, in the order they print: those of the rectangle that the
// walk over the galaxy range reaches on this printer at iZoom. None for the selection,
// whose one sheet is the view.
std::vector<SHEET> ChosenSheets(HDC hdcPrn, int16_t iZoom, const SHEET_CHOICE& Choice);
// How many of them there are (1 for the selection).
int16_t SheetsToPrint(HDC hdcPrn, int16_t iZoom, const SHEET_CHOICE& Choice);
// Draws what PrintSheets puts on the page of pSheet, one of ChosenSheets (nullptr for the
// selection's sheet), between the page's start and end, which are the caller's: the
// preview's pages are these.
void DrawChosenSheet(HDC hdcPrn, HGLOBAL hPlanets, const DISPLAY_OPTIONS& DisOp,
                     const SHEET_CHOICE& Choice, const SHEET* pSheet);

// Prints each chosen sheet on its own page, column by column from the left and, within a
// column, row by row from the bottom, with the progress text sent to hAbortDlgWnd (when
// there is one). DisOp is the view to print (the screen's, copied). Stops at the first
// failed page or once bAbort is set, and gives the last EndPage result (0 when no sheet
// was printed).
int16_t PrintSheets(HDC hdcPrn, HGLOBAL hPlanets, DISPLAY_OPTIONS DisOp,
                    const SHEET_CHOICE& Choice);
