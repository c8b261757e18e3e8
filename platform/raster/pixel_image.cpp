#include "platform/raster/pixel_image.h"

#include <algorithm>
#include <new>

namespace platform {

std::optional<PixelImage> PixelImage::White(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    const size_t count = size_t(width) * size_t(height);
    PixelImage image{width, height, std::unique_ptr<uint32_t[]>(new (std::nothrow) uint32_t[count])};
    if (!image.pixels) {
        return std::nullopt;
    }
    std::fill_n(image.pixels.get(), count, 0xFFFFFFFFu);
    return image;
}

} // namespace platform
