// End to end on a real X display (Xvfb), driven with xdotool: the title names the
// galaxy's folder and shows "*" from an edit until the save; File, Open galaxy folder
// opens a second folder through the folder chooser, leaving the first one's files as
// they were; File, Recent folders brings the first one back; typing the galaxy's name
// brings the "*".
//
// Usage: folders_test ZENORAMA ZENORAMA-GALAXY FIRST-PAINT-PROBE SCREENSHOT-DIR
// It leaves screenshots of the File menu with its folder commands, of the Recent folders
// submenu and of the window on each folder in SCREENSHOT-DIR.

#include "x_session.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool TitleBecomes(const std::string& window, const std::string& title) {
    return WaitUntil([&] { return WindowTitle(window) == title; }, 10);
}

TEST(FoldersEndToEnd, TheTitleFollowsEditsSavesAndTheFolderOpenedFromTheMenu) {
    const fs::path first = NewGalaxy("zenorama-folders-first");
    const fs::path second = NewGalaxy("zenorama-folders-second");
    Program zenorama(first);
    const std::string window = AwaitMainWindow();
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(Settle(window));
    EXPECT_EQ(WindowTitle(window), MainWindowTitle(first));

    // An edit: planet 42 found and removed.
    ASSERT_TRUE(FindPlanetByNumber(window, 42));
    Menu(window, 'e', 'r');
    EXPECT_TRUE(TitleBecomes(window, MainWindowTitle(first, true))) << WindowTitle(window);

    Xdo("windowfocus --sync " + window);
    Xdo("key alt+f");
    ASSERT_TRUE(Settle(window));
    // The whole screen: the menus are windows of their own.
    Screenshot("root", "file-menu.png");
    Xdo("key Escape Escape");

    ASSERT_TRUE(SaveGalaxy(window, first / "XYPLAN.DAT"));
    EXPECT_TRUE(TitleBecomes(window, MainWindowTitle(first))) << WindowTitle(window);
    const Bytes saved[] = {ReadBytes(first / "PLANET.NM"), ReadBytes(first / "XYPLAN.DAT"),
                           ReadBytes(first / "RACE.NM"), ReadBytes(first / "SHIP.HST")};

    Menu(window, 'f', 'o');
    const std::string chooser = FocusedWindowNamed("Open galaxy folder");
    ASSERT_FALSE(chooser.empty());
    Xdo("key ctrl+a");
    Xdo("type '" + second.string() + "'");
    Xdo("key Return");
    // The dialog may first go into the folder; a second Return chooses it.
    if (!WaitUntil([] { return WindowsNamed("Open galaxy folder").empty(); }, 3)) {
        Xdo("key Return");
    }
    EXPECT_TRUE(TitleBecomes(window, MainWindowTitle(second))) << WindowTitle(window);
    ASSERT_TRUE(Settle(window));
    Screenshot(window, "second-folder.png");
    const Bytes now[] = {ReadBytes(first / "PLANET.NM"), ReadBytes(first / "XYPLAN.DAT"),
                         ReadBytes(first / "RACE.NM"), ReadBytes(first / "SHIP.HST")};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(now[i], saved[i]) << i;
    }

    // Recent folders: 1 the second folder, 2 the first.
    Xdo("windowfocus --sync " + window);
    Xdo("key alt+f");
    Xdo("key --delay 100 t");
    ASSERT_TRUE(Settle(window));
    Screenshot("root", "recent-folders.png");
    Xdo("key 2");
    EXPECT_TRUE(TitleBecomes(window, MainWindowTitle(first))) << WindowTitle(window);

    // Typing in the info bar's galaxy-name field (its first line, under the menu bar) is an
    // edit too, which the widgets handle without a message of the window's.
    ASSERT_TRUE(Settle(window));
    Xdo("mousemove --window " + window + " 60 28 click 1");
    Xdo("type x");
    EXPECT_TRUE(TitleBecomes(window, MainWindowTitle(first, true))) << WindowTitle(window);
    EXPECT_TRUE(zenorama.Running());
    fs::remove_all(first);
    fs::remove_all(second);
}

} // namespace

int main(int argc, char** argv) {
    return E2eMain(argc, argv);
}
