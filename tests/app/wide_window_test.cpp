// A window wider and taller than 32767 twips (2184 pixels at 96 pixels per inch): the map
// reaches its edges, and picking and centring work anywhere in it.
#include "tests/app/main_window_fixture.h"

#include "app/main_window_parts.h"

#include "edit/info_bar.h"
#include "platform/testing/testing.h"
#include "view/display_options.h"

#include <QImage>

namespace {

namespace t = platform::testing;

constexpr int16_t kWidth = 3840;
constexpr int16_t kHeight = 2160;
// Planet 25, the last of the first row: x 2960, y 1050.
constexpr int kRightmost = 24;

class WideWindowTest : public OpenWindowTest {
  protected:
    void SetUp() override {
        OpenWindowTest::SetUp();
        RECT rcWindow, rcClient;
        GetWindowRect(hwnd_, &rcWindow);
        GetClientRect(hwnd_, &rcClient);
        // The whole window, so that the client area is kWidth by kHeight.
        MoveWindow(
            hwnd_, 0, 0,
            static_cast<int16_t>(kWidth + (rcWindow.right - rcWindow.left) - rcClient.right),
            static_cast<int16_t>(kHeight + (rcWindow.bottom - rcWindow.top) - rcClient.bottom),
            TRUE);
        t::ProcessMessages();
        UpdateWindow(hwnd_);
        t::ProcessMessages();
    }
    // The client pixel of planet k, from its twips at the start view (1 pixel = 15 twips).
    static POINT ExpectedPixel(int k) {
        const int32_t lx = (TestPlanetX(k) - 1000) * 25;
        const int32_t ly = (TestPlanetY(k) - 1000) * 25;
        return {static_cast<int16_t>(lx / 15), static_cast<int16_t>(MapBottom() - ly / 15)};
    }
    static bool BlackNear(const QImage& image, POINT pt) {
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                if (image.valid(pt.x + dx, pt.y + dy) &&
                    image.pixelColor(pt.x + dx, pt.y + dy) == Qt::black) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(WideWindowTest, TheMapIsDrawnToTheRightEdgeAndTheBarSpansIt) {
    ASSERT_EQ(cxClient, kWidth);
    ASSERT_EQ(cyClient, kHeight);
    const QImage image = ClientImage();
    ASSERT_EQ(image.width(), kWidth);
    const POINT pt = ExpectedPixel(kRightmost);
    ASSERT_GT(pt.x, 2184);
    EXPECT_TRUE(BlackNear(image, pt)) << "no square at " << pt.x << "," << pt.y;
    // The grid line of x = 3300 lies 60 pixels from the right edge, 2300 * 25 twips.
    const int lineX = 2300 * 25 / 15;
    int gridPixels = 0;
    for (int y = 200; y < kHeight - 100; ++y) {
        gridPixels += image.pixelColor(lineX, y) != Qt::white ? 1 : 0;
    }
    EXPECT_GT(gridPixels, 100);

    RECT rcBar;
    GetWindowRect(hDlgInfo, &rcBar);
    EXPECT_EQ(rcBar.right - rcBar.left, kWidth + 2);
}

TEST_F(WideWindowTest, AClickNearTheRightEdgePicksThePlanetThereAndCentresIt) {
    const POINT pt = ExpectedPixel(kRightmost);
    t::MousePress(hwnd_, pt, MK_LBUTTON, MK_LBUTTON);
    t::MouseRelease(hwnd_, pt, MK_LBUTTON, 0);
    EXPECT_EQ(BarInfo.planet.ID, kRightmost + 1);
    // Half the client width, 57600 / 2 twips, is 1152 galaxy units at zoom 25.
    EXPECT_EQ(int32_t{DisplayOptions.xOffset}, TestPlanetX(kRightmost) - 1152);
    EXPECT_EQ(int32_t{DisplayOptions.yOffset}, 1000); // clamped: half the height is 648 units
}

// Below 2184 pixels nothing changes: the mouse arithmetic wraps as the 16-bit one did.
TEST_F(WideWindowTest, BelowTheLimitTheMouseArithmeticIsSixteenBit) {
    struct Case {
        int32_t lLogical;
        int32_t lOffset;
        int16_t iZoom;
        int16_t expected;
    };
    const Case cases[] = {
        {25, 1000, 25, 1001},
        {-24, 1000, 25, 1000},
        {32767, 9000, 1, static_cast<int16_t>(32767 + 9000 - 65536)},
        {32760, 65536 + 3, 36, 910 + 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LogicalToGalaxy(c.lLogical, c.lOffset, c.iZoom),
                  static_cast<int16_t>(static_cast<int16_t>(c.lLogical / c.iZoom) +
                                       static_cast<int16_t>(c.lOffset)));
        EXPECT_EQ(LogicalToGalaxy(c.lLogical, c.lOffset, c.iZoom), c.expected);
    }
    EXPECT_EQ(LogicalToGalaxy(49000, 1000, 25), 2960);
}

} // namespace
