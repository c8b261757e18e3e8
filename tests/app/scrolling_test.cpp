/*
 * Sends scroll messages to an open main window and checks the view offsets, the bar positions and
 * the paints. Offsets are galaxy coordinates kept within 1000 to 3000; the horizontal bar shows
 * xOffset itself and the vertical one 4000 - yOffset, as y grows upwards but the bar downwards.
 * Some tests write DisplayOptions directly, which moves no bar and paints nothing, so the next
 * message has to bring the bar into line.
 */
#include "tests/app/main_window_fixture.h"

#include "model/galaxy.h"
#include "platform/testing/testing.h"
#include "view/display_options.h"

namespace {

class ScrollingTest : public OpenWindowTest {
  protected:
    // The offsets by value: the record is packed, so its fields cannot be referred to.
    static int32_t XOffset() { return DisplayOptions.xOffset; }
    static int32_t YOffset() { return DisplayOptions.yOffset; }
    // The thumb travels in the low word of lParam. Pending messages are handled before returning,
    // so that a repaint the scroll caused is already counted by Paints().
    void Send(UINT message, WPARAM code, WORD thumb = 0) {
        SendMessage(hwnd_, message, code, MAKELPARAM(thumb, 0));
        platform::testing::ProcessMessages();
    }
};

TEST_F(ScrollingTest, BarsStartAtTheStartViewWithRangesTenUnitsBelowTheGalaxy) {
    int16_t lo = 0, hi = 0;
    GetScrollRange(hwnd_, SB_HORZ, &lo, &hi);
    EXPECT_EQ(lo, 990);
    EXPECT_EQ(hi, 3000);
    GetScrollRange(hwnd_, SB_VERT, &lo, &hi);
    EXPECT_EQ(lo, 990);
    EXPECT_EQ(hi, 3000);
    EXPECT_EQ(GetScrollPos(hwnd_, SB_HORZ), 1000);
    EXPECT_EQ(GetScrollPos(hwnd_, SB_VERT), 3000); // yOffset 1000: the bottom of the bar
}

TEST_F(ScrollingTest, LineLeftAtTheLeftEndChangesNothing) {
    Send(WM_HSCROLL, SB_LINEUP);
    EXPECT_EQ(XOffset(), 1000);
    EXPECT_EQ(GetScrollPos(hwnd_, SB_HORZ), 1000);
    EXPECT_EQ(Paints(), 0);
}

TEST_F(ScrollingTest, LineUpAtTheTopKeepsTheOffsetButSetsTheBarAndRepaints) {
    DisplayOptions.yOffset = 3000;
    // The offset was written directly, so the bar is set to match it: 4000 - 3000 = 1000. A paint
    // this causes is handled before the count is reset.
    SetScrollPos(hwnd_, SB_VERT, 1000, TRUE);
    platform::testing::ProcessMessages();
    ResetPaints();
    Send(WM_VSCROLL, SB_LINEUP);
    EXPECT_EQ(YOffset(), 3000);
    EXPECT_EQ(GetScrollPos(hwnd_, SB_VERT), 1000);
    // Here the top differs from the left end, where a step that cannot move paints nothing.
    EXPECT_GE(Paints(), 1);
}

TEST_F(ScrollingTest, LineStepsMoveTenUnitsAndTheVerticalBarRunsAgainstY) {
    Send(WM_HSCROLL, SB_LINEDOWN);
    EXPECT_EQ(XOffset(), 1010);
    EXPECT_EQ(GetScrollPos(hwnd_, SB_HORZ), 1010);
    EXPECT_GE(Paints(), 1);
    // Line up on the vertical bar shows higher y: the bar moves up, yOffset grows.
    Send(WM_VSCROLL, SB_LINEUP);
    EXPECT_EQ(YOffset(), 1010);
    EXPECT_EQ(GetScrollPos(hwnd_, SB_VERT), 2990);
    Send(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(YOffset(), 1000);
    EXPECT_EQ(GetScrollPos(hwnd_, SB_VERT), 3000);
}

TEST_F(ScrollingTest, PageStepIsTheGridSpacingOfTheZoomLevel) {
    struct Case {
        int16_t iZoom;
        int32_t lStep;
    } const cases[] = {{25, 100}, {36, 50}, {1, 1000}, {10, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iZoom);
        DisplayOptions.iZoom = c.iZoom;
        // Even the largest page, 1000 units at zoom 1, stays inside the limits from here: 1500 +
        // 1000 = 2500. Both offsets are set anew for each case, as the vertical step is not
        // undone.
        DisplayOptions.xOffset = 1500;
        DisplayOptions.yOffset = 1500;
        Send(WM_HSCROLL, SB_PAGEDOWN);
        EXPECT_EQ(XOffset(), 1500 + c.lStep);
        Send(WM_HSCROLL, SB_PAGEUP);
        EXPECT_EQ(XOffset(), 1500);
        Send(WM_VSCROLL, SB_PAGEUP);
        EXPECT_EQ(YOffset(), 1500 + c.lStep);
        EXPECT_EQ(GetScrollPos(hwnd_, SB_VERT), 4000 - (1500 + c.lStep));
    }
}

TEST_F(ScrollingTest, ThumbPositionsAreLimitedToTheGalaxyRange) {
    struct Case {
        WORD thumb;
        int32_t lOffset;
    } const cases[] = {{995, 1000}, {990, 1000}, {2345, 2345}, {3000, 3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thumb);
        Send(WM_HSCROLL, SB_THUMBPOSITION, c.thumb);
        EXPECT_EQ(XOffset(), c.lOffset);
        EXPECT_EQ(GetScrollPos(hwnd_, SB_HORZ), c.lOffset);
        // The vertical thumb at p means yOffset = 4000 - p, also limited.
        Send(WM_VSCROLL, SB_THUMBPOSITION, c.thumb);
        // Thumb 995 gives 3005, limited to 3000. No lower limit is needed here, as the largest
        // thumb, 3000, gives exactly 1000.
        EXPECT_EQ(YOffset(), std::min<int32_t>(4000 - c.thumb, 3000));
    }
}

TEST_F(ScrollingTest, TrackingAndEndScrollCodesLeaveTheView) {
    for (WPARAM code : {SB_THUMBTRACK, SB_TOP, SB_BOTTOM, SB_ENDSCROLL}) {
        // The thumb value differs from the start offset of 1000, so a code that made use of it
        // would show.
        Send(WM_HSCROLL, code, 2000);
        Send(WM_VSCROLL, code, 2000);
    }
    EXPECT_EQ(XOffset(), 1000);
    EXPECT_EQ(YOffset(), 1000);
    EXPECT_EQ(Paints(), 0);
}

TEST_F(ScrollingTest, UserDraggingTheThumbMovesTheView) {
    platform::testing::Scroll(hwnd_, SB_HORZ, SB_THUMBPOSITION, 1700);
    EXPECT_EQ(XOffset(), 1700);
    // The vertical bar runs against y here too: 4000 - 1200 = 2800.
    platform::testing::Scroll(hwnd_, SB_VERT, SB_THUMBPOSITION, 1200);
    EXPECT_EQ(YOffset(), 2800);
}

} // namespace
