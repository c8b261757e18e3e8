/*
 * Lets the user change the zoom of the view while the dialog stays open. WM_INITDIALOG must come
 * first: it stores the options pointer and the page size that the later messages read. A scroll
 * message then becomes a new zoom, which goes straight into the caller's options, and the parent
 * window and the labels are refreshed. The labels are recomputed in one place, reached by a
 * private WM_COMMAND.
 */
#include "view/zoom_dialog.h"

#include "model/galaxy.h"
#include "printer/printer_dc.h"
#include "printer/sheet_grid.h"
#include "resources/ids.h"
#include "view/display_options.h"

#include <cstdio>

namespace {

// Sent to itself: fill the map size, page size and page count labels.
constexpr WPARAM IDM_ZOOM_LABELS = 300;

// Borrowed from the caller through the dialog parameter; the options must outlive the dialog.
DISPLAY_OPTIONS* pDisOp = nullptr;
// The printer page in tenths of an inch; 0 when no printer is known.
uint16_t wWidth = 0;
uint16_t wHeight = 0;

void SetLabel(HWND hDlg, int16_t iId, const char* pszText) {
    SetDlgItemText(hDlg, iId, pszText);
    InvalidateRect(GetDlgItem(hDlg, iId), nullptr, TRUE);
}

// One galaxy unit is iZoom twips, so a range of 1000 at zoom 8 gives 8000 / 144 = 55 tenths, shown
// as 5 because the title drops the fraction.
void FillLabels(HWND hDlg) {
    char szBuffer[40];
    // The map in tenths of an inch: 144 twips to the tenth.
    auto wMapX = static_cast<uint16_t>(uint32_t(pDisOp->iZoom) *
                                       static_cast<uint16_t>(wGalaxyXTo - wGalaxyXFrom) / 144);
    auto wMapY = static_cast<uint16_t>(uint32_t(pDisOp->iZoom) *
                                       static_cast<uint16_t>(wGalaxyYTo - wGalaxyYFrom) / 144);
    std::snprintf(szBuffer, sizeof szBuffer, "Galaxy map %d x %d", static_cast<int16_t>(wMapX) / 10,
                  static_cast<int16_t>(wMapY) / 10);
    SetLabel(hDlg, IDC_ZOOM_MAP_GROUP, szBuffer);

    if (wWidth != 0) {
        std::snprintf(szBuffer, sizeof szBuffer, "%u.%u x %u.%u", wWidth / 10u, wWidth % 10u,
                      wHeight / 10u, wHeight % 10u);
        SetLabel(hDlg, IDC_ZOOM_PAGE_SIZE, szBuffer);
    } else {
        SetLabel(hDlg, IDC_ZOOM_PAGE_SIZE, "- x -");
    }

    // Sheets are counted only for a page over 1.0 inch wide and over 2.0 inches high; an unknown
    // page has zeros and gets dashes too.
    if (wWidth > 10 && wHeight > 20) {
        std::snprintf(szBuffer, sizeof szBuffer, "%d x %d", SheetColumns(pDisOp->iZoom),
                      SheetRows(pDisOp->iZoom));
        SetLabel(hDlg, IDC_ZOOM_PAGES, szBuffer);
    } else {
        SetLabel(hDlg, IDC_ZOOM_PAGES, "- x -");
    }
}

// The result may lie outside the zoom range; the caller clamps it. Codes not listed, such as thumb
// tracking, keep the zoom as it is.
int16_t ScrolledZoom(WPARAM wCode, LPARAM lParam, int16_t iZoom) {
    switch (wCode) {
    case SB_LINEUP:
        return static_cast<int16_t>(iZoom - 1);
    case SB_LINEDOWN:
        return static_cast<int16_t>(iZoom + 1);
    case SB_PAGEUP:
        return static_cast<int16_t>(iZoom - 4);
    case SB_PAGEDOWN:
        return static_cast<int16_t>(iZoom + 4);
    case SB_THUMBPOSITION:
        return static_cast<int16_t>(LOWORD(static_cast<DWORD>(lParam)));
    default:
        return iZoom;
    }
}

} // namespace

BOOL ZOOMDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        pDisOp = reinterpret_cast<DISPLAY_OPTIONS*>(lParam);
        if (xSheet != 0 && ySheet != 0) {
            // Dividing millimetres by 2.54 gives tenths of an inch, rounded by the 0.5: 210
            // becomes 83, shown as 8.3.
            wWidth = static_cast<uint16_t>(xSheet / 2.54 + 0.5);
            wHeight = static_cast<uint16_t>(ySheet / 2.54 + 0.5);
        } else {
            wWidth = wHeight = 0;
        }
        SetScrollRange(GetDlgItem(hDlg, IDC_ZOOM_LEVEL), SB_CTL, ZOOM_MIN, ZOOM_MAX, FALSE);
        SetScrollPos(GetDlgItem(hDlg, IDC_ZOOM_LEVEL), SB_CTL, pDisOp->iZoom, TRUE);
        SendMessage(hDlg, WM_COMMAND, IDM_ZOOM_LABELS, 0);
        return FALSE;

    case WM_VSCROLL: {
        int16_t iZoom = ScrolledZoom(wParam, lParam, pDisOp->iZoom);
        if (iZoom < ZOOM_MIN) {
            iZoom = ZOOM_MIN;
        }
        if (iZoom > ZOOM_MAX) {
            iZoom = ZOOM_MAX;
        }
        pDisOp->iZoom = iZoom;
        HWND hwndBar = GetDlgItem(hDlg, IDC_ZOOM_LEVEL);
        // At a limit the clamped zoom equals the bar's position, so nothing is repainted.
        if (GetScrollPos(hwndBar, SB_CTL) != iZoom) {
            SetScrollPos(hwndBar, SB_CTL, iZoom, TRUE);
            InvalidateRect(GetParent(hDlg), nullptr, TRUE);
            SendMessage(hDlg, WM_COMMAND, IDM_ZOOM_LABELS, 0);
        }
        return FALSE;
    }

    case WM_COMMAND:
        if (wParam == IDM_ZOOM_LABELS) {
            FillLabels(hDlg);
            return TRUE;
        }
        // Cancel closes just as OK does and keeps the new zoom.
        if (wParam == IDOK || wParam == IDCANCEL) {
            EndDialog(hDlg, TRUE);
            return TRUE;
        }
        break;
    }
    return FALSE;
}
