// Scrolling moves the view's offsets by lines of 10 galaxy units, pages of one grid
// step, or to the thumb. The vertical bar runs the other way round from y: its top
// shows the top (high y) of the galaxy.
#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "model/galaxy.h"
#include "view/display_options.h"

namespace {

int32_t Scrolled(int32_t lPos, WPARAM wCode, LPARAM lParam) {
    const int32_t lPage = DisplayOptions.iGridSize[DisplayOptions.iZoom - 1];
    switch (wCode) {
    case SB_LINEUP:
        return lPos - 10;
    case SB_LINEDOWN:
        return lPos + 10;
    case SB_PAGEUP:
        return lPos - lPage;
    case SB_PAGEDOWN:
        return lPos + lPage;
    case SB_THUMBPOSITION:
        return LOWORD(static_cast<DWORD>(lParam));
    }
    return lPos;
}

int32_t Limited(int32_t lValue, uint16_t wFrom, uint16_t wTo) {
    if (lValue > int32_t{wTo}) {
        lValue = wTo;
    }
    if (lValue < int32_t{wFrom}) {
        lValue = wFrom;
    }
    return lValue;
}

} // namespace

void OnHScroll(HWND hwnd, WPARAM wCode, LPARAM lParam) {
    DisplayOptions.xOffset =
        Limited(Scrolled(DisplayOptions.xOffset, wCode, lParam), wGalaxyXFrom, wGalaxyXTo);
    if (GetScrollPos(hwnd, SB_HORZ) != DisplayOptions.xOffset) {
        SetScrollPos(hwnd, SB_HORZ, static_cast<int16_t>(DisplayOptions.xOffset), TRUE);
        InvalidateRect(hwnd, nullptr, TRUE);
    }
}

void OnVScroll(HWND hwnd, WPARAM wCode, LPARAM lParam) {
    const int32_t lPos = Scrolled(VerticalScrollPos(DisplayOptions.yOffset), wCode, lParam);
    DisplayOptions.yOffset = Limited(YOffsetAtScrollPos(lPos), wGalaxyYFrom, wGalaxyYTo);
    // Compared with the requested position, so that a step beyond either end still
    // puts the bar back where the view is.
    if (GetScrollPos(hwnd, SB_VERT) != lPos) {
        SetScrollPos(hwnd, SB_VERT, static_cast<int16_t>(VerticalScrollPos(DisplayOptions.yOffset)),
                     TRUE);
        InvalidateRect(hwnd, nullptr, TRUE);
    }
}
