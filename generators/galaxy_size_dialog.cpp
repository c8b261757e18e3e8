/*
 * Fills four fields from the global galaxy range and, on OK, reads them back, tests them together
 * and stores them. A refusal leaves the dialog open and the globals untouched. Both buttons end
 * the dialog with result 0, so that result does not tell a new range from a cancelled one.
 */
#include "generators/galaxy_size_dialog.h"

#include "generators/galaxy_range.h"
#include "model/galaxy.h"
#include "model/modified.h"
#include "resources/ids.h"

namespace {

void ShowRange(HWND hDlg) {
    SetDlgItemInt(hDlg, IDC_RANGE_X_FROM, wGalaxyXFrom, FALSE);
    SetDlgItemInt(hDlg, IDC_RANGE_Y_FROM, wGalaxyYFrom, FALSE);
    SetDlgItemInt(hDlg, IDC_RANGE_X_TO, wGalaxyXTo, FALSE);
    SetDlgItemInt(hDlg, IDC_RANGE_Y_TO, wGalaxyYTo, FALSE);
}

// All four fields are read before any is tested; every kind of bad input gets the one
// beep and message, and the fields keep what was typed.
void TakeRange(HWND hDlg) {
    BOOL bTrans1 = FALSE, bTrans2 = FALSE, bTrans3 = FALSE, bTrans4 = FALSE;
    const UINT x0 = GetDlgItemInt(hDlg, IDC_RANGE_X_FROM, &bTrans1, FALSE);
    const UINT y0 = GetDlgItemInt(hDlg, IDC_RANGE_Y_FROM, &bTrans2, FALSE);
    const UINT x1 = GetDlgItemInt(hDlg, IDC_RANGE_X_TO, &bTrans3, FALSE);
    const UINT y1 = GetDlgItemInt(hDlg, IDC_RANGE_Y_TO, &bTrans4, FALSE);
    if (!IsGalaxyRangeAccepted(x0, x1, y0, y1, bTrans1 && bTrans2 && bTrans3 && bTrans4)) {
        MessageBeep(0);
        char szBuffer[RANGE_MESSAGE_BUFFER];
        MessageBox(hDlg, GetRangeMessage(szBuffer), szAppName, MB_ICONEXCLAMATION | MB_OK);
        return;
    }
    // Compared before the globals are overwritten, since afterwards the values would always match.
    // Accepting an unchanged range closes the dialog without marking the galaxy modified.
    if (x0 != wGalaxyXFrom || y0 != wGalaxyYFrom || x1 != wGalaxyXTo || y1 != wGalaxyYTo) {
        bGalaxyModified = true;
    }
    // UpdatePlanet and the generators' centre checks use these bounds from now on. Planets already
    // outside a narrower range are not moved here.
    wGalaxyXFrom = x0;
    wGalaxyYFrom = y0;
    wGalaxyXTo = x1;
    wGalaxyYTo = y1;
    EndDialog(hDlg, 0);
}

} // namespace

BOOL GALAXYRANGEPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        ShowRange(hDlg);
        return FALSE;
    case WM_COMMAND:
        if (wParam == IDOK) {
            TakeRange(hDlg);
            return TRUE;
        }
        if (wParam == IDCANCEL) {
            EndDialog(hDlg, 0);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}
