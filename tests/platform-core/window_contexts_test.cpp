// Window device contexts as core keeps them, on the null backend: no Qt in this binary.
#include "platform/application.h"
#include "platform/handles.h"
#include "platform/win.h"

#include "services_fixture.h"

#include <gtest/gtest.h>

namespace {

HWND MakeWindow(UINT classStyle) {
    WNDCLASS wc{};
    wc.style = classStyle;
    wc.lpfnWndProc = DefWindowProc;
    wc.hInstance = platform::CreateInstance(nullptr);
    wc.lpszClassName = classStyle & CS_OWNDC ? "OwnDC" : "SharedDC";
    RegisterClass(&wc);
    return CreateWindow(wc.lpszClassName, "Contexts", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, 0, 0,
                        wc.hInstance, nullptr);
}

using WindowContexts = CoreTest;

TEST_F(WindowContexts, OwnContextIsTheSameEveryTimeAndGoesWithTheWindow) {
    HWND hwnd = MakeWindow(CS_OWNDC);
    ASSERT_NE(hwnd, 0);
    HDC hdc = GetDC(hwnd);
    ASSERT_NE(hdc, 0);
    SetMapMode(hdc, MM_TWIPS);
    EXPECT_EQ(ReleaseDC(hwnd, hdc), TRUE);
    EXPECT_EQ(GetDC(hwnd), hdc);
    EXPECT_EQ(GetMapMode(hdc), MM_TWIPS); // its set-up survives the release
    DestroyWindow(hwnd);
    EXPECT_EQ(platform::Handles().find(hdc), nullptr);
}

TEST_F(WindowContexts, OtherWindowsGetAFreshContextThatReleaseFrees) {
    HWND hwnd = MakeWindow(0);
    HDC first = GetDC(hwnd);
    HDC second = GetDC(hwnd);
    ASSERT_NE(first, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(ReleaseDC(hwnd, first), TRUE);
    EXPECT_EQ(ReleaseDC(hwnd, first), FALSE); // already given back
    EXPECT_EQ(platform::Handles().find(first), nullptr);
    // One the window never gave back goes when the window does.
    DestroyWindow(hwnd);
    EXPECT_EQ(platform::Handles().find(second), nullptr);
}

TEST_F(WindowContexts, BeginPaintCoversTheClientAreaAndEndPaintGivesItBack) {
    HWND hwnd = MakeWindow(0);
    RECT client;
    GetClientRect(hwnd, &client);
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    ASSERT_NE(hdc, 0);
    EXPECT_EQ(ps.hdc, hdc);
    EXPECT_EQ(ps.fErase, FALSE);
    EXPECT_EQ(ps.rcPaint.right, client.right);
    EXPECT_EQ(ps.rcPaint.bottom, client.bottom);
    EndPaint(hwnd, &ps);
    EXPECT_EQ(platform::Handles().find(hdc), nullptr);
    EXPECT_EQ(BeginPaint(0x7777, &ps), 0); // no such window
}

TEST_F(WindowContexts, ScreenContextIsGivenBackLikeAnyOther) {
    HDC screen = GetDC(0);
    ASSERT_NE(screen, 0);
    EXPECT_GT(GetDeviceCaps(screen, LOGPIXELSY), 0);
    EXPECT_EQ(ReleaseDC(0, screen), TRUE);
    EXPECT_EQ(ReleaseDC(0, screen), FALSE);
}

// The services' state belongs to its session: a new one starts empty.
TEST(Session, StateDoesNotOutliveItsServices) {
    HGLOBAL block;
    {
        platform::HeadlessServices services;
        WriteProfileString("windows", "device", "Desk,CUPS,ipp://desk");
        block = GlobalAlloc(GHND, 16);
        ASSERT_NE(block, 0);
    }
    platform::HeadlessServices services;
    EXPECT_EQ(platform::Handles().size(), 0u);
    char buffer[40];
    GetProfileString("windows", "device", ",,,", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, ",,,");
}

// Without a stand-in for the user installed, a box that no one can see takes its default
// button, and nothing keeps a record of it.
TEST_F(WindowContexts, MessageBoxWithoutTheDriverTakesTheDefaultButton) {
    EXPECT_EQ(MessageBox(0, "Save the galaxy?", "Zenorama", MB_YESNOCANCEL | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(MessageBox(0, "Done", nullptr, MB_OK), IDOK);
}

} // namespace
