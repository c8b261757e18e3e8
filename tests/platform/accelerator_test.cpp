// Accelerator tables: keys typed on real widgets become WM_COMMAND through
// TranslateAccelerator, with their modifiers, never for a grey item, never while an edit
// field keeps the key; the menu shows the keys; a destroyed table's keys are plain keys.
#include "ui_fixture.h"

#include "platform/core/accelerators.h"
#include "platform/testing/testing.h"

namespace {

using namespace uitest;
namespace drive = platform::testing;

// Sends typed keys through a message loop and checks which commands reach the window. SetUp loads
// the table and gives a new window the focus; Type then presses a key, offers each queued message
// to TranslateAccelerator and returns the WM_COMMAND ids that were logged. The tests vary the
// modifiers, the state of the menu item and window, and the table itself. A last group calls the
// key text and edit field rules directly, without this fixture.
class AcceleratorTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        table_ = LoadAccelerators(TestInstance(), "testkeys"); // names ignore case
        ASSERT_NE(table_, 0);
        hwnd_ = CreateTestWindow();
        created_.push_back(hwnd_);
        SetFocus(hwnd_);
        drive::ProcessMessages();
    }
    void TearDown() override {
        DestroyAcceleratorTable(table_);
        UiTest::TearDown();
    }
    // The key typed in the focused window, then a loop that offers each message to
    // TranslateAccelerator first; the commands that reached the window.
    std::vector<WPARAM> Type(WPARAM key, bool control, bool shift) {
        // Drops what earlier keys and the window's creation logged, so the result belongs to this
        // key alone.
        Log().clear();
        drive::PressShortcut(key, control, shift);
        MSG msg{};
        // PeekMessage returns false on an empty queue, which ends the loop; GetMessage would wait
        // for more.
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            // A translated message must not be dispatched as well, or the window would get the key
            // besides its command.
            if (!TranslateAccelerator(hwnd_, table_, &msg)) {
                DispatchMessage(&msg);
            }
        }
        std::vector<WPARAM> commands;
        for (const Received& r : LogOf(WM_COMMAND)) {
            commands.push_back(r.wParam);
        }
        return commands;
    }

    HACCEL table_ = 0;
    HWND hwnd_ = 0;
};

TEST_F(AcceleratorTest, KeysWithTheirModifiersBecomeCommands) {
    struct Case {
        const char* what;
        WPARAM key;
        bool control, shift;
        std::vector<WPARAM> commands;
    };
    // The modifiers must match exactly: Ctrl+M gives 112, but M with Shift added or Ctrl missing
    // gives nothing. Command 101 has two keys, Ctrl+Shift+X and F2.
    const Case cases[] = {
        {"Ctrl+M", 'M', true, false, {112}},
        {"M alone", 'M', false, false, {}},
        {"Ctrl+Shift+M", 'M', true, true, {}},
        {"Ctrl+Shift+X", 'X', true, true, {101}},
        {"Ctrl+X", 'X', true, false, {}},
        {"F2", VK_F1 + 1, false, false, {101}},
        {"Delete for a grey item", VK_DELETE, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Type(c.key, c.control, c.shift), c.commands);
    }
}

TEST_F(AcceleratorTest, AnEnabledItemsKeyWorksAndADisabledWindowTakesNone) {
    // Item 113 is the grey one Delete belongs to; once enabled, the same key that gave nothing
    // before sends its command.
    EnableMenuItem(GetMenu(hwnd_), 113, MF_ENABLED);
    EXPECT_EQ(Type(VK_DELETE, false, false), std::vector<WPARAM>{113});
    EnableWindow(hwnd_, FALSE);
    EXPECT_TRUE(Type('M', true, false).empty());
    EnableWindow(hwnd_, TRUE);
}

TEST_F(AcceleratorTest, AKeyNoTableHoldsIsNotQueued) {
    EXPECT_TRUE(Type('Q', true, false).empty());
    // No command could also mean a plain key message was dispatched; the empty log rules that out.
    EXPECT_TRUE(LogOf(WM_KEYDOWN).empty());
    DestroyAcceleratorTable(table_);
    // Type now passes a null table, and TearDown does not destroy the old handle again.
    table_ = 0;
    EXPECT_TRUE(Type('M', true, false).empty());
    EXPECT_TRUE(LogOf(WM_KEYDOWN).empty());
}

TEST_F(AcceleratorTest, TheMenuShowsTheFirstKeyOfEachCommand) {
    DrawMenuBar(hwnd_);
    EXPECT_EQ(drive::MenuItemText(hwnd_, 112), "Mark printer sheets\tCtrl+M");
    // F2 also sends 101, but only the first key is shown. Item 140 below has no key, so its text
    // has no tab.
    EXPECT_EQ(drive::MenuItemText(hwnd_, 101), "E&xit\tCtrl+Shift+X");
    EXPECT_EQ(drive::MenuItemText(hwnd_, 140), "&Save galaxy");
}

TEST(AcceleratorKeys, KeyTextAndTheKeysAnEditKeeps) {
    EXPECT_EQ(platform::KeyText({FVIRTKEY | FCONTROL | FSHIFT, 'Z', 1}), "Ctrl+Shift+Z");
    EXPECT_EQ(platform::KeyText({FVIRTKEY, VK_F1, 1}), "F1");
    EXPECT_EQ(platform::KeyText({FVIRTKEY, VK_DELETE, 1}), "Delete");
    EXPECT_EQ(platform::KeyText({FVIRTKEY | FCONTROL, VK_OEM_PLUS, 1}), "Ctrl+Plus");
    EXPECT_EQ(platform::KeyText({FVIRTKEY | FCONTROL, '0', 1}), "Ctrl+0");
    struct Case {
        WPARAM key;
        bool shift, control, kept;
    };
    // The flags run shift, then control, the reverse of the table in the fixture's test: {'C',
    // false, true, true} is Ctrl+C, which an edit keeps, while a plain C is not counted among its
    // keys.
    const Case cases[] = {
        {VK_DELETE, false, false, true}, {'C', false, true, true},     {'Z', false, true, true},
        {'Z', true, true, true},         {'Y', false, true, true},     {'S', false, true, false},
        {'F', false, true, false},       {VK_F1, false, false, false}, {'C', false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(platform::EditKeepsKey(c.key, c.shift, c.control), c.kept);
    }
}

} // namespace
