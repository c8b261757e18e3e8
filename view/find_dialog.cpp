#include "view/find_dialog.h"

#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "resources/ids.h"
#include "view/display_options.h"
#include "view/picking.h"

#include <cstdio>
#include <cstring>

namespace {

// Longest name text taken from the name field, without its terminator.
constexpr int16_t NAME_FIELD_MAX = 39;

DISPLAY_OPTIONS* pDisOp = nullptr;
HWND hwndList = 0;
HWND hwndCoords = 0;
// The selected planet: what Find makes current.
PLANET SelPlanet;

// The first record in table order named exactly pszName, removed ones included.
bool FindByName(const char* pszName, PLANET* pFound) {
    auto* pPlanets = static_cast<PLANET*>(GlobalLock(hPlanets));
    bool bFound = false;
    for (int i = 0; i < NUM_PLANETS && !bFound; ++i) {
        if (std::strcmp(pPlanets[i].szPlanetName, pszName) == 0) {
            *pFound = pPlanets[i];
            bFound = true;
        }
    }
    GlobalUnlock(hPlanets);
    return bFound;
}

// The coordinates field <- "(x,y)" of SelPlanet; the caller invalidates it once the other
// fields are set.
void SetCoordsText() {
    char szCoords[24];
    std::snprintf(szCoords, sizeof szCoords, "(%d,%d)", SelPlanet.xCoord, SelPlanet.yCoord);
    SetWindowText(hwndCoords, szCoords);
}

// The text of list entry iIndex into pBuf (NAME_FIELD_MAX + 1 bytes); "" when none.
void GetEntryText(LRESULT iIndex, char* pBuf) {
    pBuf[0] = 0;
    if (iIndex >= 0 &&
        SendMessage(hwndList, LB_GETTEXTLEN, static_cast<WPARAM>(iIndex), 0) <= NAME_FIELD_MAX) {
        SendMessage(hwndList, LB_GETTEXT, static_cast<WPARAM>(iIndex),
                    reinterpret_cast<LPARAM>(pBuf));
    }
}

// Selects the first list entry that begins with pszPrefix, ignoring case; the entry's
// index, or LB_ERR.
LRESULT SelectByPrefix(const char* pszPrefix) {
    return SendMessage(hwndList, LB_SELECTSTRING, static_cast<WPARAM>(-1),
                       reinterpret_cast<LPARAM>(pszPrefix));
}

void SelectionChanged(HWND hDlg) {
    char szName[NAME_FIELD_MAX + 1];
    GetEntryText(SendMessage(hwndList, LB_GETCURSEL, 0, 0), szName);
    if (szName[0] == 0 || !FindByName(szName, &SelPlanet)) {
        return;
    }
    SetCoordsText();
    SetDlgItemInt(hDlg, IDC_FIND_NUMBER, static_cast<UINT>(SelPlanet.ID), FALSE);
    SetDlgItemText(hDlg, IDC_FIND_NAME, szName);
    InvalidateRect(hwndCoords, nullptr, TRUE);
}

void NameTyped(HWND hDlg) {
    char szTyped[NAME_FIELD_MAX + 1];
    GetDlgItemText(hDlg, IDC_FIND_NAME, szTyped, sizeof szTyped);
    LRESULT iIndex = SelectByPrefix(szTyped);
    if (iIndex == LB_ERR) {
        return;
    }
    char szName[NAME_FIELD_MAX + 1];
    GetEntryText(iIndex, szName);
    if (!FindByName(szName, &SelPlanet)) {
        return;
    }
    SetCoordsText();
    SetDlgItemInt(hDlg, IDC_FIND_NUMBER, static_cast<UINT>(SelPlanet.ID), FALSE);
    InvalidateRect(hwndCoords, nullptr, TRUE);
}

void NumberTyped(HWND hDlg) {
    BOOL bRead = FALSE;
    UINT n = GetDlgItemInt(hDlg, IDC_FIND_NUMBER, &bRead, FALSE);
    if (!bRead || n < 1 || n > NUM_PLANETS) {
        return;
    }
    auto* pPlanets = static_cast<PLANET*>(GlobalLock(hPlanets));
    SelPlanet = pPlanets[n - 1];
    GlobalUnlock(hPlanets);
    SetCoordsText();
    SetDlgItemText(hDlg, IDC_FIND_NAME, SelPlanet.szPlanetName);
    InvalidateRect(hwndCoords, nullptr, TRUE);
    SelectByPrefix(SelPlanet.szPlanetName);
}

void Find(HWND hDlg) {
    BarInfo.bOK = 1;
    BarInfo.planet = SelPlanet;
    RefreshInfoBar();
    GotoCoord(GetParent(hDlg), SelPlanet.xCoord, SelPlanet.yCoord, pDisOp);
    EndDialog(hDlg, 0);
}

BOOL InitDialog(HWND hDlg, LPARAM lParam) {
    pDisOp = reinterpret_cast<DISPLAY_OPTIONS*>(lParam);
    hwndList = GetDlgItem(hDlg, IDC_FIND_LIST);
    hwndCoords = GetDlgItem(hDlg, IDC_FIND_COORDS);

    auto* pPlanets = static_cast<PLANET*>(GlobalLock(hPlanets));
    int iListed = 0;
    for (int i = 0; i < NUM_PLANETS; ++i) {
        if (pPlanets[i].bUnplaced == 0) {
            SendMessage(hwndList, LB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(pPlanets[i].szPlanetName));
            ++iListed;
        }
    }
    GlobalUnlock(hPlanets);

    if (iListed == 0) {
        MessageBeep(0);
        MessageBox(hDlg, "There are no planets", szAppName, MB_ICONEXCLAMATION | MB_OK);
        EndDialog(hDlg, 0);
        return FALSE;
    }
    SetFocus(hwndList);
    SendMessage(hwndList, LB_SETCURSEL, 0, 0);
    SendMessage(hDlg, WM_COMMAND, IDC_FIND_LIST, MAKELPARAM(hwndList, LBN_SELCHANGE));
    return FALSE; // the focus is set
}

} // namespace

BOOL FINDDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return InitDialog(hDlg, lParam);
    case WM_COMMAND: {
        // A notification counts only from the control that has the focus: those of the
        // dialog's own writes into the fields and the list are passed over. Find and
        // Cancel count wherever the focus is, as Enter and Escape send them.
        if (wParam != IDOK && wParam != IDCANCEL &&
            GetDlgItem(hDlg, static_cast<int16_t>(wParam)) != GetFocus()) {
            return FALSE;
        }
        WORD wNotification = HIWORD(static_cast<DWORD>(lParam));
        switch (wParam) {
        case IDC_FIND_LIST:
            if (wNotification == LBN_SELCHANGE) {
                SelectionChanged(hDlg);
            } else if (wNotification == LBN_DBLCLK) {
                Find(hDlg);
            }
            return TRUE;
        case IDC_FIND_NAME:
            if (wNotification == EN_UPDATE) {
                NameTyped(hDlg);
            }
            return FALSE;
        case IDC_FIND_NUMBER:
            if (wNotification == EN_UPDATE) {
                NumberTyped(hDlg);
            }
            return FALSE;
        case IDOK:
            Find(hDlg);
            return TRUE;
        case IDCANCEL:
            EndDialog(hDlg, 0);
            return TRUE;
        }
        return FALSE;
    }
    }
    return FALSE;
}
