// A left click picks the nearest planet, or, with ships shown, opens the ship editor on
// the ship whose marker it hits. Holding the right button drags the current
// planet: the info bar follows the cursor's galaxy point and the dChecksum a move there
// would give, and a left press while the right button is held places it there, once
// per press.
#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "edit/info_bar.h"
#include "resources/ids.h"
#include "ships/ship_dialog.h"
#include "ships/ship_fields.h"
#include "view/display_options.h"
#include "view/picking.h"
#include "view/ship_markers.h"

uint8_t bButtonFlag = 1;

namespace {

// The window's own context in the screen set-up.
HDC GetScreenDC(HWND hwnd) {
    HDC hdc = GetDC(hwnd);
    SetScreenMapping(hdc);
    return hdc;
}

// With ships shown, a click on a ship's marker opens the ship editor on that ship.
bool OpenShipAt(HWND hwnd, HDC hdc, LPARAM lParam) {
    if (!DisplayOptions.bShips) {
        return false;
    }
    const POINT ptMouse = MAKEPOINT(lParam);
    POINTL pt = {ptMouse.x, ptMouse.y};
    DPtoLP(hdc, &pt, 1);
    // The editor shows the ships up to the count in use; a ship beyond a gap of empty
    // slots is not one it can show.
    const int iSlot = ShipSlotAt(&DisplayOptions, pt.x, pt.y);
    if (iSlot < 0 || iSlot >= ListedShips()) {
        return false;
    }
    iScrollPos = static_cast<int16_t>(iSlot + 1);
    SendMessage(hwnd, WM_COMMAND, IDM_VIEW_SHIPS, 0);
    return true;
}

} // namespace

void OnLeftClick(HWND hwnd, LPARAM lParam) {
    SetCursor(hCircleCursor);
    HDC hdc = GetScreenDC(hwnd);
    if (OpenShipAt(hwnd, hdc, lParam)) {
        ReleaseDC(hwnd, hdc);
        return;
    }
    MoveToPlanet(hwnd, hdc, lParam, &DisplayOptions);
    ReleaseDC(hwnd, hdc);
    BarInfo.bOK = 1;
    RefreshInfoBar();
}

void OnDrag(HWND hwnd, WPARAM wKeys, LPARAM lParam) {
    if (!(wKeys & MK_RBUTTON) || BarInfo.bOK == 0) {
        SetCursor(hCircleCursor);
        return;
    }
    SetCursor(LoadCursor(0, IDC_CROSS));

    const POINT ptMouse = MAKEPOINT(lParam);
    POINTL pt = {ptMouse.x, ptMouse.y};
    HDC hdc = GetScreenDC(hwnd);
    DPtoLP(hdc, &pt, 1);
    ReleaseDC(hwnd, hdc);
    const int16_t x = LogicalToGalaxy(pt.x, DisplayOptions.xOffset, DisplayOptions.iZoom);
    const int16_t y = LogicalToGalaxy(pt.y, DisplayOptions.yOffset, DisplayOptions.iZoom);
    SetDlgItemInt(hDlgInfo, IDC_BAR_X, static_cast<uint16_t>(x), FALSE);
    SetDlgItemInt(hDlgInfo, IDC_BAR_Y, static_cast<uint16_t>(y), FALSE);

    const int32_t lPreview = BarInfo.dx - int32_t{BarInfo.planet.xCoord} + x;
    char szChecksum[CHECKSUM_TEXT_BUFFER];
    SetDlgItemText(hDlgInfo, IDC_BAR_CHECKSUM, GetChecksumText(szChecksum, lPreview));
    InvalidateRect(GetDlgItem(hDlgInfo, IDC_BAR_CHECKSUM), nullptr, TRUE);

    if (wKeys & MK_LBUTTON) {
        if (bButtonFlag == 1) {
            MessageBeep(0);
            bButtonFlag = 0;
            SendMessage(hDlgInfo, WM_COMMAND, IDM_BAR_PLACE, 0);
        }
    } else {
        bButtonFlag = 1;
    }
}
