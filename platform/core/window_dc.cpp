// Device contexts of windows: GetDC/ReleaseDC, BeginPaint/EndPaint, and the own
// context of a window whose class asks for one. The backend supplies the surfaces.
#include "platform/core/window_dc.h"

#include "platform/core/backend.h"
#include "platform/core/device_context.h"
#include "platform/core/services.h"
#include "platform/core/window.h"

#include <algorithm>

namespace platform {
namespace {

Surface* SurfaceOf(HDC hdc) {
    DeviceContext* dc = FindContext(hdc);
    return dc ? dc->surface.get() : nullptr;
}

HDC TakeContext(HWND hwnd) {
    auto& contexts = TheServices().windowDCs;
    if (hwnd == 0) {
        HDC hdc = CreateContext(TheBackend().screenSurface());
        contexts[0].taken.push_back(hdc);
        return hdc;
    }
    Window* window = FindWindowObject(hwnd);
    if (!window) {
        return 0;
    }
    WindowContexts& c = contexts[hwnd];
    bool ownDC = window->windowClass->style & CS_OWNDC;
    if (ownDC && c.own != 0 && FindContext(c.own)) {
        return c.own;
    }
    std::unique_ptr<Surface> surface = TheBackend().windowSurface(hwnd);
    if (!surface) {
        return 0;
    }
    HDC hdc = CreateContext(std::move(surface), hwnd);
    if (ownDC) {
        c.own = hdc;
        return hdc;
    }
    if (hdc != 0) {
        c.taken.push_back(hdc);
    }
    return hdc;
}

BOOL GiveBack(HWND hwnd, HDC hdc) {
    auto& contexts = TheServices().windowDCs;
    auto it = contexts.find(hwnd);
    if (it == contexts.end()) {
        return FALSE;
    }
    if (it->second.own == hdc && hdc != 0) {
        return TRUE; // the own context stays with the window
    }
    auto& taken = it->second.taken;
    auto pos = std::find(taken.begin(), taken.end(), hdc);
    if (pos == taken.end()) {
        return FALSE;
    }
    taken.erase(pos);
    Handles().remove(hdc);
    return TRUE;
}

} // namespace

void ForgetWindowDCs(HWND hwnd) {
    auto& contexts = TheServices().windowDCs;
    auto it = contexts.find(hwnd);
    if (it == contexts.end()) {
        return;
    }
    if (it->second.own != 0) {
        Handles().remove(it->second.own);
    }
    for (HDC hdc : it->second.taken) {
        Handles().remove(hdc);
    }
    contexts.erase(it);
}

} // namespace platform

using namespace platform;

HDC GetDC(HWND hwnd) {
    return TakeContext(hwnd);
}

int16_t ReleaseDC(HWND hwnd, HDC hdc) {
    return GiveBack(hwnd, hdc);
}

// The surface draws only while the window's paint is being delivered; a context taken
// at any other time converts and measures but draws nothing. The backend erases the
// background before the paint message, so fErase is always FALSE.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    if (!IsWindow(hwnd) || !ps) {
        return 0;
    }
    HDC hdc = TakeContext(hwnd);
    if (Surface* surface = SurfaceOf(hdc); surface && TheBackend().isPainting(hwnd)) {
        surface->beginPaint();
    }
    POINT size = FindWindowObject(hwnd)->peer->clientSize();
    *ps = PAINTSTRUCT{};
    ps->hdc = hdc;
    ps->fErase = FALSE;
    ps->rcPaint = {0, 0, size.x, size.y};
    return hdc;
}

void EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    if (!ps) {
        return;
    }
    if (Surface* surface = SurfaceOf(ps->hdc)) {
        surface->endPaint();
    }
    GiveBack(hwnd, ps->hdc);
}
