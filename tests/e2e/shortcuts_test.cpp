// End to end on a real X display (Xvfb), driven with xdotool: each key of the main
// window's table, pressed on the real window, reaches its command: Ctrl+F Find planet,
// Ctrl+O the folder chooser, F1 the help, Ctrl+C the clipboard, Delete Remove planet,
// Ctrl+Z Undo, Ctrl+S Save and Ctrl+Q Exit.
//
// Usage: shortcuts_test ZENORAMA ZENORAMA-GALAXY FIRST-PAINT-PROBE SCREENSHOT-DIR

#include "x_session.h"

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

namespace {

class ShortcutsEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("zenorama-keys-e2e-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        ASSERT_EQ(Shell("'" + galaxyTool + "' new '" + dir_.string() + "' >/dev/null"), 0);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The key pressed on the main window, with the map (not a field of the bar) focused.
    static void Press(const std::string& window, const std::string& key) {
        Xdo("windowfocus --sync " + window);
        Xdo("key " + key);
    }
    // The window titled title came up, and Escape closed it again.
    static bool OpensAndCloses(const std::string& title) {
        const std::string shown = FocusedWindowNamed(title, 10);
        if (shown.empty()) {
            return false;
        }
        Xdo("windowfocus --sync " + shown);
        Xdo("key Escape");
        return WaitUntil([&] { return WindowsNamed(title).empty(); }, 10);
    }
    bool TitleIs(const std::string& window, bool modified) const {
        return WaitUntil([&] { return WindowTitle(window) == MainWindowTitle(dir_, modified); },
                         10);
    }

    fs::path dir_;
};

TEST_F(ShortcutsEndToEnd, EachKeyReachesItsCommand) {
    Program zenorama(dir_);
    const std::string window = AwaitMainWindow();
    ASSERT_FALSE(window.empty()) << "the map did not appear";
    // A click on the map picks a planet and takes the focus from the bar's name field,
    // which keeps Delete and Ctrl+Z for itself.
    ASSERT_TRUE(FindPlanetByNumber(window, 250, ""));
    Settle(window);
    Xdo("click 1");
    ASSERT_TRUE(Settle(window));

    Press(window, "ctrl+f");
    EXPECT_TRUE(OpensAndCloses("Find planet")) << "Ctrl+F";
    Press(window, "ctrl+o");
    EXPECT_TRUE(OpensAndCloses("Open galaxy folder")) << "Ctrl+O";
    Press(window, "F1");
    EXPECT_TRUE(WaitUntil([] { return !WindowsNamed("Zenorama help").empty(); }, 10)) << "F1";
    Press(window, "ctrl+c");
    EXPECT_TRUE(WaitUntil(
        [] {
            return Capture("xclip -selection clipboard -t TARGETS -o 2>/dev/null")
                       .find("image/png") != std::string::npos;
        },
        10))
        << "Ctrl+C";

    Press(window, "Delete");
    EXPECT_TRUE(TitleIs(window, true)) << "Delete: " << WindowTitle(window);
    Press(window, "ctrl+z");
    EXPECT_TRUE(TitleIs(window, false)) << "Ctrl+Z: " << WindowTitle(window);
    Press(window, "Delete");
    ASSERT_TRUE(TitleIs(window, true));

    // Save's question, answered Cancel: nothing written, the "*" stays.
    Press(window, "ctrl+s");
    EXPECT_TRUE(OpensAndCloses(kTitle)) << "Ctrl+S";
    EXPECT_TRUE(TitleIs(window, true));
    Screenshot(window, "shortcuts-after-save-cancelled.png");

    // Exit's question about the unsaved change, answered No: the program ends.
    Press(window, "ctrl+q");
    const std::string box = FocusedWindowNamed(kTitle, 10);
    ASSERT_FALSE(box.empty()) << "Ctrl+Q asked nothing";
    Xdo("windowfocus --sync " + box);
    Xdo("key n");
    EXPECT_TRUE(WaitUntil([&] { return !zenorama.Running(); }, 10)) << "Ctrl+Q";
}

} // namespace

int main(int argc, char** argv) {
    return E2eMain(argc, argv);
}
