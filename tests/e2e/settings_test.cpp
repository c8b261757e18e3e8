// End to end on a real X display (Xvfb), driven with xdotool: what a run leaves (planet
// names off, one zoom level in) comes back in the next run given the same private
// configuration folder, and only there.
//
// Usage: settings_test ZENORAMA ZENORAMA-GALAXY FIRST-PAINT-PROBE SCREENSHOT-DIR

#include "x_session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

class SettingsEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("zenorama-settings-e2e-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "config");
        ASSERT_EQ(
            Shell("'" + galaxyTool + "' new '" + (root_ / "galaxy").string() + "' >/dev/null"), 0);
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string Profile() const {
        std::ifstream in(root_ / "config" / "zenorama" / "zenorama.ini");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Ctrl+Q ends a run that has nothing to save without a question.
    static bool Quit(Program& zenorama, const std::string& window) {
        Xdo("windowfocus --sync " + window);
        Xdo("key ctrl+q");
        return WaitUntil([&] { return !zenorama.Running(); }, 10);
    }

    fs::path root_;
};

TEST_F(SettingsEndToEnd, ASecondRunComesUpAsTheFirstWasLeft) {
    {
        Program zenorama(root_ / "galaxy", root_ / "config");
        const std::string window = AwaitMainWindow();
        ASSERT_FALSE(window.empty()) << "the map did not appear";
        Menu(window, 'o', 'n'); // Show planet Names: off
        ASSERT_TRUE(Settle(window));
        Xdo("windowfocus --sync " + window);
        Xdo("key ctrl+plus"); // Zoom in: 25 to 26
        ASSERT_TRUE(Settle(window));
        Screenshot(window, "settings-first-run.png");
        ASSERT_TRUE(Quit(zenorama, window)) << "Exit asked something";
    }
    const std::string first = Profile();
    ASSERT_NE(first.find("Names=0"), std::string::npos) << first;
    ASSERT_NE(first.find("Zoom=26"), std::string::npos) << first;

    {
        // A run that did not take them up would leave names on and zoom 25 behind it.
        Program zenorama(root_ / "galaxy", root_ / "config");
        const std::string window = AwaitMainWindow();
        ASSERT_FALSE(window.empty()) << "the map did not appear";
        Screenshot(window, "settings-second-run.png");
        ASSERT_TRUE(Quit(zenorama, window));
    }
    const std::string second = Profile();
    EXPECT_NE(second.find("Names=0"), std::string::npos) << second;
    EXPECT_NE(second.find("Zoom=26"), std::string::npos) << second;

    {
        // Another configuration folder remembers nothing.
        Program zenorama(root_ / "galaxy");
        const std::string window = AwaitMainWindow();
        ASSERT_FALSE(window.empty());
        ASSERT_TRUE(Quit(zenorama, window));
    }
    EXPECT_EQ(Profile(), second);
}

} // namespace

int main(int argc, char** argv) {
    return E2eMain(argc, argv);
}
