/*
 * Checks that the help command reports missing help pages in a message box owned by the main
 * window, and that a WinHelp call outside what is offered is refused without any box.
 */
#include "tests/app/main_window_fixture.h"

#include "platform/testing/testing.h"
#include "platform/winhelp.h"
#include "resources/ids.h"

namespace {

using platform::testing::MessageBoxes;

using HelpTest = MainWindowTest;

// The test program has no help beside it, so the help command can only say so.
TEST_F(HelpTest, HelpCommandSaysWhenTheHelpIsMissing) {
    // MainWindowTest opens nothing by itself, so the galaxy has to be in the folder before the
    // window is created.
    WriteTestGalaxy(dir_);
    ASSERT_TRUE(OpenMainWindow());
    ASSERT_TRUE(platform::testing::ChooseMenuItem(hwnd_, IDM_HELP));
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0].text,
              "Cannot open the help ZENORAMA.HLP: its pages are neither in help/ next to the "
              "program nor in share/zenorama/help/ of its installation.");
    EXPECT_EQ(MessageBoxes()[0].owner, hwnd_);
    EXPECT_EQ(MessageBoxes()[0].flags, MB_OK | MB_ICONEXCLAMATION);
}

TEST_F(HelpTest, OnlyTheIndexIsOffered) {
    EXPECT_FALSE(WinHelp(0, "ZENORAMA.HLP", 1, 0));
    EXPECT_TRUE(MessageBoxes().empty());
}

} // namespace
