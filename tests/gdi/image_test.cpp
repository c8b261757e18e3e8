// What the image surface puts into pixels: text boxes placed by the alignment flags,
// lines without their end point, rectangles, fonts realised for the resolution.
#include "platform/gdi/font_faces.h"
#include "platform/gdi/surfaces.h"
#include "platform/win.h"

#include <QFontInfo>
#include <QImage>
#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

struct Canvas {
    explicit Canvas(int16_t dpi = 96) : image(200, 200, QImage::Format_RGB32) {
        image.fill(Qt::white);
        hdc = platform::CreateImageDC(&image, dpi);
    }
    ~Canvas() { DeleteDC(hdc); }
    // Finishes drawing (the painter ends with the context) and gives the pixels.
    const QImage& done() {
        DeleteDC(hdc);
        hdc = 0;
        return image;
    }
    QImage image;
    HDC hdc;
};

// The bounding box of the pixels that are not white.
QRect Inked(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kWhite) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// An opaque red box under the text shows exactly where the text box lies.
TEST(ImageSurface, AlignmentPlacesTheTextBoxAtTheReferencePoint) {
    struct Case {
        UINT align;
        const char* name;
    };
    for (Case k : {Case{TA_LEFT | TA_TOP, "left top"}, Case{TA_RIGHT | TA_TOP, "right top"},
                   Case{TA_CENTER | TA_TOP, "center top"}, Case{TA_LEFT | TA_BOTTOM, "left bottom"},
                   Case{TA_CENTER | TA_BOTTOM, "center bottom"},
                   Case{TA_LEFT | TA_BASELINE, "left baseline"},
                   Case{TA_RIGHT | TA_BASELINE, "right baseline"}}) {
        Canvas c;
        SetBkColor(c.hdc, 0x0000FF);
        SetTextAlign(c.hdc, k.align);
        DWORD extent = GetTextExtent(c.hdc, "Xg", 2);
        int w = LOWORD(extent), h = HIWORD(extent);
        TextOut(c.hdc, 100, 100, "Xg", 2);
        QRect box = Inked(c.done());
        EXPECT_EQ(box.width(), w) << k.name;
        EXPECT_EQ(box.height(), h) << k.name;
        UINT horizontal = k.align & TA_CENTER, vertical = k.align & TA_BASELINE;
        int left = horizontal == TA_LEFT ? 100 : horizontal == TA_RIGHT ? 100 - w : 100 - w / 2;
        EXPECT_EQ(box.left(), left) << k.name;
        if (vertical == TA_TOP) {
            EXPECT_EQ(box.top(), 100) << k.name;
        } else if (vertical == TA_BOTTOM) {
            EXPECT_EQ(box.bottom(), 99) << k.name;
        } else {
            // The baseline lies inside the box, with the descender of g below it.
            EXPECT_LT(box.top(), 100) << k.name;
            EXPECT_GT(box.bottom(), 100) << k.name;
            EXPECT_GT(100 - box.top(), box.bottom() - 100) << k.name;
        }
        EXPECT_EQ(c.image.pixel(box.left(), box.top()), 0xFFFF0000) << k.name;
    }
}

TEST(ImageSurface, TransparentTextLeavesTheBackground) {
    Canvas c;
    SetBkColor(c.hdc, 0x0000FF);
    SetBkMode(c.hdc, TRANSPARENT);
    TextOut(c.hdc, 50, 50, "Xg", 2);
    const QImage& image = c.done();
    QRect box = Inked(image);
    ASSERT_FALSE(box.isEmpty());
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            ASSERT_NE(image.pixel(x, y), 0xFFFF0000);
        }
    }
}

TEST(ImageSurface, LineLeavesItsEndPointUndrawn) {
    Canvas c;
    MoveTo(c.hdc, 10, 10);
    LineTo(c.hdc, 20, 10);
    LineTo(c.hdc, 20, 30);
    const QImage& image = c.done();
    EXPECT_EQ(Inked(image), QRect(10, 10, 11, 20)); // 10..20 across, 10..29 down
    EXPECT_EQ(image.pixel(10, 10), 0xFF000000);
    EXPECT_EQ(image.pixel(19, 10), 0xFF000000);
    EXPECT_EQ(image.pixel(20, 10), 0xFF000000); // drawn as the start of the second line
    EXPECT_EQ(image.pixel(20, 29), 0xFF000000);
    EXPECT_EQ(image.pixel(20, 30), kWhite);
}

TEST(ImageSurface, DottedPenLeavesGaps) {
    Canvas c;
    HPEN dot = CreatePen(PS_DOT, 0, 0x000000);
    SelectObject(c.hdc, dot);
    MoveTo(c.hdc, 0, 5);
    LineTo(c.hdc, 100, 5);
    const QImage& image = c.done();
    int inked = 0;
    for (int x = 0; x < 100; ++x) {
        inked += image.pixel(x, 5) != kWhite;
    }
    EXPECT_GT(inked, 20);
    EXPECT_LT(inked, 70);
    DeleteObject(dot);
}

TEST(ImageSurface, RectangleOutlinedWithThePenAndFilledWithTheBrush) {
    Canvas c;
    HBRUSH red = CreateSolidBrush(0x0000FF);
    SelectObject(c.hdc, red);
    Rectangle(c.hdc, 10, 10, 20, 16);
    const QImage& image = c.done();
    EXPECT_EQ(Inked(image), QRect(10, 10, 10, 6));
    EXPECT_EQ(image.pixel(10, 10), 0xFF000000);
    EXPECT_EQ(image.pixel(19, 15), 0xFF000000);
    EXPECT_EQ(image.pixel(15, 13), 0xFFFF0000);
    DeleteObject(red);
}

// A planet's square of 40 twips: 8 pixels at 288 dpi, centred on the point (logical
// 500 is device 100); at 96 dpi the 2.7 pixels round to 2.
TEST(ImageSurface, TwipsSquareInPixels) {
    struct Case {
        int16_t dpi;
        QRect box;
    };
    for (Case k : {Case{288, QRect(96, 96, 8, 8)}, Case{96, QRect(99, 99, 2, 2)}}) {
        Canvas c(k.dpi);
        SetMapMode(c.hdc, MM_TWIPS);
        SetViewportOrg(c.hdc, 0, 200);
        int16_t at = k.dpi == 288 ? 500 : 1500;
        Rectangle(c.hdc, at - 20, at + 20, at + 20, at - 20);
        EXPECT_EQ(Inked(c.done()), k.box) << k.dpi;
    }
}

LOGFONT Courier(int16_t height) {
    LOGFONT log{};
    log.lfHeight = height;
    log.lfWeight = 500;
    std::strcpy(log.lfFaceName, "Courier");
    return log;
}

TEST(Fonts, CourierIsARealMonospacedFace) {
    Canvas c;
    SetMapMode(c.hdc, MM_TWIPS);
    LOGFONT log = Courier(-260);
    HFONT font = CreateFontIndirect(&log);
    SelectObject(c.hdc, font);
    DWORD wide = GetTextExtent(c.hdc, "MMMMMMMMMM", 10);
    DWORD narrow = GetTextExtent(c.hdc, "iiiiiiiiii", 10);
    EXPECT_EQ(LOWORD(wide), LOWORD(narrow));
    // 13 points: about 17 pixels of character height, 0.6 em a character.
    EXPECT_NEAR(LOWORD(wide) / 10.0, 0.6 * 260, 20);
    EXPECT_GE(HIWORD(wide), 260);
    EXPECT_LE(HIWORD(wide), 400);
    platform::FontDesc desc;
    desc.log = log;
    QFontInfo info(platform::RealizeFont(desc, -17, 96));
    EXPECT_TRUE(info.family().startsWith("Nimbus Mono PS")) << info.family().toStdString();
    EXPECT_TRUE(info.fixedPitch());
    EXPECT_EQ(info.pixelSize(), 17);
    SelectObject(c.hdc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

// The same logical font is as tall in inches on every resolution.
TEST(Fonts, RealisedForEachResolution) {
    LOGFONT log = Courier(-260);
    HFONT font = CreateFontIndirect(&log);
    DWORD extents[2];
    int16_t dpis[2] = {96, 600};
    for (int i = 0; i < 2; ++i) {
        HDC hdc = platform::CreateNullDC(dpis[i], dpis[i], 1000, 1000);
        SetMapMode(hdc, MM_TWIPS);
        SelectObject(hdc, font);
        extents[i] = GetTextExtent(hdc, "MMMMMMMMMM", 10);
        DeleteDC(hdc);
    }
    // Pixel rounding at 96 dpi costs a few percent.
    EXPECT_NEAR(LOWORD(extents[0]), LOWORD(extents[1]), LOWORD(extents[1]) * 0.06);
    EXPECT_NEAR(HIWORD(extents[0]), HIWORD(extents[1]), HIWORD(extents[1]) * 0.06);
    DeleteObject(font);
}

} // namespace
