// Dropped files and menus built at run time, as core keeps them, on the null backend.
#include "platform/application.h"
#include "platform/core/drop_files.h"
#include "platform/win.h"

#include "services_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives two parts of core through the Windows calls a program would make: files dropped on a
// window, and menus assembled item by item. The drop tests make a window, drop paths on it and
// fetch the resulting handle from the message queue with TakeDrop. That handle is then queried and
// given back with DragFinish. The menu test attaches a submenu to a bar and reaches its items both
// through the bar by command and through the submenu by position.
HWND MakeWindow(DWORD style = WS_OVERLAPPEDWINDOW, HWND parent = 0) {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.hInstance = platform::CreateInstance(nullptr);
    wc.lpszClassName = "DropTarget";
    RegisterClass(&wc);
    return CreateWindow(wc.lpszClassName, "Drops", style, 10, 10, 300, 200, parent, 0, wc.hInstance,
                        nullptr);
}

// The WM_DROPFILES the drop posted, taken from the queue; 0 when there is none.
HDROP TakeDrop(HWND hwnd) {
    MSG msg;
    // PM_REMOVE discards other messages of this window that are met before the drop; those queued
    // behind it stay for a later call.
    while (PeekMessage(&msg, hwnd, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_DROPFILES) {
            return msg.wParam;
        }
    }
    return 0;
}

using DroppedFiles = CoreTest;

TEST_F(DroppedFiles, OnlyAWindowThatAcceptsThemGetsThem) {
    HWND hwnd = MakeWindow();
    // The window has not yet called DragAcceptFiles, so the drop is refused and nothing is posted.
    EXPECT_FALSE(platform::DropFiles(hwnd, {"/srv/galaxies/alpha"}));
    EXPECT_EQ(TakeDrop(hwnd), 0);
    DragAcceptFiles(hwnd, TRUE);
    EXPECT_FALSE(platform::DropFiles(hwnd, {})); // nothing to give
    EXPECT_TRUE(platform::DropFiles(hwnd, {"/srv/galaxies/alpha"}));
    HDROP hDrop = TakeDrop(hwnd);
    EXPECT_NE(hDrop, 0);
    DragFinish(hDrop);
    DragAcceptFiles(hwnd, FALSE);
    EXPECT_FALSE(platform::DropFiles(hwnd, {"/srv/galaxies/alpha"}));
    // A child window is no drop target of its own.
    HWND child = MakeWindow(WS_CHILD, hwnd);
    DragAcceptFiles(child, TRUE);
    EXPECT_FALSE(platform::AcceptsDroppedFiles(child));
}

TEST_F(DroppedFiles, DragQueryFileCountsCopiesAndCuts) {
    HWND hwnd = MakeWindow();
    DragAcceptFiles(hwnd, TRUE);
    const std::vector<std::string> paths = {"/srv/galaxies/alpha", "/srv/b/PLANET.NM", "/c"};
    ASSERT_TRUE(platform::DropFiles(hwnd, paths));
    HDROP hDrop = TakeDrop(hwnd);
    ASSERT_NE(hDrop, 0);
    // The index 0xFFFF asks for the number of files instead of a path.
    EXPECT_EQ(DragQueryFile(hDrop, 0xFFFF, nullptr, 0), 3);
    for (UINT i = 0; i < 3; ++i) {
        char buffer[64];
        // With no buffer the answer is the length without the closing 0, so "/c" gives 2.
        EXPECT_EQ(DragQueryFile(hDrop, i, nullptr, 0), paths[i].size()) << i;
        EXPECT_EQ(DragQueryFile(hDrop, i, buffer, sizeof buffer), paths[i].size()) << i;
        EXPECT_EQ(buffer, paths[i]);
    }
    char shortBuffer[5];
    // Five bytes hold four characters and the 0. The result counts the characters copied, 4, and
    // not the 16 of the whole path.
    EXPECT_EQ(DragQueryFile(hDrop, 1, shortBuffer, sizeof shortBuffer), 4);
    EXPECT_STREQ(shortBuffer, "/srv");
    EXPECT_EQ(DragQueryFile(hDrop, 3, shortBuffer, sizeof shortBuffer), 0); // past the end
    DragFinish(hDrop);
}

using MenusAtRunTime = CoreTest;

TEST_F(MenusAtRunTime, AppendAndDeleteItemsOfASubmenu) {
    HMENU hBar = CreatePopupMenu();
    HMENU hSub = CreatePopupMenu();
    ASSERT_NE(hBar, 0);
    ASSERT_TRUE(AppendMenu(hBar, MF_STRING, 10, "&First"));
    ASSERT_TRUE(AppendMenu(hBar, MF_POPUP, hSub, "&Sub"));
    // The refused append leaves no item behind, so the bar still counts two below.
    EXPECT_FALSE(AppendMenu(hBar, MF_POPUP, hSub, "&Again")); // a submenu has one place
    ASSERT_TRUE(AppendMenu(hSub, MF_STRING | MF_GRAYED, 20, "Greyed"));
    ASSERT_TRUE(AppendMenu(hSub, MF_SEPARATOR, 0, nullptr));
    ASSERT_TRUE(AppendMenu(hSub, MF_STRING, 21, "Plain"));

    EXPECT_EQ(GetMenuItemCount(hBar), 2);
    EXPECT_EQ(GetSubMenu(hBar, 1), hSub);
    EXPECT_EQ(GetMenuItemCount(hSub), 3);
    EXPECT_EQ(GetMenuState(hBar, 20, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED); // found below
    EXPECT_EQ(GetMenuState(hSub, 1, MF_BYPOSITION) & MF_SEPARATOR, MF_SEPARATOR);
    char text[16];
    GetMenuString(hBar, 21, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "Plain");

    EXPECT_TRUE(DeleteMenu(hBar, 20, MF_BYCOMMAND)); // by command, found in the submenu
    EXPECT_EQ(GetMenuItemCount(hSub), 2);
    EXPECT_EQ(GetMenuState(hBar, 20, MF_BYCOMMAND), UINT(-1));
    // With item 20 gone the separator stands at position 0; deleting it moves item 21 there.
    EXPECT_TRUE(DeleteMenu(hSub, 0, MF_BYPOSITION));
    EXPECT_EQ(GetMenuItemID(hSub, 0), 21);
    EXPECT_FALSE(DeleteMenu(hSub, 5, MF_BYPOSITION));
    EXPECT_FALSE(DeleteMenu(hBar, 99, MF_BYCOMMAND));
    // A popup deleted takes its submenu with it.
    EXPECT_TRUE(DeleteMenu(hBar, 1, MF_BYPOSITION));
    // A count of -1 means that the handle no longer names a menu, so only the bar is left to
    // destroy.
    EXPECT_EQ(GetMenuItemCount(hSub), -1);
    EXPECT_EQ(GetMenuItemCount(hBar), 1);
    DestroyMenu(hBar);
}

} // namespace
