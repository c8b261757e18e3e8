// A picture in memory for the raster surface to draw on: 32-bit pixels 0xFFRRGGBB, rows
// from the top, as a PNG encoder reads them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

struct PixelImage {
    int32_t width = 0;
    int32_t height = 0;
    std::unique_ptr<uint32_t[]> pixels;

    uint32_t* row(int32_t y) { return pixels.get() + size_t(y) * size_t(width); }
    const uint32_t* row(int32_t y) const { return pixels.get() + size_t(y) * size_t(width); }

    // A white picture of this size; nullopt when the size is not positive or the memory
    // cannot be had. Each pixel is written once, by the fill.
    static std::optional<PixelImage> White(int32_t width, int32_t height);
};

} // namespace platform
