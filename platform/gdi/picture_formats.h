// A twips picture in the forms other programs take from the clipboard besides the
// metafile itself: SVG and PNG, each the picture played onto the surface, its top-left
// corner at the surface's.
#pragma once

#include "platform/picture.h"

#include <QByteArray>

namespace platform {

// SVG coordinates are CSS pixels, 96 an inch.
inline constexpr int16_t kPictureSvgDpi = 96;
// 120 pixels an inch, 12 twips a pixel: the default galaxy's picture of 16000 twips is
// 1333 pixels a side, its labels 22 pixels high, and made in a few tens of milliseconds
// (packing the pixels takes most of it, growing with their number).
inline constexpr int16_t kPicturePngDpi = 120;

// The picture's size in pixels at the resolution.
int32_t PicturePixels(int16_t twips, int16_t dpi);

// An SVG document of the picture, at its size; nothing drawn behind it.
QByteArray PictureSvg(const TwipsPicture& picture);
// A PNG image of the picture on white, with its resolution stored; empty when the image
// cannot be made.
QByteArray PicturePng(const TwipsPicture& picture);

} // namespace platform
