// The clipboard picture: the whole galaxy range at its own scale, from the range's
// bottom-left corner, drawn with the screen's view options.
#include "model/galaxy.h"
#include "platform/gdi_calls.h"
#include "platform/handles.h"
#include "platform/wmf.h"
#include "printer/printer_dc.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/wmf_reader.h"
#include "view/clipboard_picture.h"
#include "view/display_options.h"

#include <algorithm>
#include <cstring>

namespace {

class ClipboardPictureTest : public OpenWindowTest {
  protected:
    void TearDown() override {
        xSheet = savedSheet_[0];
        ySheet = savedSheet_[1];
        OpenWindowTest::TearDown();
    }
    void MovePlanet(int k, uint16_t x, uint16_t y) {
        PLANET& planet = static_cast<PLANET*>(GlobalLock(hPlanets))[k];
        planet.xCoord = x;
        planet.yCoord = y;
        GlobalUnlock(hPlanets);
    }
    // The picture's calls, one line each; the picture itself is deleted again.
    std::vector<std::string> Picture(METAFILEPICT* pMfp = nullptr) {
        METAFILEPICT mfp{};
        EXPECT_EQ(RecordGalaxyPicture(&DisplayOptions, &mfp), PICTURE_DONE);
        std::vector<std::string> lines;
        if (const auto* calls = platform::MetaFileCalls(mfp.hMF)) {
            for (const platform::GdiCall& call : *calls) {
                lines.push_back(platform::Describe(call));
            }
        }
        if (pMfp) {
            *pMfp = mfp;
        } else {
            DeleteMetaFile(mfp.hMF);
        }
        return lines;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    const uint16_t savedSheet_[2] = {xSheet, ySheet};
};

// 2000 units at 8 twips: 16000 twips a side, the window's origin at the top-left corner.
// Planet 1 on the bottom-left corner is not drawn; planet 2 on the top-right one is.
TEST_F(ClipboardPictureTest, TheDefaultRangeIsSixteenThousandTwipsASide) {
    MovePlanet(0, 1000, 1000);
    MovePlanet(1, 3000, 3000);
    METAFILEPICT mfp{};
    const std::vector<std::string> lines = Picture(&mfp);
    EXPECT_EQ(mfp.mm, MM_TWIPS);
    EXPECT_EQ(mfp.xExt, 16000);
    EXPECT_EQ(mfp.yExt, 16000);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "SetWindowExt 16000 16000");
    EXPECT_EQ(lines[1], "SetWindowOrg 0 16000");
    EXPECT_FALSE(Has(lines, "Rectangle -20 -20 20 20"));
    EXPECT_FALSE(Has(lines, "TextOut 0 0 \"Planet 1/1\""));
    EXPECT_TRUE(Has(lines, "Rectangle 15980 15980 16020 16020"));
    EXPECT_TRUE(Has(lines, "TextOut 16000 16000 \"Planet 2/2\""));
    // Planet 3 at (1200, 1050): ((1200 - 1000) * 8, (1050 - 1000) * 8).
    EXPECT_TRUE(Has(lines, "Rectangle 1580 380 1620 420"));
    // The grid of zoom 8, every 200 units.
    EXPECT_TRUE(Has(lines, "TextOut 1600 16000 \"1200\""));

    std::string error;
    std::optional<wmf::File> file =
        wmf::Read(platform::PlaceableMetaFile(*platform::TwipsPictureOf(mfp)), error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->right, 16000);
    EXPECT_EQ(file->bottom, 16000);
    DeleteMetaFile(mfp.hMF);
}

TEST_F(ClipboardPictureTest, TheScreensZoomAndScrollDoNotCountItsOptionsDo) {
    const DISPLAY_OPTIONS screen = DisplayOptions;
    const std::vector<std::string> first = Picture();
    EXPECT_EQ(std::memcmp(&screen, &DisplayOptions, sizeof screen), 0); // the screen's own
    DisplayOptions.iZoom = 30;
    DisplayOptions.xOffset = 1700;
    DisplayOptions.yOffset = 2400;
    EXPECT_EQ(Picture(), first);

    xSheet = 200; // a printer's page, for the sheet marks
    ySheet = 280;
    for (int16_t DISPLAY_OPTIONS::*option :
         {&DISPLAY_OPTIONS::bNames, &DISPLAY_OPTIONS::bIDs, &DISPLAY_OPTIONS::bGrid,
          &DISPLAY_OPTIONS::bMarkSheets}) {
        DisplayOptions = screen;
        DisplayOptions.*option = static_cast<int16_t>(1 - DisplayOptions.*option);
        EXPECT_NE(Picture(), first)
            << "option at offset " << (&(DisplayOptions.*option) - &DisplayOptions.bNames);
    }
}

// Every range the galaxy size dialog allows gives a well-formed picture: 8 twips a unit
// up to 4093 units, then the largest scale whose picture, with the squares of the
// planets on its top and right edges, stays within 16-bit coordinates.
TEST_F(ClipboardPictureTest, WideRangesTakeTheLargestScaleThatFits) {
    struct Case {
        uint16_t wSide;
        int16_t iZoom;
    };
    for (Case c : {Case{101, 8}, Case{2000, 8}, Case{4093, 8}, Case{4094, 7}, Case{4095, 7},
                   Case{5000, 6}, Case{9980, 3}}) {
        SCOPED_TRACE(c.wSide);
        EXPECT_EQ(PictureZoom(c.wSide), c.iZoom);
        wGalaxyXFrom = wGalaxyYFrom = 10;
        wGalaxyXTo = wGalaxyYTo = static_cast<uint16_t>(10 + c.wSide);
        MovePlanet(0, wGalaxyXTo, wGalaxyYTo);
        MovePlanet(1, static_cast<uint16_t>(wGalaxyXTo - 1), 11);
        METAFILEPICT mfp{};
        Picture(&mfp);
        const int16_t side = static_cast<int16_t>(c.wSide * c.iZoom);
        EXPECT_EQ(mfp.xExt, side);
        EXPECT_EQ(mfp.yExt, side);
        std::string error;
        std::optional<wmf::File> file =
            wmf::Read(platform::PlaceableMetaFile(*platform::TwipsPictureOf(mfp)), error);
        DeleteMetaFile(mfp.hMF);
        ASSERT_TRUE(file) << error;
        // No square wraps round: each is 40 twips across and lies by the picture.
        ASSERT_FALSE(file->rectangles.empty());
        for (const wmf::Rectangle& r : file->rectangles) {
            EXPECT_EQ(r.right - r.left, 40);
            EXPECT_EQ(r.bottom - r.top, 40);
            EXPECT_GE(r.left, -20);
            EXPECT_LE(r.right, side + 20);
            EXPECT_GE(r.top, -20);
            EXPECT_LE(r.bottom, side + 20);
        }
        EXPECT_EQ(file->rectangles.front().right, side + 20); // planet 1, top right
        EXPECT_EQ(file->rectangles.front().top, -20);
    }
    EXPECT_EQ(PictureZoom(32747), 1);
    EXPECT_EQ(PictureZoom(32748), 0);
}

// A range no dialog gives, from a damaged file (its ends crossed): no picture, nothing
// left behind.
TEST_F(ClipboardPictureTest, ARangeWithCrossedEndsGivesNoPicture) {
    wGalaxyXFrom = 3000;
    wGalaxyXTo = 1000;
    const size_t handles = platform::Handles().size();
    METAFILEPICT mfp{};
    EXPECT_EQ(RecordGalaxyPicture(&DisplayOptions, &mfp), PICTURE_BAD_RANGE);
    EXPECT_EQ(platform::Handles().size(), handles);
}

} // namespace
