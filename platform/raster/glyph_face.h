// One face at one em size, drawn as the program's painter surfaces draw it with slight
// hinting: advances unhinted in 1/64 pixels, glyph images at a quarter-pixel grid along
// the line, heights in whole pixels.
#pragma once

#include "platform/raster/face_choice.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace platform {

// Coverage of a glyph, 0 to 255 a pixel, rows from the top; left and top place its first
// pixel from the pen position on the baseline (top counts up).
struct GlyphImage {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> coverage;
};

class GlyphFace {
  public:
    // Null when the file cannot be read at that size, or its heights are not whole pixels
    // (faces whose tables give fractional ones are placed by other rules).
    static std::unique_ptr<GlyphFace> Open(const FaceChoice& face, int32_t emPixels);
    ~GlyphFace();
    GlyphFace(const GlyphFace&) = delete;
    GlyphFace& operator=(const GlyphFace&) = delete;

    int32_t ascent() const { return ascent_; }
    int32_t descent() const { return descent_; }
    // The glyph of a character, 0 when the face has none.
    uint32_t glyphOf(char32_t c) const;
    // The glyph's advance in 1/64 pixels; nullopt when it cannot be loaded. Each call
    // loads the glyph: callers keep what they need.
    std::optional<int32_t> advance(uint32_t glyph);
    // The glyph's image with its outline moved right by quarter/4 pixel (0 to 4), kept
    // for the face's life; null when it cannot be drawn.
    const GlyphImage* image(uint32_t glyph, int32_t quarter);

  private:
    GlyphFace() = default;
    bool load(uint32_t glyph, int32_t shift64);

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    int32_t ascent_ = 0;
    int32_t descent_ = 0;
    std::map<std::pair<uint32_t, int32_t>, std::optional<GlyphImage>> images_;
};

} // namespace platform
