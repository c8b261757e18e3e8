/*
 * Keeps the drawing state behind an HDC and converts between logical and device coordinates. A
 * context starts with stock objects; the setters then change origins, extents, mapping mode and
 * selected objects in its DcState, and the conversions read those same fields, so a change counts
 * from the next call on. A setter records its call before it changes the state, so the recorded
 * call carries the state it found. Public calls find their context by handle, and an unknown
 * handle gives 0 or FALSE.
 */
#include "platform/core/device_context.h"

#include "platform/core/gdi_objects.h"

#include <cstdlib>
#include <utility>

namespace platform {

namespace {

// WORD keeps the bits of a negative coordinate without letting its sign run into the other half:
// (-1, 2) packs to 0x0002FFFF.
DWORD PackPoint(POINT p) {
    return MAKELONG(WORD(p.x), WORD(p.y));
}

} // namespace

DeviceContext::DeviceContext(std::unique_ptr<Surface> s) : surface(std::move(s)) {
    // A handle and its description are set as a pair here and in SelectObject; realPen and
    // realFont read only the description.
    state.pen = GetStockObject(BLACK_PEN);
    state.penDesc = DescribeObject(state.pen).pen;
    state.brush = GetStockObject(WHITE_BRUSH);
    state.brushDesc = DescribeObject(state.brush).brush;
    state.font = GetStockObject(SYSTEM_FONT);
    state.fontDesc = DescribeObject(state.font).font;
}

// The window origin comes off before scaling and the viewport origin goes on after it. With
// windowOrg.x 10, viewportOrg.x 5, window extent 1 and viewport extent 2, x = 30 gives (30 - 10) *
// 2 + 5 = 45.
DevicePoint DeviceContext::toDevice(int32_t x, int32_t y) const {
    return {toDeviceX(int32_t(x) - state.windowOrg.x) + state.viewportOrg.x,
            toDeviceY(int32_t(y) - state.windowOrg.y) + state.viewportOrg.y};
}

RealFont DeviceContext::realFont() const {
    int32_t h = state.fontDesc.log.lfHeight;
    if (!state.fontDesc.deviceUnits && h != 0) {
        // Only the magnitude is scaled, because the sign of the height tells character height from
        // cell height and a negative y extent must not flip it. The result is held at 1 or more,
        // since 0 would ask for the default height.
        int32_t px = std::abs(toDeviceY(std::abs(h)));
        h = (h < 0 ? -1 : 1) * (px < 1 ? 1 : px);
    }
    return {&state.fontDesc, h};
}

RealPen DeviceContext::realPen() const {
    int32_t w = 0;
    // A width of 0 stays 0 under any mapping. Other pens scale with the x axis alone and keep at
    // least one pixel: width 1 with window extent 4 and viewport extent 1 rounds to 0 and is
    // raised to 1.
    if (state.penDesc.width > 0) {
        w = std::abs(toDeviceX(state.penDesc.width));
        w = w < 1 ? 1 : w;
    }
    return {state.penDesc.style, w, state.penDesc.color};
}

void DeviceContext::record(GdiOp op, std::initializer_list<int32_t> args, uint32_t value) {
    // Leaving early spares other surfaces the copy of the whole state that newCall makes.
    if (!surface->records()) {
        return;
    }
    GdiCall call = newCall(op);
    int i = 0;
    for (int32_t a : args) {
        call.args[i++] = static_cast<int16_t>(a);
    }
    call.value = value;
    surface->record(call);
}

GdiCall DeviceContext::newCall(GdiOp op) const {
    GdiCall call;
    call.op = op;
    call.state = {state.textAlign, state.textColor, state.bkColor, state.bkMode,
                  state.penDesc,   state.brushDesc, state.fontDesc};
    return call;
}

HDC CreateContext(std::unique_ptr<Surface> surface, HWND window) {
    auto dc = std::make_unique<DeviceContext>(std::move(surface));
    dc->window = window;
    return Handles().add(std::move(dc));
}

DeviceContext* FindContext(HDC hdc) {
    return Handles().get<DeviceContext>(hdc);
}

DWORD SetStatePoint(HDC hdc, GdiOp op, POINT DcState::*point, int16_t x, int16_t y) {
    DeviceContext* dc = FindContext(hdc);
    if (!dc) {
        return 0;
    }
    dc->record(op, {x, y});
    return PackPoint(std::exchange(dc->state.*point, POINT{x, y}));
}

} // namespace platform

using namespace platform;

namespace {

// Logical units per inch of the fixed mapping modes; 0 for the others.
int16_t UnitsPerInch(int16_t mode) {
    switch (mode) {
    case MM_LOMETRIC:
        // An inch is 25.4 mm, so it holds 254 units of a tenth of a millimetre.
        return 254;
    case MM_HIMETRIC:
        return 2540;
    case MM_LOENGLISH:
        return 100;
    case MM_HIENGLISH:
        return 1000;
    case MM_TWIPS:
        // A twip is a twentieth of a point, and 72 points make an inch: 20 * 72 = 1440.
        return 1440;
    default:
        return 0;
    }
}

// MM_ISOTROPIC keeps one unit equally long on both axes: the viewport extent that
// would stretch more is shrunk to match the other.
void MakeIsotropic(DcState& s) {
    // Compares the scales of the two axes by cross-multiplying, without a division. Window (100,
    // 100) with viewport (200, -50) gives ax = 20000 and ay = 5000, so x shrinks to 50 * 100 / 100
    // = 50 and the viewport becomes (50, -50). Each extent keeps its own sign.
    int64_t ax = std::llabs(int64_t(s.viewportExt.x) * s.windowExt.y);
    int64_t ay = std::llabs(int64_t(s.viewportExt.y) * s.windowExt.x);
    if (ax > ay) {
        int32_t x =
            MulDiv(std::abs(s.viewportExt.y), std::abs(s.windowExt.x), std::abs(s.windowExt.y));
        s.viewportExt.x = int16_t(s.viewportExt.x < 0 ? -x : x);
    } else if (ay > ax) {
        int32_t y =
            MulDiv(std::abs(s.viewportExt.x), std::abs(s.windowExt.y), std::abs(s.windowExt.x));
        s.viewportExt.y = int16_t(s.viewportExt.y < 0 ? -y : y);
    }
}

// Extents count only in MM_ISOTROPIC and MM_ANISOTROPIC; in the other modes the call
// is recorded (a metafile may be played in either) and otherwise ignored. A zero extent
// is refused.
DWORD SetExtent(HDC hdc, GdiOp op, POINT DcState::*extent, int16_t x, int16_t y) {
    DeviceContext* dc = FindContext(hdc);
    if (!dc || x == 0 || y == 0) {
        return 0;
    }
    dc->record(op, {x, y});
    DcState& s = dc->state;
    DWORD old = PackPoint(s.*extent);
    if (s.mapMode == MM_ISOTROPIC || s.mapMode == MM_ANISOTROPIC) {
        s.*extent = {x, y};
        // The viewport is shrunk against the window extent in force at this moment, so the order
        // of calls matters: a window extent set later starts from the viewport already shrunk.
        if (s.mapMode == MM_ISOTROPIC) {
            MakeIsotropic(s);
        }
    }
    return old;
}

} // namespace

BOOL DeleteDC(HDC hdc) {
    DeviceContext* dc = FindContext(hdc);
    if (!dc || dc->window != 0) {
        return FALSE; // a window's context goes back with ReleaseDC or EndPaint
    }
    Handles().remove(hdc);
    return TRUE;
}

int16_t GetDeviceCaps(HDC hdc, int16_t index) {
    DeviceContext* dc = FindContext(hdc);
    if (!dc) {
        return 0;
    }
    SurfaceCaps c = dc->surface->caps();
    // A size the surface states itself wins. Otherwise it is pixels * 25.4 / dpi in whole numbers:
    // 960 pixels at 96 dpi give 960 * 254 / 960 = 254 mm. Without a resolution the answer is 0.
    auto mm = [](int32_t px, int16_t dpi, int32_t given) {
        return int16_t(given != 0 ? given : dpi > 0 ? MulDiv(px, 254, dpi * 10) : 0);
    };
    switch (index) {
    case HORZSIZE:
        return mm(c.widthPx, c.dpiX, c.widthMm);
    case VERTSIZE:
        return mm(c.heightPx, c.dpiY, c.heightMm);
    case HORZRES:
        return int16_t(c.widthPx);
    case VERTRES:
        return int16_t(c.heightPx);
    case BITSPIXEL:
        return 24;
    case LOGPIXELSX:
        return c.dpiX;
    case LOGPIXELSY:
        return c.dpiY;
    default:
        return 0;
    }
}

int16_t SetMapMode(HDC hdc, int16_t mode) {
    DeviceContext* dc = FindContext(hdc);
    if (!dc || mode < MM_TEXT || mode > MM_ANISOTROPIC) {
        return 0;
    }
    dc->record(GdiOp::SetMapMode, {mode});
    DcState& s = dc->state;
    int16_t old = s.mapMode;
    s.mapMode = mode;
    if (mode == MM_TEXT) {
        s.windowExt = {1, 1};
        s.viewportExt = {1, 1};
    } else if (int16_t units = UnitsPerInch(mode)) {
        SurfaceCaps c = dc->surface->caps();
        // One inch of logical units maps to one inch of pixels, for example 254 to 96 in
        // MM_LOMETRIC at 96 dpi. The negative y extent makes logical y grow upwards.
        s.windowExt = {units, units};
        s.viewportExt = {c.dpiX, int16_t(-c.dpiY)};
    } else if (mode == MM_ISOTROPIC) {
        // The two free modes start from the extents the previous mode left; only this one evens
        // them out at once.
        MakeIsotropic(s);
    }
    return old;
}

int16_t GetMapMode(HDC hdc) {
    DeviceContext* dc = FindContext(hdc);
    return dc ? dc->state.mapMode : 0;
}

DWORD SetViewportOrg(HDC hdc, int16_t x, int16_t y) {
    return SetStatePoint(hdc, GdiOp::SetViewportOrg, &DcState::viewportOrg, x, y);
}

DWORD SetWindowOrg(HDC hdc, int16_t x, int16_t y) {
    return SetStatePoint(hdc, GdiOp::SetWindowOrg, &DcState::windowOrg, x, y);
}

DWORD SetWindowExt(HDC hdc, int16_t x, int16_t y) {
    return SetExtent(hdc, GdiOp::SetWindowExt, &DcState::windowExt, x, y);
}

DWORD SetViewportExt(HDC hdc, int16_t x, int16_t y) {
    return SetExtent(hdc, GdiOp::SetViewportExt, &DcState::viewportExt, x, y);
}

DWORD GetViewportOrg(HDC hdc) {
    DeviceContext* dc = FindContext(hdc);
    return dc ? PackPoint(dc->state.viewportOrg) : 0;
}

DWORD GetWindowOrg(HDC hdc) {
    DeviceContext* dc = FindContext(hdc);
    return dc ? PackPoint(dc->state.windowOrg) : 0;
}

namespace {

// Both point widths map alike; a 16-bit point keeps the low 16 bits of its result.
template <typename Point> BOOL MapToLogical(HDC hdc, Point* points, int16_t count) {
    using Coord = decltype(Point::x);
    DeviceContext* dc = FindContext(hdc);
    if (!dc || !points || count < 0) {
        return FALSE;
    }
    const DcState& s = dc->state;
    for (int16_t i = 0; i < count; ++i) {
        Point& p = points[i];
        // Undoes toDevice in reverse order: 45 with the origins 5 and 10 and a scale of 2 gives
        // (45 - 5) / 2 + 10 = 30. Both directions round, so a round trip need not give the exact
        // point back.
        p = {Coord(dc->toLogicalX(int32_t(p.x) - s.viewportOrg.x) + s.windowOrg.x),
             Coord(dc->toLogicalY(int32_t(p.y) - s.viewportOrg.y) + s.windowOrg.y)};
    }
    return TRUE;
}

template <typename Point> BOOL MapToDevice(HDC hdc, Point* points, int16_t count) {
    using Coord = decltype(Point::x);
    DeviceContext* dc = FindContext(hdc);
    if (!dc || !points || count < 0) {
        return FALSE;
    }
    for (int16_t i = 0; i < count; ++i) {
        DevicePoint d = dc->toDevice(points[i].x, points[i].y);
        points[i] = {Coord(d.x), Coord(d.y)};
    }
    return TRUE;
}

} // namespace

BOOL DPtoLP(HDC hdc, POINT* points, int16_t count) {
    return MapToLogical(hdc, points, count);
}

BOOL DPtoLP(HDC hdc, POINTL* points, int16_t count) {
    return MapToLogical(hdc, points, count);
}

BOOL LPtoDP(HDC hdc, POINT* points, int16_t count) {
    return MapToDevice(hdc, points, count);
}

BOOL LPtoDP(HDC hdc, POINTL* points, int16_t count) {
    return MapToDevice(hdc, points, count);
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    DeviceContext* dc = FindContext(hdc);
    if (!dc) {
        return 0;
    }
    GdiObjectDesc d = DescribeObject(object);
    // An unknown object is refused before anything is recorded, and the selection stays as it was.
    if (d.kind == GdiObjectDesc::Kind::None) {
        return 0;
    }
    // The call is recorded with the state it finds, before the object is selected.
    if (dc->surface->records()) {
        GdiCall call = dc->newCall(GdiOp::SelectObject);
        call.object = d;
        dc->surface->record(call);
    }
    DcState& s = dc->state;
    HGDIOBJ old = 0;
    switch (d.kind) {
    case GdiObjectDesc::Kind::Pen:
        old = std::exchange(s.pen, object);
        s.penDesc = d.pen;
        break;
    case GdiObjectDesc::Kind::Brush:
        old = std::exchange(s.brush, object);
        s.brushDesc = d.brush;
        break;
    case GdiObjectDesc::Kind::Font:
        old = std::exchange(s.font, object);
        s.fontDesc = d.font;
        break;
    case GdiObjectDesc::Kind::None:
        break;
    }
    return old;
}
