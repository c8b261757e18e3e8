// Cursors and icons are kept as text, so that a change shows in a diff. An image file:
//
//   # comments and blank lines before the pixels
//   size 32 32          width and height
//   hotspot 15 15       cursors only: the point that the cursor points with
//   color . transparent one character per colour: transparent, a name of the standard
//   color # black       16-colour palette (black maroon green olive navy purple teal silver
//                       gray red lime yellow blue fuchsia aqua white) or #RRGGBB
//   pixels
//   ....#####....       then one line per row, one character per pixel
//
// A cursor is monochrome: black, white and transparent only, with a hot spot inside it.
// An icon takes the standard 16 colours and transparent.
#pragma once

#include "tools/rc/script.h"

#include <string>

namespace rc {

enum class ImageKind { Cursor, Icon };

Image ReadImage(const std::string& text, const std::string& file, ImageKind kind);

} // namespace rc
