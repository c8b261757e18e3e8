// Polygons: filled with the brush and outlined with the pen in pixels, played back from a
// metafile, and written into a placeable metafile the right way up.
#include "platform/gdi/surfaces.h"
#include "platform/picture.h"
#include "platform/surfaces.h"
#include "platform/win.h"
#include "platform/wmf.h"
#include "tests/support/wmf_reader.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Apex at the top and base along y = 180 when y runs downwards, as it does on the image context
// below, which sets no mapping mode.
const POINTL kTriangle[3] = {{100, 20}, {20, 180}, {180, 180}};

TEST(Polygon, FillsWithTheBrushInsideThePensOutline) {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    HDC hdc = platform::CreateImageDC(&image, 96);
    // A COLORREF holds blue, green, red from the high byte down, so 0x0000FF is red and 0xFF0000
    // is blue, the reverse of the qRgb order checked below.
    HBRUSH red = CreateSolidBrush(0x0000FF);
    HPEN blue = CreatePen(PS_SOLID, 0, 0xFF0000);
    SelectObject(hdc, red);
    SelectObject(hdc, blue);
    EXPECT_EQ(Polygon(hdc, kTriangle, 3), TRUE);
    // Stock objects go back in first, because a brush or pen must not be deleted while a context
    // still has it selected.
    SelectObject(hdc, GetStockObject(WHITE_BRUSH));
    SelectObject(hdc, GetStockObject(BLACK_PEN));
    DeleteObject(red);
    DeleteObject(blue);
    DeleteDC(hdc);
    // At y = 120 the sides stand at x = 50 and x = 150, so this pixel is well clear of the
    // outline.
    EXPECT_EQ(image.pixel(100, 120), qRgb(255, 0, 0));     // inside
    EXPECT_EQ(image.pixel(100, 180), qRgb(0, 0, 255));     // on the base
    EXPECT_EQ(image.pixel(20, 20), qRgb(255, 255, 255));   // outside, beside the apex
    EXPECT_EQ(image.pixel(100, 190), qRgb(255, 255, 255)); // below the base
}

TEST(Polygon, RefusesAContextThatIsNotOne) {
    EXPECT_EQ(Polygon(0, kTriangle, 3), FALSE);
}

TEST(Polygon, RecordedWithItsCornersAndPlayedBackFromAMetafile) {
    HDC meta = CreateMetaFile(nullptr);
    HBRUSH fill = CreateSolidBrush(0x336699);
    HGDIOBJ old = SelectObject(meta, fill);
    Polygon(meta, kTriangle, 3);
    SelectObject(meta, old);
    // The brush is gone before playback, so the colour checked at the end must come from the
    // metafile's own record.
    DeleteObject(fill);
    HMETAFILE mf = CloseMetaFile(meta);
    HDC target = platform::CreateRecordingDC();
    ASSERT_EQ(PlayMetaFile(target, mf), TRUE);
    const std::vector<platform::GdiCall>& calls = *platform::RecordedCalls(target);
    // Looked up by kind, not position, so other calls in the recording do not matter.
    auto polygon = std::find_if(calls.begin(), calls.end(), [](const platform::GdiCall& c) {
        return c.op == platform::GdiOp::Polygon;
    });
    ASSERT_NE(polygon, calls.end());
    EXPECT_EQ(platform::Describe(*polygon), "Polygon 100 20 20 180 180 180");
    EXPECT_EQ(polygon->state.brush.color, 0x336699u);
    DeleteDC(target);
    DeleteMetaFile(mf);
}

TEST(Polygon, PlaceableMetafileHoldsItUpright) {
    HDC meta = CreateMetaFile(nullptr);
    SetWindowExt(meta, 16000, 16000);
    SetWindowOrg(meta, 0, 16000);
    // Here y grows upwards: the apex at 15070 is above the base at 14960.
    const POINTL twips[3] = {{8000, 15070}, {7940, 14960}, {8060, 14960}};
    Polygon(meta, twips, 3);
    HMETAFILE mf = CloseMetaFile(meta);
    std::optional<platform::TwipsPicture> picture =
        platform::TwipsPictureOf({MM_TWIPS, 16000, 16000, mf});
    ASSERT_TRUE(picture);
    std::string error;
    std::optional<wmf::File> file = wmf::Read(platform::PlaceableMetaFile(*picture), error);
    ASSERT_TRUE(file) << error;
    ASSERT_EQ(file->polygons.size(), 1u);
    // y measured down from the picture's top edge.
    using Corners = std::vector<std::pair<int16_t, int16_t>>;
    // Each y is taken from the top edge at 16000: 16000 - 15070 = 930 and 16000 - 14960 = 1040,
    // while x stays.
    EXPECT_EQ(file->polygons[0].corners, (Corners{{8000, 930}, {7940, 1040}, {8060, 1040}}));
    // No brush was selected, so the default white one applies.
    EXPECT_EQ(file->polygons[0].brush.color, 0xFFFFFFu);
    DeleteMetaFile(mf);
}

} // namespace
