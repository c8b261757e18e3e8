/*
 * Makes pens, brushes and fonts from descriptions and keeps them in the handle table. The Create
 * functions fill a GdiObjectDesc and hand it to AddObject, as GetStockObject does with what
 * StockDesc gives; DescribeObject goes the other way, from a handle to a description. The stock
 * index, -1 for objects that are not stock, travels with both forms: by it DeleteObject keeps an
 * object and CreateObjectFrom finds the shared one again.
 */
#include "platform/core/gdi_objects.h"

#include "platform/core/services.h"
#include "platform/wingdi.h"

#include <cstring>

namespace platform {

namespace {

FontDesc MakeFont(int16_t height, const char* face, BYTE pitchAndFamily, bool deviceUnits) {
    FontDesc font;
    // A height above 0 is a cell height, which EmPixels scales down to the em square; a negative
    // one would be the character height itself.
    font.log.lfHeight = height;
    font.log.lfWeight = FW_NORMAL;
    font.log.lfPitchAndFamily = pitchAndFamily;
    std::strncpy(font.log.lfFaceName, face, LF_FACESIZE - 1);
    font.deviceUnits = deviceUnits;
    return font;
}

// The stock objects as descriptions; Kind::None for indexes that name none.
GdiObjectDesc StockDesc(int16_t index) {
    GdiObjectDesc d;
    d.stock = index;
    auto brush = [&](int16_t style, COLORREF color) {
        d.kind = GdiObjectDesc::Kind::Brush;
        d.brush = {style, color};
    };
    auto pen = [&](int16_t style, COLORREF color) {
        d.kind = GdiObjectDesc::Kind::Pen;
        d.pen = {style, 0, color};
    };
    // Stock fonts keep their pixel size in every mapping mode, 16 pixels a cell.
    auto font = [&](const char* face, BYTE pitch) {
        d.kind = GdiObjectDesc::Kind::Font;
        d.font = MakeFont(16, face, pitch, true);
    };
    switch (index) {
    case WHITE_BRUSH:
        brush(kBrushSolid, 0xFFFFFF);
        break;
    case LTGRAY_BRUSH:
        brush(kBrushSolid, 0xC0C0C0);
        break;
    case GRAY_BRUSH:
        brush(kBrushSolid, 0x808080);
        break;
    case DKGRAY_BRUSH:
        brush(kBrushSolid, 0x404040);
        break;
    case BLACK_BRUSH:
        brush(kBrushSolid, 0x000000);
        break;
    case NULL_BRUSH:
        brush(kBrushNull, 0);
        break;
    case WHITE_PEN:
        pen(PS_SOLID, 0xFFFFFF);
        break;
    case BLACK_PEN:
        pen(PS_SOLID, 0x000000);
        break;
    case NULL_PEN:
        pen(PS_NULL, 0);
        break;
    // Indexes that share a description still get an object and a handle each, because
    // GetStockObject keeps one handle per index.
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT:
        font("Courier", FIXED_PITCH | FF_MODERN);
        break;
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
        font("System", VARIABLE_PITCH | FF_SWISS);
        break;
    default:
        // Takes back the index set at the top, so that a description of Kind::None does not claim
        // to be a stock object.
        d.stock = -1;
        break;
    }
    return d;
}

// The new object's stock index comes from the parameter, not from d.stock. The result is 0 for
// Kind::None and when the handle table is full.
HGDIOBJ AddObject(const GdiObjectDesc& d, int16_t stock) {
    switch (d.kind) {
    case GdiObjectDesc::Kind::Pen: {
        auto object = std::make_unique<PenObject>();
        object->desc = d.pen;
        object->stock = stock;
        return Handles().add(std::move(object));
    }
    case GdiObjectDesc::Kind::Brush: {
        auto object = std::make_unique<BrushObject>();
        object->desc = d.brush;
        object->stock = stock;
        return Handles().add(std::move(object));
    }
    case GdiObjectDesc::Kind::Font: {
        auto object = std::make_unique<FontObject>();
        object->desc = d.font;
        object->stock = stock;
        return Handles().add(std::move(object));
    }
    case GdiObjectDesc::Kind::None:
        break;
    }
    return 0;
}

} // namespace

GdiObjectDesc DescribeObject(HGDIOBJ handle) {
    GdiObjectDesc d;
    // An object has one kind, so at most one of these lookups succeeds. If none does, d keeps its
    // defaults, which DeleteObject and UnrealizeObject recognise by Kind::None.
    if (auto* pen = Handles().get<PenObject>(handle)) {
        d.kind = GdiObjectDesc::Kind::Pen;
        d.pen = pen->desc;
        d.stock = pen->stock;
    } else if (auto* brush = Handles().get<BrushObject>(handle)) {
        d.kind = GdiObjectDesc::Kind::Brush;
        d.brush = brush->desc;
        d.stock = brush->stock;
    } else if (auto* font = Handles().get<FontObject>(handle)) {
        d.kind = GdiObjectDesc::Kind::Font;
        d.font = font->desc;
        d.stock = font->stock;
    }
    return d;
}

HGDIOBJ CreateObjectFrom(const GdiObjectDesc& desc) {
    // With a stock index of 0 or above the other fields of the description are ignored.
    return desc.stock >= 0 ? GetStockObject(desc.stock) : AddObject(desc, -1);
}

std::optional<COLORREF> SolidBrushColor(HBRUSH handle) {
    auto* brush = Handles().get<BrushObject>(handle);
    // Black is the colour 0, so a missing colour has to be nullopt and cannot be 0.
    if (!brush || brush->desc.style != kBrushSolid) {
        return std::nullopt;
    }
    return brush->desc.color;
}

} // namespace platform

using namespace platform;

HGDIOBJ GetStockObject(int16_t index) {
    // Stock objects are made on first use and live as long as the services.
    auto& stock = TheServices().stockObjects;
    if (index < 0 || index >= kStockObjectCount) {
        return 0;
    }
    // A slot holds 0 until its object is made. The lookup also catches a handle that the table no
    // longer holds, as after HandleTable::clear, and makes the object anew.
    if (stock[index] == 0 || !Handles().find(stock[index])) {
        GdiObjectDesc d = StockDesc(index);
        stock[index] = d.kind == GdiObjectDesc::Kind::None ? 0 : AddObject(d, index);
    }
    return stock[index];
}

HPEN CreatePen(int16_t style, int16_t width, COLORREF color) {
    // The range test relies on the accepted styles being numbered without gaps from PS_SOLID to
    // PS_NULL.
    if (style < PS_SOLID || style > PS_NULL) {
        return 0;
    }
    GdiObjectDesc d;
    d.kind = GdiObjectDesc::Kind::Pen;
    // A negative width becomes 0, and only the low 24 bits of the colour are kept: 0x020000FF is
    // stored as 0x0000FF.
    d.pen = {style, width < 0 ? int16_t(0) : width, color & 0xFFFFFF};
    return AddObject(d, -1);
}

HBRUSH CreateSolidBrush(COLORREF color) {
    GdiObjectDesc d;
    d.kind = GdiObjectDesc::Kind::Brush;
    d.brush = {kBrushSolid, color & 0xFFFFFF};
    return AddObject(d, -1);
}

HFONT CreateFontIndirect(const LOGFONT* font) {
    if (!font) {
        return 0;
    }
    GdiObjectDesc d;
    d.kind = GdiObjectDesc::Kind::Font;
    d.font.log = *font;
    // The caller's face name may fill the whole array without a 0 byte; ending it here lets later
    // readers treat it as a C string.
    d.font.log.lfFaceName[LF_FACESIZE - 1] = '\0';
    return AddObject(d, -1);
}

BOOL DeleteObject(HGDIOBJ object) {
    GdiObjectDesc d = DescribeObject(object);
    if (d.kind == GdiObjectDesc::Kind::None) {
        return FALSE;
    }
    // Stock objects are never deleted. Contexts keep their own copy of what is selected
    // into them, so deleting a selected object cannot leave a context without a pen.
    if (d.stock < 0) {
        // The table gives the object back as a unique_ptr, and dropping that result destroys it
        // here.
        Handles().remove(object);
    }
    // A stock object also reports success, although it stays.
    return TRUE;
}

BOOL UnrealizeObject(HGDIOBJ object) {
    // Brushes are realised at each use from the context's brush origin, so there is
    // nothing to reset; the call only checks the handle.
    return DescribeObject(object).kind == GdiObjectDesc::Kind::None ? FALSE : TRUE;
}
