/*
 * Registers one window class for the whole test run, then gives each test cleared program state
 * and a scratch folder as current directory. A test writes a galaxy there before it calls
 * OpenMainWindow; OpenWindowTest does both in its SetUp. The helpers for planets and pixels work
 * on the global planet table, BarInfo and the live window, so they need a window that opened.
 * TearDown closes the window and handles the queued messages before it leaves the folder and
 * resets the state.
 */
#include "tests/app/main_window_fixture.h"

#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "platform/application.h"
#include "platform/testing/testing.h"
#include "resources/resources.h"
#include "tests/support/driver_check.h"
#include "tests/support/program_state.h"
#include "view/display_options.h"

#include <fstream>
#include <string>

namespace {

// Shared by all tests of the program. ResetPaints sets it back to 0; the SetUp of MainWindowTest
// does not.
int paints = 0;

// The class the program registers, with a procedure that counts the paints on the way
// to WNDPROC. CreateMainWindow then runs as a second instance and registers nothing.
LRESULT CountingWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        ++paints;
    }
    return WNDPROC(hwnd, message, wParam, lParam);
}

} // namespace

HINSTANCE MainWindowTest::hInstance_ = 0;

uint16_t TestPlanetX(int k) {
    return static_cast<uint16_t>(1040 + 80 * (k % 25));
}
uint16_t TestPlanetY(int k) {
    return static_cast<uint16_t>(1050 + 100 * (k / 25));
}

GalaxyBuilder TestGalaxy() {
    GalaxyBuilder galaxy;
    for (int k = 0; k < NUM_PLANETS; ++k) {
        // k counts from 0 and planet numbers from 1: k = 26 becomes "Planet 27" at x = 1040 + 80 =
        // 1120, y = 1050 + 100 = 1150.
        galaxy.Planet(k + 1, ("Planet " + std::to_string(k + 1)).c_str(), TestPlanetX(k),
                      TestPlanetY(k));
    }
    return galaxy.Race(1, "The Testers").Ship(0, 7, 1);
}

void WriteTestGalaxy(const std::filesystem::path& dir) {
    ASSERT_TRUE(TestGalaxy().WriteFiles(dir));
}

void MainWindowTest::SetUpTestSuite() {
    // Googletest calls this for each suite built on the fixture, but a class name can be
    // registered once, so later suites keep the first instance.
    if (hInstance_ != 0) {
        return;
    }
    hInstance_ = platform::CreateInstance(&ZenoramaResources());
    WNDCLASS wc{};
    // CS_OWNDC keeps the window's mapping from one GetDC to the next, which PixelOf relies on.
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_OWNDC;
    wc.lpfnWndProc = CountingWndProc;
    wc.hInstance = hInstance_;
    wc.hIcon = LoadIcon(hInstance_, szAppName);
    wc.hbrBackground = GetStockObject(WHITE_BRUSH);
    wc.lpszMenuName = szAppName;
    wc.lpszClassName = szAppName;
    ASSERT_NE(RegisterClass(&wc), 0);
}

void MainWindowTest::SetUp() {
    ResetProgramState();
    platform::testing::ClearRecords();
    ASSERT_FALSE(scratch_.Path().empty());
    dir_ = scratch_.Path();
    previousDir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
}

void MainWindowTest::TearDown() {
    // A test may have ended the program itself, and then the handle no longer names a window.
    if (hwnd_ != 0 && IsWindow(hwnd_)) {
        DestroyWindow(hwnd_);
    }
    hwnd_ = 0;
    platform::testing::ProcessMessages();
    ExpectDriverQueuesUsed();
    std::filesystem::current_path(previousDir_);
    ResetProgramState();
}

bool MainWindowTest::OpenMainWindow() {
    hwnd_ = CreateMainWindow(hInstance_, hInstance_);
    // Clearing the handle of a window that did not survive its creation leaves TearDown nothing to
    // destroy.
    if (hwnd_ == 0 || !IsWindow(hwnd_)) {
        hwnd_ = 0;
        return false;
    }
    ShowMainWindow(hwnd_, SW_SHOWNORMAL);
    platform::testing::ProcessMessages();
    return true;
}

void OpenWindowTest::SetUp() {
    MainWindowTest::SetUp();
    WriteTestGalaxy(dir_);
    ASSERT_TRUE(OpenMainWindow());
    // Opening the window paints it, so the count restarts as the last step.
    ResetPaints();
}

PLANET MainWindowTest::TablePlanet(int k) const {
    // The record is copied while the block is locked, because the pointer holds just until the
    // unlock.
    const PLANET planet = static_cast<PLANET*>(GlobalLock(hPlanets))[k];
    GlobalUnlock(hPlanets);
    return planet;
}

POINT MainWindowTest::PixelOf(int k) {
    HDC hdc = GetDC(hwnd_);
    // Offset and zoom give the logical point and LPtoDP makes it a pixel, so a pixel found before
    // a scroll or zoom does not fit afterwards.
    POINT pt = {
        static_cast<int16_t>((TestPlanetX(k) - DisplayOptions.xOffset) * DisplayOptions.iZoom),
        static_cast<int16_t>((TestPlanetY(k) - DisplayOptions.yOffset) * DisplayOptions.iZoom)};
    LPtoDP(hdc, &pt, 1);
    ReleaseDC(hwnd_, hdc);
    return pt;
}

void MainWindowTest::MakeCurrent(int k) {
    BarInfo.planet = TablePlanet(k);
    BarInfo.bOK = 1;
    SendMessage(hDlgInfo, WM_COMMAND, IDM_BAR_REFRESH, 0);
}

// Writes the table directly: the copy in BarInfo and the modified flag stay as they were.
void MainWindowTest::SetUnplaced(int k, uint8_t bUnplaced) {
    static_cast<PLANET*>(GlobalLock(hPlanets))[k].bUnplaced = bUnplaced;
    GlobalUnlock(hPlanets);
}

Bytes MainWindowTest::ReadFile(const char* name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

QImage MainWindowTest::ClientImage() {
    const std::string file = (dir_ / "window.png").string();
    if (!platform::testing::SaveWindowImage(hwnd_, file)) {
        return QImage();
    }
    const QImage window(QString::fromStdString(file));
    std::filesystem::remove(file);
    RECT rcWindow, rcClient;
    GetWindowRect(hwnd_, &rcWindow);
    GetClientRect(hwnd_, &rcClient);
    POINT origin = {0, 0};
    ClientToScreen(hwnd_, &origin);
    // The picture leaves out the window's border, as wide on every side.
    const int border = (rcWindow.right - rcWindow.left - window.width()) / 2;
    // With a window 640 wide and a picture 632 wide the border is 4, so a client area starting 4
    // pixels in begins at x = 0 of the picture.
    return window.copy(origin.x - rcWindow.left - border, origin.y - rcWindow.top - border,
                       rcClient.right, rcClient.bottom);
}

int MainWindowTest::Paints() const {
    return paints;
}
void MainWindowTest::ResetPaints() {
    paints = 0;
}
