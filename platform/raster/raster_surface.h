// Contexts that draw on a PixelImage without Qt: maps as the image contexts of
// platform/surfaces.h draw them, pixel for pixel, for a process that never loads Qt.
// Whatever this surface cannot draw exactly as those do (a face other than a plain
// Type 1 one, hinting other than slight, a character outside printable ASCII, a pen
// other than one pixel solid or dotted, a slanted line, an outlined rectangle with a
// dotted pen) it leaves out and remembers, so that the caller can draw the picture the
// other way instead.
#pragma once

#include "platform/raster/pixel_image.h"
#include "platform/wintypes.h"

namespace platform {

// Draws into the image, which must outlive the context; the logical inch is dpi pixels.
HDC CreateRasterDC(PixelImage* image, int16_t dpi);

// True while everything drawn on the raster context hdc came out as the image contexts
// would draw it; false for any other context.
bool DrewFaithfully(HDC hdc);

} // namespace platform
