// The keys of the program's accelerator table, typed as a user types them and handled by
// the program's own loop: each reaches its command, the menu shows it, and an edit field
// with the focus keeps the keys it edits with.
#include "tests/app/main_window_fixture.h"

#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "model/modified.h"
#include "platform/testing/testing.h"
#include "resources/ids.h"
#include "view/display_options.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <functional>

namespace {

using namespace platform::testing;

class ShortcutsTest : public OpenWindowTest {
  protected:
    void SetUp() override {
        OpenWindowTest::SetUp();
        hAccelerators_ = LoadAccelerators(hInstance_, szAppName);
        ASSERT_NE(hAccelerators_, 0);
        QGuiApplication::clipboard()->clear();
        ClickMap();
    }
    void TearDown() override {
        DestroyAcceleratorTable(hAccelerators_);
        QGuiApplication::clipboard()->clear();
        OpenWindowTest::TearDown();
    }
    // A left click on planet 5, which the map takes the keyboard focus for.
    void ClickMap() {
        MousePress(hwnd_, PixelOf(4), MK_LBUTTON, MK_LBUTTON);
        MouseRelease(hwnd_, PixelOf(4), MK_LBUTTON, 0);
        ProcessMessages();
    }
    // The key typed, then the program's loop over what it queued.
    void Type(WPARAM key, bool control, bool shift = false) {
        PressShortcut(key, control, shift);
        MSG msg{};
        while (IsWindow(hwnd_) && PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            HandleLoopMessage(hwnd_, hAccelerators_, &msg);
        }
    }
    bool PictureOnClipboard() {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data && !data->formats().isEmpty();
    }
    void MovePlanetFive() {
        SetDlgItemInt(hDlgInfo, IDC_BAR_X, 1500, FALSE);
        SendMessage(hDlgInfo, WM_COMMAND, IDM_BAR_PLACE, 0);
        ASSERT_EQ(TablePlanet(4).xCoord, 1500);
        ClickMap();
    }
    static bool BoxSaid(const std::string& start) {
        for (const MessageBoxRecord& box : MessageBoxes()) {
            if (box.text.rfind(start, 0) == 0) {
                return true;
            }
        }
        return false;
    }

    HACCEL hAccelerators_ = 0;
};

TEST_F(ShortcutsTest, EachKeyReachesItsCommand) {
    struct Case {
        const char* what;
        WPARAM key;
        bool control, shift;
        std::function<void()> prepare; // the answers the command's dialogs are to get
        std::function<bool()> done;    // what only the command does
    };
    int finds = 0;
    const Case cases[] = {
        {"Ctrl+S Save", 'S', true, false, [] { QueueMessageBoxAnswer(IDCANCEL); },
         [] { return BoxSaid("Save the galaxy to PLANET.NM"); }},
        {"Ctrl+P Print", 'P', true, false,
         [] { QueuePrintDialog([](const auto&) { return std::nullopt; }); },
         [] { return PrintDialogRequests().size() == 1; }},
        {"Ctrl+F Find", 'F', true, false,
         [&] {
             QueueDialogScript("FindDlgBox", [&](HWND hDlg) {
                 ++finds;
                 ClickButton(GetDlgItem(hDlg, IDCANCEL));
             });
         },
         [&] { return finds == 1; }},
        {"Ctrl+C Copy", 'C', true, false, [] {}, [&] { return PictureOnClipboard(); }},
        {"Ctrl+O Open galaxy folder", 'O', true, false, [] { QueueFolderCancel(); },
         [] { return FolderChoosers().size() == 1; }},
        {"F1 Help", VK_F1, false, false, [] {},
         [] { return BoxSaid("Cannot open the help ZENORAMA.HLP"); }},
        {"Delete Remove planet", VK_DELETE, false, false, [] {},
         [&] { return TablePlanet(4).bUnplaced != 0; }},
        {"Ctrl+Z Undo", 'Z', true, false, [] {}, [&] { return TablePlanet(4).bUnplaced == 0; }},
        {"Ctrl+Shift+Z Redo", 'Z', true, true, [] {},
         [&] { return TablePlanet(4).bUnplaced != 0; }},
        {"Ctrl+Z Undo again", 'Z', true, false, [] {},
         [&] { return TablePlanet(4).bUnplaced == 0; }},
        {"Ctrl+Y Redo", 'Y', true, false, [] {}, [&] { return TablePlanet(4).bUnplaced != 0; }},
        {"Ctrl+Plus Zoom in", VK_OEM_PLUS, true, false, [] {},
         [] { return DisplayOptions.iZoom == 26; }},
        {"Ctrl+Shift+Plus Zoom in", VK_OEM_PLUS, true, true, [] {},
         [] { return DisplayOptions.iZoom == 27; }},
        {"Ctrl+Minus Zoom out", VK_OEM_MINUS, true, false, [] {},
         [] { return DisplayOptions.iZoom == 26; }},
        {"Ctrl+0 Fit whole galaxy", '0', true, false, [] {},
         [] { return DisplayOptions.xOffset == wGalaxyXFrom && DisplayOptions.iZoom != 26; }},
        {"Ctrl+Q Exit", 'Q', true, false, [] { QueueMessageBoxAnswer(IDCANCEL); },
         [] { return BoxSaid("Save changes to the galaxy in"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearRecords();
        c.prepare();
        EXPECT_FALSE(c.done());
        Type(c.key, c.control, c.shift);
        EXPECT_TRUE(c.done());
        ASSERT_TRUE(IsWindow(hwnd_));
    }
}

// Keys with other modifiers, or none, are no shortcut.
TEST_F(ShortcutsTest, OnlyTheKeysOfTheTableAreCommands) {
    Type('S', false);
    Type('S', true, true);
    Type('C', false);
    Type(VK_DELETE, true);
    EXPECT_TRUE(MessageBoxes().empty());
    EXPECT_FALSE(PictureOnClipboard());
    EXPECT_EQ(TablePlanet(4).bUnplaced, 0);
}

TEST_F(ShortcutsTest, AnEditFieldKeepsItsEditingKeys) {
    MovePlanetFive();
    const HWND name = GetDlgItem(hDlgInfo, IDC_BAR_NAME);
    ClickToFocus(name);
    Type(VK_DELETE, false);
    EXPECT_EQ(TablePlanet(4).bUnplaced, 0);
    Type('Z', true);
    Type('Z', true, true);
    Type('Y', true);
    EXPECT_EQ(TablePlanet(4).xCoord, 1500);
    Type('C', true);
    EXPECT_FALSE(PictureOnClipboard());
    EXPECT_TRUE(MessageBoxes().empty());

    // A key the field has no use for is the window's: Save, which first asks about the
    // move's dChecksum.
    QueueMessageBoxAnswer(IDNO);
    Type('S', true);
    EXPECT_TRUE(BoxSaid("dChecksum must be 0!"));
}

// A grey item's key does nothing: Undo with nothing to undo does not even beep.
TEST_F(ShortcutsTest, TheKeyOfAGreyItemDoesNothing) {
    const int beeps = BeepCount();
    Type('Z', true);
    EXPECT_EQ(BeepCount(), beeps);
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(ShortcutsTest, TheMenuShowsEachKeyBesideItsItem) {
    DrawMenuBar(hwnd_); // the table was loaded after the window's menu was shown
    const struct {
        UINT id;
        const char* shown;
    } cases[] = {
        {IDM_SAVE, "&Save galaxy\tCtrl+S"},
        {IDM_PRINT, "&Print galaxy\tCtrl+P"},
        {IDM_FIND, "&Find planet ...\tCtrl+F"},
        {IDM_COPY, "Copy to clipboard\tCtrl+C"},
        {IDM_EXIT, "E&xit\tCtrl+Q"},
        {IDM_HELP, "&Help\tF1"},
        {IDM_REMOVE_PLANET, "&Remove planet\tDelete"},
        {IDM_FONT, "&Font"},
        {IDM_ZOOM_IN, "Zoom &in\tCtrl+Plus"},
        {IDM_ZOOM_OUT, "Zoom &out\tCtrl+Minus"},
        {IDM_FIT_GALAXY, "Fit &whole galaxy\tCtrl+0"},
        {IDM_OPEN_FOLDER, "&Open galaxy folder...\tCtrl+O"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MenuItemText(hwnd_, c.id), c.shown);
    }
    // The items' own texts stay as they are.
    char text[64];
    GetMenuString(GetMenu(hwnd_), IDM_SAVE, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&Save galaxy");
}

} // namespace
