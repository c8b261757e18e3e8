#include "ships/ship_dialog.h"

#include "model/galaxy.h"
#include "model/modified.h"
#include "resources/ids.h"
#include "ships/ship_choices.h"
#include "ships/ship_fields.h"

#include <cstdio>
#include <cstring>

int16_t iScrollPos = 1;
int16_t iNewShipName = 1;

namespace {

HWND ScrollBar(HWND hDlg) {
    return GetDlgItem(hDlg, IDC_SHIP_SCROLL);
}

void AddStrings(HWND hDlg, int16_t id, const char* pFirst, int iCount, size_t cellWidth) {
    for (int i = 0; i < iCount; ++i) {
        SendDlgItemMessage(hDlg, id, CB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(pFirst + size_t(i) * cellWidth));
    }
}

void Refuse(HWND hDlg, const char* pszText) {
    MessageBeep(0);
    MessageBox(hDlg, pszText, szAppName, MB_ICONEXCLAMATION);
}

// The ship on show stays one of the listed ships, should the table have fewer now.
void KeepScrollInList() {
    if (iScrollPos > ListedShips()) {
        iScrollPos = ListedShips();
    }
    if (iScrollPos < 1) {
        iScrollPos = 1;
    }
}

void ShowCurrent(HWND hDlg) {
    SetScrollPos(ScrollBar(hDlg), SB_CTL, iScrollPos, TRUE);
    DisplayShip(hDlg, iScrollPos);
}

BOOL InitDialog(HWND hDlg) {
    for (int race = 0; race < NUM_RACES; ++race) {
        SendDlgItemMessage(hDlg, IDC_SHIP_OWNER, CB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(szRaceNames[race][RACE_LONG]));
    }
    const int16_t iListed = ListedShips();
    auto* pShips = static_cast<SHIPDATA*>(GlobalLock(hShips));
    for (int i = 0; i < iListed; ++i) {
        char szName[SHIP_NAME_LENGTH + 1];
        FieldText(pShips[i].sName, SHIP_NAME_LENGTH, szName);
        SendDlgItemMessage(hDlg, IDC_SHIP_NAME, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(szName));
    }
    GlobalUnlock(hShips);
    AddStrings(hDlg, IDC_SHIP_DRIVE, szDrive[0], NUM_DRIVES, sizeof szDrive[0]);
    AddStrings(hDlg, IDC_SHIP_BEAM, szBeam[0], NUM_BEAMS, sizeof szBeam[0]);
    AddStrings(hDlg, IDC_SHIP_TORP, szTorp[0], NUM_TORPS, sizeof szTorp[0]);

    KeepScrollInList();
    DisplayShip(hDlg, iScrollPos);
    SetScrollRange(ScrollBar(hDlg), SB_CTL, 1, iListed, FALSE);
    SetScrollPos(ScrollBar(hDlg), SB_CTL, iScrollPos, TRUE);
    return FALSE; // no initial focus
}

// A step of the scroll bar saves the ship on show first; a ship that cannot be saved
// keeps the dialog on it. Dragging the thumb and the other codes neither save nor move,
// but show the ship on show afresh from the table.
BOOL Scroll(HWND hDlg, WPARAM code, LPARAM lParam) {
    if (code <= SB_THUMBPOSITION) {
        if (GetShip(hDlg, iScrollPos) == 0) {
            Refuse(hDlg, "Invalid ship data!\nCannot scroll");
            return TRUE;
        }
        if (code == SB_LINEUP || code == SB_PAGEUP) {
            --iScrollPos;
        } else if (code == SB_LINEDOWN || code == SB_PAGEDOWN) {
            ++iScrollPos;
        } else {
            iScrollPos = static_cast<int16_t>(LOWORD(static_cast<DWORD>(lParam)));
        }
    }
    KeepScrollInList();
    ShowCurrent(hDlg);
    return TRUE;
}

void Done(HWND hDlg) {
    if (GetShip(hDlg, iScrollPos) == 0) {
        Refuse(hDlg, "Invalid ship data");
        return;
    }
    EndDialog(hDlg, 0);
}

// The first empty slot from the one after the list on, or -1. Add ship moves the ships
// from the one on show up to this slot by one: with ships behind an empty slot among the
// listed ones, those move too, and none is overwritten.
int FreeSlotAfterList(const SHIPDATA* pShips) {
    for (int slot = ListedShips(); slot < NUM_SHIPS; ++slot) {
        if (pShips[slot].wRace == 0) {
            return slot;
        }
    }
    return -1;
}

// A copy of the ship on show as stored, with the next default name and id, in its place;
// the ship on show and those after it move up by one.
void AddShip(HWND hDlg) {
    auto* pShips = static_cast<SHIPDATA*>(GlobalLock(hShips));
    const int iFree = FreeSlotAfterList(pShips);
    if (iFree < 0) {
        GlobalUnlock(hShips);
        Refuse(hDlg, ListedShips() >= NUM_SHIPS
                         ? "No room for another ship:\nthe ship table holds 500 ships."
                         : "No room for another ship:\nevery slot after the listed ships "
                           "is in use.");
        return;
    }
    char szBuffer[32];
    std::snprintf(szBuffer, sizeof szBuffer, "No name %d", iNewShipName);
    ++iNewShipName;
    PadWithSpaces(szBuffer, SHIP_NAME_LENGTH);

    const int iCurrent = iScrollPos - 1;
    for (int slot = iFree; slot > iCurrent; --slot) {
        pShips[slot] = pShips[slot - 1];
    }
    std::memcpy(pShips[iCurrent].sName, szBuffer, SHIP_NAME_LENGTH);
    pShips[iCurrent].wID = static_cast<uint16_t>(iNewShipID);
    GlobalUnlock(hShips);
    ++iNewShipID;
    bGalaxyModified = true;

    SendDlgItemMessage(hDlg, IDC_SHIP_NAME, CB_INSERTSTRING, static_cast<WPARAM>(iCurrent),
                       reinterpret_cast<LPARAM>(szBuffer));
    iShipCount = static_cast<int16_t>(ListedShips() + 1);
    SetScrollRange(ScrollBar(hDlg), SB_CTL, 1, iShipCount, FALSE);
    DisplayShip(hDlg, iScrollPos);
}

// Deletes the ship on show; the ships after it move down by one. The last listed slot,
// freed, becomes an empty slot: the one after the list when that is empty, as in a table
// whose ships fill its first slots, else a slot of zeros, so that a ship behind the list
// is never copied.
void RemoveShip(HWND hDlg) {
    const int16_t iListed = ListedShips();
    if (iListed <= 1) {
        MessageBeep(0);
        return;
    }
    auto* pShips = static_cast<SHIPDATA*>(GlobalLock(hShips));
    for (int slot = iScrollPos - 1; slot < iListed - 1; ++slot) {
        pShips[slot] = pShips[slot + 1];
    }
    if (iListed < NUM_SHIPS && pShips[iListed].wRace == 0) {
        pShips[iListed - 1] = pShips[iListed];
    } else {
        pShips[iListed - 1] = SHIPDATA{};
    }
    GlobalUnlock(hShips);
    bGalaxyModified = true;

    SendDlgItemMessage(hDlg, IDC_SHIP_NAME, CB_DELETESTRING, static_cast<WPARAM>(iScrollPos - 1),
                       0);
    iShipCount = static_cast<int16_t>(iListed - 1);
    if (iScrollPos > iShipCount) {
        --iScrollPos;
    }
    SetScrollPos(ScrollBar(hDlg), SB_CTL, iScrollPos, TRUE);
    SetScrollRange(ScrollBar(hDlg), SB_CTL, 1, iShipCount, TRUE);
    DisplayShip(hDlg, iScrollPos);
}

// A name picked from the list shows that ship; the ship on show is not saved first.
void NamePicked(HWND hDlg) {
    LRESULT position = SendDlgItemMessage(hDlg, IDC_SHIP_NAME, CB_GETCURSEL, 0, 0);
    if (position != CB_ERR) {
        iScrollPos = static_cast<int16_t>(position + 1);
        ShowCurrent(hDlg);
    }
}

} // namespace

BOOL VIEWSHIPDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return InitDialog(hDlg);
    case WM_HSCROLL:
        return Scroll(hDlg, wParam, lParam);
    case WM_COMMAND:
        switch (wParam) {
        case IDOK:
            Done(hDlg);
            return TRUE;
        case IDCANCEL:
            EndDialog(hDlg, 0);
            return TRUE;
        case IDC_SHIP_NAME:
            if (HIWORD(static_cast<DWORD>(lParam)) == CBN_SELCHANGE) {
                NamePicked(hDlg);
            }
            return TRUE;
        case IDC_SHIP_ADD:
            AddShip(hDlg);
            return TRUE;
        case IDC_SHIP_REMOVE:
            RemoveShip(hDlg);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}
