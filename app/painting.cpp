#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "printer/printer_dc.h"
#include "view/display_options.h"
#include "view/map_renderer.h"

int16_t InfoBarHeight;

namespace {

// A red box around the current planet's square, on the window's map only: prints,
// pictures and the clipboard draw with XYMap alone.
void MarkCurrentPlanet(HDC hdc) {
    if (BarInfo.bOK == 0 || BarInfo.planet.ID == 0 || BarInfo.planet.bUnplaced != 0) {
        return;
    }
    const int32_t lx =
        GalaxyToLogical(BarInfo.planet.xCoord, DisplayOptions.xOffset, DisplayOptions.iZoom);
    const int32_t ly =
        GalaxyToLogical(BarInfo.planet.yCoord, DisplayOptions.yOffset, DisplayOptions.iZoom);
    HPEN hpMark = CreatePen(PS_SOLID, 0, CURRENT_PLANET_COLOR);
    HGDIOBJ hpOld = SelectObject(hdc, hpMark);
    HGDIOBJ hbOld = SelectObject(hdc, GetStockObject(NULL_BRUSH));
    Rectangle(hdc, lx - 75, ly - 75, lx + 75, ly + 75);
    SelectObject(hdc, hbOld);
    SelectObject(hdc, hpOld);
    DeleteObject(hpMark);
}

} // namespace

void SetScreenMapping(HDC hdc) {
    SetMapMode(hdc, MM_TWIPS);
    SetViewportOrg(hdc, 0, MapBottom());
}

bool OnPaint(HWND hwnd) {
    if (hDlgInfo == 0) {
        return false; // the map's top edge is not known before the info bar exists
    }
    RECT rcBar;
    GetWindowRect(hDlgInfo, &rcBar);
    InfoBarHeight = static_cast<int16_t>(rcBar.bottom - rcBar.top);

    if (DisplayOptions.bMarkSheets) {
        LearnSheetSize();
    }
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    SetScreenMapping(hdc);
    // The map area: from just under the info bar down to the bottom of the client area.
    // In 32 bits, so that a client area wider or taller than 32767 twips is drawn whole.
    POINTL ptArea[2] = {{0, InfoBarHeight}, {cxClient, MapBottom()}};
    DPtoLP(hdc, ptArea, 2);
    XYMap(hdc, hPlanets, &DisplayOptions, static_cast<uint32_t>(ptArea[1].x),
          static_cast<uint32_t>(ptArea[0].y));
    MarkCurrentPlanet(hdc);
    EndPaint(hwnd, &ps);
    ShowStatusLine();
    return true;
}
