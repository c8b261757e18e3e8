// Which installed fonts stand for a LOGFONT's face, and how big its em square is: shared
// by every surface that realises fonts, so that they all pick the same faces.
#pragma once

#include "platform/wingdi.h"
#include "platform/wintypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The families to look for, best first. The classic face names map to their metric twins
// among the URW fonts and then to common fallbacks; other faces are looked for by their own
// name before the fallbacks of their pitch and family.
std::vector<std::string> FontFamilies(const LOGFONT& log);

// The weight a LOGFONT asks for, 1 to 1000; 0 and below mean normal.
int32_t FontWeight(const LOGFONT& log);

// The em square in pixels for a font asked for at pixelHeight: below 0 the character
// height itself, 0 the default twelve points at dpiY, above 0 a cell height, which is
// scaled down by the cell that cellAt(em) gives for the face at an em of that many pixels.
int32_t EmPixels(int32_t pixelHeight, int16_t dpiY,
                 const std::function<int32_t(int32_t em)>& cellAt);

} // namespace platform
