#include "tests/app/main_window_fixture.h"

#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "platform/application.h"
#include "platform/testing.h"
#include "resources/resources.h"
#include "view/display_options.h"

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace {

int paints = 0;

// The class the program registers, with a procedure that counts the paints on the way
// to WNDPROC. CreateMainWindow then runs as a second instance and registers nothing.
LRESULT CountingWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        ++paints;
    }
    return WNDPROC(hwnd, message, wParam, lParam);
}

DISPLAY_OPTIONS startOptions;

} // namespace

HINSTANCE MainWindowTest::hInstance_ = 0;

uint16_t TestPlanetX(int k) {
    return static_cast<uint16_t>(1040 + 80 * (k % 25));
}
uint16_t TestPlanetY(int k) {
    return static_cast<uint16_t>(1050 + 100 * (k / 25));
}

void WriteTestGalaxy(const std::filesystem::path& dir) {
    Bytes names(10000, ' '), coords(3000, 0), races(682, ' '), ships(2 + 500 * 107, 0);
    for (int k = 0; k < NUM_PLANETS; ++k) {
        const std::string name = "Planet " + std::to_string(k + 1);
        std::copy(name.begin(), name.end(), names.begin() + 20 * k);
        coords[6 * k] = static_cast<uint8_t>(TestPlanetX(k) & 0xFF);
        coords[6 * k + 1] = static_cast<uint8_t>(TestPlanetX(k) >> 8);
        coords[6 * k + 2] = static_cast<uint8_t>(TestPlanetY(k) & 0xFF);
        coords[6 * k + 3] = static_cast<uint8_t>(TestPlanetY(k) >> 8);
    }
    const std::string race = "The Testers";
    std::copy(race.begin(), race.end(), races.begin());
    ships[2] = 7; // slot 0: ship 7 of race 1
    ships[4] = 1;
    const std::pair<const char*, const Bytes*> files[] = {
        {"PLANET.NM", &names}, {"XYPLAN.DAT", &coords}, {"RACE.NM", &races}, {"SHIP.HST", &ships}};
    for (const auto& [name, bytes] : files) {
        std::ofstream out(dir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes->data()),
                  static_cast<std::streamsize>(bytes->size()));
    }
}

void MainWindowTest::SetUpTestSuite() {
    if (hInstance_ != 0) {
        return;
    }
    hInstance_ = platform::CreateInstance(&ZenoramaResources());
    WNDCLASS wc{};
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_OWNDC;
    wc.lpfnWndProc = CountingWndProc;
    wc.hInstance = hInstance_;
    wc.hIcon = LoadIcon(hInstance_, szAppName);
    wc.hbrBackground = GetStockObject(WHITE_BRUSH);
    wc.lpszMenuName = szAppName;
    wc.lpszClassName = szAppName;
    ASSERT_NE(RegisterClass(&wc), 0);
    startOptions = DisplayOptions;
}

void MainWindowTest::SetUp() {
    DisplayOptions = startOptions;
    BarInfo = {};
    wGalaxyXFrom = wGalaxyYFrom = GALAXY_FROM_DEFAULT;
    wGalaxyXTo = wGalaxyYTo = GALAXY_TO_DEFAULT;
    bButtonFlag = 1;
    platform::testing::ClearRecords();
    previousDir_ = std::filesystem::current_path();
    char pattern[] = "/tmp/zenorama-app-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    std::filesystem::current_path(dir_);
}

void MainWindowTest::TearDown() {
    if (hwnd_ != 0 && IsWindow(hwnd_)) {
        DestroyWindow(hwnd_);
    }
    hwnd_ = 0;
    hDlgInfo = 0;
    platform::testing::ProcessMessages();
    std::filesystem::current_path(previousDir_);
    std::error_code ignored;
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(dir_, ignored);
}

bool MainWindowTest::OpenMainWindow() {
    hwnd_ = CreateMainWindow(hInstance_, hInstance_);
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
    ResetPaints();
}

PLANET MainWindowTest::TablePlanet(int k) const {
    const PLANET planet = static_cast<PLANET*>(GlobalLock(hPlanets))[k];
    GlobalUnlock(hPlanets);
    return planet;
}

POINT MainWindowTest::PixelOf(int k) {
    HDC hdc = GetDC(hwnd_);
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
    return window.copy(origin.x - rcWindow.left - border, origin.y - rcWindow.top - border,
                       rcClient.right, rcClient.bottom);
}

int MainWindowTest::Paints() const {
    return paints;
}
void MainWindowTest::ResetPaints() {
    paints = 0;
}
