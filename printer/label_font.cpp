/*
 * Keeps one label font and its description in step. The first font command only builds the start
 * font; later ones run the dialog, which edits lfTemp, and rebuild from it. Sizes stay in points
 * in lfTemp and are scaled only while the font is created.
 */
#include "printer/label_font.h"

#include "platform/commdlg.h"
#include "printer/printer_dc.h"

LOGFONT lfTemp = {-13,          0, 0, 0, FW_MEDIUM,     0,        0, 0,
                  ANSI_CHARSET, 0, 0, 0, DEFAULT_PITCH, "Courier"};
CHOOSEFONT cfTemp;
HFONT hfFont = 0;
COLORREF crColor = 0x000000;

void MakeLabelFont() {
    // Scaled just for the call: -13 becomes -260, then -13 again. Left scaled, the dialog would
    // start from the wrong size.
    lfTemp.lfHeight = static_cast<int16_t>(lfTemp.lfHeight * 20);
    hfFont = CreateFontIndirect(&lfTemp);
    lfTemp.lfHeight = static_cast<int16_t>(lfTemp.lfHeight / 20);
}

void DeleteLabelFont() {
    if (hfFont != 0) {
        DeleteObject(hfFont);
        hfFont = 0;
    }
}

namespace {

// The font dialog over lfTemp, listing the screen's fonts and those of the printer
// (hdcPrn, 0 when there is none), with the colour.
void ChooseLabelFont(HWND hWnd, HDC hdcPrn) {
    cfTemp = CHOOSEFONT{};
    cfTemp.lStructSize = 46;
    cfTemp.hwndOwner = hWnd;
    cfTemp.hDC = hdcPrn;
    cfTemp.lpLogFont = &lfTemp;
    cfTemp.Flags =
        CF_SCREENFONTS | CF_PRINTERFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS | CF_FORCEFONTEXIST;
    cfTemp.rgbColors = crColor;
    cfTemp.nFontType = SCREEN_FONTTYPE | PRINTER_FONTTYPE;
    if (ChooseFont(&cfTemp) == 1) {
        // The old font goes first because MakeLabelFont overwrites the handle; Cancel keeps font
        // and colour.
        if (hfFont != 0) {
            DeleteObject(hfFont);
        }
        MakeLabelFont();
        crColor = cfTemp.rgbColors;
    }
}

} // namespace

void CMUFont(HWND hWnd) {
    if (hfFont == 0) {
        MakeLabelFont();
    } else {
        HDC hdcPrn = GetPrinterDC2();
        ChooseLabelFont(hWnd, hdcPrn);
        if (hdcPrn != 0) {
            DeleteDC(hdcPrn);
        }
    }
    InvalidateRect(hWnd, nullptr, TRUE);
}
