// The raster surface draws what the image surface draws, pixel for pixel: each case makes
// the same calls on both and compares the pictures; what it cannot draw so, it says.
#include "platform/gdi/surfaces.h"
#include "platform/raster/raster_surface.h"
#include "platform/win.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

// Checks one drawing surface against another by running the same GDI calls on both. Text, Lines
// and Rectangles each return a closure that draws into whatever context it is given. DrawBoth runs
// such a closure on a QImage and on a PixelImage of the same size, and Difference compares the two
// pixel by pixel. The first test wants equal pictures and a surface that calls itself faithful;
// the second wants only the admission that it was not.
constexpr int32_t kWidth = 240;
constexpr int32_t kHeight = 120;

using Drawing = std::function<void(HDC)>;

// The two results of one drawing, with the raster surface's own verdict on it. The verdict is kept
// apart from the pixels, so a wrong picture that claims to be right can be told from one that owns
// up.
struct Pictures {
    QImage painted;
    std::optional<platform::PixelImage> rastered;
    bool faithful = false;
};

// Runs the closure twice, once for each context, so a Drawing must do the same on each call and
// not use up what it captured. Both contexts draw through pointers into p, which is why they are
// deleted before it is returned.
Pictures DrawBoth(const Drawing& draw, int16_t dpi) {
    Pictures p;
    p.painted = QImage(kWidth, kHeight, QImage::Format_RGB32);
    // A new QImage has undefined pixels. Both pictures must start white, or untouched areas would
    // count as differences.
    p.painted.fill(Qt::white);
    HDC painter = platform::CreateImageDC(&p.painted, dpi);
    draw(painter);
    DeleteDC(painter);
    p.rastered = platform::PixelImage::White(kWidth, kHeight);
    HDC raster = platform::CreateRasterDC(&*p.rastered, dpi);
    draw(raster);
    // Asked while the context still exists, since the answer is looked up by its handle, which
    // DeleteDC ends.
    p.faithful = platform::DrewFaithfully(raster);
    DeleteDC(raster);
    return p;
}

// "" when the pictures are equal, else how many pixels differ and where the first is.
std::string Difference(const Pictures& p) {
    int differing = 0;
    std::string first;
    for (int32_t y = 0; y < kHeight; ++y) {
        for (int32_t x = 0; x < kWidth; ++x) {
            // QImage returns 0xFFRRGGBB for this format. The mask drops the alpha byte, so white
            // reads as 0xFFFFFF and can be compared with the raster pixel.
            const uint32_t painted = p.painted.pixel(x, y) & 0xFFFFFF;
            const uint32_t rastered = p.rastered->get(x, y);
            // The count goes up only when the pixels differ, as && skips the right side otherwise,
            // and the text is made only while it was still 0. Rows are scanned from the top, so
            // the first difference is the topmost one, and the leftmost in its row.
            if (painted != rastered && differing++ == 0) {
                char text[80];
                std::snprintf(text, sizeof text, " first at (%d, %d): %06X painted, %06X rastered",
                              x, y, painted, rastered);
                first = text;
            }
        }
    }
    return differing ? std::to_string(differing) + " pixels differ," + first : "";
}

// A negative height asks for the character height, a positive one for the cell height and 0 for
// the default, as in GDI; the cases below use all three.
LOGFONT Font(const char* face, int16_t height, int16_t weight = 500) {
    LOGFONT log{};
    log.lfHeight = height;
    log.lfWeight = weight;
    // The struct was zeroed and the last byte is left out of the copy, so the name ends in a
    // terminator even when it is cut.
    std::strncpy(log.lfFaceName, face, sizeof log.lfFaceName - 1);
    return log;
}

// Text in the font at x offsets that put the glyphs on every quarter pixel, in the
// colour, aligned as given, in the background mode.
Drawing Text(LOGFONT log, COLORREF color, UINT align, int16_t mode, std::string text) {
    // Captures by value, because the closure is stored in a case table and runs after the
    // arguments of this call are gone.
    return [=](HDC hdc) {
        HFONT font = CreateFontIndirect(&log);
        HFONT old = SelectObject(hdc, font);
        SetTextColor(hdc, color);
        SetBkColor(hdc, 0x00E0FFE0);
        SetBkMode(hdc, mode);
        SetTextAlign(hdc, align);
        for (int16_t i = 0; i < 4; ++i) {
            // The four starts are (-6, 4), (55, 33), (116, 62) and (177, 91). With left alignment
            // the first begins off the picture, so clipping within a glyph is tested too.
            TextOut(hdc, int16_t(-6 + 61 * i), int16_t(4 + 29 * i), text.c_str(),
                    int16_t(text.size()));
        }
        // The old font goes back first, as a font still selected in a context must not be deleted.
        SelectObject(hdc, old);
        DeleteObject(font);
    };
}

Drawing Lines(int16_t style, COLORREF color) {
    return [=](HDC hdc) {
        HPEN pen = CreatePen(style, 0, color);
        HPEN old = SelectObject(hdc, pen);
        // Each entry is a start and an end. Many come in pairs drawn in opposite directions,
        // because GDI leaves out the end point: (10, 5) to (200, 5) stops at x 199, while (200, 8)
        // to (10, 8) stops at x 11. Others cross an edge of the 240 by 120 picture, cover a single
        // pixel or go nowhere.
        const POINT ends[][2] = {
            {{10, 5}, {200, 5}},    {{200, 8}, {10, 8}},    {{-7, 11}, {60, 11}},
            {{60, 14}, {-9, 14}},   {{200, 17}, {300, 17}}, {{300, 20}, {180, 20}},
            {{5, 30}, {5, 110}},    {{8, 110}, {8, 30}},    {{11, -5}, {11, 50}},
            {{14, 50}, {14, -8}},   {{17, 100}, {17, 140}}, {{20, 150}, {20, 90}},
            {{30, 40}, {31, 40}},   {{33, 40}, {33, 41}},   {{-20, 60}, {400, 60}},
            {{100, 63}, {100, 63}}, {{240, 66}, {-1, 66}},  {{50, 119}, {90, 119}},
        };
        for (const auto& e : ends) {
            // Only the entry from (100, 63) to itself meets this; a solid pen still tries it.
            if (style == PS_DOT && e[0].x == e[1].x && e[0].y == e[1].y) {
                continue; // a dotted line that goes nowhere is no map's
            }
            MoveTo(hdc, int16_t(e[0].x), int16_t(e[0].y));
            LineTo(hdc, int16_t(e[1].x), int16_t(e[1].y));
        }
        SelectObject(hdc, old);
        DeleteObject(pen);
    };
}

// The pen and brush are captured as handles and stay the caller's, so they must live until the
// closure has run for the last time. The closure puts the old ones back but deletes nothing.
Drawing Rectangles(HPEN pen, HBRUSH brush) {
    return [=](HDC hdc) {
        HPEN oldPen = SelectObject(hdc, pen);
        HBRUSH oldBrush = SelectObject(hdc, brush);
        // Inside, the smallest, a pixel beyond each edge, and out of sight.
        const RECT rects[] = {{10, 10, 30, 25},   {40, 10, 42, 12},    {-1, 40, 20, 60},
                              {100, -1, 130, 20}, {220, 90, 241, 110}, {50, 100, 70, 121},
                              {-30, 70, -10, 90}, {250, 10, 260, 20}};
        for (const RECT& r : rects) {
            Rectangle(hdc, int16_t(r.left), int16_t(r.top), int16_t(r.right), int16_t(r.bottom));
        }
        SelectObject(hdc, oldPen);
        SelectObject(hdc, oldBrush);
    };
}

struct Case {
    const char* name;
    int16_t dpi;
    Drawing draw;
};

TEST(RasterSurface, DrawsAsTheImageSurface) {
    const std::string names = "Ostaxa/37 Jorova Minor_1200 qgjy";
    const std::string latin = "\xC9leth/23 Vi\xDF\xF8r \x80 \x8C\x97\x99 ~!";
    // A COLORREF holds red in its lowest byte, so 0x000000C0 is a dark red and 0x0000A000 a green.
    // Both objects are shared by several cases and go only after the loop.
    HPEN red = CreatePen(PS_SOLID, 0, 0x000000C0);
    HBRUSH green = CreateSolidBrush(0x0000A000);
    const Case cases[] = {
        {"label font, black", 96,
         Text(Font("Courier", -17), 0, TA_LEFT | TA_TOP, TRANSPARENT, names)},
        {"label font, grey", 96,
         Text(Font("Courier", -17), 0x808080, TA_LEFT | TA_TOP, TRANSPARENT, names)},
        {"label font, light colour, opaque", 96,
         Text(Font("Courier", -17), 0x00C0A060, TA_LEFT | TA_TOP, OPAQUE, names)},
        {"centred on the baseline", 96,
         Text(Font("Courier", -13), 0x00800000, TA_CENTER | TA_BASELINE, TRANSPARENT, names)},
        {"right, bottom", 96,
         Text(Font("Courier", -11), 0, TA_RIGHT | TA_BOTTOM, TRANSPARENT, names)},
        {"Latin-1 and code page letters", 96,
         Text(Font("Courier", -17), 0, TA_LEFT | TA_TOP, TRANSPARENT, latin)},
        {"sans for Arial", 96,
         Text(Font("Arial", -15, 400), 0, TA_LEFT | TA_TOP, TRANSPARENT, names)},
        {"serif for Times New Roman", 96,
         Text(Font("Times New Roman", -15, 400), 0, TA_LEFT | TA_TOP, TRANSPARENT, latin)},
        {"a face not installed falls back to its pitch", 96,
         [&](HDC hdc) {
             // Needs a pitch and family that Font does not set, so it fills them in, builds a Text
             // closure and calls it at once. Capturing by reference is fine here, as the cases run
             // before this function returns.
             LOGFONT log = Font("Quorvex Nowhere Mono", -14);
             log.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
             Text(log, 0, TA_LEFT | TA_TOP, TRANSPARENT, names)(hdc);
         }},
        {"a cell height", 96, Text(Font("Courier", 20), 0, TA_LEFT | TA_TOP, TRANSPARENT, names)},
        {"the default height", 150,
         Text(Font("Courier", 0), 0, TA_LEFT | TA_TOP, TRANSPARENT, names)},
        {"small", 48, Text(Font("Courier", -6), 0, TA_LEFT | TA_TOP, TRANSPARENT, names)},
        {"large", 300,
         Text(Font("Courier", -40), 0x00202020, TA_LEFT | TA_TOP, TRANSPARENT, latin)},
        {"solid lines", 96, Lines(PS_SOLID, 0x00102030)},
        {"dotted lines", 96, Lines(PS_DOT, 0x00B00000)},
        {"filled, no outline", 96, Rectangles(HPEN(GetStockObject(NULL_PEN)), green)},
        {"outlined and filled", 96, Rectangles(red, green)},
        {"outlined, hollow", 96, Rectangles(red, HBRUSH(GetStockObject(NULL_BRUSH)))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Pictures p = DrawBoth(c.draw, c.dpi);
        EXPECT_TRUE(p.faithful);
        // Compared with "" rather than tested for emptiness, so that a failure prints the number
        // of differing pixels and the first position.
        EXPECT_EQ(Difference(p), "");
    }
    DeleteObject(red);
    DeleteObject(green);
}

// What the raster surface leaves to the image surface, it says it left.
TEST(RasterSurface, SaysWhatItCannotDrawAlike) {
    // Fixes colour, alignment and background mode to values the first test draws faithfully, so
    // that only the font or the text can be the reason for a refusal.
    auto font = [](LOGFONT log, const std::string& text) {
        return Text(log, 0, TA_LEFT | TA_TOP, TRANSPARENT, text);
    };
    auto italic = Font("Courier", -17);
    italic.lfItalic = 1;
    auto underlined = Font("Courier", -17);
    underlined.lfUnderline = 1;
    auto pen = [](int16_t style, int16_t width, POINT from, POINT to) -> Drawing {
        return [=](HDC hdc) {
            HPEN p = CreatePen(style, width, 0);
            HPEN old = SelectObject(hdc, p);
            MoveTo(hdc, int16_t(from.x), int16_t(from.y));
            LineTo(hdc, int16_t(to.x), int16_t(to.y));
            SelectObject(hdc, old);
            DeleteObject(p);
        };
    };
    // The left edge matters here: the first test draws a rectangle from x -1 faithfully, while the
    // one below from x -5 must be reported.
    auto outline = [](int16_t style, RECT r) -> Drawing {
        return [=](HDC hdc) {
            HPEN p = CreatePen(style, 0, 0);
            HPEN old = SelectObject(hdc, p);
            Rectangle(hdc, int16_t(r.left), int16_t(r.top), int16_t(r.right), int16_t(r.bottom));
            SelectObject(hdc, old);
            DeleteObject(p);
        };
    };
    const Case cases[] = {
        {"italic", 96, font(italic, "Ostaxa")},
        {"bold", 96, font(Font("Courier", -17, 700), "Ostaxa")},
        {"underlined", 96, font(underlined, "Ostaxa")},
        {"a TrueType face", 96, font(Font("DejaVu Sans", -17, 400), "Ostaxa")},
        {"a control character", 96,
         font(Font("Courier", -17), "Ost\x1b"
                                    "axa")},
        {"a soft hyphen", 96,
         font(Font("Courier", -17), "Ost\xAD"
                                    "axa")},
        {"a no-break space", 96,
         font(Font("Courier", -17), "Ost\xA0"
                                    "axa")},
        {"a slanted line", 96, pen(PS_SOLID, 0, {5, 5}, {50, 40})},
        {"a dashed line", 96, pen(PS_DASH, 0, {5, 5}, {50, 5})},
        {"a wide pen", 96, pen(PS_SOLID, 3, {5, 5}, {50, 5})},
        {"an outline further beyond the left edge", 96, outline(PS_SOLID, {-5, 40, 20, 60})},
        {"a rectangle one pixel wide", 96,
         [](HDC hdc) {
             // Uses the context's own pen, and the brush is a stock object, so there is nothing to
             // delete. The rectangle spans x 60 to 61, narrower than the two pixels of the
             // smallest one in Rectangles.
             SelectObject(hdc, GetStockObject(BLACK_BRUSH));
             Rectangle(hdc, 60, 60, 61, 70);
         }},
        {"a dotted outline", 96, outline(PS_DOT, {10, 10, 40, 30})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the verdict is checked. The pictures may differ or happen to match, as the surface
        // promises nothing once it says no.
        EXPECT_FALSE(DrawBoth(c.draw, c.dpi).faithful);
    }
    // A null handle gives false, so a context that was never made cannot pass for a faithful
    // drawing.
    EXPECT_FALSE(platform::DrewFaithfully(0));
}

} // namespace
