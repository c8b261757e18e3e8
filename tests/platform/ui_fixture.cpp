/*
 * Registers one window class for the tests and feeds it from a static resource table of menus,
 * dialogs, images and keys. Each message to such a window is first appended to the shared log,
 * then offered to the current hook, and only then given default handling. Log and hook outlive a
 * single test, so SetUp empties both before the body runs. TearDown removes the hook before it
 * destroys the windows listed in created_, then drains the message queue.
 */
#include "ui_fixture.h"

namespace uitest {

namespace {

Hook& CurrentHook() {
    static Hook hook;
    return hook;
}

LRESULT TestWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Log().push_back({hwnd, message, wParam, lParam});
    LRESULT result = 0;
    // Calling an empty std::function throws, hence the first test. A hook that returns true
    // without setting the result answers 0.
    if (CurrentHook() && CurrentHook()(hwnd, message, wParam, lParam, &result)) {
        return result;
    }
    // BeginPaint validates the window; without it WM_PAINT would keep coming back.
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

const platform::MenuItemTemplate kFileItems[] = {
    {"&Save galaxy", 140, 0, nullptr, 0},
    {"", 0, MF_SEPARATOR, nullptr, 0},
    {"E&xit", 101, 0, nullptr, 0},
};
const platform::MenuItemTemplate kLibraryItems[] = {
    {"Spiral", 1001, 0, nullptr, 0},
    {"Ellipse", 1002, 0, nullptr, 0},
};
const platform::MenuItemTemplate kOptionItems[] = {
    {"Show planet &Names", 105, MF_CHECKED, nullptr, 0},
    {"Mark printer sheets", 112, 0, nullptr, 0},
    {"Greyed", 113, MF_GRAYED, nullptr, 0},
    {"Library", 0, MF_POPUP, kLibraryItems, 2},
};
const platform::MenuItemTemplate kHelpItems[] = {
    {"&About", 120, 0, nullptr, 0},
};
// The counts are written by hand and must follow the arrays. Tests also rely on positions: Options
// is 1 in the bar, and Library is 3 in Options.
const platform::MenuItemTemplate kBarItems[] = {
    {"&File", 0, MF_POPUP, kFileItems, 3},
    {"&Options", 0, MF_POPUP, kOptionItems, 4},
    {"&Help", 0, MF_POPUP | MF_HELP, kHelpItems, 1},
};
const platform::MenuTemplate kMenus[] = {{"TestMenu", kBarItems, 3}};

// A 4 x 4 cursor: black corners, transparent elsewhere, hot spot at (1, 2).
const uint32_t kCirclePixels[16] = {0xFF000000, 0, 0, 0xFF000000, 0,          0, 0, 0,
                                    0,          0, 0, 0,          0xFF000000, 0, 0, 0xFF000000};
const platform::ImageResource kCursors[] = {{"Circle", 4, 4, 1, 2, kCirclePixels}};
const platform::ImageResource kIcons[] = {{"TestIcon", 4, 4, 0, 0, kCirclePixels}};

// Ctrl+M for Mark printer sheets (112), Delete for the greyed item (113), Ctrl+Shift+X
// and F2 for Exit (101).
const ACCEL kTestKeys[] = {{FVIRTKEY | FCONTROL, 'M', 112},
                           {FVIRTKEY, VK_DELETE, 113},
                           {FVIRTKEY | FCONTROL | FSHIFT, 'X', 101},
                           {FVIRTKEY, VK_F1 + 1, 101}};
const platform::AcceleratorTemplate kAccelerators[] = {{"TestKeys", kTestKeys, 4}};

} // namespace

std::vector<Received>& Log() {
    static std::vector<Received> log;
    return log;
}

// Returns copies, so messages that arrive later do not change a result already taken.
std::vector<Received> LogOf(UINT message) {
    std::vector<Received> found;
    for (const Received& received : Log()) {
        if (received.message == message) {
            found.push_back(received);
        }
    }
    return found;
}

void SetHook(Hook hook) {
    CurrentHook() = std::move(hook);
}

extern const platform::DialogTemplate kTestDialogs[];
extern const size_t kTestDialogCount;

HINSTANCE TestInstance() {
    // Static, so the address given to CreateInstance stays valid for the rest of the run.
    static const platform::ResourceTable table{
        kMenus, 1, kTestDialogs, kTestDialogCount, kCursors, 1, kIcons, 1, kAccelerators, 1};
    static HINSTANCE instance = platform::CreateInstance(&table);
    return instance;
}

// The menu argument is 0, so the window gets its class's menu. The caller must add the handle to
// created_ if TearDown is to destroy the window.
HWND CreateTestWindow(DWORD extraStyle) {
    HWND hwnd = CreateWindow(kTestClass, "Test window",
                             WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL | extraStyle, 10, 10,
                             400, 300, 0, 0, TestInstance(), nullptr);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    platform::testing::ProcessMessages();
    return hwnd;
}

void UiTest::SetUp() {
    // A class stays registered across tests and a second registration of its name would fail, so
    // this happens once. After a failure the flag stays false and the next test tries again.
    static bool registered = false;
    if (!registered) {
        WNDCLASS wc{};
        wc.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
        wc.lpfnWndProc = TestWindowProc;
        wc.hInstance = TestInstance();
        wc.hIcon = LoadIcon(TestInstance(), "TestIcon");
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        wc.lpszMenuName = "TestMenu";
        wc.lpszClassName = kTestClass;
        registered = RegisterClass(&wc) != 0;
        ASSERT_TRUE(registered);
    }
    Log().clear();
    SetHook(nullptr);
    platform::testing::ClearRecords();
}

void UiTest::TearDown() {
    // Hooks capture locals of the test body, which are gone by now, and DestroyWindow below still
    // sends messages through the procedure.
    SetHook(nullptr);
    for (HWND hwnd : created_) {
        if (IsWindow(hwnd)) {
            DestroyWindow(hwnd);
        }
    }
    platform::testing::ProcessMessages();
    MSG msg;
    // Removes leftover messages without dispatching them, so that none reaches the next test.
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    }
}

} // namespace uitest
