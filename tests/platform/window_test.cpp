// Top-level windows: creation and destruction, messages and the loop, painting, the
// window's scroll bars, the mouse and the menu bar.
#include "ui_fixture.h"

#include "platform/core/window.h"
#include "platform/qt/window_bridge.h"

#include <QImage>

#include <cstdio>

using namespace uitest;
namespace drive = platform::testing;

namespace {

class WindowTest : public UiTest {
  protected:
    // Enters the window in created_ so that TearDown destroys it even when an assertion ends the
    // test early.
    HWND make(DWORD extraStyle = 0) {
        HWND hwnd = CreateTestWindow(extraStyle);
        created_.push_back(hwnd);
        return hwnd;
    }
};

TEST_F(WindowTest, CreateSendsCreateInsideAndSizeWithTheClientArea) {
    bool createdInside = false;
    HWND seenInCreate = 0;
    // The hook only watches: by returning false it leaves every message to the normal handling. It
    // must be set before make(), since WM_CREATE is sent while CreateWindow is still running.
    SetHook([&](HWND hwnd, UINT message, WPARAM, LPARAM lParam, LRESULT*) {
        if (message == WM_CREATE) {
            auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
            createdInside = create->lpszName && std::string(create->lpszName) == "Test window";
            seenInCreate = hwnd;
        }
        return false;
    });
    HWND hwnd = make();
    ASSERT_NE(hwnd, 0);
    EXPECT_TRUE(createdInside);
    EXPECT_EQ(seenInCreate, hwnd);
    ASSERT_FALSE(LogOf(WM_SIZE).empty());
    RECT client;
    GetClientRect(hwnd, &client);
    // WM_SIZE packs the client width into the low word and the height into the high word. The last
    // one is taken because creating and showing a window may send several, and only the latest has
    // to match the present client area.
    LPARAM size = LogOf(WM_SIZE).back().lParam;
    EXPECT_EQ(LOWORD(static_cast<DWORD>(size)), client.right);
    EXPECT_EQ(HIWORD(static_cast<DWORD>(size)), client.bottom);
    EXPECT_GT(client.right, 0);
    // WM_CREATE is the first message the procedure sees.
    EXPECT_EQ(Log().front().message, WM_CREATE);
    EXPECT_TRUE(IsWindowVisible(hwnd));
}

TEST_F(WindowTest, ClientAreaLiesInsideMenuBarAndScrollBars) {
    HWND hwnd = make();
    RECT window;
    RECT client;
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    // The client area's own corner, turned into screen coordinates, shows how far the frame and
    // menu bar push it down. Converting it back must give (0, 0) again, so the two calls are
    // checked as inverses.
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    EXPECT_GT(origin.y, window.top); // below the menu bar
    EXPECT_LT(client.right, window.right - window.left);
    EXPECT_LT(client.bottom, window.bottom - window.top);
    POINT back = origin;
    ScreenToClient(hwnd, &back);
    EXPECT_EQ(back.x, 0);
    EXPECT_EQ(back.y, 0);
}

// One way for WM_CREATE to fail: the window is closed from inside the handler, or the handler's
// answer refuses it.
struct FailedCreate {
    const char* name;
    bool closeDuringCreate;
    // What the hook returns for WM_CREATE; -1 is the value that refuses the window.
    LRESULT answer;
};

class FailedCreateTest : public WindowTest, public ::testing::WithParamInterface<FailedCreate> {};

TEST_P(FailedCreateTest, CreateWindowGivesNoWindow) {
    const FailedCreate& c = GetParam();
    // CreateWindow returns 0 in these cases, so the handle seen inside the procedure is the only
    // way to ask afterwards whether the window is gone.
    HWND during = 0;
    SetHook([&](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT* result) {
        if (message != WM_CREATE) {
            return false;
        }
        during = hwnd;
        if (c.closeDuringCreate) {
            // This nested WM_CLOSE comes back to the hook, which declines it, so DefWindowProc
            // destroys the window before WM_CREATE has been answered.
            SendMessage(hwnd, WM_CLOSE, 0, 0);
        }
        *result = c.answer;
        return true;
    });
    HWND hwnd = CreateWindow(kTestClass, "Failing", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, 0, 0,
                             TestInstance(), nullptr);
    EXPECT_EQ(hwnd, 0);
    EXPECT_FALSE(IsWindow(during));
    // The failed window is torn down exactly once, whether by the close or by the refusal.
    EXPECT_EQ(LogOf(WM_DESTROY).size(), 1u);
}

// CloseThenOne answers 1, which is not a refusal, so there the failure has to come from the close
// alone. MinusOne leaves the window open and fails by its answer alone.
INSTANTIATE_TEST_SUITE_P(Cases, FailedCreateTest,
                         ::testing::Values(FailedCreate{"CloseThenOne", true, 1},
                                           FailedCreate{"MinusOne", false, -1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(WindowTest, CloseDestroysChildrenAfterTheParentHearsDestroy) {
    HWND hwnd = make();
    // For a child window the menu argument carries the control id, here 7. The child shares the
    // test class, so its messages land in the same log as the parent's. It is not put in created_
    // because it goes with its parent.
    HWND child = CreateWindow(kTestClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, hwnd,
                              static_cast<HMENU>(7), TestInstance(), nullptr);
    ASSERT_NE(child, 0);
    EXPECT_EQ(GetParent(child), hwnd);
    EXPECT_EQ(GetDlgCtrlID(child), 7);
    // Dropping what creation logged lets the counts below cover the closing alone.
    Log().clear();
    drive::CloseFromTitleBar(hwnd);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(IsWindow(child));
    // Both windows log WM_DESTROY, so the order of the two entries shows that the parent hears it
    // while its child has yet to.
    std::vector<Received> destroyed = LogOf(WM_DESTROY);
    ASSERT_EQ(destroyed.size(), 2u);
    EXPECT_EQ(destroyed[0].hwnd, hwnd);
    EXPECT_EQ(destroyed[1].hwnd, child);
    // One entry each in a log shared by both windows: the command becomes a single WM_CLOSE, and
    // the child hears none of its own.
    EXPECT_EQ(LogOf(WM_SYSCOMMAND).size(), 1u);
    EXPECT_EQ(LogOf(WM_CLOSE).size(), 1u);
}

TEST_F(WindowTest, SendNestsAndPostWaitsForTheLoop) {
    HWND hwnd = make();
    std::vector<UINT> order;
    // WM_USER + 1 sends one message and posts another. The sent one runs inside the call and is
    // noted before the marker WM_USER + 100; the posted one stays queued, so right after
    // SendMessage the order is +1, +2, +100.
    SetHook([&](HWND target, UINT message, WPARAM, LPARAM, LRESULT* result) {
        if (message == WM_USER + 1) {
            order.push_back(message);
            SendMessage(target, WM_USER + 2, 0, 0);
            PostMessage(target, WM_USER + 3, 0, 0);
            order.push_back(WM_USER + 100); // after the nested send returned
            *result = 42;
            return true;
        }
        if (message == WM_USER + 2 || message == WM_USER + 3) {
            order.push_back(message);
            return true;
        }
        return false;
    });
    EXPECT_EQ(SendMessage(hwnd, WM_USER + 1, 0, 0), 42);
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 1, WM_USER + 2, WM_USER + 100}));
    // Quit is requested while WM_USER + 3 is still queued. GetMessage must hand out that message
    // first, and return false with code 3 only on the next call.
    PostQuitMessage(3);
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_USER + 3);
    DispatchMessage(&msg);
    EXPECT_EQ(order.back(), WM_USER + 3u);
    // WM_QUIT comes once the queue is empty, with the code.
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3);
}

TEST_F(WindowTest, PaintReachesTheProcedureOnlyFromThePaintEvent) {
    HWND hwnd = make();
    std::vector<bool> paintingFlags;
    // Set after make(), so the paints of creating and showing the window are not counted.
    // Returning false lets TestWindowProc call BeginPaint and EndPaint, which validate the window;
    // that is why the second UpdateWindow below finds nothing to do.
    SetHook([&](HWND target, UINT message, WPARAM, LPARAM, LRESULT*) {
        if (message == WM_PAINT) {
            paintingFlags.push_back(platform::WindowIsPainting(target));
        }
        return false;
    });
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd); // paints at once
    ASSERT_EQ(paintingFlags.size(), 1u);
    EXPECT_TRUE(paintingFlags[0]);
    UpdateWindow(hwnd); // nothing to paint
    EXPECT_EQ(paintingFlags.size(), 1u);
    // The flag holds only during the paint and must be down again once UpdateWindow has returned.
    EXPECT_FALSE(platform::WindowIsPainting(hwnd));
    EXPECT_TRUE(platform::FindWindowObject(hwnd)->windowClass->style & CS_OWNDC);
}

TEST_F(WindowTest, OnlyInvalidatingWithEraseRepaintsTheBackground) {
    HWND hwnd = make();
    bool drawBlack = true;
    // Handles WM_PAINT completely, so the pixels depend only on the erase done for BeginPaint and
    // on the rectangle drawn here. The rectangle runs from 0 to 50 both ways and so covers the
    // probed point (10, 10).
    SetHook([&](HWND target, UINT message, WPARAM, LPARAM, LRESULT* result) {
        if (message != WM_PAINT) {
            return false;
        }
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(target, &ps);
        if (drawBlack) {
            SelectObject(hdc, GetStockObject(BLACK_BRUSH));
            Rectangle(hdc, 0, 0, 50, 50);
        }
        EndPaint(target, &ps);
        *result = 0;
        return true;
    });
    auto pixel = [&] { return drive::ClientPixel(hwnd, {10, 10}); };
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
    EXPECT_EQ(pixel(), RGB(0, 0, 0));
    // From here on the hook paints nothing, so a change of the pixel can only come from erasing.
    // Without erase the old black stays; with erase the class's white brush replaces it.
    drawBlack = false;
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
    EXPECT_EQ(pixel(), RGB(0, 0, 0)) << "kept without erasing";
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
    EXPECT_EQ(pixel(), RGB(255, 255, 255)) << "the class's white brush";
}

TEST_F(WindowTest, MouseMessagesCarryButtonsAndClientPoint) {
    HWND hwnd = make();
    Log().clear();
    // The third argument is the button that changes and the last is the set of buttons held after
    // the change. The left release therefore passes MK_LBUTTON with MK_RBUTTON, since the right
    // button is still down.
    drive::MousePress(hwnd, {30, 40}, MK_RBUTTON, MK_RBUTTON);
    drive::MouseMove(hwnd, {31, 42}, MK_RBUTTON);
    drive::MousePress(hwnd, {32, 43}, MK_LBUTTON, MK_LBUTTON | MK_RBUTTON);
    drive::MouseRelease(hwnd, {32, 43}, MK_LBUTTON, MK_RBUTTON);
    drive::MouseRelease(hwnd, {33, 44}, MK_RBUTTON, 0);
    std::vector<Received> mouse;
    for (const Received& r : Log()) {
        // The message numbers from WM_MOUSEMOVE to WM_RBUTTONUP are consecutive and cover moves
        // and both buttons. Anything else logged meanwhile is left out, so the comparison by index
        // stays in step.
        if (r.message >= WM_MOUSEMOVE && r.message <= WM_RBUTTONUP) {
            mouse.push_back(r);
        }
    }
    struct Expected {
        UINT message;
        WPARAM keys;
        int16_t x, y;
    };
    const Expected expected[] = {{WM_RBUTTONDOWN, MK_RBUTTON, 30, 40},
                                 {WM_MOUSEMOVE, MK_RBUTTON, 31, 42},
                                 {WM_LBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, 32, 43},
                                 {WM_LBUTTONUP, MK_RBUTTON, 32, 43},
                                 {WM_RBUTTONUP, 0, 33, 44}};
    ASSERT_EQ(mouse.size(), std::size(expected));
    for (size_t i = 0; i < mouse.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mouse[i].message, expected[i].message);
        EXPECT_EQ(mouse[i].wParam, expected[i].keys);
        // Client coordinates are signed 16-bit values and LOWORD gives an unsigned one; the cast
        // turns 65535 back into -1, for example.
        EXPECT_EQ(static_cast<int16_t>(LOWORD(static_cast<DWORD>(mouse[i].lParam))), expected[i].x);
        EXPECT_EQ(static_cast<int16_t>(HIWORD(static_cast<DWORD>(mouse[i].lParam))), expected[i].y);
    }
}

TEST_F(WindowTest, ScrollBarKeepsRangeAndPositionAsSet) {
    HWND hwnd = make();
    SetScrollRange(hwnd, SB_VERT, 990, 3000, FALSE);
    // SetScrollPos returns the previous position. A new bar stands at 0, below the new range, so
    // setting the range has already pulled it up to the minimum, 990.
    EXPECT_EQ(SetScrollPos(hwnd, SB_VERT, 2000, TRUE), 990);
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 2000);
    SetScrollPos(hwnd, SB_VERT, 5000, TRUE);
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 3000) << "clamped to the range";
    int16_t low = 0;
    int16_t high = 0;
    GetScrollRange(hwnd, SB_VERT, &low, &high);
    EXPECT_EQ(low, 990);
    EXPECT_EQ(high, 3000);
    // A bar the window does not have.
    HWND plain = CreateWindow(kTestClass, "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, 0, 0,
                              TestInstance(), nullptr);
    created_.push_back(plain);
    EXPECT_EQ(SetScrollPos(plain, SB_HORZ, 5, TRUE), 0);
    EXPECT_EQ(GetScrollPos(plain, SB_HORZ), 0);
}

TEST_F(WindowTest, EmptyScrollRangeTakesTheBarAwayAndTheClientGrows) {
    HWND hwnd = make();
    RECT before;
    GetClientRect(hwnd, &before);
    Log().clear();
    // A range whose ends are equal leaves nothing to scroll, so the bar is hidden. Only the
    // horizontal bar goes, so the client area gains height and keeps its width.
    SetScrollRange(hwnd, SB_HORZ, 0, 0, TRUE);
    RECT after;
    GetClientRect(hwnd, &after);
    EXPECT_GT(after.bottom, before.bottom);
    EXPECT_EQ(after.right, before.right);
    // The log was cleared just before the range was set, so this WM_SIZE comes from the bar's
    // disappearance.
    ASSERT_FALSE(LogOf(WM_SIZE).empty());
    EXPECT_EQ(HIWORD(static_cast<DWORD>(LogOf(WM_SIZE).back().lParam)), after.bottom);
}

// One user action on a scroll bar and the codes the window must hear for it.
struct ScrollCase {
    const char* name;
    int16_t bar;
    WPARAM code;
    // Compared only for the two thumb codes; the line and page cases leave it at 0.
    int16_t position;
    std::vector<WPARAM> codes; // what the procedure hears, in order
};

class ScrollActionTest : public WindowTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollActionTest, UserActionsGiveCodesAndTheBarWaitsForTheProgram) {
    const ScrollCase& c = GetParam();
    HWND hwnd = make();
    SetScrollRange(hwnd, c.bar, 0, 100, FALSE);
    // The middle of the range leaves room both ways, so a bar that moved by itself would show in
    // the last check, whichever direction the action has.
    SetScrollPos(hwnd, c.bar, 50, TRUE);
    Log().clear();
    drive::Scroll(hwnd, c.bar, c.code, c.position);
    std::vector<Received> scrolls = LogOf(c.bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL);
    std::vector<WPARAM> codes;
    for (const Received& r : scrolls) {
        codes.push_back(r.wParam);
        // The high word is where a scroll bar control would be named; 0 says that the bar belongs
        // to the window itself.
        EXPECT_EQ(HIWORD(static_cast<DWORD>(r.lParam)), 0) << "a window's own bar";
        if (r.wParam == SB_THUMBPOSITION || r.wParam == SB_THUMBTRACK) {
            EXPECT_EQ(LOWORD(static_cast<DWORD>(r.lParam)), c.position);
        }
    }
    EXPECT_EQ(codes, c.codes);
    // The hook is empty and the default handling does not answer scroll codes by moving the bar,
    // so the position must still be 50, even after the thumb was dragged to 77.
    EXPECT_EQ(GetScrollPos(hwnd, c.bar), 50) << "only the program moves the bar";
}

// Each action closes with SB_ENDSCROLL. A thumb drag reports SB_THUMBTRACK before the final
// SB_THUMBPOSITION, and its 77 differs from the starting 50, so the position heard cannot be the
// old one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollActionTest,
    ::testing::Values(ScrollCase{"LineUp", SB_VERT, SB_LINEUP, 0, {SB_LINEUP, SB_ENDSCROLL}},
                      ScrollCase{"LineDown", SB_VERT, SB_LINEDOWN, 0, {SB_LINEDOWN, SB_ENDSCROLL}},
                      ScrollCase{"PageUp", SB_HORZ, SB_PAGEUP, 0, {SB_PAGEUP, SB_ENDSCROLL}},
                      ScrollCase{"PageDown", SB_HORZ, SB_PAGEDOWN, 0, {SB_PAGEDOWN, SB_ENDSCROLL}},
                      ScrollCase{"Thumb",
                                 SB_HORZ,
                                 SB_THUMBPOSITION,
                                 77,
                                 {SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(WindowTest, MenuBarShowsTheClassMenuWithHelpAtTheRight) {
    HWND hwnd = make();
    HMENU menu = GetMenu(hwnd);
    ASSERT_NE(menu, 0);
    EXPECT_EQ(GetMenuItemCount(menu), 3);
    std::vector<std::string> titles = drive::MenuBarTitles(hwnd);
    EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Options", "&Help"}));
    EXPECT_EQ(drive::MenuItemText(hwnd, 140), "&Save galaxy");
    EXPECT_TRUE(drive::MenuItemChecked(hwnd, 105));
    EXPECT_FALSE(drive::MenuItemChecked(hwnd, 112));
    // Choosing fails both for an item that exists but is greyed, 113, and for an id that no item
    // has, 999.
    EXPECT_FALSE(drive::ChooseMenuItem(hwnd, 113)) << "greyed";
    EXPECT_FALSE(drive::ChooseMenuItem(hwnd, 999));
}

TEST_F(WindowTest, HelpMenuSitsAtTheRightEndOfTheBar) {
    HWND hwnd = make();
    std::string path = ::testing::TempDir() + "menu_bar_test.png";
    ASSERT_TRUE(drive::SaveWindowImage(hwnd, path));
    QImage image(QString::fromStdString(path));
    ASSERT_FALSE(image.isNull());
    // Scan the bar's row of text for the last dark pixel: it belongs to "Help", which must
    // end near the right edge, well away from "Options".
    RECT client;
    GetClientRect(hwnd, &client);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    RECT window;
    GetWindowRect(hwnd, &window);
    // The distance from the window's top to the client area's top; it limits the scan to what lies
    // above the client area.
    int barHeight = origin.y - window.top;
    // Stays -1 if no dark pixel is found, which makes the final check fail instead of passing on a
    // blank bar.
    int lastDark = -1;
    // Columns are the outer loop and run from left to right, so the last assignment leaves the
    // rightmost dark column. In an image 400 pixels wide it has to lie beyond 300.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < barHeight; ++y) {
            if (image.pixelColor(x, y).lightness() < 100) {
                lastDark = x;
            }
        }
    }
    EXPECT_GT(lastDark, image.width() * 3 / 4);
}

TEST_F(WindowTest, MenuCommandsArePostedWithTheirIdAndChecksFollowTheProgram) {
    HWND hwnd = make();
    Log().clear();
    ASSERT_TRUE(drive::ChooseMenuItem(hwnd, 105));
    std::vector<Received> commands = LogOf(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, 105);
    EXPECT_EQ(commands[0].lParam, 0);
    EXPECT_TRUE(drive::MenuItemChecked(hwnd, 105)) << "checks change only by CheckMenuItem";
    // CheckMenuItem returns the state before the call: 105 starts checked in the template and 112
    // does not. An id the menu lacks gives -1.
    EXPECT_EQ(CheckMenuItem(GetMenu(hwnd), 105, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
    EXPECT_FALSE(drive::MenuItemChecked(hwnd, 105));
    EXPECT_EQ(CheckMenuItem(GetMenu(hwnd), 112, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_TRUE(drive::MenuItemChecked(hwnd, 112));
    EXPECT_EQ(CheckMenuItem(GetMenu(hwnd), 4242, MF_CHECKED), -1);
    // The submenu's items are commands too.
    ASSERT_TRUE(drive::ChooseMenuItem(hwnd, 1002));
    EXPECT_EQ(LogOf(WM_COMMAND).back().wParam, 1002);
}

// Items added to and deleted from the popups (a submenu among them) and the bar itself
// show at once, and every other item keeps working and following its state.
TEST_F(WindowTest, MenuBarFollowsItemsAddedAndDeleted) {
    HWND hwnd = make();
    HMENU menu = GetMenu(hwnd);
    // GetSubMenu counts from 0: Options is the bar's second entry and Library the fourth entry of
    // Options.
    HMENU options = GetSubMenu(menu, 1);
    HMENU library = GetSubMenu(options, 3);
    ASSERT_TRUE(AppendMenu(library, MF_STRING, 1003, "&Rectangle"));
    ASSERT_TRUE(AppendMenu(GetSubMenu(menu, 0), MF_STRING | MF_GRAYED, 141, "Save &as"));
    // Given the bar's handle, a deletion by command also finds items inside the popups; 140
    // belongs to File.
    ASSERT_TRUE(DeleteMenu(menu, 140, MF_BYCOMMAND));
    EXPECT_EQ(drive::MenuItemText(hwnd, 1003), "&Rectangle");
    EXPECT_FALSE(drive::ChooseMenuItem(hwnd, 141)) << "greyed";
    EXPECT_FALSE(drive::ChooseMenuItem(hwnd, 140)) << "deleted";
    // Item 141 was added greyed and could not be chosen above; once enabled it must work in the
    // loop below.
    EnableMenuItem(menu, 141, MF_BYCOMMAND | MF_ENABLED);
    EXPECT_EQ(drive::MenuItemText(hwnd, 141), "Save &as");
    CheckMenuItem(menu, 112, MF_BYCOMMAND | MF_CHECKED);
    EXPECT_TRUE(drive::MenuItemChecked(hwnd, 112));
    Log().clear();
    // Covers an added item (1003), its older neighbour (1001), the item enabled late (141), what
    // is left of File (101) and untouched items of Options and Help (105, 120). The posted ids
    // must come in this same order.
    for (UINT id : {1003u, 1001u, 141u, 101u, 105u, 120u}) {
        EXPECT_TRUE(drive::ChooseMenuItem(hwnd, id)) << id;
    }
    std::vector<WPARAM> posted;
    for (const Received& command : LogOf(WM_COMMAND)) {
        posted.push_back(command.wParam);
    }
    EXPECT_EQ(posted, (std::vector<WPARAM>{1003, 1001, 141, 101, 105, 120}));
    EXPECT_EQ(drive::MenuBarTitles(hwnd), (std::vector<std::string>{"&File", "&Options", "&Help"}));

    ASSERT_TRUE(AppendMenu(menu, MF_STRING, 150, "&Now")); // after Help: at the right end too
    EXPECT_EQ(drive::MenuBarTitles(hwnd),
              (std::vector<std::string>{"&File", "&Options", "&Help", "&Now"}));
    EXPECT_TRUE(drive::ChooseMenuItem(hwnd, 1003));

    // A popup has no command id, so it is deleted by position. Library is the last entry of
    // Options, and 112 before it must go on working.
    ASSERT_TRUE(DeleteMenu(options, 3, MF_BYPOSITION)); // the submenu with its items
    EXPECT_FALSE(drive::ChooseMenuItem(hwnd, 1003));
    EXPECT_TRUE(drive::ChooseMenuItem(hwnd, 112));
}

TEST_F(WindowTest, MenuStringsAndSubmenus) {
    // The table spells the name "TestMenu"; finding it in lower case shows that resource names
    // ignore case.
    HMENU menu = LoadMenu(TestInstance(), "testmenu");
    ASSERT_NE(menu, 0);
    HMENU options = GetSubMenu(menu, 1);
    ASSERT_NE(options, 0);
    EXPECT_EQ(GetMenuItemCount(options), 4);
    EXPECT_EQ(GetMenuItemID(options, 1), 112u);
    // A popup opens a menu instead of sending a command, so -1 stands in for its id.
    EXPECT_EQ(GetMenuItemID(options, 3), static_cast<UINT>(-1)) << "a popup";
    char text[32];
    // The result is the length without the terminating zero, 6 for "Spiral". The search by command
    // goes down into Library from the top menu.
    EXPECT_EQ(GetMenuString(menu, 1001, text, sizeof text, MF_BYCOMMAND), 6);
    EXPECT_STREQ(text, "Spiral");
    EXPECT_TRUE(GetMenuState(menu, 105, MF_BYCOMMAND) & MF_CHECKED);
    // This menu was loaded directly and belongs to no window, so the test has to destroy it
    // itself.
    EXPECT_TRUE(DestroyMenu(menu));
    EXPECT_EQ(LoadMenu(TestInstance(), "NoSuchMenu"), 0);
}

} // namespace

namespace {

// A disabled window takes no mouse, wheel or key input, and its menu bar is not greyed:
// enabling and disabling do not change how it looks.
TEST_F(WindowTest, ADisabledWindowTakesNoInputAndKeepsItsLook) {
    HWND hwnd = make();
    // Lets pending paints finish, so that the first picture shows the settled window and can
    // differ from the second only through disabling.
    drive::ProcessMessages();
    const std::string before = "window-before.png";
    ASSERT_TRUE(drive::SaveWindowImage(hwnd, before));
    EnableWindow(hwnd, FALSE);
    EXPECT_FALSE(IsWindowEnabled(hwnd));
    drive::ProcessMessages();
    const std::string disabled = "window-disabled.png";
    ASSERT_TRUE(drive::SaveWindowImage(hwnd, disabled));
    EXPECT_EQ(QImage(QString::fromStdString(disabled)), QImage(QString::fromStdString(before)));

    Log().clear();
    drive::MousePress(hwnd, {20, 20}, MK_LBUTTON, MK_LBUTTON);
    drive::MouseRelease(hwnd, {20, 20}, MK_LBUTTON, 0);
    drive::TurnWheel(hwnd, {20, 20}, 120);
    EXPECT_TRUE(LogOf(WM_LBUTTONDOWN).empty());
    // The wheel is looked for as WM_VSCROLL, the message a turn would produce on a window with a
    // vertical bar.
    EXPECT_TRUE(LogOf(WM_VSCROLL).empty());

    EnableWindow(hwnd, TRUE);
    drive::MousePress(hwnd, {20, 20}, MK_LBUTTON, MK_LBUTTON);
    drive::MouseRelease(hwnd, {20, 20}, MK_LBUTTON, 0);
    // The log has not been cleared since the window was disabled, so exactly one press means that
    // the earlier one was neither delivered then nor kept and delivered later.
    EXPECT_EQ(LogOf(WM_LBUTTONDOWN).size(), 1u);
    std::remove(before.c_str());
    std::remove(disabled.c_str());
}

} // namespace
