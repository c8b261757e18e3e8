// The status line under the map: the galaxy point under the pointer, the zoom level and
// the planets outside the galaxy range; the map ends above it.
#include "tests/app/main_window_fixture.h"

#include "app/main_window_parts.h"
#include "model/galaxy.h"
#include "platform/testing/testing.h"
#include "resources/ids.h"
#include "view/display_options.h"

#include <cstdio>
#include <cstdlib>

namespace {

using namespace platform::testing;

class StatusLineTest : public OpenWindowTest {
  protected:
    std::string Status() {
        char text[160];
        GetDlgItemText(hStatusLine, IDC_STATUS_TEXT, text, sizeof text);
        return text;
    }
    void PutOutside(int k) {
        static_cast<PLANET*>(GlobalLock(hPlanets))[k].xCoord = 3500;
        GlobalUnlock(hPlanets);
    }
};

TEST_F(StatusLineTest, ThePointersGalaxyPointAndTheZoomLevel) {
    ASSERT_NE(hStatusLine, 0);
    EXPECT_EQ(Status(), "Zoom 25");
    MouseMove(hwnd_, PixelOf(30), 0);
    int x = 0, y = 0, zoom = 0;
    ASSERT_EQ(std::sscanf(Status().c_str(), "x %d, y %d    Zoom %d", &x, &y, &zoom), 3) << Status();
    EXPECT_LE(std::abs(x - TestPlanetX(30)), 1);
    EXPECT_LE(std::abs(y - TestPlanetY(30)), 1);
    EXPECT_EQ(zoom, 25);
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_ZOOM_IN));
    ProcessMessages();
    EXPECT_NE(Status().find("Zoom 26"), std::string::npos) << Status();
}

// The line names the point under the pointer after the view moves beneath a still
// pointer, not the point it was over before.
TEST_F(StatusLineTest, ThePointFollowsTheViewUnderAStillPointer) {
    MouseMove(hwnd_, PixelOf(30), 0);
    int x = 0, y = 0;
    ASSERT_EQ(std::sscanf(Status().c_str(), "x %d, y %d", &x, &y), 2) << Status();
    SendMessage(hwnd_, WM_HSCROLL, SB_LINEDOWN, 0); // the view 10 units to the right
    RepaintAsTheSystemDoes(hwnd_);
    int xAfter = 0, yAfter = 0;
    ASSERT_EQ(std::sscanf(Status().c_str(), "x %d, y %d", &xAfter, &yAfter), 2) << Status();
    EXPECT_EQ(xAfter, x + 10);
    EXPECT_EQ(yAfter, y);
}

TEST_F(StatusLineTest, PlanetsOutsideTheRangeAreCountedWhenThereAreAny) {
    struct Case {
        int outside;
        const char* said;
    };
    const Case cases[] = {{1, "    1 planet outside the galaxy range"},
                          {3, "    3 planets outside the galaxy range"}};
    EXPECT_EQ(Status().find("outside"), std::string::npos);
    int moved = 0;
    for (const Case& c : cases) {
        while (moved < c.outside) {
            PutOutside(moved++);
        }
        InvalidateRect(hwnd_, nullptr, TRUE);
        RepaintAsTheSystemDoes(hwnd_);
        const std::string status = Status();
        EXPECT_EQ(status.substr(status.size() - std::string(c.said).size()), c.said) << status;
    }
}

// The map's bottom edge is the top of the status line, which spans the window's bottom.
TEST_F(StatusLineTest, TheMapEndsAboveTheLine) {
    RECT rcLine;
    GetWindowRect(hStatusLine, &rcLine);
    POINT origin = {0, 0};
    ClientToScreen(hwnd_, &origin);
    EXPECT_EQ(rcLine.bottom - origin.y, cyClient);
    EXPECT_EQ(rcLine.top - origin.y, MapBottom());
    EXPECT_GT(rcLine.bottom - rcLine.top, 8);
    // A planet at the bottom edge of the view (y at the offset + 1) is drawn just above it.
    HDC hdc = GetDC(hwnd_);
    POINT pt = {0, static_cast<int16_t>(1 * DisplayOptions.iZoom)};
    LPtoDP(hdc, &pt, 1);
    ReleaseDC(hwnd_, hdc);
    EXPECT_LT(pt.y, MapBottom());
    EXPECT_GE(pt.y, MapBottom() - 3);
}

} // namespace
