// Zoom in steps of one level about a point of the map, fitting the whole galaxy range into
// the window, and panning with the middle mouse button.
#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "model/galaxy.h"
#include "view/display_options.h"

#include <algorithm>
#include <cmath>

namespace {

// Where a middle-button drag started: the pointer and the view's offsets then.
POINT ptPanStart;
int32_t lPanXOffset;
int32_t lPanYOffset;

// A client pixel in the screen set-up's twips.
POINTL ClientTwips(HWND hwnd, POINT pt) {
    POINTL ptl = {pt.x, pt.y};
    HDC hdc = GetDC(hwnd);
    SetScreenMapping(hdc);
    DPtoLP(hdc, &ptl, 1);
    ReleaseDC(hwnd, hdc);
    return ptl;
}

// The view at these offsets, held within the galaxy range as the scroll bars hold it.
void ShowViewAt(HWND hwnd, double dXOffset, double dYOffset) {
    DisplayOptions.xOffset =
        std::clamp<int32_t>(static_cast<int32_t>(std::lround(dXOffset)), wGalaxyXFrom, wGalaxyXTo);
    DisplayOptions.yOffset =
        std::clamp<int32_t>(static_cast<int32_t>(std::lround(dYOffset)), wGalaxyYFrom, wGalaxyYTo);
    SetGalaxyScrollBars(hwnd);
    InvalidateRect(hwnd, nullptr, TRUE);
}

// The centre of the map area, below the info bar.
POINT MapCentre() {
    return {static_cast<int16_t>(cxClient / 2),
            static_cast<int16_t>((InfoBarHeight + MapBottom()) / 2)};
}

} // namespace

void ZoomAbout(HWND hwnd, POINT ptClient, int16_t iZoom) {
    iZoom = std::clamp(iZoom, ZOOM_MIN, ZOOM_MAX);
    if (iZoom == DisplayOptions.iZoom) {
        MessageBeep(0);
        return;
    }
    // The galaxy point under the pixel, kept under it at the new scale.
    const POINTL pt = ClientTwips(hwnd, ptClient);
    const double dX = DisplayOptions.xOffset + double(pt.x) / DisplayOptions.iZoom;
    const double dY = DisplayOptions.yOffset + double(pt.y) / DisplayOptions.iZoom;
    DisplayOptions.iZoom = iZoom;
    ShowViewAt(hwnd, dX - double(pt.x) / iZoom, dY - double(pt.y) / iZoom);
}

void ZoomStep(HWND hwnd, int16_t iSteps) {
    ZoomAbout(hwnd, MapCentre(), static_cast<int16_t>(DisplayOptions.iZoom + iSteps));
}

void FitWholeGalaxy(HWND hwnd) {
    // The map area in twips: its top-left corner, from the bottom-left origin.
    const POINTL ptArea = ClientTwips(hwnd, {cxClient, InfoBarHeight});
    const int32_t lWidth = wGalaxyXTo - wGalaxyXFrom;
    const int32_t lHeight = wGalaxyYTo - wGalaxyYFrom;
    int16_t iZoom = ZOOM_MAX;
    while (iZoom > ZOOM_MIN && (lWidth * iZoom > ptArea.x || lHeight * iZoom > ptArea.y)) {
        --iZoom;
    }
    DisplayOptions.iZoom = iZoom;
    ShowViewAt(hwnd, wGalaxyXFrom, wGalaxyYFrom);
}

void OnZoomWheel(HWND hwnd, WPARAM wTurn, LPARAM lParam) {
    const int16_t iNotches = static_cast<int16_t>(static_cast<int16_t>(wTurn) / 120);
    ZoomAbout(hwnd, MAKEPOINT(lParam), static_cast<int16_t>(DisplayOptions.iZoom + iNotches));
}

void StartPan(LPARAM lParam) {
    ptPanStart = MAKEPOINT(lParam);
    lPanXOffset = DisplayOptions.xOffset;
    lPanYOffset = DisplayOptions.yOffset;
}

void Pan(HWND hwnd, LPARAM lParam) {
    // The galaxy follows the pointer: the view moves the other way.
    const POINT pt = MAKEPOINT(lParam);
    const POINTL ptFrom = ClientTwips(hwnd, ptPanStart);
    const POINTL ptTo = ClientTwips(hwnd, pt);
    ShowViewAt(hwnd, lPanXOffset - double(ptTo.x - ptFrom.x) / DisplayOptions.iZoom,
               lPanYOffset - double(ptTo.y - ptFrom.y) / DisplayOptions.iZoom);
}
