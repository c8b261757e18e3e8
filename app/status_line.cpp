// The status line under the map: the galaxy point under the pointer, the zoom level, and
// how many planets lie outside the galaxy range when any do (out of reach of the scroll
// bars). A modeless child dialog like the info bar, in the bar's grey.
#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "model/galaxy.h"
#include "view/display_options.h"

#include <algorithm>
#include <cstdio>
#include <string>

HWND hStatusLine = 0;

namespace {

HBRUSH hStatusBrush = 0;
// Where the pointer last moved over the map, in the window's pixels: the galaxy point
// under it is worked out at each showing, so that it follows the view when the view
// scrolls, zooms or opens another galaxy beneath a pointer that stands still.
bool bPointerKnown = false;
HWND hwndPointer = 0;
POINT ptPointer = {0, 0};

int16_t PlanetsOutsideRange() {
    int16_t iCount = 0;
    if (const auto* pPlanets = static_cast<const PLANET*>(GlobalLock(hPlanets))) {
        for (int i = 0; i < NUM_PLANETS; ++i) {
            const PLANET& planet = pPlanets[i];
            if (planet.bUnplaced == 0 &&
                (planet.xCoord < wGalaxyXFrom || planet.xCoord > wGalaxyXTo ||
                 planet.yCoord < wGalaxyYFrom || planet.yCoord > wGalaxyYTo)) {
                ++iCount;
            }
        }
        GlobalUnlock(hPlanets);
    }
    return iCount;
}

BOOL STATUSDLGPROC(HWND, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        hStatusBrush = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
        return FALSE; // the line takes no focus
    case WM_CTLCOLOR:
        SetBkColor(static_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
        SetTextColor(static_cast<HDC>(wParam), GetSysColor(COLOR_BTNTEXT));
        return static_cast<BOOL>(hStatusBrush);
    case WM_DESTROY:
        if (hStatusBrush != 0) {
            DeleteObject(hStatusBrush);
            hStatusBrush = 0;
        }
        return TRUE;
    }
    return FALSE;
}

} // namespace

int16_t MapBottom() {
    return static_cast<int16_t>(cyClient - (hStatusLine != 0 ? STATUS_LINE_HEIGHT : 0));
}

void CreateStatusLine(HWND hwnd) {
    bPointerKnown = false;
    hStatusLine = CreateDialog(hInst, "StatusDlgBox", hwnd, MakeProcInstance(STATUSDLGPROC, hInst));
    PlaceStatusLine();
}

void PlaceStatusLine() {
    if (hStatusLine != 0) {
        MoveWindow(hStatusLine, 0, static_cast<int16_t>(cyClient - STATUS_LINE_HEIGHT),
                   std::max<int16_t>(cxClient, 1), STATUS_LINE_HEIGHT, TRUE);
    }
}

void NotePointer(HWND hwnd, LPARAM lParam) {
    hwndPointer = hwnd;
    ptPointer = MAKEPOINT(lParam);
    bPointerKnown = true;
    ShowStatusLine();
}

void ShowStatusLine() {
    if (hStatusLine == 0) {
        return;
    }
    std::string text;
    char szPart[64];
    if (bPointerKnown) {
        POINTL ptl = {ptPointer.x, ptPointer.y};
        HDC hdc = GetDC(hwndPointer);
        SetScreenMapping(hdc);
        DPtoLP(hdc, &ptl, 1);
        ReleaseDC(hwndPointer, hdc);
        std::snprintf(szPart, sizeof szPart, "x %d, y %d    ",
                      LogicalToGalaxy(ptl.x, DisplayOptions.xOffset, DisplayOptions.iZoom),
                      LogicalToGalaxy(ptl.y, DisplayOptions.yOffset, DisplayOptions.iZoom));
        text += szPart;
    }
    std::snprintf(szPart, sizeof szPart, "Zoom %d", DisplayOptions.iZoom);
    text += szPart;
    if (const int16_t iOutside = PlanetsOutsideRange(); iOutside > 0) {
        std::snprintf(szPart, sizeof szPart, "    %d planet%s outside the galaxy range", iOutside,
                      iOutside == 1 ? "" : "s");
        text += szPart;
    }
    char szShown[160];
    GetDlgItemText(hStatusLine, IDC_STATUS_TEXT, szShown, sizeof szShown);
    if (text != szShown) {
        SetDlgItemText(hStatusLine, IDC_STATUS_TEXT, text.c_str());
    }
}
