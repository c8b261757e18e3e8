// A device context: the drawing state of the Windows-style GDI over a surface that
// draws in device pixels. The context maps logical to device coordinates, realises
// pens, brushes and fonts for the surface's resolution and places text boxes; the
// surface only draws what it is told where it is told.
#pragma once

#include "platform/core/text_hash.h"
#include "platform/gdi_calls.h"
#include "platform/handles.h"
#include "platform/wingdi.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

struct DevicePoint {
    int32_t x;
    int32_t y;
};

// Device rectangle covering the pixels left..right-1, top..bottom-1.
struct DeviceRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

struct SurfaceCaps {
    int16_t dpiX = 96;
    int16_t dpiY = 96;
    int32_t widthPx = 0;
    int32_t heightPx = 0;
    int32_t widthMm = 0; // 0: derived from the pixels and the resolution
    int32_t heightMm = 0;
};

// A font as the surface is to realise it: the description and the height in device
// pixels (negative: character height, positive: cell height, 0: the default height).
struct RealFont {
    const FontDesc* desc;
    int32_t pixelHeight;
};

// A pen in device pixels: width 0 and 1 both draw one pixel wide.
struct RealPen {
    int16_t style;
    int32_t width;
    COLORREF color;
};

struct TextBox {
    int32_t width;
    int32_t height;
    int32_t ascent;
};

class Surface {
  public:
    virtual ~Surface() = default;
    virtual SurfaceCaps caps() const = 0;
    // Recording surfaces and metafiles are handed every call with its logical arguments.
    virtual bool records() const { return false; }
    virtual void record(const GdiCall&) {}
    virtual TextBox measure(const RealFont& font, std::string_view text) = 0;
    // The text box's top-left corner; `background` is drawn under the text when opaque.
    virtual void drawText(const RealFont&, DevicePoint, const TextBox&, std::string_view,
                          COLORREF /*color*/, const COLORREF* /*background*/) {}
    virtual void drawLine(const RealPen&, DevicePoint /*from*/, DevicePoint /*to*/) {}
    virtual void drawRectangle(const RealPen&, const BrushDesc&, DeviceRect) {}
    virtual void drawPolygon(const RealPen&, const BrushDesc&, const std::vector<DevicePoint>&) {}
    // A window's surface draws only between these, called while the window paints.
    virtual void beginPaint() {}
    virtual void endPaint() {}

    // Print jobs, on printer surfaces only. Each gives a value below 0 (SP_ERROR ...) when
    // it fails, and jobError() then says why in the user's words.
    virtual bool isPrinter() const { return false; }
    virtual int16_t startDoc(const std::string& /*name*/, const std::string& /*output*/) {
        return SP_ERROR;
    }
    virtual int16_t startPage() { return SP_ERROR; }
    virtual int16_t endPage() { return SP_ERROR; }
    virtual int16_t endDoc() { return SP_ERROR; }
    virtual void abortDoc() {}
    virtual std::string jobError() const { return {}; }
};

struct DcState {
    int16_t mapMode = MM_TEXT;
    POINT windowOrg{0, 0};
    POINT windowExt{1, 1};
    POINT viewportOrg{0, 0};
    POINT viewportExt{1, 1};
    HPEN pen = 0;
    PenDesc penDesc;
    HBRUSH brush = 0;
    BrushDesc brushDesc;
    HFONT font = 0;
    FontDesc fontDesc;
    COLORREF textColor = 0;
    COLORREF bkColor = 0xFFFFFF;
    int16_t bkMode = OPAQUE;
    UINT textAlign = TA_LEFT | TA_TOP;
    POINTL position{0, 0};
    POINT brushOrg{0, 0};
};

// Windows' MulDiv: a * b / c rounded half away from zero; -1 when c is 0. Inline with
// the conversions below: every drawing call and text measurement maps through them.
inline int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
    if (c == 0) {
        return -1;
    }
    int64_t n = int64_t(a) * b;
    int64_t q = n / c;
    int64_t r = n % c;
    if (2 * std::llabs(r) >= std::llabs(c)) {
        q += ((n < 0) != (c < 0)) ? -1 : 1;
    }
    return static_cast<int32_t>(q);
}

// The extents GetTextExtent gave on a printer context, for the font and the mapping they
// were measured in: a print measures the same grid values on every sheet of one context.
struct ExtentMemo {
    FontDesc font;
    POINT windowExt{0, 0};
    POINT viewportExt{0, 0};
    tsl::robin_map<std::string, DWORD, TextHash, std::equal_to<>> extents;
};

struct DeviceContext : HandleObject {
    static constexpr HandleKind Kind = HandleKind::DeviceContext;
    HandleKind kind() const override { return Kind; }

    explicit DeviceContext(std::unique_ptr<Surface> s);

    DevicePoint toDevice(int32_t x, int32_t y) const;
    // Logical distances to device distances (and back), sign kept.
    int32_t toDeviceX(int32_t dx) const {
        return MulDiv(dx, state.viewportExt.x, state.windowExt.x);
    }
    int32_t toDeviceY(int32_t dy) const {
        return MulDiv(dy, state.viewportExt.y, state.windowExt.y);
    }
    int32_t toLogicalX(int32_t dx) const {
        return MulDiv(dx, state.windowExt.x, state.viewportExt.x);
    }
    int32_t toLogicalY(int32_t dy) const {
        return MulDiv(dy, state.windowExt.y, state.viewportExt.y);
    }
    RealFont realFont() const;
    RealPen realPen() const;
    // A call as recorded, with the state it finds.
    GdiCall newCall(GdiOp op) const;
    // The arguments are recorded in 16 bits, as a metafile holds them.
    void record(GdiOp op, std::initializer_list<int32_t> args, uint32_t value = 0);

    std::unique_ptr<Surface> surface;
    DcState state;
    // The window whose context this is; 0 for image, printer, metafile and the like.
    HWND window = 0;
    // A printer's job: the abort procedure, whether a job is open and whether its fault
    // was told to the user already.
    ABORTPROCFN abortProc = nullptr;
    bool jobOpen = false;
    bool jobErrorShown = false;
    ExtentMemo extentMemo;
};

// Makes a context over the surface with the default state (MM_TEXT, stock black pen,
// white brush, system font, black text on opaque white).
HDC CreateContext(std::unique_ptr<Surface> surface, HWND window = 0);
DeviceContext* FindContext(HDC hdc);
// Records the call and moves one of the state's points (an origin, the current position)
// to (x, y); gives the point it replaces, x in the low word and y in the high one, or 0
// for no such context.
DWORD SetStatePoint(HDC hdc, GdiOp op, POINT DcState::*point, int16_t x, int16_t y);

} // namespace platform
