// A twips picture as SVG and PNG: played with its top-left corner at the image's.
#include "platform/gdi/picture_formats.h"
#include "platform/win.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// 16000 twips a side, y upwards from the bottom, the window's origin at the top-left
// corner: a planet's square on the top-right corner and a label in the middle.
platform::TwipsPicture CornerPicture() {
    HDC hdc = CreateMetaFile(nullptr);
    SetWindowExt(hdc, 16000, 16000);
    SetWindowOrg(hdc, 0, 16000);
    SelectObject(hdc, GetStockObject(BLACK_BRUSH));
    Rectangle(hdc, 15900, 15900, 16000, 16000);
    SetTextAlign(hdc, TA_CENTER | TA_BASELINE);
    TextOut(hdc, 8000, 8000, "Sol", 3);
    HMETAFILE mf = CloseMetaFile(hdc);
    platform::TwipsPicture picture = *platform::TwipsPictureOf({MM_TWIPS, 16000, 16000, mf});
    DeleteMetaFile(mf);
    return picture;
}

TEST(PictureFormats, PngIsTheUprightPictureOnWhite) {
    const QImage image = QImage::fromData(platform::PicturePng(CornerPicture()), "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(1333, 1333)); // 120 pixels an inch
    EXPECT_EQ(image.dotsPerMeterX(), 4724);
    EXPECT_EQ(image.pixel(1329, 3), qRgb(0, 0, 0)); // the square, top right
    EXPECT_EQ(image.pixel(3, 1329), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(3, 3), qRgb(255, 255, 255));
    int dark = 0; // the label, just above the middle
    for (int y = 640; y < 667; ++y) {
        for (int x = 640; x < 693; ++x) {
            dark += qGray(image.pixel(x, y)) < 128;
        }
    }
    EXPECT_GT(dark, 20);
}

TEST(PictureFormats, SvgHasThePicturesSizeAndText) {
    const std::string svg = platform::PictureSvg(CornerPicture()).toStdString();
    EXPECT_NE(svg.find("viewBox=\"0 0 1067 1067\""), std::string::npos) << svg.substr(0, 600);
    EXPECT_NE(svg.find(">Sol</text>"), std::string::npos);
}

} // namespace
