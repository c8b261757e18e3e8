// End to end on a real X display (Xvfb), driven with xdotool: a planet moved with a
// right-button drag and a spiral from the Library, each undone with Ctrl+Z and redone
// with Ctrl+Shift+Z and Ctrl+Y; undone once more, the galaxy saves to the very bytes it was
// loaded from, the title loses its "*", and Ctrl+Q ends the program without a question.
//
// Usage: undo_test ZENORAMA ZENORAMA-GALAXY FIRST-PAINT-PROBE SCREENSHOT-DIR
// It leaves screenshots of the screen with the File and Help menus open at the start and
// the Edit galaxy menu after each edit in SCREENSHOT-DIR.

#include "x_session.h"

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

namespace {

constexpr const char* kFiles[] = {"PLANET.NM", "XYPLAN.DAT", "RACE.NM", "SHIP.HST"};

class UndoEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("zenorama-undo-e2e-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        ASSERT_EQ(Shell("'" + galaxyTool + "' new '" + dir_.string() + "' >/dev/null"), 0);
        for (const char* file : kFiles) {
            loaded_.push_back(ReadBytes(dir_ / file));
        }
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Plain() const { return std::string(kTitle) + " - " + dir_.filename().string(); }
    bool TitleIs(const std::string& window, const std::string& title) const {
        return WaitUntil([&] { return WindowTitle(window) == title; }, 10);
    }
    bool FilesAsLoaded() const {
        for (size_t i = 0; i < loaded_.size(); ++i) {
            if (ReadBytes(dir_ / kFiles[i]) != loaded_[i]) {
                return false;
            }
        }
        return true;
    }
    // The screen with a menu open, then the menu closed again.
    static void ShootMenu(const std::string& window, char menu, const std::string& name) {
        Xdo("windowfocus --sync " + window);
        Xdo(std::string("key alt+") + menu);
        Settle(window);
        Screenshot("root", name);
        Xdo("key Escape");
        Settle(window);
    }
    // Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y, Ctrl+Z: the title each time with or without its "*".
    void UndoRedoUndo(const std::string& window) {
        Xdo("windowfocus --sync " + window);
        Xdo("key ctrl+z");
        EXPECT_TRUE(TitleIs(window, Plain())) << WindowTitle(window);
        Xdo("key ctrl+shift+z");
        EXPECT_TRUE(TitleIs(window, "*" + Plain())) << WindowTitle(window);
        Xdo("key ctrl+z");
        EXPECT_TRUE(TitleIs(window, Plain())) << WindowTitle(window);
        Xdo("key ctrl+y");
        EXPECT_TRUE(TitleIs(window, "*" + Plain())) << WindowTitle(window);
        Xdo("key ctrl+z");
        EXPECT_TRUE(TitleIs(window, Plain())) << WindowTitle(window);
    }

    fs::path dir_;
    std::vector<Bytes> loaded_;
};

TEST_F(UndoEndToEnd, UndoingADragAndASpiralGivesBackTheLoadedFiles) {
    Program zenorama(dir_);
    const std::string window = AwaitMainWindow();
    ASSERT_FALSE(window.empty()) << "the map did not appear";
    EXPECT_TRUE(TitleIs(window, Plain())) << WindowTitle(window);
    ShootMenu(window, 'f', "keys-file-menu.png");
    ShootMenu(window, 'h', "keys-help-menu.png");

    // Planet 250 found, picked, dragged with the right button and placed with a left click.
    ASSERT_TRUE(FindPlanetByNumber(window, 250, ""));
    Settle(window);
    Xdo("click 1");
    Settle(window);
    Xdo("mousedown 3");
    for (int step = 0; step < 3; ++step) {
        Xdo("mousemove_relative -- 12 -12");
    }
    Xdo("click 1");
    Xdo("mouseup 3");
    ASSERT_TRUE(TitleIs(window, "*" + Plain())) << "the drag moved nothing";
    Screenshot(window, "undo-title-modified.png");
    ShootMenu(window, 'e', "undo-menu-after-move.png");
    UndoRedoUndo(window);

    // Edit galaxy, Library (the last item), Spiral (the first of its submenu), Generate.
    MenuKeys(window, 'e', "Up Right Return");
    const std::string dialog = FocusedWindowNamed("Generate spiral galaxy");
    ASSERT_FALSE(dialog.empty()) << "no Generate spiral galaxy dialog with the keyboard focus";
    Xdo("key Return");
    ASSERT_TRUE(WaitUntil([] { return WindowsNamed("Generate spiral galaxy").empty(); }));
    ASSERT_TRUE(TitleIs(window, "*" + Plain())) << "the spiral moved nothing";
    ShootMenu(window, 'e', "undo-menu-after-spiral.png");
    UndoRedoUndo(window);
    ShootMenu(window, 'e', "undo-menu-all-undone.png");

    // Saved as it is now, the galaxy is the one loaded, byte for byte.
    ASSERT_TRUE(SaveGalaxy(window, dir_ / "XYPLAN.DAT"));
    EXPECT_TRUE(FilesAsLoaded());
    Xdo("windowfocus --sync " + window);
    Xdo("key ctrl+q");
    ASSERT_TRUE(WaitUntil([&] { return !zenorama.Running(); }, 10)) << "Exit asked something";
    EXPECT_TRUE(FilesAsLoaded());
}

// Without a save: after undo to the loaded galaxy, Ctrl+Q asks nothing and writes nothing.
TEST_F(UndoEndToEnd, ExitAfterUndoAsksNothing) {
    Program zenorama(dir_);
    const std::string window = AwaitMainWindow();
    ASSERT_FALSE(window.empty()) << "the map did not appear";
    MenuKeys(window, 'e', "Up Right Return");
    ASSERT_FALSE(FocusedWindowNamed("Generate spiral galaxy").empty());
    Xdo("key Return");
    ASSERT_TRUE(TitleIs(window, "*" + Plain()));
    // The info bar's name field has the focus from the start and would keep Ctrl+Z: a
    // click gives the map the keyboard.
    Xdo("mousemove --window " + window + " 300 300");
    Xdo("click 1");
    Xdo("key ctrl+z");
    ASSERT_TRUE(TitleIs(window, Plain()));
    Xdo("key ctrl+q");
    ASSERT_TRUE(WaitUntil([&] { return !zenorama.Running(); }, 10)) << "Exit asked something";
    EXPECT_TRUE(WindowsNamed(kTitle).empty());
    EXPECT_TRUE(FilesAsLoaded());
}

} // namespace

int main(int argc, char** argv) {
    return E2eMain(argc, argv);
}
