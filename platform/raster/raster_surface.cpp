#include "platform/raster/raster_surface.h"

#include "platform/codepage.h"
#include "platform/core/device_context.h"
#include "platform/core/font_families.h"
#include "platform/raster/glyph_face.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace platform {
namespace {

uint32_t PixelOf(COLORREF c) {
    return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) |
           GetBValue(c);
}

// Each of the four bytes of x times a / 255, rounded as the painter rounds it.
uint32_t ByteMul(uint32_t x, uint32_t a) {
    uint32_t t = (x & 0xFF00FFu) * a;
    t = ((t + ((t >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
    x = ((x >> 8) & 0xFF00FFu) * a;
    x = (x + ((x >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
    return x | t;
}

// The colour laid over the pixel with this coverage (1 to 254).
uint32_t Blend(uint32_t pixel, uint32_t color, uint32_t coverage) {
    const uint32_t over = ByteMul(color, coverage);
    return over + ByteMul(pixel, 255 - (over >> 24));
}

// What a byte of text draws in a font: its glyph (0: none the painter draws alike), its
// advance in 1/64 pixels and its images at each quarter pixel, as they are first needed.
struct ByteGlyph {
    bool known = false;
    uint32_t glyph = 0;
    int32_t advance = 0;
    std::array<const GlyphImage*, 5> images{};
};

struct Realised {
    FontDesc desc;
    int32_t pixelHeight;
    std::unique_ptr<GlyphFace> face; // null: a font this surface cannot draw as the painter
    std::array<ByteGlyph, 256> bytes{};
};

class RasterSurface : public Surface {
  public:
    RasterSurface(PixelImage* image, int16_t dpi) : image_(image), dpi_(dpi) {}

    SurfaceCaps caps() const override {
        return {dpi_, dpi_, image_->width(), image_->height(), 0, 0};
    }
    bool faithful() const { return faithful_; }

    TextBox measure(const RealFont& font, std::string_view text) override {
        Realised* r = realise(font);
        if (!r) {
            return {0, 0, 0};
        }
        int32_t width = 0;
        for (char c : text) {
            const ByteGlyph* g = glyphOf(*r, c);
            if (!g) {
                return {0, 0, 0};
            }
            width += g->advance;
        }
        return {(width + 32) >> 6, r->face->ascent() + r->face->descent(), r->face->ascent()};
    }

    void drawText(const RealFont& font, DevicePoint p, const TextBox& box, std::string_view text,
                  COLORREF color, const COLORREF* background) override {
        if (background) {
            fill(p.x, p.y, p.x + box.width, p.y + box.height, PixelOf(*background));
        }
        Realised* r = realise(font);
        if (!r) {
            return;
        }
        const uint32_t pixel = PixelOf(color);
        const int32_t baseline = p.y + box.ascent;
        int32_t pen = p.x * 64;
        for (char c : text) {
            ByteGlyph* g = glyphOf(*r, c);
            if (!g) {
                return;
            }
            // Glyphs sit on a grid of quarter pixels, each nudged a 64th to the right first.
            const int32_t quarter = pen == 0 ? 0 : (((pen & 63) + 1) * 4) >> 6;
            const GlyphImage*& image = g->images[size_t(quarter)];
            if (!image && !(image = r->face->image(g->glyph, quarter))) {
                faithful_ = false;
                return;
            }
            put(*image, (pen >> 6) + image->left, baseline - image->top, pixel);
            pen += g->advance;
        }
    }

    void drawLine(const RealPen& pen, DevicePoint from, DevicePoint to) override {
        if (pen.style == PS_NULL) {
            return;
        }
        if (!plainPen(pen)) {
            return;
        }
        const uint32_t pixel = PixelOf(pen.color);
        const bool dotted = pen.style == PS_DOT;
        if (from.x == to.x && from.y == to.y) {
            // The painter sets the one pixel of a line that goes nowhere.
            faithful_ = faithful_ && !dotted;
            set(from.x, from.y, pixel);
        } else if (from.y == to.y) {
            run(from.x, to.x, image_->width(), dotted, [&](int32_t x) { set(x, from.y, pixel); });
        } else if (from.x == to.x) {
            run(from.y, to.y, image_->height(), dotted, [&](int32_t y) { set(from.x, y, pixel); });
        } else {
            faithful_ = false;
        }
    }

    void drawRectangle(const RealPen& pen, const BrushDesc& brush, DeviceRect r) override {
        const bool outlined = pen.style != PS_NULL;
        if ((outlined && (!plainPen(pen) || pen.style != PS_SOLID)) || r.right - r.left < 2 ||
            r.bottom - r.top < 2) {
            faithful_ = false;
            return;
        }
        // The figure ends one pixel before its right and bottom coordinates; without an
        // outline, the fill ends a pixel before that.
        if (outlined) {
            // The painter outlines a rectangle that reaches at most a pixel beyond the
            // picture's edges whole; one further out is stroked as a path, which leaves
            // out the bottom-right corner.
            const int32_t width = image_->width(), height = image_->height();
            const bool whole =
                r.left >= -1 && r.top >= -1 && r.right <= width + 1 && r.bottom <= height + 1;
            const bool unseen = r.right <= 0 || r.bottom <= 0 || r.left >= width || r.top >= height;
            if (!whole && !unseen) {
                faithful_ = false;
                return;
            }
            const uint32_t pixel = PixelOf(pen.color);
            fill(r.left, r.top, r.right, r.top + 1, pixel);
            fill(r.left, r.bottom - 1, r.right, r.bottom, pixel);
            fill(r.left, r.top, r.left + 1, r.bottom, pixel);
            fill(r.right - 1, r.top, r.right, r.bottom, pixel);
            if (brush.style != kBrushNull) {
                fill(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1, PixelOf(brush.color));
            }
        } else if (brush.style != kBrushNull) {
            fill(r.left, r.top, r.right - 1, r.bottom - 1, PixelOf(brush.color));
        }
    }

  private:
    // The font realised for drawing; null (and the picture no longer faithful) when this
    // surface cannot draw it as the painter does.
    Realised* realise(const RealFont& font) {
        Realised* found = nullptr;
        for (const std::unique_ptr<Realised>& r : fonts_) {
            if (r->pixelHeight == font.pixelHeight && r->desc == *font.desc) {
                found = r.get();
                break;
            }
        }
        if (!found) {
            fonts_.push_back(std::make_unique<Realised>(
                Realised{*font.desc, font.pixelHeight, open(*font.desc, font.pixelHeight)}));
            found = fonts_.back().get();
        }
        if (!found->face) {
            faithful_ = false;
            return nullptr;
        }
        return found;
    }

    std::unique_ptr<GlyphFace> open(const FontDesc& desc, int32_t pixelHeight) const {
        const LOGFONT& log = desc.log;
        const int32_t weight = FontWeight(log);
        // Bold is made up from a lighter face, and slants and lines are drawn by other rules.
        if (weight >= 600 || log.lfItalic || log.lfUnderline || log.lfStrikeOut ||
            log.lfEscapement != 0) {
            return nullptr;
        }
        std::optional<FaceChoice> choice = ChooseFace(FontFamilies(log), weight);
        if (!choice) {
            return nullptr;
        }
        std::unique_ptr<GlyphFace> cellFace;
        const int32_t em = EmPixels(pixelHeight, dpi_, [&](int32_t at) {
            cellFace = GlyphFace::Open(*choice, at);
            return cellFace ? cellFace->ascent() + cellFace->descent() : 0;
        });
        if (pixelHeight > 0 && !cellFace) {
            return nullptr;
        }
        if (!DrawsWithSlightHinting(*choice, em)) {
            return nullptr;
        }
        return GlyphFace::Open(*choice, em);
    }

    // The glyph of a byte of text when the painter draws its character as that glyph
    // alone: not a control, the no-break space or the soft hyphen (which it draws otherwise
    // or not at all), and one the face has (the painter takes missing ones from another
    // face). Null, and the picture no longer faithful, for any other.
    ByteGlyph* glyphOf(Realised& font, char byte) {
        ByteGlyph& g = font.bytes[static_cast<unsigned char>(byte)];
        if (!g.known) {
            g.known = true;
            const char32_t c = AnsiToUnicode(std::string_view(&byte, 1)).front();
            const bool plain = (c >= 0x20 && c < 0x7F) || (c > 0xA0 && c != 0xAD);
            std::optional<int32_t> advance;
            if (plain && (g.glyph = font.face->glyphOf(c)) != 0) {
                advance = font.face->advance(g.glyph);
            }
            g.glyph = advance ? g.glyph : 0;
            g.advance = advance.value_or(0);
        }
        if (g.glyph == 0) {
            faithful_ = false;
            return nullptr;
        }
        return &g;
    }

    bool plainPen(const RealPen& pen) {
        if (pen.width > 1 || (pen.style != PS_SOLID && pen.style != PS_DOT)) {
            faithful_ = false;
            return false;
        }
        return true;
    }

    // The pixels of a straight line from a to b along an axis of `size` pixels: those from
    // the lower end up to one before the higher, whichever way it runs. A dotted line sets
    // every third pixel, counted from its first pixel in its own direction (the one before
    // `a` when it runs backwards), the count starting again where the line enters the
    // picture.
    template <typename Set> void run(int32_t a, int32_t b, int32_t size, bool dotted, Set set) {
        const int32_t low = std::max(std::min(a, b), 0);
        const int32_t high = std::min(std::max(a, b), size);
        if (!dotted) {
            for (int32_t i = low; i < high; ++i) {
                set(i);
            }
        } else if (a < b) {
            const int32_t first = std::max(a, -1);
            for (int32_t i = low; i < high; ++i) {
                if ((i - first) % 3 == 0) {
                    set(i);
                }
            }
        } else {
            const int32_t first = std::min(a, size + 1) - 1;
            for (int32_t i = low; i < high; ++i) {
                if ((first - i) % 3 == 0) {
                    set(i);
                }
            }
        }
    }

    void set(int32_t x, int32_t y, uint32_t pixel) {
        if (x >= 0 && y >= 0 && x < image_->width() && y < image_->height()) {
            image_->put(x, y, pixel);
        }
    }

    // Pixels left..right-1 of rows top..bottom-1.
    void fill(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t pixel) {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, image_->width());
        bottom = std::min(bottom, image_->height());
        const bool white = (pixel & 0xFFFFFF) == 0xFFFFFF;
        if (white && image_->allWhite()) {
            return; // a window's erase, on a picture that is white already
        }
        for (int32_t y = top; y < bottom && left < right; ++y) {
            if (white) {
                std::memset(image_->pixel(left, y), 0xFF, 3 * size_t(right - left));
            } else {
                for (int32_t x = left; x < right; ++x) {
                    image_->put(x, y, pixel);
                }
            }
        }
    }

    void put(const GlyphImage& glyph, int32_t x0, int32_t y0, uint32_t pixel) {
        const int32_t left = std::max(0, -x0), right = std::min(glyph.width, image_->width() - x0);
        const int32_t top = std::max(0, -y0),
                      bottom = std::min(glyph.height, image_->height() - y0);
        const auto r = uint8_t(pixel >> 16), g = uint8_t(pixel >> 8), b = uint8_t(pixel);
        for (int32_t y = top; y < bottom && left < right; ++y) {
            const uint8_t* coverage = glyph.coverage.data() + size_t(y) * size_t(glyph.width);
            uint8_t* p = image_->pixel(x0 + left, y0 + y);
            for (int32_t x = left; x < right; ++x, p += 3) {
                const uint32_t c = coverage[x];
                if (c == 255) {
                    p[0] = r, p[1] = g, p[2] = b;
                } else if (c != 0) {
                    const uint32_t under =
                        0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
                    const uint32_t over = Blend(under, pixel, c);
                    p[0] = uint8_t(over >> 16), p[1] = uint8_t(over >> 8), p[2] = uint8_t(over);
                }
            }
        }
    }

    PixelImage* image_;
    int16_t dpi_;
    std::vector<std::unique_ptr<Realised>> fonts_;
    bool faithful_ = true;
};

} // namespace

HDC CreateRasterDC(PixelImage* image, int16_t dpi) {
    if (!image || !image->rows() || dpi <= 0) {
        return 0;
    }
    return CreateContext(std::make_unique<RasterSurface>(image, dpi));
}

bool DrewFaithfully(HDC hdc) {
    DeviceContext* dc = FindContext(hdc);
    auto* surface = dc ? dynamic_cast<RasterSurface*>(dc->surface.get()) : nullptr;
    return surface && surface->faithful();
}

} // namespace platform
