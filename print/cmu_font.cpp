// Kept apart from the font itself: making the font needs no window, so the command-line
// companion links the font without the window services.
#include "print/label_font.h"

void CMUFont(HWND hWnd) {
    if (hfFont == 0) {
        MakeLabelFont();
    }
    // Later calls choose the font in the font dialog, which is not built yet; until then
    // they keep the font as it is.
    InvalidateRect(hWnd, nullptr, TRUE);
}
