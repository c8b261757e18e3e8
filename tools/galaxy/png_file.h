// The map picture as a PNG file, encoded for speed: maps are mostly white, so rows
// without a filter and zlib's fastest level give a smaller file than the usual adaptive
// filters at the default level, in a fraction of the time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Rows of 32-bit pixels 0xAARRGGBB from the top (the alpha is not kept), `stride` pixels
// apart, and the resolution in dots per metre.
struct PngPixels {
    const uint32_t* pixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    size_t stride = 0;
    int32_t dotsPerMeterX = 0;
    int32_t dotsPerMeterY = 0;
};

// Rows as a PNG holds them before compression: each a filter byte, 0 (none), then the
// red, green and blue bytes of every pixel; 3 * width + 1 bytes a row.
struct PngRows {
    const uint8_t* data = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t dotsPerMeterX = 0;
    int32_t dotsPerMeterY = 0;
};

// The picture as an 8-bit RGB PNG, with its resolution in a pHYs chunk. Empty if there
// are no pixels.
std::string EncodePng(const PngRows& rows);
std::string EncodePng(const PngPixels& image);
