// Pens, brushes and fonts behind their handles, and the stock objects.
#pragma once

#include "platform/gdi_calls.h"
#include "platform/handles.h"

#include <optional>

namespace platform {

struct PenObject : HandleObject {
    static constexpr HandleKind Kind = HandleKind::Pen;
    HandleKind kind() const override { return Kind; }
    PenDesc desc;
    int16_t stock = -1;
};

struct BrushObject : HandleObject {
    static constexpr HandleKind Kind = HandleKind::Brush;
    HandleKind kind() const override { return Kind; }
    BrushDesc desc;
    int16_t stock = -1;
};

struct FontObject : HandleObject {
    static constexpr HandleKind Kind = HandleKind::Font;
    HandleKind kind() const override { return Kind; }
    FontDesc desc;
    int16_t stock = -1;
};

// The description of a pen, brush or font handle; Kind::None for anything else.
GdiObjectDesc DescribeObject(HGDIOBJ object);
// Makes a new object from a description (a stock description gives the stock object).
HGDIOBJ CreateObjectFrom(const GdiObjectDesc& desc);

// The colour of a solid brush (window backgrounds, control colours); none for a null
// brush or a handle that is not a brush.
std::optional<COLORREF> SolidBrushColor(HBRUSH brush);

} // namespace platform
