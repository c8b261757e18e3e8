#include "print/print_preview.h"

#include "platform/commdlg.h"
#include "print/print_page.h"
#include "print/print_sheets.h"
#include "resources/ids.h"

#include <cstdio>
#include <vector>

namespace {

// What the preview's pages are drawn from. The sheets are walked once, when the preview
// starts: the printer, the view, the range and the galaxy stay as they are while the
// preview is shown, and the next preview walks its own.
struct PREVIEW_SHEETS {
    HGLOBAL hPlanets;
    DISPLAY_OPTIONS DisOp;
    SHEET_CHOICE Choice;
    std::vector<SHEET> Sheets; // page n is Sheets[n - 1]; none for the selection
};

void PaintPreviewPage(HDC hdc, WORD nPage, LPARAM lCustData) {
    auto* pSheets = reinterpret_cast<const PREVIEW_SHEETS*>(lCustData);
    const size_t iSheet = size_t(nPage) - 1;
    const SHEET* pSheet = iSheet < pSheets->Sheets.size() ? &pSheets->Sheets[iSheet] : nullptr;
    if (pSheet || pSheets->Choice.bSelection) {
        DrawChosenSheet(hdc, pSheets->hPlanets, pSheets->DisOp, pSheets->Choice, pSheet);
    }
}

} // namespace

void PreviewPage(HWND hwnd, HGLOBAL hPlanets, const DISPLAY_OPTIONS* pDisOp) {
    PREVIEW_SHEETS Sheets{hPlanets, *pDisOp, {}, {}};
    Sheets.DisOp.bMarkSheets = 0;
    HDC hdcPrn = 0;
    if (!ChoosePrintSheets(hwnd, Sheets.DisOp, &hdcPrn, &Sheets.Choice)) {
        return;
    }
    Sheets.Sheets = ChosenSheets(hdcPrn, Sheets.DisOp.iZoom, Sheets.Choice);
    const auto iSheets = static_cast<int16_t>(Sheets.Choice.bSelection ? 1 : Sheets.Sheets.size());
    if (iSheets == 0) {
        MessageBox(hwnd, "The chosen pages hold no sheet of the galaxy.", szAppDescr,
                   MB_OK | MB_ICONINFORMATION);
        DeleteDC(hdcPrn);
        return;
    }
    char szTitle[80];
    std::snprintf(szTitle, sizeof szTitle, "Print preview - %d sheet%s", iSheets,
                  iSheets == 1 ? "" : "s");
    PRINTPREVIEW pp = {hwnd,    hdcPrn,           static_cast<WORD>(iSheets),
                       szTitle, PaintPreviewPage, reinterpret_cast<LPARAM>(&Sheets)};
    if (PrintPreview(&pp)) {
        PrintChosenSheets(hwnd, hdcPrn, hPlanets, Sheets.DisOp, Sheets.Choice);
    } else {
        DeleteDC(hdcPrn);
    }
}
