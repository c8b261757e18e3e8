// End to end on a real X display (Xvfb), driven with xdotool: a planet found and picked
// carries the red box of the current planet; Ctrl with the wheel zooms about the pointer,
// so that the box stays under it; Ctrl+0 fits the whole galaxy.
//
// Usage: zoom_test ZENORAMA ZENORAMA-GALAXY FIRST-PAINT-PROBE SCREENSHOT-DIR
// It leaves screenshots of the screen before and after the zoom, after Ctrl+0 and with
// the Options menu open in SCREENSHOT-DIR.

#include "x_session.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

// The centre of the pure red pixels of a screenshot, as ImageMagick lists them.
std::optional<Mouse> RedCentre(const std::string& name) {
    const std::string listing =
        Capture("convert '" + screenshotDir + "/" + name + "' txt:- | grep -i '#FF0000'");
    std::istringstream lines(listing);
    std::string line;
    long sumX = 0, sumY = 0, count = 0;
    while (std::getline(lines, line)) {
        int x = 0, y = 0;
        if (std::sscanf(line.c_str(), "%d,%d:", &x, &y) == 2) {
            sumX += x;
            sumY += y;
            ++count;
        }
    }
    if (count == 0) {
        return std::nullopt;
    }
    return Mouse{static_cast<int>(sumX / count), static_cast<int>(sumY / count)};
}

TEST(ZoomEndToEnd, CtrlAndTheWheelZoomAboutThePointer) {
    const fs::path dir =
        fs::temp_directory_path() / ("zenorama-zoom-e2e-" + std::to_string(getpid()));
    fs::remove_all(dir);
    ASSERT_EQ(Shell("'" + galaxyTool + "' new '" + dir.string() + "' >/dev/null"), 0);
    Program zenorama(dir);
    const std::string window = AwaitMainWindow();
    ASSERT_FALSE(window.empty()) << "the map did not appear";

    ASSERT_TRUE(FindPlanetByNumber(window, 250, ""));
    Settle(window);
    Xdo("click 1"); // the pick centres the map on the planet and the pointer with it
    Settle(window);
    const Mouse pointer = MouseLocation();
    Screenshot("root", "zoom-before.png");
    const std::optional<Mouse> before = RedCentre("zoom-before.png");
    ASSERT_TRUE(before.has_value()) << "no box around the current planet";
    EXPECT_LE(std::abs(before->x - pointer.x) + std::abs(before->y - pointer.y), 4);

    // Three notches away from the user with Ctrl held: three levels larger.
    Xdo("keydown ctrl");
    for (int notch = 0; notch < 3; ++notch) {
        Xdo("click 4");
    }
    Xdo("keyup ctrl");
    Settle(window);
    Screenshot("root", "zoom-after-ctrl-wheel.png");
    const std::optional<Mouse> after = RedCentre("zoom-after-ctrl-wheel.png");
    ASSERT_TRUE(after.has_value());
    EXPECT_LE(std::abs(after->x - pointer.x) + std::abs(after->y - pointer.y), 4)
        << "the box moved from " << before->x << "," << before->y << " to " << after->x << ","
        << after->y;
    EXPECT_NE(ReadBytes(screenshotDir + "/zoom-before.png"),
              ReadBytes(screenshotDir + "/zoom-after-ctrl-wheel.png"));

    Xdo("windowfocus --sync " + window);
    Xdo("key ctrl+0");
    Settle(window);
    Screenshot("root", "zoom-fit-whole-galaxy.png");
    Xdo("key alt+o");
    Settle(window);
    Screenshot("root", "zoom-options-menu.png");
    Xdo("key Escape");
    Settle(window);

    Xdo("key ctrl+q");
    ASSERT_TRUE(WaitUntil([&] { return !zenorama.Running(); }, 10)) << "Exit asked something";
    fs::remove_all(dir);
}

} // namespace

int main(int argc, char** argv) {
    return E2eMain(argc, argv);
}
