// The print run's shared state, its progress dialog ("AbortDlg") and the abort procedure
// that keeps the program answering while sheets print.
#pragma once

#include "platform/win.h"

// The user cancelled the print run (set by the progress dialog only).
extern BOOL bAbort;
// The progress dialog while it exists, else 0.
extern HWND hAbortDlgWnd;
// The callable forms of ABORTPROC and ABORTDLG for the length of a run.
extern ABORTPROCFN lpAbortProc;
extern DLGPROC lpAbortDlg;

// Sent to the progress dialog with the address of the text to show.
inline constexpr WPARAM IDM_ABORT_SHOW_TEXT = 200;

BOOL ABORTDLG(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
// Lets the waiting messages through (the progress dialog's first) until none is left or
// the user cancelled; FALSE cancels the job.
BOOL ABORTPROC(HDC hPr, int16_t Code);
