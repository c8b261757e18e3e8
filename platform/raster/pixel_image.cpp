#include "platform/raster/pixel_image.h"

#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

namespace platform {
namespace {

// Pictures are megabytes: in huge pages, the first touch of each 2 MB faults once
// instead of 512 times.
constexpr size_t kHugePage = size_t(2) << 20;

} // namespace

void PixelImage::Free::operator()(uint8_t* p) const {
    std::free(p);
}

std::optional<PixelImage> PixelImage::White(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    PixelImage image;
    image.width_ = width;
    image.height_ = height;
    const size_t size = image.size();
    const size_t room = (size + kHugePage - 1) / kHugePage * kHugePage;
    image.rows_.reset(static_cast<uint8_t*>(std::aligned_alloc(kHugePage, room)));
    if (!image.rows_) {
        return std::nullopt;
    }
    madvise(image.rows_.get(), room, MADV_HUGEPAGE);
    std::memset(image.rows_.get(), 0xFF, size);
    for (int32_t y = 0; y < height; ++y) {
        image.rows_.get()[size_t(y) * image.stride()] = 0;
    }
    return image;
}

} // namespace platform
