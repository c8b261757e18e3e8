#include "edit/info_bar.h"

#include "edit/edit_history.h"
#include "model/galaxy.h"
#include "model/galaxy_name.h"
#include "model/modified.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

INFO_BAR_DATA BarInfo;
HWND hDlgInfo = 0;

namespace {

// The button-face brush of the bar and its controls, alive as long as the bar.
HBRUSH hGreyBrush = 0;
// The work record of the Place command.
PLANET planet;

// UpdateGalaxyName takes the galaxy name from the bar's galaxy-name field.
void ReadGalaxyNameField(char* pBuf, int16_t cbBuf) {
    GetDlgItemText(hDlgInfo, IDC_BAR_GALAXYNAME, pBuf, cbBuf);
}

void InitBar(HWND hDlg) {
    SendDlgItemMessage(hDlg, IDC_BAR_NAME, EM_LIMITTEXT, PLANET_NAME_MAX, 0);
    SendDlgItemMessage(hDlg, IDC_BAR_GALAXYNAME, EM_LIMITTEXT, GALAXY_NAME_BUFFER - 1, 0);

    SpanInfoBar(hDlg);

    hGreyBrush = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));

    char szName[GALAXY_NAME_BUFFER];
    SetDlgItemText(hDlg, IDC_BAR_GALAXYNAME, GetGalaxyName(szName));
    SetGalaxyNameSource(ReadGalaxyNameField);
    // dChecksum may have moved before the bar exists (coincident planets separated at
    // the load): it shows from the start.
    char szChecksum[CHECKSUM_TEXT_BUFFER];
    SetDlgItemText(hDlg, IDC_BAR_CHECKSUM, GetChecksumText(szChecksum, BarInfo.dx));

    // The bar's height is known now: the map is drawn below it.
    InvalidateRect(GetParent(hDlg), nullptr, FALSE);
}

BOOL PaintControlColours(HWND hDlg, HDC hdc) {
    SetBkColor(hdc, GetSysColor(COLOR_BTNFACE));
    SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
    // The brush pattern starts at the bar's own origin.
    UnrealizeObject(hGreyBrush);
    POINT pt = {0, 0};
    ClientToScreen(hDlg, &pt);
    SetBrushOrg(hdc, pt.x, pt.y);
    return static_cast<BOOL>(hGreyBrush);
}

void SetTextAndRepaint(HWND hDlg, int16_t id, const char* pszText) {
    SetDlgItemText(hDlg, id, pszText);
    InvalidateRect(GetDlgItem(hDlg, id), nullptr, TRUE);
}

// The current planet as its record now is: a command may have moved or renamed it in the
// table (a generator, a correction) since it was made current.
void ReadCurrentPlanet() {
    auto* pPlanets = static_cast<PLANET*>(GlobalLock(hPlanets));
    if (pPlanets == nullptr) {
        return;
    }
    for (int i = 0; i < NUM_PLANETS; ++i) {
        if (BarInfo.planet.ID != 0 && pPlanets[i].ID == BarInfo.planet.ID) {
            BarInfo.planet = pPlanets[i];
            break;
        }
    }
    GlobalUnlock(hPlanets);
}

// Shows BarInfo, the current planet read afresh from the table. Before a planet has been
// chosen the bar keeps the planet fields as they are, but dChecksum always tells how far
// the x sum has moved.
void Refresh(HWND hDlg) {
    ReadCurrentPlanet();
    char szText[32];
    if (BarInfo.bOK == 0) {
        GetChecksumText(szText, BarInfo.dx);
        char szShown[CHECKSUM_TEXT_BUFFER];
        GetDlgItemText(hDlg, IDC_BAR_CHECKSUM, szShown, sizeof szShown);
        if (std::strcmp(szShown, szText) != 0) {
            SetTextAndRepaint(hDlg, IDC_BAR_CHECKSUM, szText);
        }
        return;
    }
    SetDlgItemText(hDlg, IDC_BAR_NAME, BarInfo.planet.szPlanetName);
    SetDlgItemInt(hDlg, IDC_BAR_X, BarInfo.planet.xCoord, FALSE);
    SetDlgItemInt(hDlg, IDC_BAR_Y, BarInfo.planet.yCoord, FALSE);
    SetTextAndRepaint(hDlg, IDC_BAR_PLACED, GetNumPlan(szText));
    SetTextAndRepaint(hDlg, IDC_BAR_CHECKSUM, GetChecksumText(szText, BarInfo.dx));
}

// Typing in the galaxy-name field is an edit that saving would write.
void GalaxyNameTyped(HWND hDlg) {
    char szField[GALAXY_NAME_BUFFER];
    char szStored[GALAXY_NAME_BUFFER];
    GetDlgItemText(hDlg, IDC_BAR_GALAXYNAME, szField, sizeof szField);
    if (std::strcmp(szField, GetGalaxyName(szStored)) != 0) {
        bGalaxyModified = true;
    }
}

// What a Place does to the planet it writes, as its undo step is called.
const char* PlaceStepName(const PLANET& before, const PLANET& after) {
    if (before.bUnplaced != 0) {
        return "Place planet";
    }
    if (before.xCoord != after.xCoord || before.yCoord != after.yCoord) {
        return "Move planet";
    }
    return std::strcmp(before.szPlanetName, after.szPlanetName) != 0 ? "Rename planet"
                                                                     : "Galaxy name";
}

// Places the current planet at the name and coordinates typed in the bar.
void Place(HWND hDlg) {
    // Nothing to place before a planet has been taken from the table (a find dialog
    // closed before any pick leaves ID 0).
    if (BarInfo.bOK == 0 || BarInfo.planet.ID == 0) {
        MessageBeep(0);
        return;
    }
    EditStep step("Galaxy name");
    UpdateGalaxyName();

    planet = BarInfo.planet;
    GetDlgItemText(hDlg, IDC_BAR_NAME, planet.szPlanetName, PLANET_NAME_MAX + 1);
    BOOL bXRead = FALSE;
    BOOL bYRead = FALSE;
    planet.xCoord = GetDlgItemInt(hDlg, IDC_BAR_X, &bXRead, FALSE);
    if (bXRead) {
        planet.yCoord = GetDlgItemInt(hDlg, IDC_BAR_Y, &bYRead, FALSE);
    }

    HWND hwndMain = GetParent(hDlg);
    const PLANET before = BarInfo.planet;
    if (bXRead && bYRead && UpdatePlanet(planet)) {
        step.Rename(PlaceStepName(before, planet));
        InvalidateRect(hwndMain, nullptr, TRUE);
        SendMessage(hwndMain, WM_COMMAND, IDM_NEXT_PLANET, 0);
    } else {
        MessageBox(hDlg, "Invalid Coordinates", szAppDescr, MB_ICONHAND | MB_OK);
    }
    Refresh(hDlg);
}

// Enter in the bar comes as IDOK, the bar having no default button: in the planet's name
// or coordinates it places the planet there.
void EnterPressed(HWND hDlg) {
    const int16_t idFocus = GetDlgCtrlID(GetFocus());
    if (GetParent(GetFocus()) == hDlg &&
        (idFocus == IDC_BAR_NAME || idFocus == IDC_BAR_X || idFocus == IDC_BAR_Y)) {
        Place(hDlg);
    }
}

} // namespace

void SpanInfoBar(HWND hDlg) {
    // One pixel beyond the parent's top-left corner and 2048 pixels wide, or as wide as
    // the parent's client area and the two border pixels where that is wider: the bar
    // spans the window, and of its border only the bottom edge shows.
    RECT rc, rcParent;
    GetClientRect(hDlg, &rc);
    GetClientRect(GetParent(hDlg), &rcParent);
    const int16_t cxBar =
        std::max<int16_t>(INFO_BAR_WIDTH, static_cast<int16_t>(rcParent.right + 2));
    MoveWindow(hDlg, -1, -1, cxBar, static_cast<int16_t>(rc.bottom + 2), FALSE);
}

void RefreshInfoBar() {
    SendMessage(hDlgInfo, WM_COMMAND, IDM_BAR_REFRESH, 0);
}

char* GetChecksumText(char* pBuf, int32_t lChecksum) {
    if (lChecksum >= -31999 && lChecksum <= 31999) {
        std::snprintf(pBuf, CHECKSUM_TEXT_BUFFER, "dChecksum %d", static_cast<int>(lChecksum));
    } else {
        std::snprintf(pBuf, CHECKSUM_TEXT_BUFFER, "dChecksum %dE3",
                      static_cast<int>(lChecksum / 1000));
    }
    return pBuf;
}

BOOL UpdatePlanet(PLANET NewPlanet) {
    if (NewPlanet.szPlanetName[0] == 0) {
        return 0;
    }
    if (NewPlanet.xCoord < wGalaxyXFrom || NewPlanet.xCoord > wGalaxyXTo ||
        NewPlanet.yCoord < wGalaxyYFrom || NewPlanet.yCoord > wGalaxyYTo) {
        return 0;
    }
    auto* pPlanets = static_cast<PLANET*>(GlobalLock(hPlanets));
    PLANET* pRecord = nullptr;
    for (int i = 0; i < NUM_PLANETS && pRecord == nullptr; ++i) {
        if (pPlanets[i].ID == BarInfo.planet.ID) {
            pRecord = &pPlanets[i];
        }
    }
    if (pRecord == nullptr) {
        GlobalUnlock(hPlanets);
        return 0;
    }
    // dChecksum is 32-bit and wraps around like all its arithmetic.
    BarInfo.dx = static_cast<int32_t>(static_cast<uint32_t>(BarInfo.dx) + NewPlanet.xCoord -
                                      pRecord->xCoord);
    NewPlanet.bUnplaced = 0;
    // The Char1 byte follows the galaxy range and name, which count as edits of their own.
    if (std::strcmp(pRecord->szPlanetName, NewPlanet.szPlanetName) != 0 ||
        pRecord->xCoord != NewPlanet.xCoord || pRecord->yCoord != NewPlanet.yCoord ||
        pRecord->bUnplaced != NewPlanet.bUnplaced) {
        bGalaxyModified = true;
    }
    *pRecord = NewPlanet;
    BarInfo.planet = *pRecord;
    GlobalUnlock(hPlanets);
    return 1;
}

BOOL INFODLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        InitBar(hDlg);
        return TRUE;
    case WM_CTLCOLOR:
        return PaintControlColours(hDlg, static_cast<HDC>(wParam));
    case WM_COMMAND:
        switch (wParam) {
        case IDM_BAR_REFRESH:
            Refresh(hDlg);
            break;
        case IDM_BAR_PLACE:
            Place(hDlg);
            break;
        case IDOK:
            EnterPressed(hDlg);
            break;
        case IDM_BAR_REMOVE:
            SendMessage(GetParent(hDlg), WM_COMMAND, IDM_REMOVE_PLANET, 0);
            break;
        case IDC_BAR_GALAXYNAME:
            if (HIWORD(static_cast<DWORD>(lParam)) == EN_CHANGE) {
                GalaxyNameTyped(hDlg);
            }
            break;
        }
        return TRUE;
    case WM_DESTROY:
        SetGalaxyNameSource(nullptr);
        DeleteObject(hGreyBrush);
        hGreyBrush = 0;
        return TRUE;
    }
    return FALSE;
}
