// The mouse wheel and the navigation keys scroll the map through the scroll messages:
// three line steps a notch, and the keys as the bars' line, page and end actions.
#include "tests/app/main_window_fixture.h"

#include "platform/testing/testing.h"
#include "view/display_options.h"

namespace {

namespace t = platform::testing;

class WheelAndKeysTest : public OpenWindowTest {
  protected:
    void SetUp() override {
        OpenWindowTest::SetUp();
        // From the middle of the galaxy, so that every direction can move.
        SendMessage(hwnd_, WM_HSCROLL, SB_THUMBPOSITION, MAKELPARAM(2000, 0));
        SendMessage(hwnd_, WM_VSCROLL, SB_THUMBPOSITION, MAKELPARAM(2000, 0));
        ASSERT_EQ(int32_t{DisplayOptions.xOffset}, 2000);
        ASSERT_EQ(int32_t{DisplayOptions.yOffset}, 2000);
    }
    static constexpr POINT kMiddle = {100, 150};
    struct Offsets {
        int32_t x, y;
        bool operator==(const Offsets&) const = default;
    };
    static Offsets Now() { return {DisplayOptions.xOffset, DisplayOptions.yOffset}; }
};

TEST_F(WheelAndKeysTest, AWheelNotchIsThreeLineSteps) {
    struct Case {
        const char* what;
        int16_t down, left;
        bool shift;
        Offsets expected;
    };
    const Case cases[] = {
        {"a notch away from the user: up", -120, 0, false, {2000, 2030}},
        {"a notch towards the user: down", 120, 0, false, {2000, 1970}},
        {"two notches down", 240, 0, false, {2000, 1940}},
        {"a tilt to the right", 0, -120, false, {2030, 2000}},
        {"a tilt to the left", 0, 120, false, {1970, 2000}},
        {"Shift and a notch down: right", 120, 0, true, {2030, 2000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DisplayOptions.xOffset = 2000;
        DisplayOptions.yOffset = 2000;
        t::TurnWheel(hwnd_, kMiddle, c.down, c.left, c.shift);
        EXPECT_EQ(Now(), c.expected);
    }
}

// A touchpad sends parts of a notch; they add up to whole ones.
TEST_F(WheelAndKeysTest, PartsOfANotchAddUp) {
    t::TurnWheel(hwnd_, kMiddle, 60);
    EXPECT_EQ(int32_t{DisplayOptions.yOffset}, 2000);
    t::TurnWheel(hwnd_, kMiddle, 60);
    EXPECT_EQ(int32_t{DisplayOptions.yOffset}, 1970);
}

TEST_F(WheelAndKeysTest, NavigationKeysOnTheFocusedMapScroll) {
    t::MousePress(hwnd_, kMiddle, MK_LBUTTON, MK_LBUTTON); // the map takes the keyboard
    t::MouseRelease(hwnd_, kMiddle, MK_LBUTTON, 0);
    struct Case {
        WPARAM key;
        Offsets expected;
    };
    // Zoom 25: a page is 100 galaxy units.
    const Case cases[] = {
        {VK_UP, {2000, 2010}},   {VK_DOWN, {2000, 1990}}, {VK_PRIOR, {2000, 2100}},
        {VK_NEXT, {2000, 1900}}, {VK_LEFT, {1990, 2000}}, {VK_RIGHT, {2010, 2000}},
        {VK_HOME, {2000, 3000}}, {VK_END, {2000, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        DisplayOptions.xOffset = 2000;
        DisplayOptions.yOffset = 2000;
        t::PressKey(c.key, false, hwnd_);
        t::ProcessMessages();
        EXPECT_EQ(Now(), c.expected);
    }
}

} // namespace
