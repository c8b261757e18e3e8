#include "print/print_page.h"

#include "model/galaxy.h"
#include "print/abort_dialog.h"
#include "print/print_sheets.h"
#include "printer/printer_dc.h"
#include "printer/sheet_grid.h"
#include "resources/ids.h"

#include <cstdio>

namespace {

const DOCINFO kDocInfo = {10, "Quorvex 3.0 galaxy map", nullptr};

// Ends the run before any job: the context goes and the cursor comes back.
void EndRun(HDC hdcPrn, HCURSOR hSaveCursor) {
    DeleteDC(hdcPrn);
    SetCursor(hSaveCursor);
}

// A run of more sheets than this asks first: a whole galaxy at a high zoom level is
// hundreds of them.
constexpr int16_t kSheetsWithoutAsking = 50;

bool ConfirmManySheets(HWND hwnd, int16_t iSheets) {
    if (iSheets <= kSheetsWithoutAsking) {
        return true;
    }
    char szText[80];
    std::snprintf(szText, sizeof szText, "This prints %d sheets. Print them?", iSheets);
    return MessageBox(hwnd, szText, szAppDescr, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) ==
           IDYES;
}

// Counts the galaxy's sheets at iZoom on the sheet size known now and numbers them from the
// first to the last page; false when the numbers cannot address them.
bool CountSheets(int16_t iZoom, uint16_t* pwBase, WORD* pwFirst, WORD* pwLast) {
    int16_t cx = SheetColumns(iZoom);
    int16_t cy = SheetRows(iZoom);
    if (!PageNumbersFit(cx, cy)) {
        return false;
    }
    *pwBase = PageNumberBase(cx, cy);
    *pwFirst = static_cast<WORD>(*pwBase + 1);
    *pwLast = static_cast<WORD>(cx * *pwBase + cy);
    return true;
}

void SayTooManySheets(HWND hwnd) {
    MessageBox(hwnd, "The map needs too many sheets at this zoom level.", szAppDescr,
               MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

bool ChoosePrintSheets(HWND hwnd, const DISPLAY_OPTIONS& DisOp, HDC* phdcPrn,
                       SHEET_CHOICE* pChoice) {
    HCURSOR hSaveCursor = SetCursor(LoadCursor(0, IDC_WAIT));
    LearnSheetSize(); // for the pages the dialog offers
    uint16_t wBase;
    if (!CountSheets(DisOp.iZoom, &wBase, &pd.nMinPage, &pd.nMaxPage)) {
        SetCursor(hSaveCursor);
        SayTooManySheets(hwnd);
        return false;
    }
    pd.nFromPage = pd.nMinPage;
    pd.nToPage = pd.nMaxPage;

    HDC hdcPrn = GetPrinterDC(hwnd);
    if (hdcPrn == 0) {
        SetCursor(hSaveCursor);
        return false;
    }
    // All pages are every sheet of the printer and paper chosen in the dialog, which may
    // hold another sheet than the one the offered numbers were counted for (none at all
    // when no printer was known before).
    if (!(pd.Flags & (PD_SELECTION | PD_PAGENUMS)) &&
        !CountSheets(DisOp.iZoom, &wBase, &pd.nFromPage, &pd.nToPage)) {
        EndRun(hdcPrn, hSaveCursor);
        SayTooManySheets(hwnd);
        return false;
    }
    SHEET_CHOICE Choice = {pd.nFromPage, pd.nToPage, wBase, (pd.Flags & PD_SELECTION) != 0};
    if (!ValidSheetRange(Choice)) {
        char szText[80];
        InvalidRangeText(wBase, szText, sizeof szText);
        MessageBox(hwnd, szText, szAppDescr, MB_OK | MB_ICONEXCLAMATION);
        EndRun(hdcPrn, hSaveCursor);
        return false;
    }
    SetCursor(hSaveCursor);
    *phdcPrn = hdcPrn;
    *pChoice = Choice;
    return true;
}

void PrintChosenSheets(HWND hwnd, HDC hdcPrn, HGLOBAL hPlanets, const DISPLAY_OPTIONS& DisOp,
                       const SHEET_CHOICE& Choice) {
    DOCINFO DocInfo = kDocInfo;
    HCURSOR hSaveCursor = SetCursor(LoadCursor(0, IDC_WAIT));
    if (!ConfirmManySheets(hwnd, SheetsToPrint(hdcPrn, DisOp.iZoom, Choice))) {
        EndRun(hdcPrn, hSaveCursor);
        return;
    }

    lpAbortDlg = MakeProcInstance(ABORTDLG, GetWindowWord(hwnd, GWW_HINSTANCE));
    lpAbortProc = MakeProcInstance(ABORTPROC, GetWindowWord(hwnd, GWW_HINSTANCE));
    bAbort = 0;
    hAbortDlgWnd = 0;
    SetAbortProc(hdcPrn, lpAbortProc);

    if (StartDoc(hdcPrn, &DocInfo) <= 0) {
        MessageBox(hwnd, "Unable to start print job", nullptr, MB_OK | MB_ICONHAND);
        FreeProcInstance(lpAbortDlg);
        FreeProcInstance(lpAbortProc);
        EndRun(hdcPrn, hSaveCursor);
        return;
    }

    hAbortDlgWnd = CreateDialog(GetWindowWord(hwnd, GWW_HINSTANCE), "AbortDlg", hwnd, lpAbortDlg);
    ShowWindow(hAbortDlgWnd, SW_SHOWNORMAL);
    EnableWindow(hwnd, FALSE);
    SetCursor(hSaveCursor);

    int16_t Status = PrintSheets(hdcPrn, hPlanets, DisOp, Choice);
    if (Status > 0 && !bAbort) {
        EndDoc(hdcPrn);
    } else {
        // Cancelled or failed: the job is dropped already. Status 0: the chosen rectangle
        // holds no sheet the walk reaches, and no empty job goes to the printer.
        AbortDoc(hdcPrn);
    }

    EnableWindow(hwnd, TRUE);
    DestroyWindow(hAbortDlgWnd);
    hAbortDlgWnd = 0;
    FreeProcInstance(lpAbortDlg);
    FreeProcInstance(lpAbortProc);
    DeleteDC(hdcPrn);
}

void PrintPage(HWND hwnd, HGLOBAL hPlanets, const DISPLAY_OPTIONS* pDisOp) {
    DISPLAY_OPTIONS DisOp = *pDisOp;
    DisOp.bMarkSheets = 0;
    HDC hdcPrn = 0;
    SHEET_CHOICE Choice{};
    if (ChoosePrintSheets(hwnd, DisOp, &hdcPrn, &Choice)) {
        PrintChosenSheets(hwnd, hdcPrn, hPlanets, DisOp, Choice);
    }
}
