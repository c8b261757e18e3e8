/*
 * Lets the user edit the names in szRaceNames. Opening copies the table into the fields; OK copies
 * the fields back before the dialog closes, while Cancel closes it without touching the table.
 * Both copies find their fields through RaceFieldId, so a name returns to the cell it came from.
 */
#include "ships/race_dialog.h"

#include "model/galaxy.h"
#include "model/modified.h"
#include "resources/ids.h"

#include <cstring>

namespace {

constexpr int16_t kFirstFieldOfKind[3] = {IDC_RACE_LONG, IDC_RACE_PLURAL, IDC_RACE_ADJECTIVE};

BOOL InitDialog(HWND hDlg) {
    for (int iKind = 0; iKind < 3; ++iKind) {
        for (int iRace = 1; iRace <= NUM_RACES; ++iRace) {
            const int16_t id = RaceFieldId(iRace, iKind);
            // TakeNames reads with the same limit, so typed text comes back whole.
            SendDlgItemMessage(hDlg, id, EM_LIMITTEXT, static_cast<WPARAM>(RACE_NAME_MAX[iKind]),
                               0);
            SetDlgItemText(hDlg, id, szRaceNames[iRace - 1][iKind]);
        }
    }
    return FALSE; // no initial focus
}

// Every name back into the table, each within its kind's length; the galaxy counts as
// edited only when one of them changed.
void TakeNames(HWND hDlg) {
    for (int iKind = 0; iKind < 3; ++iKind) {
        for (int iRace = 1; iRace <= NUM_RACES; ++iRace) {
            char szName[sizeof szRaceNames[0][0]];
            // The size passed counts the terminator, hence the + 1.
            GetDlgItemText(hDlg, RaceFieldId(iRace, iKind), szName,
                           static_cast<int16_t>(RACE_NAME_MAX[iKind] + 1));
            char* pStored = szRaceNames[iRace - 1][iKind];
            if (std::strcmp(pStored, szName) != 0) {
                std::strcpy(pStored, szName);
                bGalaxyModified = true;
            }
        }
    }
}

} // namespace

// Races count from 1 here but from 0 in the table: race 3's plural name is field 112 + 2 = 114.
int16_t RaceFieldId(int iRace, int iKind) {
    return static_cast<int16_t>(kFirstFieldOfKind[iKind] + (iRace - 1));
}

BOOL RACEDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        return InitDialog(hDlg);
    case WM_COMMAND:
        switch (wParam) {
        case IDOK:
            TakeNames(hDlg);
            EndDialog(hDlg, 0);
            return TRUE;
        case IDCANCEL:
            EndDialog(hDlg, 0);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}
