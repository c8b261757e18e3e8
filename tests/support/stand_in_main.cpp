/*
 * Gives each test a real window and info bar over the numbered galaxy. SetUp fills the tables
 * through its base class, registers the window class on first use, creates the window, then the
 * bar as its child, and fixes the client size. Commands reaching StandInProc are recorded before
 * they are handled, so tests can check both the message and its effect. TearDown goes backwards:
 * windows first, tables last.
 */
#include "tests/support/stand_in_main.h"

#include "app/main_window_parts.h"
#include "edit/info_bar.h"
#include "platform/application.h"
#include "platform/testing/testing.h"
#include "resources/ids.h"
#include "resources/resources.h"
#include "tests/support/driver_check.h"

HINSTANCE hTestInstance = 0;
std::vector<WPARAM> StandInMainTest::commands;

namespace {

constexpr const char kClassName[] = "StandInMain";

LRESULT StandInProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        StandInMainTest::commands.push_back(wParam);
        if (wParam == IDM_REMOVE_PLANET) {
            RemovePlanet(hwnd);
        } else if (wParam == IDM_NEXT_PLANET) {
            GetNextPlanet();
        }
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

void StandInMainTest::SetUp() {
    NumberedGalaxyTest::SetUp();
    // The instance and the window class outlive a single test, so only the first SetUp in the
    // process makes them.
    if (hTestInstance == 0) {
        hTestInstance = platform::CreateInstance(&ZenoramaResources());
        WNDCLASS wc = {};
        wc.style = CS_VREDRAW | CS_HREDRAW | CS_OWNDC;
        wc.lpfnWndProc = StandInProc;
        wc.hInstance = hTestInstance;
        wc.hbrBackground = GetStockObject(WHITE_BRUSH);
        wc.lpszClassName = kClassName;
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    // The list is static, so it still holds the previous test's commands.
    commands.clear();
    platform::testing::ClearRecords();
    hwndMain = CreateWindow(kClassName, "Stand-in",
                            WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL | WS_CLIPCHILDREN, 0, 0,
                            800, 600, 0, 0, hTestInstance, nullptr);
    ASSERT_NE(hwndMain, 0);
    SetScrollRange(hwndMain, SB_VERT, static_cast<int16_t>(wGalaxyYFrom - 10), wGalaxyYTo, FALSE);
    SetScrollRange(hwndMain, SB_HORZ, static_cast<int16_t>(wGalaxyXFrom - 10), wGalaxyXTo, FALSE);
    ShowWindow(hwndMain, SW_SHOWNORMAL);
    UpdateWindow(hwndMain);
    hDlgInfo = CreateDialog(hTestInstance, "InfoDlgBox", hwndMain, INFODLGPROC);
    ASSERT_NE(hDlgInfo, 0);
    SetClientSize(640, 480);
    platform::testing::ProcessMessages();
}

void StandInMainTest::TearDown() {
    DestroyWindow(hwndMain); // the bar goes with it
    hDlgInfo = 0;
    platform::testing::ProcessMessages();
    ExpectDriverQueuesUsed();
    NumberedGalaxyTest::TearDown();
}

void StandInMainTest::SetClientSize(int16_t width, int16_t height) {
    RECT window, client;
    GetWindowRect(hwndMain, &window);
    GetClientRect(hwndMain, &client);
    // The frame and scroll bars take window size minus client size, which is added to the wanted
    // size. A window 800 wide with a client width of 780 needs 640 + 20 = 660.
    MoveWindow(hwndMain, window.left, window.top,
               static_cast<int16_t>(width + (window.right - window.left) - client.right),
               static_cast<int16_t>(height + (window.bottom - window.top) - client.bottom), TRUE);
    GetClientRect(hwndMain, &client);
    ASSERT_EQ(client.right, width);
    ASSERT_EQ(client.bottom, height);
    // The class has CS_OWNDC, so mode and origin stay set after ReleaseDC. In MM_TWIPS y grows
    // upwards, so an origin at pixel row height puts zero at the bottom edge.
    HDC hdc = GetDC(hwndMain);
    SetMapMode(hdc, MM_TWIPS);
    SetViewportOrg(hdc, 0, height);
    ReleaseDC(hwndMain, hdc);
}

std::string StandInMainTest::BarText(int16_t id) {
    char text[256];
    GetDlgItemText(hDlgInfo, id, text, sizeof text);
    return text;
}
