// The print preview: a common dialog of ours (the 16-bit common dialogs have none) that
// shows the pages of a print run as they come out of a printer, one after another, and
// offers to print them.
#pragma once

#include "platform/wintypes.h"

// Draws page nPage (from 1) on hdc, a context with the printer's page size and resolution,
// as the run draws it between StartPage and EndPage.
using LPPAINTPAGEPROC = void (*)(HDC hdc, WORD nPage, LPARAM lCustData);

struct PRINTPREVIEW {
    HWND hwndOwner;
    HDC hdcPrinter; // the printer the pages are for: its printable area and resolution
    WORD nPages;
    LPCSTR lpszTitle; // the dialog's title; nullptr for "Print preview"
    LPPAINTPAGEPROC lpfnPaintPage;
    LPARAM lCustData;
};

// Shows the pages, each drawn by lpfnPaintPage when the dialog needs it, until the user
// closes the dialog: TRUE when the user chose Print, FALSE for Close, and when there is no
// printer context, no page or no one to show it to.
BOOL PrintPreview(const PRINTPREVIEW* pp);
