// A picture in memory for the raster surface to draw on, in the rows a PNG file holds
// before compression: each row a filter byte (0, none) and then the red, green and blue
// bytes of every pixel, rows from the top. An encoder takes the rows as they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

class PixelImage {
  public:
    // A white picture of this size; nullopt when the size is not positive or the memory
    // cannot be had.
    static std::optional<PixelImage> White(int32_t width, int32_t height);

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    size_t stride() const { return 3 * size_t(width_) + 1; }
    // All the rows, filter bytes included.
    const uint8_t* rows() const { return rows_.get(); }
    size_t size() const { return stride() * size_t(height_); }
    // Whether nothing has been written since the picture was made white (a white fill
    // then has nothing to do).
    bool allWhite() const { return allWhite_; }
    // The bytes of the pixel at (x, y), which must be inside, for writing.
    uint8_t* pixel(int32_t x, int32_t y) {
        allWhite_ = false;
        return rows_.get() + offset(x, y);
    }
    // 0xRRGGBB at (x, y), which must be inside.
    uint32_t get(int32_t x, int32_t y) const {
        const uint8_t* p = rows_.get() + offset(x, y);
        return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
    void put(int32_t x, int32_t y, uint32_t rgb) {
        uint8_t* p = pixel(x, y);
        p[0] = uint8_t(rgb >> 16);
        p[1] = uint8_t(rgb >> 8);
        p[2] = uint8_t(rgb);
    }

  private:
    size_t offset(int32_t x, int32_t y) const { return size_t(y) * stride() + 1 + 3 * size_t(x); }
    struct Free {
        void operator()(uint8_t* p) const;
    };
    int32_t width_ = 0;
    int32_t height_ = 0;
    bool allWhite_ = true;
    std::unique_ptr<uint8_t, Free> rows_;
};

} // namespace platform
