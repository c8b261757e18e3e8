/*
 * Opens a font file with FreeType at one pixel size and turns its glyphs into coverage images.
 * Open refuses a face whose heights would not be whole pixels, so the other methods can count on a
 * sized face. Advances and images both go through load, which overwrites the face's single glyph
 * slot; images are therefore copied out and cached.
 */
#include "platform/raster/glyph_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace platform {

std::unique_ptr<GlyphFace> GlyphFace::Open(const FaceChoice& choice, int32_t emPixels) {
    // Owned from the start, so each early return frees through the destructor whatever has been
    // opened.
    std::unique_ptr<GlyphFace> face(new GlyphFace);
    if (FT_Init_FreeType(&face->library_) != 0) {
        face->library_ = nullptr;
        return nullptr;
    }
    if (FT_New_Face(face->library_, choice.file.c_str(), choice.index, &face->face_) != 0) {
        face->face_ = nullptr;
        return nullptr;
    }
    // With both resolutions 0, FreeType assumes 72 dpi, where a point is a pixel; sizes are in
    // 1/64.
    if (!FT_IS_SCALABLE(face->face_) ||
        FT_Set_Char_Size(face->face_, 0, FT_F26Dot6(emPixels) * 64, 0, 0) != 0) {
        return nullptr;
    }
    // Heights come from the size's metrics unless the face has tables of its own (TrueType
    // and OpenType files), which give fractional heights placed by other rules.
    if (FT_IS_SFNT(face->face_)) {
        return nullptr;
    }
    const FT_Size_Metrics& metrics = face->face_->size->metrics;
    if (metrics.ascender % 64 != 0 || metrics.descender % 64 != 0) {
        return nullptr;
    }
    // FreeType's descender is negative below the baseline: 832 and -192 give ascent 13 and descent
    // 3.
    face->ascent_ = int32_t(metrics.ascender / 64);
    face->descent_ = int32_t(-metrics.descender / 64);
    return face;
}

// The face goes first, because closing the library also destroys its faces.
GlyphFace::~GlyphFace() {
    if (face_) {
        FT_Done_Face(face_);
    }
    if (library_) {
        FT_Done_FreeType(library_);
    }
}

uint32_t GlyphFace::glyphOf(char32_t c) const {
    return FT_Get_Char_Index(face_, FT_ULong(c));
}

// The shift stays set on the face, so every load sets its own, even 0.
bool GlyphFace::load(uint32_t glyph, int32_t shift64) {
    FT_Vector shift{shift64, 0};
    FT_Set_Transform(face_, nullptr, &shift);
    return FT_Load_Glyph(face_, glyph,
                         FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0;
}

std::optional<int32_t> GlyphFace::advance(uint32_t glyph) {
    if (!load(glyph, 0)) {
        return std::nullopt;
    }
    // The unhinted advance, 16.16 pixels, to 1/64 pixels.
    return int32_t(face_->glyph->linearHoriAdvance >> 10);
}

const GlyphImage* GlyphFace::image(uint32_t glyph, int32_t quarter) {
    // A failed glyph keeps its empty entry and is not tried again. Map nodes do not move, so
    // pointers handed out earlier survive later insertions.
    auto [at, added] = images_.try_emplace({glyph, quarter});
    if (added) {
        if (load(glyph, quarter * 16) && FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_LIGHT) == 0 &&
            face_->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            const FT_Bitmap& bitmap = face_->glyph->bitmap;
            GlyphImage image{face_->glyph->bitmap_left,
                             face_->glyph->bitmap_top,
                             int32_t(bitmap.width),
                             int32_t(bitmap.rows),
                             {}};
            image.coverage.resize(size_t(image.width) * size_t(image.height));
            for (int32_t y = 0; y < image.height; ++y) {
                const uint8_t* row = bitmap.buffer + ptrdiff_t(y) * bitmap.pitch;
                std::copy(row, row + image.width,
                          image.coverage.begin() + ptrdiff_t(y) * image.width);
            }
            at->second = std::move(image);
        }
    }
    return at->second ? &*at->second : nullptr;
}

} // namespace platform
