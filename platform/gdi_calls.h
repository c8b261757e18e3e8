// The drawing calls made on a device context, as a recording surface lists them and as
// a metafile holds them: each call with its logical arguments and the state of the
// context at the moment it was made.
#pragma once

#include "platform/wingdi.h"
#include "platform/wintypes.h"

#include <cstring>
#include <string>
#include <vector>

namespace platform {

// Brush styles (the LOGBRUSH values).
inline constexpr int16_t kBrushSolid = 0;
inline constexpr int16_t kBrushNull = 1;

struct PenDesc {
    int16_t style = PS_SOLID;
    int16_t width = 0; // logical units; 0 is one device pixel
    COLORREF color = 0;
    bool operator==(const PenDesc&) const = default;
};

struct BrushDesc {
    int16_t style = kBrushSolid;
    COLORREF color = 0xFFFFFF;
    bool operator==(const BrushDesc&) const = default;
};

struct FontDesc {
    LOGFONT log{};
    // Stock fonts are sized in device pixels whatever the mapping mode; fonts made with
    // CreateFontIndirect in logical units.
    bool deviceUnits = false;
};
// Inline: a surface compares the font of every text it measures with the last one.
inline bool operator==(const FontDesc& a, const FontDesc& b) {
    return a.deviceUnits == b.deviceUnits && std::memcmp(&a.log, &b.log, sizeof(LOGFONT)) == 0;
}

// What a SelectObject call selected, by value, so that a recording can be played back
// after the object itself is gone.
struct GdiObjectDesc {
    enum class Kind : uint8_t { None, Pen, Brush, Font };
    Kind kind = Kind::None;
    int16_t stock = -1; // GetStockObject index, or -1
    PenDesc pen;
    BrushDesc brush;
    FontDesc font;
};

enum class GdiOp : uint8_t {
    SetMapMode,
    SetWindowOrg,
    SetWindowExt,
    SetViewportOrg,
    SetViewportExt,
    SelectObject,
    SetTextColor,
    SetBkColor,
    SetBkMode,
    SetTextAlign,
    SetBrushOrg,
    TextOut,
    GetTextExtent, // listed by recording surfaces only; metafiles hold no queries
    MoveTo,
    LineTo,
    Rectangle,
    Polygon,
    // Print jobs, on recording printers only; StartDoc holds the document name as text.
    StartDoc,
    StartPage,
    EndPage,
    EndDoc,
    AbortDoc,
};

// The state of the context when the call was made (before the call changed it).
struct GdiCallState {
    UINT textAlign = 0;
    COLORREF textColor = 0;
    COLORREF bkColor = 0xFFFFFF;
    int16_t bkMode = OPAQUE;
    PenDesc pen;
    BrushDesc brush;
    FontDesc font;
};

struct GdiCall {
    GdiOp op = GdiOp::SetMapMode;
    // Points and modes in call order: (x, y), (left, top, right, bottom), (mode) ...
    int16_t args[4] = {0, 0, 0, 0};
    // Colours and alignment flags.
    uint32_t value = 0;
    // Polygon: its corners, in 16 bits as a metafile holds them.
    std::vector<POINT> points;
    // TextOut and GetTextExtent: the bytes of the text.
    std::string text;
    // SelectObject: what was selected.
    GdiObjectDesc object;
    GdiCallState state;
};

// One line for a call, as tests compare them: `TextOut 25 25 "Ith/12"`,
// `SetTextAlign 6`, `SelectObject pen 2 0 0x800000`, `Rectangle 5 45 45 5`,
// `Polygon 0 30 -25 -15 25 -15`.
std::string Describe(const GdiCall& call);

// The calls a metafile holds, in order; nullptr for a handle that is not a metafile.
const std::vector<GdiCall>* MetaFileCalls(HMETAFILE metafile);

// Plays the calls onto the context as PlayMetaFile plays a metafile's; FALSE for a
// handle that is not a context.
BOOL PlayCalls(HDC hdc, const std::vector<GdiCall>& calls);

} // namespace platform
