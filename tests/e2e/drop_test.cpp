// End to end on a real X display (Xvfb): a galaxy folder, and then one of another galaxy's
// files, dropped on the real window as a file manager drops them (xdnd_drop speaks the X
// drag-and-drop protocol), open that galaxy.
//
// Usage: drop_test ZENORAMA ZENORAMA-GALAXY FIRST-PAINT-PROBE SCREENSHOT-DIR

#include "x_session.h"

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

namespace {

class DropEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("zenorama-drop-e2e-" + std::to_string(getpid()));
        fs::remove_all(root_);
        for (const char* name : {"Vellar-Reach", "Ostrand-Deep"}) {
            ASSERT_EQ(
                Shell("'" + galaxyTool + "' new '" + (root_ / name).string() + "' >/dev/null"), 0);
        }
    }
    void TearDown() override { fs::remove_all(root_); }

    static bool Drop(const std::string& window, const fs::path& path) {
        static const std::string tool = (fs::path(probe).parent_path() / "xdnd_drop").string();
        return Shell("'" + tool + "' " + window + " '" + path.string() + "'") == 0;
    }
    static bool TitleIs(const std::string& window, const fs::path& folder) {
        return WaitUntil([&] { return WindowTitle(window) == MainWindowTitle(folder); }, 10);
    }

    fs::path root_;
};

TEST_F(DropEndToEnd, ADroppedFolderOrGalaxyFileOpensItsGalaxy) {
    Program zenorama(root_ / "Vellar-Reach");
    const std::string window = AwaitMainWindow();
    ASSERT_FALSE(window.empty()) << "the map did not appear";
    ASSERT_TRUE(TitleIs(window, root_ / "Vellar-Reach")) << WindowTitle(window);

    ASSERT_TRUE(Drop(window, root_ / "Ostrand-Deep")) << "the window took no drop";
    EXPECT_TRUE(TitleIs(window, root_ / "Ostrand-Deep")) << WindowTitle(window);
    ASSERT_TRUE(Settle(window));
    Screenshot(window, "dropped-folder.png");

    ASSERT_TRUE(Drop(window, root_ / "Vellar-Reach" / "XYPLAN.DAT"));
    EXPECT_TRUE(TitleIs(window, root_ / "Vellar-Reach")) << WindowTitle(window);
}

} // namespace

int main(int argc, char** argv) {
    return E2eMain(argc, argv);
}
