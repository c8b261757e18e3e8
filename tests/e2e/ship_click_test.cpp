// End to end on a real X display (Xvfb), driven with xdotool: with Options > Show ships on,
// a click on a ship's marker in the real window opens the ship editor on that ship (the
// fourth, not the first it opens on by itself); an edit there is saved into that ship.
//
// Usage: ship_click_test ZENORAMA ZENORAMA-GALAXY FIRST-PAINT-PROBE SCREENSHOT-DIR

#include "x_session.h"

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

namespace {

constexpr size_t kHeader = 2; // SHIP.HST
constexpr size_t kShip = 107; // one slot
constexpr size_t kFuel = 65;  // within a slot
constexpr int kShipId = 4;    // the sample galaxy's ship 4 stands at (1530, 1236)
constexpr int kShipX = 1530, kShipY = 1236;
// Device pixels of the map: 15 twips each; the start view is zoom 25 from (1000, 1000).
constexpr int kPixelsX = (kShipX - 1000) * 25 / 15;
constexpr int kPixelsY = (kShipY - 1000) * 25 / 15;
// Below the map: the status line and the horizontal scroll bar.
constexpr int kBelowMap = 20 + 16;

TEST(ShipClickEndToEnd, AClickOnAMarkerOpensTheEditorOnThatShip) {
    const fs::path dir =
        fs::temp_directory_path() / ("zenorama-ship-click-e2e-" + std::to_string(getpid()));
    fs::remove_all(dir);
    ASSERT_EQ(Shell("'" + galaxyTool + "' new '" + dir.string() + "' >/dev/null"), 0);
    const Bytes before = ReadBytes(dir / "SHIP.HST");
    size_t slot = 0;
    while (slot < 500 && Word(before, kHeader + slot * kShip) != kShipId) {
        ++slot;
    }
    ASSERT_GT(slot, 0u) << "ship 4 must not be the first, which the editor shows anyway";
    ASSERT_LT(slot, 500u);

    Program zenorama(dir);
    const std::string window = AwaitMainWindow();
    ASSERT_FALSE(window.empty()) << "the map did not appear";
    Xdo("windowsize --sync " + window + " 1200 900");
    ASSERT_TRUE(Settle(window));
    Menu(window, 'o', 's'); // Show ships
    ASSERT_TRUE(Settle(window));
    Screenshot(window, "ships-shown.png");

    const Size size = WindowSize(window);
    Xdo("mousemove --window " + window + " " + std::to_string(kPixelsX) + " " +
        std::to_string(size.height - kBelowMap - kPixelsY) + " click 1");
    const DialogFrame editor{FocusedWindowNamed("Star Ships"), 229, 182};
    ASSERT_FALSE(editor.window.empty()) << "the click on the marker opened no ship editor";
    ASSERT_TRUE(Settle(editor.window));
    Screenshot(editor.window, "ship-editor-from-marker.png");
    TypeInto(editor, 72, 72, "4321"); // fuel
    ClickAt(editor, 200, 42);         // Done
    ASSERT_TRUE(WaitUntil([] { return WindowsNamed("Star Ships").empty(); }));
    ASSERT_TRUE(SaveGalaxy(window, dir / "SHIP.HST"));

    Bytes expected = before;
    PutWord(expected, kHeader + slot * kShip + kFuel, 4321);
    EXPECT_EQ(ReadBytes(dir / "SHIP.HST"), expected);
    Menu(window, 'f', 'x');
    WaitUntil([&] { return !zenorama.Running(); }, 5);
    fs::remove_all(dir);
}

} // namespace

int main(int argc, char** argv) {
    return E2eMain(argc, argv);
}
