// A twips picture in the forms other programs take from the clipboard besides the
// metafile itself: SVG and PNG, each the picture played onto the surface, its top-left
// corner at the surface's.
#pragma once

#include "platform/picture.h"

#include <QByteArray>

namespace platform {

// SVG coordinates are CSS pixels, 96 an inch.
inline constexpr int16_t kPictureSvgDpi = 96;
// 144 pixels an inch, a tenth of the twips: the default galaxy's picture of 16000
// twips is 1600 pixels a side, its labels 26 pixels high.
inline constexpr int16_t kPicturePngDpi = 144;

// The picture's size in pixels at the resolution.
int32_t PicturePixels(int16_t twips, int16_t dpi);

// An SVG document of the picture, at its size; nothing drawn behind it.
QByteArray PictureSvg(const TwipsPicture& picture);
// A PNG image of the picture on white, with its resolution stored; empty when the image
// cannot be made.
QByteArray PicturePng(const TwipsPicture& picture);

} // namespace platform
