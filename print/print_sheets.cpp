/*
 * Turns a chosen page range into sheets of the galaxy map and draws them on a printer context. A
 * walk over the galaxy range numbers the sheets as it goes and keeps those inside the chosen
 * rectangle; PrintSheets then gives each its own page. SheetsToPrint and the printing share that
 * walk, so they agree on which sheets exist. The selection skips the walk and is one sheet with
 * the view's own offsets.
 */
#include "print/print_sheets.h"

#include "model/galaxy.h"
#include "print/abort_dialog.h"
#include "printer/sheet_grid.h"
#include "view/map_renderer.h"

#include <algorithm>
#include <cstdio>
#include <vector>

bool ValidSheetRange(const SHEET_CHOICE& Choice) {
    // Column and row are compared separately, as a greater page number alone does not make a
    // rectangle. With base 10, 12 to 34 passes, but 14 to 32 fails because row 4 is above row 2.
    return Choice.wFrom / Choice.wBase <= Choice.wTo / Choice.wBase &&
           Choice.wFrom % Choice.wBase <= Choice.wTo % Choice.wBase;
}

void InvalidRangeText(uint16_t wBase, char* pszText, size_t nSize) {
    std::snprintf(pszText, nSize, "Invalid range.\nNote: page %u means page (1,2).",
                  unsigned(wBase + 2));
}

int16_t ChosenSheetCount(const SHEET_CHOICE& Choice) {
    if (Choice.bSelection) {
        return 1;
    }
    // Rows times columns, both ends included: 12 to 34 in base 10 gives (4 - 2 + 1) * (3 - 1 + 1)
    // = 9.
    return static_cast<int16_t>((Choice.wTo % Choice.wBase - Choice.wFrom % Choice.wBase + 1) *
                                (Choice.wTo / Choice.wBase - Choice.wFrom / Choice.wBase + 1));
}

namespace {

void ShowProgress(int16_t iCount, int16_t iPages) {
    char szBuffer[80];
    std::snprintf(szBuffer, sizeof szBuffer, "Printing page %d of %d.", iCount, iPages);
    if (hAbortDlgWnd != 0) {
        SendMessage(hAbortDlgWnd, WM_COMMAND, IDM_ABORT_SHOW_TEXT,
                    reinterpret_cast<LPARAM>(szBuffer));
    }
}

// The printable area of the sheet in twips less the margins: the map's width and height.
SHEET_TWIPS MapArea(HDC hdcPrn) {
    return SheetTwips(GetDeviceCaps(hdcPrn, HORZSIZE), GetDeviceCaps(hdcPrn, VERTSIZE));
}
uint16_t MapWidth(HDC hdcPrn) {
    return static_cast<uint16_t>(MapArea(hdcPrn).cx);
}
uint16_t MapHeight(HDC hdcPrn) {
    return static_cast<uint16_t>(MapArea(hdcPrn).cy);
}

// The chosen sheets that the walk over the galaxy range reaches, column by column from
// the left and, within a column, row by row from the bottom.
std::vector<SHEET> WalkSheets(HDC hdcPrn, int16_t iZoom, const SHEET_CHOICE& Choice) {
    // A sheet narrower than a galaxy unit would never move the walk on: step by one.
    int32_t lColumnStep = std::max(MapWidth(hdcPrn) / iZoom, 1);
    int32_t lRowStep = std::max(MapHeight(hdcPrn) / iZoom, 1);
    int16_t xFirst = static_cast<int16_t>(Choice.wFrom / Choice.wBase);
    int16_t xLast = static_cast<int16_t>(Choice.wTo / Choice.wBase);
    int16_t yFirst = static_cast<int16_t>(Choice.wFrom % Choice.wBase);
    int16_t yLast = static_cast<int16_t>(Choice.wTo % Choice.wBase);
    std::vector<SHEET> Sheets;
    int16_t xPage = 0;
    // Twips divided by the zoom give galaxy units, so 9760 twips at zoom 10 step by 976, and a
    // range 2000 wide has columns at 0, 976 and 1952. Sheets outside the choice are still counted,
    // which ties page numbers and offsets to the whole galaxy.
    for (int32_t i = 0; i < wGalaxyXTo - wGalaxyXFrom; i += lColumnStep) {
        ++xPage;
        int16_t yPage = 0;
        for (int32_t j = 0; j < wGalaxyYTo - wGalaxyYFrom; j += lRowStep) {
            ++yPage;
            if (xPage >= xFirst && xPage <= xLast && yPage >= yFirst && yPage <= yLast) {
                Sheets.push_back({xPage, yPage, i, j});
            }
        }
    }
    return Sheets;
}

} // namespace

std::vector<SHEET> ChosenSheets(HDC hdcPrn, int16_t iZoom, const SHEET_CHOICE& Choice) {
    if (Choice.bSelection) {
        return {};
    }
    return WalkSheets(hdcPrn, iZoom, Choice);
}

int16_t SheetsToPrint(HDC hdcPrn, int16_t iZoom, const SHEET_CHOICE& Choice) {
    return Choice.bSelection ? 1 : static_cast<int16_t>(ChosenSheets(hdcPrn, iZoom, Choice).size());
}

// The map in twips from half an inch above the bottom of the printable area.
void DrawChosenSheet(HDC hdcPrn, HGLOBAL hPlanets, const DISPLAY_OPTIONS& ViewDisOp,
                     const SHEET_CHOICE& Choice, const SHEET* pSheet) {
    DISPLAY_OPTIONS DisOp = ViewDisOp;
    // The viewport origin is in device pixels, hence no twips here; MM_TWIPS counts y upwards, so
    // the origin belongs near the bottom.
    auto yOrg = static_cast<uint16_t>(GetDeviceCaps(hdcPrn, VERTRES) -
                                      GetDeviceCaps(hdcPrn, LOGPIXELSY) / 2);
    SetMapMode(hdcPrn, MM_TWIPS);
    SetViewportOrg(hdcPrn, 0, static_cast<int16_t>(yOrg));
    uint16_t x = MapWidth(hdcPrn);
    uint16_t y = MapHeight(hdcPrn);
    if (!pSheet) {
        XYMap(hdcPrn, hPlanets, &DisOp, x, y);
        return;
    }
    int16_t xFirst = static_cast<int16_t>(Choice.wFrom / Choice.wBase);
    int16_t yLast = static_cast<int16_t>(Choice.wTo % Choice.wBase);
    // The map starts half an inch (720 twips) before the sheet's own part and is drawn 1440 twips
    // larger below, so neighbouring sheets repeat a strip. At zoom 10 the half inch is 72 galaxy
    // units.
    DisOp.xOffset = int32_t{wGalaxyXFrom} - 720 / DisOp.iZoom + pSheet->lxFrom;
    DisOp.yOffset = int32_t{wGalaxyYFrom} - 720 / DisOp.iZoom + pSheet->lyFrom;
    // Rows count from the bottom, so yLast is the top row: for 12 to 34 in base 10, column 1 and
    // row 4 carry the numbers.
    DisOp.bYNumbers = pSheet->xPage == xFirst ? 1 : 0;
    DisOp.bXNumbers = pSheet->yPage == yLast ? 1 : 0;
    std::snprintf(DisOp.szText, sizeof DisOp.szText, "Page (%d,%d)", pSheet->xPage, pSheet->yPage);
    // The first sheet tells which colour is whose.
    if (pSheet->xPage == 1 && pSheet->yPage == 1) {
        XYMapWithShipLegend(hdcPrn, hPlanets, &DisOp, uint32_t{x} + 1440, uint32_t{y} + 1440);
    } else {
        XYMap(hdcPrn, hPlanets, &DisOp, uint32_t{x} + 1440, uint32_t{y} + 1440);
    }
}

int16_t PrintSheets(HDC hdcPrn, HGLOBAL hPlanets, DISPLAY_OPTIONS DisOp,
                    const SHEET_CHOICE& Choice) {
    if (Choice.bSelection) {
        ShowProgress(1, 1);
        StartPage(hdcPrn);
        DrawChosenSheet(hdcPrn, hPlanets, DisOp, Choice, nullptr);
        return EndPage(hdcPrn);
    }
    int16_t iPages = ChosenSheetCount(Choice);
    int16_t iCount = 0;
    int16_t Status = 0;
    for (const SHEET& Sheet : WalkSheets(hdcPrn, DisOp.iZoom, Choice)) {
        ShowProgress(++iCount, iPages);
        StartPage(hdcPrn);
        DrawChosenSheet(hdcPrn, hPlanets, DisOp, Choice, &Sheet);
        Status = EndPage(hdcPrn);
        // Tested after EndPage, so a page once started is ended even when bAbort is set during it.
        if (Status < 0 || bAbort) {
            return Status;
        }
    }
    return Status;
}
