#include "view/picking.h"

#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "view/display_options.h"

namespace {

// Picking looks only at points on this side of 10000.
constexpr int16_t PICK_LIMIT = 10000;
// Farther than any two points below 10000; the result stays planet 1 when none is placed.
constexpr int32_t FARTHEST = 200000000;

// The offset that puts wCoord at the middle of an extent of lExtent twips, clamped to
// wFrom..wTo. The extent is 32-bit, so that windows wider than 32767 twips centre too;
// within 16 bits the halving is the 16-bit one of the mouse arithmetic.
int32_t CentredOffset(WORD wCoord, int32_t lExtent, int16_t iZoom, uint16_t wFrom, uint16_t wTo) {
    int32_t iHalf = lExtent / (2 * iZoom);
    int32_t lOffset = static_cast<int32_t>(wCoord) - iHalf;
    if (lOffset > wTo) {
        lOffset = wTo;
    }
    if (lOffset < wFrom) {
        lOffset = wFrom;
    }
    return lOffset;
}

// Squared distance, modulo 2^32, read as signed.
int32_t SquaredDistance(int16_t gx, int16_t gy, const PLANET& planet) {
    uint32_t dx = static_cast<uint32_t>(static_cast<int32_t>(gx) - planet.xCoord);
    uint32_t dy = static_cast<uint32_t>(static_cast<int32_t>(gy) - planet.yCoord);
    return static_cast<int32_t>(dx * dx + dy * dy);
}

} // namespace

void MoveToPlanet(HWND hwnd, HDC hdc, LPARAM lParam, DISPLAY_OPTIONS* pDisOp) {
    const POINT ptMouse = MAKEPOINT(lParam);
    POINTL pt = {ptMouse.x, ptMouse.y};
    DPtoLP(hdc, &pt, 1);
    int16_t gx = LogicalToGalaxy(pt.x, pDisOp->xOffset, pDisOp->iZoom);
    int16_t gy = LogicalToGalaxy(pt.y, pDisOp->yOffset, pDisOp->iZoom);
    if (gx >= PICK_LIMIT || gy >= PICK_LIMIT) {
        return;
    }

    auto* pPlanets = static_cast<PLANET*>(GlobalLock(hPlanets));
    const PLANET* pBest = &pPlanets[0];
    int32_t lBest = FARTHEST;
    for (int i = 0; i < NUM_PLANETS; ++i) {
        if (pPlanets[i].bUnplaced != 0) {
            continue;
        }
        int32_t lDistance = SquaredDistance(gx, gy, pPlanets[i]);
        if (lDistance < lBest) {
            lBest = lDistance;
            pBest = &pPlanets[i];
        }
    }
    GotoCoord(hwnd, pBest->xCoord, pBest->yCoord, pDisOp);
    BarInfo.bOK = 1;
    BarInfo.planet = *pBest;
    RefreshInfoBar();
    GlobalUnlock(hPlanets);
}

void GotoCoord(HWND hwnd, WORD wCoordX, WORD wCoordY, DISPLAY_OPTIONS* pDisOp) {
    // The window's own context still carries the screen's origin from the last paint.
    HDC hdc = GetDC(hwnd);
    SetMapMode(hdc, MM_TWIPS);
    RECT rc;
    GetClientRect(hwnd, &rc);
    POINTL corners[2] = {{rc.left, rc.top}, {rc.right, rc.bottom}};
    DPtoLP(hdc, corners, 2);
    int32_t lWidth = corners[1].x;  // the whole client width in twips
    int32_t lHeight = corners[0].y; // the whole client height, the info bar's part included

    int16_t iZoom = pDisOp->iZoom;
    pDisOp->xOffset = CentredOffset(wCoordX, lWidth, iZoom, wGalaxyXFrom, wGalaxyXTo);
    pDisOp->yOffset = CentredOffset(wCoordY, lHeight, iZoom, wGalaxyYFrom, wGalaxyYTo);

    // The mouse cursor goes onto the point.
    POINTL ptLogical = {GalaxyToLogical(wCoordX, pDisOp->xOffset, iZoom),
                        GalaxyToLogical(wCoordY, pDisOp->yOffset, iZoom)};
    LPtoDP(hdc, &ptLogical, 1);
    POINT pt = {static_cast<int16_t>(ptLogical.x), static_cast<int16_t>(ptLogical.y)};
    ClientToScreen(hwnd, &pt);
    SetCursorPos(pt.x, pt.y);
    ReleaseDC(hwnd, hdc);

    SetScrollPos(hwnd, SB_VERT, static_cast<int16_t>(VerticalScrollPos(pDisOp->yOffset)), TRUE);
    SetScrollPos(hwnd, SB_HORZ, static_cast<int16_t>(pDisOp->xOffset), TRUE);
    MessageBeep(0);
    InvalidateRect(hwnd, nullptr, TRUE);
}
