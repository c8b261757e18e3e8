#include "print/print_sheets.h"

#include "model/galaxy.h"
#include "print/abort_dialog.h"
#include "printer/sheet_grid.h"
#include "view/map_renderer.h"
#include "view/ship_markers.h"

#include <algorithm>
#include <cstdio>

bool ValidSheetRange(const SHEET_CHOICE& Choice) {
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

} // namespace

int16_t PrintSheets(HDC hdcPrn, HGLOBAL hPlanets, DISPLAY_OPTIONS DisOp,
                    const SHEET_CHOICE& Choice) {
    const SHEET_TWIPS sheet =
        SheetTwips(GetDeviceCaps(hdcPrn, HORZSIZE), GetDeviceCaps(hdcPrn, VERTSIZE));
    auto x = static_cast<uint16_t>(sheet.cx);
    auto y = static_cast<uint16_t>(sheet.cy);
    int32_t Org = int32_t{wGalaxyXFrom} - 720 / DisOp.iZoom;
    auto yOrg = static_cast<uint16_t>(GetDeviceCaps(hdcPrn, VERTRES) -
                                      GetDeviceCaps(hdcPrn, LOGPIXELSY) / 2);
    int16_t iPages = ChosenSheetCount(Choice);
    int16_t iCount = 0;
    int16_t Status = 0;

    if (Choice.bSelection) {
        ShowProgress(1, 1);
        StartPage(hdcPrn);
        SetMapMode(hdcPrn, MM_TWIPS);
        SetViewportOrg(hdcPrn, 0, static_cast<int16_t>(yOrg));
        XYMap(hdcPrn, hPlanets, &DisOp, x, y);
        return EndPage(hdcPrn);
    }

    // A sheet narrower than a galaxy unit would never move the walk on: step by one.
    int32_t lColumnStep = std::max(x / DisOp.iZoom, 1);
    int32_t lRowStep = std::max(y / DisOp.iZoom, 1);
    int16_t xFirst = static_cast<int16_t>(Choice.wFrom / Choice.wBase);
    int16_t xLast = static_cast<int16_t>(Choice.wTo / Choice.wBase);
    int16_t yFirst = static_cast<int16_t>(Choice.wFrom % Choice.wBase);
    int16_t yLast = static_cast<int16_t>(Choice.wTo % Choice.wBase);
    int16_t xPage = 0;
    for (int32_t i = 0; i < wGalaxyXTo - wGalaxyXFrom; i += lColumnStep) {
        ++xPage;
        int16_t yPage = 0;
        for (int32_t j = 0; j < wGalaxyYTo - wGalaxyYFrom; j += lRowStep) {
            ++yPage;
            if (xPage < xFirst || xPage > xLast || yPage < yFirst || yPage > yLast) {
                continue;
            }
            ShowProgress(++iCount, iPages);
            StartPage(hdcPrn);
            SetMapMode(hdcPrn, MM_TWIPS);
            SetViewportOrg(hdcPrn, 0, static_cast<int16_t>(yOrg));
            DisOp.xOffset = Org + i;
            DisOp.yOffset = int32_t{wGalaxyYFrom} - 720 / DisOp.iZoom + j;
            DisOp.bYNumbers = xPage == xFirst ? 1 : 0;
            DisOp.bXNumbers = yPage == yLast ? 1 : 0;
            std::snprintf(DisOp.szText, sizeof DisOp.szText, "Page (%d,%d)", xPage, yPage);
            XYMap(hdcPrn, hPlanets, &DisOp, uint32_t{x} + 1440, uint32_t{y} + 1440);
            // The first sheet tells which colour is whose.
            if (DisOp.bShips && xPage == 1 && yPage == 1) {
                DrawShipLegend(hdcPrn, uint32_t{x} + 1440, uint32_t{y} + 1440);
            }
            Status = EndPage(hdcPrn);
            if (Status < 0 || bAbort) {
                return Status;
            }
        }
    }
    return Status;
}
