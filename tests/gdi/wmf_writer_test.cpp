// Metafile pictures written as placeable Windows metafiles, read back by our own reader
// and by an independent one (wmf2svg), and what playing a metafile leaves behind.
#include "platform/surfaces.h"
#include "platform/win.h"
#include "platform/wmf.h"
#include "tests/support/wmf2svg.h"
#include "tests/support/wmf_reader.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr int16_t kSide = 16000;

// A picture recorded as the clipboard's is: the window's origin at the top-left corner
// of a 16000-twip square, y growing upwards.
struct Picture {
    Picture() : hdc(CreateMetaFile(nullptr)) {
        SetWindowExt(hdc, kSide, kSide);
        SetWindowOrg(hdc, 0, kSide);
        LOGFONT log{};
        log.lfHeight = -260;
        log.lfWeight = FW_MEDIUM;
        std::strcpy(log.lfFaceName, "Courier");
        font = CreateFontIndirect(&log);
        oldFont = SelectObject(hdc, font);
    }
    ~Picture() {
        DeleteObject(font);
        if (mf != 0) {
            DeleteMetaFile(mf);
        }
    }
    std::vector<uint8_t> bytes(int16_t mm = MM_TWIPS, int16_t cx = kSide, int16_t cy = kSide) {
        if (mf == 0) {
            SelectObject(hdc, oldFont);
            mf = CloseMetaFile(hdc);
        }
        std::optional<platform::TwipsPicture> picture = platform::TwipsPictureOf({mm, cx, cy, mf});
        return picture ? platform::PlaceableMetaFile(*picture) : std::vector<uint8_t>();
    }
    HDC hdc;
    HFONT font, oldFont;
    HMETAFILE mf = 0;
};

// The map's pieces: a planet at the top edge with its label, a dotted grid line, texts
// with and without characters, and one below the picture.
void DrawPieces(HDC hdc) {
    SetTextAlign(hdc, TA_CENTER | TA_BOTTOM);
    TextOut(hdc, 8000, kSide, "Top", 3);
    Rectangle(hdc, 7980, kSide - 20, 8020, kSide + 20);
    TextOut(hdc, 4000, 8000, "Mid", 3); // the same state: nothing set again
    HPEN dot = CreatePen(PS_DOT, 0, 0x800000);
    HPEN old = SelectObject(hdc, dot);
    SetTextColor(hdc, 0x800000);
    MoveTo(hdc, 800, 0);
    LineTo(hdc, 800, 15000);
    SetTextAlign(hdc, TA_LEFT | TA_TOP);
    TextOut(hdc, 0, 0, "", 0);
    TextOut(hdc, 0, -180, "Below", 5);
    SelectObject(hdc, old);
    DeleteObject(dot);
}

size_t Count(const wmf::File& file, uint16_t function) {
    size_t n = 0;
    for (const wmf::Record& r : file.records) {
        n += r.function == function ? 1 : 0;
    }
    return n;
}

TEST(PlaceableMetaFile, TurnsTheTwipsPictureUprightWithTheStateOfEachDrawing) {
    Picture picture;
    DrawPieces(picture.hdc);
    std::string error;
    std::optional<wmf::File> file = wmf::Read(picture.bytes(), error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->left, 0);
    EXPECT_EQ(file->top, 0);
    EXPECT_EQ(file->right, kSide);
    EXPECT_EQ(file->bottom, kSide);
    EXPECT_EQ(file->inch, 1440);
    EXPECT_EQ(file->windowOrgX, 0);
    EXPECT_EQ(file->windowOrgY, 0);
    EXPECT_EQ(file->windowExtX, kSide);
    EXPECT_EQ(file->windowExtY, kSide);

    ASSERT_EQ(file->texts.size(), 3u); // the empty text is left out
    const wmf::Text& top = file->texts[0];
    EXPECT_EQ(top.text, "Top");
    EXPECT_EQ(top.x, 8000);
    EXPECT_EQ(top.y, 0); // the picture's top edge
    EXPECT_EQ(top.align, TA_CENTER | TA_BOTTOM);
    EXPECT_EQ(top.color, 0x000000u);
    EXPECT_EQ(top.bkMode, OPAQUE);
    EXPECT_EQ(top.bkColor, 0xFFFFFFu);
    EXPECT_EQ(top.font.face, "Courier");
    EXPECT_EQ(top.font.height, -260);
    EXPECT_EQ(top.font.weight, FW_MEDIUM);
    EXPECT_EQ(file->texts[1].text, "Mid");
    EXPECT_EQ(file->texts[1].y, 8000);
    const wmf::Text& below = file->texts[2];
    EXPECT_EQ(below.text, "Below");
    EXPECT_EQ(below.y, kSide + 180);
    EXPECT_EQ(below.align, TA_LEFT | TA_TOP);
    EXPECT_EQ(below.color, 0x800000u);

    ASSERT_EQ(file->rectangles.size(), 1u);
    const wmf::Rectangle& square = file->rectangles[0];
    EXPECT_EQ(square.left, 7980);
    EXPECT_EQ(square.top, -20);
    EXPECT_EQ(square.right, 8020);
    EXPECT_EQ(square.bottom, 20);
    EXPECT_EQ(square.pen.style, PS_SOLID);
    EXPECT_EQ(square.pen.color, 0x000000u);
    EXPECT_EQ(square.brush.style, 0u); // solid
    EXPECT_EQ(square.brush.color, 0xFFFFFFu);

    ASSERT_EQ(file->lines.size(), 1u);
    const wmf::Line& line = file->lines[0];
    EXPECT_EQ(line.x1, 800);
    EXPECT_EQ(line.y1, kSide);
    EXPECT_EQ(line.x2, 800);
    EXPECT_EQ(line.y2, 1000);
    EXPECT_EQ(line.pen.style, PS_DOT);
    EXPECT_EQ(line.pen.width, 0);
    EXPECT_EQ(line.pen.color, 0x800000u);

    // Each state is written when a drawing first needs it: one font, the two alignments,
    // two text colours, the black pen and the dotted one that replaces it (deleting it).
    EXPECT_EQ(Count(*file, 0x02FB), 1u);
    EXPECT_EQ(Count(*file, 0x012E), 2u);
    EXPECT_EQ(Count(*file, 0x0209), 2u);
    EXPECT_EQ(Count(*file, 0x02FA), 2u);
    EXPECT_EQ(Count(*file, 0x01F0), 1u);
    EXPECT_EQ(file->objects, 4); // font, brush, two pens while one replaces the other
}

TEST(PlaceableMetaFile, HoldsPointsBeyondSixteenBitsAtTheLimit) {
    Picture picture;
    MoveTo(picture.hdc, 0, -32000); // 48000 twips below the top edge
    LineTo(picture.hdc, 100, kSide);
    std::string error;
    std::optional<wmf::File> file = wmf::Read(picture.bytes(), error);
    ASSERT_TRUE(file) << error;
    ASSERT_EQ(file->lines.size(), 1u);
    EXPECT_EQ(file->lines[0].y1, 32767);
    EXPECT_EQ(file->lines[0].y2, 0);
}

TEST(TwipsPictureOf, TakesOnlyTwipsPicturesOfAMetafile) {
    Picture picture;
    EXPECT_FALSE(picture.bytes().empty());
    struct Case {
        int16_t mm, cx, cy;
    };
    for (Case c : {Case{MM_TEXT, kSide, kSide}, Case{MM_ANISOTROPIC, kSide, kSide},
                   Case{MM_TWIPS, 0, kSide}, Case{MM_TWIPS, kSide, -1}}) {
        EXPECT_TRUE(picture.bytes(c.mm, c.cx, c.cy).empty()) << c.mm << " " << c.cx << " " << c.cy;
    }
    HDC notMeta = platform::CreateRecordingDC();
    EXPECT_FALSE(platform::TwipsPictureOf({MM_TWIPS, kSide, kSide, notMeta}));
    DeleteDC(notMeta);
}

TEST(WmfReader, FindsABrokenChecksumAndATruncatedFile) {
    Picture picture;
    DrawPieces(picture.hdc);
    std::vector<uint8_t> bytes = picture.bytes();
    std::string error;
    ASSERT_TRUE(wmf::Read(bytes, error)) << error;
    std::vector<uint8_t> wider = bytes;
    wider[10] ^= 1; // the bounding box's right edge
    EXPECT_FALSE(wmf::Read(wider, error));
    EXPECT_EQ(error, "the placeable header's checksum is wrong");
    std::vector<uint8_t> shorter(bytes.begin(), bytes.end() - 6); // no end-of-file record
    EXPECT_FALSE(wmf::Read(shorter, error));
}

// wmf2svg from libwmf, an independent reader, shows the picture upright and in its
// proportions, with each label by its square.
TEST(PlaceableMetaFile, AnIndependentReaderShowsThePlanetsInPlace) {
    if (!wmf::HaveWmf2Svg()) {
        GTEST_SKIP() << "wmf2svg (libwmf-bin) is not installed";
    }
    struct Drawn {
        int16_t x, y;
        UINT align;
        const char* label;
    };
    const Drawn drawn[] = {{16000, 16000, TA_RIGHT | TA_TOP, "Corner"},
                           {8000, 8000, TA_LEFT | TA_BASELINE, "Middle"},
                           {1000, 15000, TA_CENTER | TA_BOTTOM, "High"},
                           {15000, 1000, TA_RIGHT | TA_BOTTOM, "Low"},
                           {3000, 4000, TA_LEFT | TA_TOP, ""}};
    Picture picture;
    std::vector<wmf::Planet> planets;
    for (const Drawn& d : drawn) {
        SetTextAlign(picture.hdc, d.align);
        TextOut(picture.hdc, d.x, d.y, d.label, int16_t(std::strlen(d.label)));
        Rectangle(picture.hdc, d.x - 20, d.y - 20, d.x + 20, d.y + 20);
        planets.push_back({d.x, kSide - d.y, d.label});
    }
    std::string error;
    std::optional<wmf::Svg> svg = wmf::Wmf2Svg(picture.bytes(), error);
    ASSERT_TRUE(svg) << error;
    EXPECT_EQ(wmf::CheckPlanets(*svg, planets), "");
}

// Playing sets back the mapping, colours, alignment, position and objects it changed,
// so that whoever plays a picture draws on afterwards in the set-up it had.
TEST(PlayMetaFile, LeavesTheContextAsItFoundIt) {
    HDC meta = CreateMetaFile(nullptr);
    SetWindowExt(meta, kSide, kSide);
    SetWindowOrg(meta, 0, kSide);
    SetTextColor(meta, 0x800000);
    SetBkMode(meta, TRANSPARENT);
    SetBkColor(meta, 0x00FF00);
    SetTextAlign(meta, TA_CENTER | TA_TOP);
    SetBrushOrg(meta, 3, 3);
    MoveTo(meta, 5, 5);
    SelectObject(meta, GetStockObject(NULL_BRUSH));
    SetMapMode(meta, MM_ANISOTROPIC);
    SetViewportExt(meta, 1, 1);
    SetViewportOrg(meta, 7, 7);
    HMETAFILE mf = CloseMetaFile(meta);

    HDC hdc = platform::CreateRecordingDC({96});
    SetMapMode(hdc, MM_TWIPS);
    SetViewportOrg(hdc, 10, 1000);
    SetTextColor(hdc, 0x0000FF);
    MoveTo(hdc, -1, -2);
    POINT before{1440, 1440};
    LPtoDP(hdc, &before, 1);
    HBRUSH brush = CreateSolidBrush(0x00FF00);
    SelectObject(hdc, brush);
    ASSERT_EQ(PlayMetaFile(hdc, mf), TRUE);
    EXPECT_EQ(GetMapMode(hdc), MM_TWIPS);
    EXPECT_EQ(GetWindowOrg(hdc), 0u);
    EXPECT_EQ(GetViewportOrg(hdc), DWORD(MAKELONG(10, 1000)));
    POINT after{1440, 1440};
    LPtoDP(hdc, &after, 1);
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(GetTextColor(hdc), 0x0000FFu);
    EXPECT_EQ(GetTextAlign(hdc), TA_LEFT | TA_TOP);
    EXPECT_EQ(SetBkMode(hdc, OPAQUE), OPAQUE);
    EXPECT_EQ(SetBkColor(hdc, 0xFFFFFF), 0xFFFFFFu);
    EXPECT_EQ(SetBrushOrg(hdc, 0, 0), 0u);
    EXPECT_EQ(MoveTo(hdc, 0, 0), DWORD(MAKELONG(WORD(-1), WORD(-2))));
    EXPECT_EQ(SelectObject(hdc, GetStockObject(WHITE_BRUSH)), brush);
    DeleteObject(brush);
    DeleteMetaFile(mf);
    DeleteDC(hdc);
}

} // namespace
