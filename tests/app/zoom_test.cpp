// Zoom about the pointer with Ctrl and the wheel, Zoom in and out about the centre, Fit
// whole galaxy, panning with the middle button, and the box around the current planet.
#include "tests/app/main_window_fixture.h"

#include "app/main_window_parts.h"
#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "platform/testing/testing.h"
#include "resources/ids.h"
#include "view/display_options.h"

#include <cstdlib>

namespace {

using namespace platform::testing;

class ZoomTest : public OpenWindowTest {
  protected:
    void SetUp() override {
        OpenWindowTest::SetUp();
        // Planet 263 (k 262) lies inside the view, away from the edges.
        SendMessage(hwnd_, WM_HSCROLL, SB_THUMBPOSITION, MAKELPARAM(1700, 0));
        SendMessage(hwnd_, WM_VSCROLL, SB_THUMBPOSITION, MAKELPARAM(VerticalScrollPos(1900), 0));
        ProcessMessages();
    }
    static int Distance(POINT a, POINT b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }
    // How many pixels of the client area have the colour.
    int PixelsOf(QRgb colour) {
        const QImage image = ClientImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
            }
        }
        return count;
    }
    static constexpr int k = 262;
};

TEST_F(ZoomTest, CtrlAndTheWheelStepTheLevelKeepingThePointUnderThePointer) {
    const POINT under = PixelOf(k);
    struct Case {
        const char* what;
        int16_t eighthsDown;
        int16_t zoom;
    };
    const Case cases[] = {
        {"a notch away: in", -120, 26},    {"three notches away", -360, 29},
        {"a notch towards: out", 120, 28}, {"half a notch, twice", 60, 28},
        {"and the second half", 60, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TurnWheel(hwnd_, under, c.eighthsDown, 0, false, true);
        EXPECT_EQ(DisplayOptions.iZoom, c.zoom);
        EXPECT_LE(Distance(PixelOf(k), under), 2) << PixelOf(k).x << "," << PixelOf(k).y;
    }
    // Without Control the wheel still scrolls.
    TurnWheel(hwnd_, under, 120);
    EXPECT_EQ(DisplayOptions.iZoom, 27);
}

TEST_F(ZoomTest, ZoomInAndOutKeepTheCentreAndStopAtTheEnds) {
    const POINT centre = {static_cast<int16_t>(cxClient / 2),
                          static_cast<int16_t>((InfoBarHeight + cyClient) / 2)};
    HDC hdc = GetDC(hwnd_);
    SetScreenMapping(hdc);
    POINTL pt = {centre.x, centre.y};
    DPtoLP(hdc, &pt, 1);
    ReleaseDC(hwnd_, hdc);
    const double x = DisplayOptions.xOffset + double(pt.x) / DisplayOptions.iZoom;
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_ZOOM_IN));
    EXPECT_EQ(DisplayOptions.iZoom, 26);
    EXPECT_NEAR(DisplayOptions.xOffset + double(pt.x) / 26, x, 1.0);
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_ZOOM_OUT));
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_ZOOM_OUT));
    EXPECT_EQ(DisplayOptions.iZoom, 24);
    EXPECT_NEAR(DisplayOptions.xOffset + double(pt.x) / 24, x, 1.0);

    DisplayOptions.iZoom = ZOOM_MAX;
    const int beeps = BeepCount();
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_ZOOM_IN));
    EXPECT_EQ(DisplayOptions.iZoom, ZOOM_MAX);
    EXPECT_EQ(BeepCount(), beeps + 1);
}

// The largest level at which the whole range, 2000 units each way, fits the map area.
TEST_F(ZoomTest, FitWholeGalaxyShowsTheWholeRangeAtTheLargestLevelThatFits) {
    MoveWindow(hwnd_, 0, 0, 700, 500, TRUE);
    ProcessMessages();
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_FIT_GALAXY));
    EXPECT_EQ(int32_t{DisplayOptions.xOffset}, wGalaxyXFrom);
    EXPECT_EQ(int32_t{DisplayOptions.yOffset}, wGalaxyYFrom);
    HDC hdc = GetDC(hwnd_);
    SetScreenMapping(hdc);
    POINTL corner = {cxClient, InfoBarHeight};
    DPtoLP(hdc, &corner, 1);
    ReleaseDC(hwnd_, hdc);
    const int16_t zoom = DisplayOptions.iZoom;
    EXPECT_LE(2000 * zoom, std::min(corner.x, corner.y));
    EXPECT_GT(2000 * (zoom + 1), std::min(corner.x, corner.y));
    // The planet at the top right of the test galaxy is on the map.
    const POINT last = PixelOf(499);
    EXPECT_GT(last.x, 0);
    EXPECT_LT(last.x, cxClient);
    EXPECT_GT(last.y, InfoBarHeight);
    EXPECT_LT(last.y, cyClient);
}

TEST_F(ZoomTest, TheMiddleButtonDragsTheMapAlong) {
    const POINT from = PixelOf(k);
    const POINT to = {static_cast<int16_t>(from.x - 60), static_cast<int16_t>(from.y + 40)};
    MousePress(hwnd_, from, MK_MBUTTON, MK_MBUTTON);
    MouseMove(hwnd_, {static_cast<int16_t>(from.x - 30), static_cast<int16_t>(from.y + 20)},
              MK_MBUTTON);
    MouseMove(hwnd_, to, MK_MBUTTON);
    MouseRelease(hwnd_, to, MK_MBUTTON, 0);
    ProcessMessages();
    EXPECT_LE(Distance(PixelOf(k), to), 2);
    EXPECT_EQ(GetScrollPos(hwnd_, SB_HORZ), int32_t{DisplayOptions.xOffset});
    // Moving without the button moves nothing.
    MouseMove(hwnd_, from, 0);
    EXPECT_LE(Distance(PixelOf(k), to), 2);
}

TEST_F(ZoomTest, TheCurrentPlanetHasARedBoxOnTheWindowsMap) {
    EXPECT_EQ(PixelsOf(qRgb(255, 0, 0)), 0);
    MakeCurrent(k);
    InvalidateRect(hwnd_, nullptr, TRUE);
    RepaintAsTheSystemDoes(hwnd_);
    const int red = PixelsOf(qRgb(255, 0, 0));
    EXPECT_GT(red, 20);
    SetUnplaced(k, 1);
    MakeCurrent(k); // a removed planet has no place on the map
    RepaintAsTheSystemDoes(hwnd_);
    EXPECT_EQ(PixelsOf(qRgb(255, 0, 0)), 0);
}

} // namespace
