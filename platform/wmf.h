// A metafile picture as the bytes of a placeable Windows metafile (.wmf), the form other
// programs read from the clipboard (image/x-wmf) and from files.
#pragma once

#include "platform/picture.h"

#include <cstdint>
#include <vector>

namespace platform {

// The picture as a placeable metafile. The picture is played in MM_TWIPS, y growing
// upwards, with the window origin its metafile sets at the top-left corner. A placeable
// file carries no mapping mode: readers map its window onto its bounding box with y
// growing downwards. So the file's window is (0, 0) to (xExt, yExt), 1440 units an inch,
// and every point is turned into that form: the file shows the picture upright.
//
// Each drawing record is preceded by the pen, brush, font, colours, background and text
// alignment it was drawn with, written only where they differ from what the file has
// already set; a text without characters is left out. Points that fall beyond 16 bits
// once turned lie outside the picture and are held at the 16-bit limit.
std::vector<uint8_t> PlaceableMetaFile(const TwipsPicture& picture);

} // namespace platform
