#include "view/picking.h"

#include "edit/info_bar.h"
#include "platform/testing/testing.h"
#include "tests/support/stand_in_main.h"
#include "view/display_options.h"

namespace {

namespace t = platform::testing;

// The main window's client area of the examples: 192 x 50 by 144 x 50 twips, that is
// 640 x 480 pixels at 15 twips a pixel.
constexpr int16_t kWidth = 640;
constexpr int16_t kHeight = 480;

class PickingTest : public StandInMainTest {
  protected:
    void SetUp() override {
        StandInMainTest::SetUp();
        options = DisplayOptions;
    }
    // A left click at a client pixel, as the main window hands it on.
    void Click(int16_t x, int16_t y) {
        HDC hdc = GetDC(hwndMain);
        MoveToPlanet(hwndMain, hdc, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)),
                     &options);
        ReleaseDC(hwndMain, hdc);
    }
    // The client pixel where the mouse cursor is.
    POINT CursorInClient() const {
        POINT p;
        GetCursorPos(&p);
        ScreenToClient(hwndMain, &p);
        return p;
    }
    DISPLAY_OPTIONS options;
};

// At zoom 15 a pixel is one galaxy unit; with the offsets (1000, 1300) the client pixel
// (x - 1000, 480 - (y - 1300)) is the galaxy point (x, y).
class PickingAtZoom15Test : public PickingTest {
  protected:
    void SetUp() override {
        PickingTest::SetUp();
        PutAllAt(2900, 2900);
        options.iZoom = 15;
        options.xOffset = 1000;
        options.yOffset = 1300;
    }
    void ClickAt(int16_t x, int16_t y) {
        Click(static_cast<int16_t>(x - 1000), static_cast<int16_t>(kHeight - (y - 1300)));
    }
    static void Put(int id, uint16_t x, uint16_t y) {
        LockedPlanets planets;
        planets(id).xCoord = x;
        planets(id).yCoord = y;
    }
};

TEST_F(PickingAtZoom15Test, TheNearestPlacedPlanetBecomesCurrentAndTheEarlierOfTwoEqualOnes) {
    Put(10, 1500, 1500);
    Put(4, 1520, 1500);
    Put(2, 1511, 1512); // nearer, but removed
    {
        LockedPlanets planets;
        planets(2).bUnplaced = 1;
    }
    ClickAt(1510, 1500);
    EXPECT_EQ(BarInfo.planet.ID, 4);
    EXPECT_EQ(BarInfo.bOK, 1);
    EXPECT_EQ(BarText(IDC_BAR_NAME), "P004");
    // Centred: half the client width, 320 units, and half its full height, 240 units.
    EXPECT_EQ(int32_t{options.xOffset}, 1520 - 320);
    EXPECT_EQ(int32_t{options.yOffset}, 1500 - 240);

    Put(10, 1490, 1500); // now the nearest
    options.xOffset = 1000;
    options.yOffset = 1300;
    ClickAt(1501, 1500);
    EXPECT_EQ(BarInfo.planet.ID, 10);
}

TEST_F(PickingAtZoom15Test, WithEveryPlanetRemovedPlanetOneBecomesCurrent) {
    {
        LockedPlanets planets;
        for (int id = 1; id <= NUM_PLANETS; ++id) {
            planets(id).bUnplaced = 1;
        }
        planets(1).xCoord = 1700;
        planets(1).yCoord = 1800;
    }
    ClickAt(1400, 1500);
    EXPECT_EQ(BarInfo.planet.ID, 1);
    EXPECT_EQ(int32_t{options.xOffset}, 1700 - 320);
    EXPECT_EQ(int32_t{options.yOffset}, 1800 - 240);
}

TEST_F(PickingAtZoom15Test, APointAtTenThousandOrBeyondPicksNothing) {
    Put(1, 2000, 2000);
    for (auto [x, y] : {std::pair<int32_t, int32_t>{9990, 1300}, {1000, 9990}}) {
        options.xOffset = x;
        options.yOffset = y;
        t::ClearRecords();
        Click(10, kHeight - 10); // galaxy (x + 10, y + 10)
        EXPECT_EQ(BarInfo.bOK, 0);
        EXPECT_EQ(BarInfo.planet.ID, 0);
        EXPECT_EQ(int32_t{options.xOffset}, x);
        EXPECT_EQ(int32_t{options.yOffset}, y);
        EXPECT_EQ(t::BeepCount(), 0);
    }
    options.xOffset = 9989; // 9999 is still a point
    options.yOffset = 1300;
    Click(10, kHeight - 10);
    EXPECT_EQ(BarInfo.bOK, 1);
}

TEST_F(PickingTest, CentringPutsThePointMidwayAndMovesScrollBarsAndCursor) {
    GotoCoord(hwndMain, 2000, 2000, &options);
    EXPECT_EQ(int32_t{options.xOffset}, 2000 - 192);
    EXPECT_EQ(int32_t{options.yOffset}, 2000 - 144);
    EXPECT_EQ(GetScrollPos(hwndMain, SB_HORZ), 2000 - 192);
    EXPECT_EQ(GetScrollPos(hwndMain, SB_VERT), 3000 + 1000 - (2000 - 144));
    const POINT cursor = CursorInClient();
    EXPECT_EQ(cursor.x, kWidth / 2);
    EXPECT_EQ(cursor.y, kHeight / 2);
    EXPECT_EQ(t::BeepCount(), 1);
}

TEST_F(PickingTest, CentringNearTheCornerClampsToTheRange) {
    GotoCoord(hwndMain, 1010, 1010, &options);
    EXPECT_EQ(int32_t{options.xOffset}, 1000);
    EXPECT_EQ(int32_t{options.yOffset}, 1000);
    EXPECT_EQ(GetScrollPos(hwndMain, SB_HORZ), 1000);
    EXPECT_EQ(GetScrollPos(hwndMain, SB_VERT), 3000);
    // 250 twips right of and above the bottom-left corner: 16.7 pixels.
    const POINT cursor = CursorInClient();
    EXPECT_EQ(cursor.x, 17);
    EXPECT_EQ(cursor.y, kHeight - 17);

    GotoCoord(hwndMain, 2990, 2995, &options);
    EXPECT_EQ(int32_t{options.xOffset}, 2990 - 192);
    EXPECT_EQ(int32_t{options.yOffset}, 2995 - 144);
    wGalaxyXTo = 2500; // an offset above the range's end comes back to it
    GotoCoord(hwndMain, 2990, 2995, &options);
    EXPECT_EQ(int32_t{options.xOffset}, 2500);
}

TEST_F(PickingTest, EveryCentringBeepsOnceAlsoWhenNothingMoves) {
    GotoCoord(hwndMain, 1500, 1500, &options);
    GotoCoord(hwndMain, 1500, 1500, &options);
    EXPECT_EQ(t::BeepCount(), 2);
}

} // namespace
