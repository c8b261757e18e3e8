/*
 * Lets the user cancel a running print job: ABORTPROC pumps waiting messages, these reach
 * ABORTDLG, and a command there sets bAbort, which ends the pumping and makes ABORTPROC return
 * FALSE.
 */
#include "print/abort_dialog.h"

#include "resources/ids.h"

BOOL bAbort = 0;
HWND hAbortDlgWnd = 0;
ABORTPROCFN lpAbortProc = nullptr;
DLGPROC lpAbortDlg = nullptr;

BOOL ABORTDLG(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        SetFocus(GetDlgItem(hDlg, IDCANCEL));
        return TRUE;
    case WM_COMMAND:
        if (wParam == IDM_ABORT_SHOW_TEXT) {
            SetDlgItemText(hDlg, IDC_ABORT_TEXT, reinterpret_cast<LPCSTR>(lParam));
            InvalidateRect(GetDlgItem(hDlg, IDC_ABORT_TEXT), nullptr, TRUE);
            return TRUE;
        }
        bAbort = 1; // Cancel, Escape or Enter: the dialog stays until the run ends
        return TRUE;
    }
    return FALSE;
}

BOOL ABORTPROC(HDC /*hPr*/, int16_t /*Code*/) {
    // Before the dialog exists there is nothing to cancel with, so the job simply goes on.
    if (hAbortDlgWnd == 0) {
        return TRUE;
    }
    MSG msg;
    while (!bAbort && PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        // Messages the dialog consumed must not be dispatched again.
        if (!IsDialogMessage(hAbortDlgWnd, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return !bAbort;
}
