// The font file that the program's painter surfaces draw a family list with, found in
// fontconfig's lists the way Qt's font database makes its choice, for surfaces that draw
// text themselves and must draw it as those do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct FaceChoice {
    std::string family;
    std::string file;
    int32_t index = 0;
};

// Reads fontconfig's configuration and font lists on a thread of its own while the object
// lives, for a caller that has other work to do first: reading them takes longer than
// drawing all the text of a map. ChooseFace waits for it.
class FontconfigPreload {
  public:
    FontconfigPreload();
    ~FontconfigPreload();
    FontconfigPreload(const FontconfigPreload&) = delete;
    FontconfigPreload& operator=(const FontconfigPreload&) = delete;
};

// The upright face of the first listed family that is installed, of the style nearest
// to weight (1 to 1000). nullopt when no listed family is installed by that name (a
// generic family such as "monospace" is resolved by other rules), when the family has no
// upright style, or when a style's weight is one that fontconfig and Qt may translate
// differently.
std::optional<FaceChoice> ChooseFace(const std::vector<std::string>& families, int32_t weight);

// Whether fontconfig has the face drawn as the raster surface draws it, at emPixels:
// antialiased, with slight hinting, without the autohinter, not made bold or slanted.
bool DrawsWithSlightHinting(const FaceChoice& face, int32_t emPixels);

} // namespace platform
