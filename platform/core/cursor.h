// Cursors and icons: the stock shapes (IDC_ARROW, IDC_WAIT, IDC_CROSS ..., IDI_APPLICATION)
// and pictures from an instance's resources.
#pragma once

#include "platform/handles.h"
#include "platform/resource.h"

namespace platform {

struct Cursor : HandleObject {
    static constexpr HandleKind Kind = HandleKind::Cursor;
    HandleKind kind() const override { return Kind; }
    WORD stock = 0; // IDC_* number, or 0 for a picture
    const ImageResource* image = nullptr;
};

struct Icon : HandleObject {
    static constexpr HandleKind Kind = HandleKind::Icon;
    HandleKind kind() const override { return Kind; }
    WORD stock = 0; // IDI_* number, or 0 for a picture
    const ImageResource* image = nullptr;
};

} // namespace platform
