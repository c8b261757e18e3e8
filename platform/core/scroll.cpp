/*
 * Keeps the range and position of scroll bars in the Window record and hands each change to the
 * peer to show. Setters and getters go through FindScrollState; when it finds no bar, setters
 * change nothing and getters give 0. ReportScroll works the other way, turning a user action into
 * a message, and leaves the stored position alone.
 */
#include "platform/core/scroll.h"

#include <algorithm>

namespace platform {

ScrollState* FindScrollState(HWND hwnd, int16_t bar) {
    Window* window = FindWindowObject(hwnd);
    // The bounds check comes first because bar is used below as an index into the three-element
    // scroll array.
    if (!window || bar < SB_HORZ || bar > SB_CTL) {
        return nullptr;
    }
    if (bar == SB_CTL) {
        return window->windowClass->kind == WindowKind::ScrollBar ? &window->scroll[SB_CTL]
                                                                  : nullptr;
    }
    DWORD needed = bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
    return (window->style & needed) ? &window->scroll[bar] : nullptr;
}

void ReportScroll(HWND hwnd, int16_t bar, WPARAM code, int16_t position) {
    Window* window = FindWindowObject(hwnd);
    if (!window) {
        return;
    }
    // A negative position travels as its 16-bit pattern: -1 arrives as 65535 in the low word.
    auto pos = static_cast<WORD>(position);
    if (bar == SB_CTL) {
        UINT message = (window->style & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
        SendMessage(window->parent, message, code, MAKELPARAM(pos, hwnd));
    } else {
        SendMessage(hwnd, bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, code, MAKELPARAM(pos, 0));
    }
}

namespace {

// The ends are sorted first because a range may be reversed and std::clamp needs low <= high. With
// min 1 and max 0, a pos of 5 becomes 1.
int16_t Clamp(const ScrollState& state, int16_t pos) {
    int16_t low = std::min(state.min, state.max);
    int16_t high = std::max(state.min, state.max);
    return std::clamp(pos, low, high);
}

} // namespace
} // namespace platform

using namespace platform;

int16_t SetScrollPos(HWND hwnd, int16_t bar, int16_t pos, BOOL redraw) {
    ScrollState* state = FindScrollState(hwnd, bar);
    if (!state) {
        return 0;
    }
    int16_t previous = state->pos;
    state->pos = Clamp(*state, pos);
    FindWindowObject(hwnd)->peer->scrollChanged(bar, *state, redraw != FALSE);
    return previous;
}

int16_t GetScrollPos(HWND hwnd, int16_t bar) {
    ScrollState* state = FindScrollState(hwnd, bar);
    return state ? state->pos : 0;
}

void SetScrollRange(HWND hwnd, int16_t bar, int16_t minPos, int16_t maxPos, BOOL redraw) {
    ScrollState* state = FindScrollState(hwnd, bar);
    if (!state) {
        return;
    }
    state->min = minPos;
    state->max = maxPos;
    // The old position may lie outside the new range: 80 becomes 50 when the range shrinks to 0 to
    // 50.
    state->pos = Clamp(*state, state->pos);
    FindWindowObject(hwnd)->peer->scrollChanged(bar, *state, redraw != FALSE);
}

void GetScrollRange(HWND hwnd, int16_t bar, int16_t* minPos, int16_t* maxPos) {
    ScrollState* state = FindScrollState(hwnd, bar);
    if (minPos) {
        *minPos = state ? state->min : 0;
    }
    if (maxPos) {
        *maxPos = state ? state->max : 0;
    }
}
