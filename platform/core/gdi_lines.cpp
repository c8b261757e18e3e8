// The current position, lines, rectangles and polygons.
#include "platform/core/device_context.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace platform;

DWORD MoveTo(HDC hdc, LONG x, LONG y) {
    DeviceContext* dc = FindContext(hdc);
    if (!dc) {
        return 0;
    }
    dc->record(GdiOp::MoveTo, {x, y});
    POINTL old = std::exchange(dc->state.position, POINTL{x, y});
    return DWORD(MAKELONG(WORD(old.x), WORD(old.y)));
}

// From the current position to the point, which is not drawn and becomes the current
// position.
BOOL LineTo(HDC hdc, LONG x, LONG y) {
    DeviceContext* dc = FindContext(hdc);
    if (!dc) {
        return FALSE;
    }
    dc->record(GdiOp::LineTo, {x, y});
    DcState& s = dc->state;
    if (s.penDesc.style != PS_NULL) {
        dc->surface->drawLine(dc->realPen(), dc->toDevice(s.position.x, s.position.y),
                              dc->toDevice(x, y));
    }
    s.position = {x, y};
    return TRUE;
}

// Outlined with the pen and filled with the brush; in device pixels the figure covers
// the corners' smaller coordinates up to one pixel before the larger ones.
BOOL Rectangle(HDC hdc, LONG left, LONG top, LONG right, LONG bottom) {
    DeviceContext* dc = FindContext(hdc);
    if (!dc) {
        return FALSE;
    }
    dc->record(GdiOp::Rectangle, {left, top, right, bottom});
    DevicePoint a = dc->toDevice(left, top);
    DevicePoint b = dc->toDevice(right, bottom);
    DeviceRect r{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    if (r.right - r.left >= 1 && r.bottom - r.top >= 1) {
        dc->surface->drawRectangle(dc->realPen(), dc->state.brushDesc, r);
    }
    return TRUE;
}

BOOL Polygon(HDC hdc, const POINTL* points, int16_t count) {
    DeviceContext* dc = FindContext(hdc);
    if (!dc || count < 0 || (count > 0 && !points)) {
        return FALSE;
    }
    if (dc->surface->records()) {
        GdiCall call = dc->newCall(GdiOp::Polygon);
        for (int16_t i = 0; i < count; ++i) {
            call.points.push_back(
                {static_cast<int16_t>(points[i].x), static_cast<int16_t>(points[i].y)});
        }
        dc->surface->record(call);
    }
    if (count >= 2) {
        std::vector<DevicePoint> corners;
        corners.reserve(size_t(count));
        for (int16_t i = 0; i < count; ++i) {
            corners.push_back(dc->toDevice(points[i].x, points[i].y));
        }
        dc->surface->drawPolygon(dc->realPen(), dc->state.brushDesc, corners);
    }
    return TRUE;
}

DWORD SetBrushOrg(HDC hdc, int16_t x, int16_t y) {
    return SetStatePoint(hdc, GdiOp::SetBrushOrg, &DcState::brushOrg, x, y);
}
