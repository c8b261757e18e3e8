// LOGFONT descriptions realised as Qt fonts at a pixel height.
#pragma once

#include "platform/gdi_calls.h"

#include <QFont>

namespace platform {

// `pixelHeight` as a device context realises it: negative for the character height,
// positive for the cell height, 0 for the default height at `dpiY`.
QFont RealizeFont(const FontDesc& desc, int32_t pixelHeight, int16_t dpiY);

} // namespace platform
