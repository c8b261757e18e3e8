/*
 * Runs the About box, which any command message closes with result 1.
 */
#include "app/main_window.h"

BOOL ABOUT(HWND hDlg, UINT message, WPARAM /*wParam*/, LPARAM /*lParam*/) {
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        EndDialog(hDlg, 1);
        return TRUE;
    }
    return FALSE;
}
