#include "tests/app/main_window_fixture.h"

#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "platform/testing/testing.h"
#include "resources/ids.h"
#include "view/display_options.h"

#include <cstdlib>

namespace {

using namespace platform::testing;

class MouseTest : public OpenWindowTest {
  protected:
    UINT Field(int16_t id) {
        BOOL ok = FALSE;
        // ok turns false when the field holds no number, which tells a real 0 from text that
        // cannot be read. The last FALSE reads the field as unsigned.
        UINT value = GetDlgItemInt(hDlgInfo, id, &ok, FALSE);
        EXPECT_TRUE(ok);
        return value;
    }
    std::string Text(int16_t id) {
        char text[40] = "";
        GetDlgItemText(hDlgInfo, id, text, sizeof text);
        return text;
    }
};

TEST_F(MouseTest, LeftClickPicksTheNearestPlanet) {
    // 26 mod 25 = 1 and 26 div 25 = 1, so the planet lies at (1120, 1150) and has ID 27.
    const int k = 26; // second row, second column: well inside the start view
    MousePress(hwnd_, PixelOf(k), MK_LBUTTON, MK_LBUTTON);
    MouseRelease(hwnd_, PixelOf(k), MK_LBUTTON, 0);
    EXPECT_EQ(BarInfo.bOK, 1);
    EXPECT_EQ(BarInfo.planet.ID, k + 1);
    EXPECT_EQ(Text(IDC_BAR_NAME), "Planet 27");
}

TEST_F(MouseTest, RightDragWithoutACurrentPlanetShowsOnlyTheCircle) {
    const POINT pt = PixelOf(30);
    MousePress(hwnd_, pt, MK_RBUTTON, MK_RBUTTON);
    MouseMove(hwnd_, {static_cast<int16_t>(pt.x + 5), pt.y}, MK_RBUTTON);
    EXPECT_EQ(ClientCursor(hwnd_), hCircleCursor);
    // The fields stay at zero although the cursor moved, since there is no planet to compare with.
    EXPECT_EQ(Text(IDC_BAR_X), "0000");
    EXPECT_EQ(Text(IDC_BAR_CHECKSUM), "dChecksum 0");
}

TEST_F(MouseTest, RightDragShowsTheCursorsGalaxyPointAndTheChecksumAMoveWouldGive) {
    MakeCurrent(0);
    const int k = 52;
    MousePress(hwnd_, PixelOf(k), MK_RBUTTON, MK_RBUTTON);
    EXPECT_EQ(ClientCursor(hwnd_), LoadCursor(0, IDC_CROSS));
    const UINT x = Field(IDC_BAR_X);
    const UINT y = Field(IDC_BAR_Y);
    // One pixel spans less than one galaxy unit at zoom 25.
    EXPECT_LE(std::abs(static_cast<int>(x) - TestPlanetX(k)), 1);
    EXPECT_LE(std::abs(static_cast<int>(y) - TestPlanetY(k)), 1);

    // v = dx - x(current) + x(cursor), shown plainly within +-31999, else in thousands.
    const int32_t lMove = static_cast<int32_t>(x) - TestPlanetX(0);
    struct Case {
        int32_t v;
        const char* text;
    } const cases[] = {{31999, "dChecksum 31999"},    {32000, "dChecksum 32E3"},
                       {-31999, "dChecksum -31999"},  {-32000, "dChecksum -32E3"},
                       {1500000, "dChecksum 1500E3"}, {-1500, "dChecksum -1500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        // Choosing dx this way makes the sum exactly c.v: for 31999 and a move of 160, dx is
        // 31839. The next mouse move makes the bar work it out again.
        BarInfo.dx = c.v - lMove;
        MouseMove(hwnd_, PixelOf(k), MK_RBUTTON);
        EXPECT_EQ(Text(IDC_BAR_CHECKSUM), c.text);
    }
    MouseRelease(hwnd_, PixelOf(k), MK_RBUTTON, 0);
    EXPECT_EQ(ClientCursor(hwnd_), hCircleCursor);
    EXPECT_EQ(TablePlanet(0).xCoord, TestPlanetX(0)); // nothing placed
}

TEST_F(MouseTest, LeftPressDuringARightDragPlacesOncePerPress) {
    MakeCurrent(0);
    const POINT target = PixelOf(60);
    MousePress(hwnd_, target, MK_RBUTTON, MK_RBUTTON);
    const UINT x = Field(IDC_BAR_X);
    MousePress(hwnd_, target, MK_LBUTTON, MK_LBUTTON | MK_RBUTTON);
    EXPECT_EQ(BeepCount(), 1);
    EXPECT_EQ(TablePlanet(0).xCoord, x);
    // The change of x goes into dx: from 1040 to about 1840 it is about 800.
    EXPECT_EQ(BarInfo.dx, static_cast<int32_t>(x) - TestPlanetX(0));

    // Moving with both buttons held places nothing more.
    const POINT further = {static_cast<int16_t>(target.x + 30), target.y};
    MouseMove(hwnd_, further, MK_LBUTTON | MK_RBUTTON);
    EXPECT_EQ(BeepCount(), 1);
    EXPECT_EQ(TablePlanet(0).xCoord, x);

    // Once the left button was seen up (the next mouse message after its release), a
    // new press places again, at the new point.
    MouseRelease(hwnd_, further, MK_LBUTTON, MK_RBUTTON);
    MouseMove(hwnd_, further, MK_RBUTTON);
    // Read after the move, because the field follows the cursor and x2 is where the next press
    // must place the planet.
    const UINT x2 = Field(IDC_BAR_X);
    EXPECT_GT(x2, x);
    MousePress(hwnd_, further, MK_LBUTTON, MK_LBUTTON | MK_RBUTTON);
    EXPECT_EQ(BeepCount(), 2);
    EXPECT_EQ(TablePlanet(0).xCoord, x2);
}

// With ships shown, a click on the marker of ship 8 (in the second slot), which stands
// on planet 27, opens the ship editor on that ship rather than picking the planet; with
// ships hidden the click picks the planet.
TEST_F(MouseTest, ClickOnAShipsMarkerOpensTheShipEditorOnIt) {
    const int k = 26;
    auto* ships = static_cast<SHIPDATA*>(GlobalLock(hShips));
    ships[1] = ships[0];
    ships[1].wID = 8;
    ships[1].xCoord = TestPlanetX(k);
    ships[1].yCoord = TestPlanetY(k);
    GlobalUnlock(hShips);
    iShipCount = 2;
    DisplayOptions.bShips = 1;
    std::string shipId;
    platform::testing::QueueDialogScript("ViewShipDlgBox", [&](HWND hDlg) {
        char text[16];
        GetDlgItemText(hDlg, IDC_SHIP_ID, text, sizeof text);
        shipId = text;
        platform::testing::PressKey(VK_ESCAPE, false, hDlg);
    });
    MousePress(hwnd_, PixelOf(k), MK_LBUTTON, MK_LBUTTON);
    MouseRelease(hwnd_, PixelOf(k), MK_LBUTTON, 0);
    EXPECT_EQ(shipId, "8");
    EXPECT_EQ(BarInfo.bOK, 0); // no planet picked

    DisplayOptions.bShips = 0;
    MousePress(hwnd_, PixelOf(k), MK_LBUTTON, MK_LBUTTON);
    MouseRelease(hwnd_, PixelOf(k), MK_LBUTTON, 0);
    EXPECT_EQ(BarInfo.planet.ID, k + 1);
}

} // namespace
