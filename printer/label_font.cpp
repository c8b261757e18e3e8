#include "printer/label_font.h"

LOGFONT lfTemp = {-13,          0, 0, 0, FW_MEDIUM,     0,        0, 0,
                  ANSI_CHARSET, 0, 0, 0, DEFAULT_PITCH, "Courier"};
HFONT hfFont = 0;
COLORREF crColor = 0x000000;

void MakeLabelFont() {
    lfTemp.lfHeight = static_cast<int16_t>(lfTemp.lfHeight * 20);
    hfFont = CreateFontIndirect(&lfTemp);
    lfTemp.lfHeight = static_cast<int16_t>(lfTemp.lfHeight / 20);
}

void CMUFont(HWND hWnd) {
    if (hfFont == 0) {
        MakeLabelFont();
    }
    // Later calls choose the font in the font dialog, which is not built yet; until then
    // they keep the font as it is.
    InvalidateRect(hWnd, nullptr, TRUE);
}
