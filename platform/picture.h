// A metafile picture by value: the calls of its metafile and its size in twips. The
// clipboard keeps the picture it offers to other programs in this form, so that each
// format can be made when a program asks, whatever has become of the metafile.
#pragma once

#include "platform/gdi_calls.h"

#include <optional>
#include <vector>

namespace platform {

struct TwipsPicture {
    std::vector<GdiCall> calls;
    int16_t xExt = 0;
    int16_t yExt = 0;
};

// The picture of a METAFILEPICT block's record; nothing unless it is an MM_TWIPS picture
// of positive size whose hMF is a metafile.
std::optional<TwipsPicture> TwipsPictureOf(const METAFILEPICT& picture);

} // namespace platform
