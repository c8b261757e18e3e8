// Contexts of windows: a class with CS_OWNDC keeps one context whose set-up survives,
// others hand out a fresh one each time; BeginPaint draws on the window's client area.
#include "platform/application.h"
#include "platform/qt/window_bridge.h"
#include "platform/testing/testing.h"
#include "platform/win.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// What the paint procedure does and what it saw.
struct PaintLog {
    int paints = 0;
    HDC hdc = 0;
    int16_t mapModeFound = 0;
};
PaintLog paintLog;

// Paints a red square 1440 twips (one inch) from the bottom-left corner of the client
// area, in the screen set-up: MM_TWIPS with the origin at the bottom-left.
LRESULT PaintProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) {
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    ++paintLog.paints;
    paintLog.hdc = hdc;
    paintLog.mapModeFound = GetMapMode(hdc);
    RECT rc;
    GetClientRect(hwnd, &rc);
    SetMapMode(hdc, MM_TWIPS);
    SetViewportOrg(hdc, 0, rc.bottom);
    HBRUSH red = CreateSolidBrush(0x0000FF);
    HBRUSH old = SelectObject(hdc, red);
    Rectangle(hdc, 1440, 2880, 2880, 1440);
    SelectObject(hdc, old);
    DeleteObject(red);
    EndPaint(hwnd, &ps);
    return 0;
}

const char* RegisterPaintClass(UINT style, const char* name) {
    WNDCLASS wc{};
    wc.style = style;
    wc.lpfnWndProc = PaintProc;
    wc.hInstance = platform::CreateInstance(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = name;
    RegisterClass(&wc);
    return name;
}

HWND MakeWindow(const char* className) {
    HWND hwnd = CreateWindow(className, "Paint", WS_OVERLAPPEDWINDOW, 10, 10, 400, 400, 0, 0,
                             platform::CreateInstance(nullptr), nullptr);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    platform::testing::ProcessMessages();
    return hwnd;
}

class WindowDC : public ::testing::Test {
  protected:
    void SetUp() override { paintLog = {}; }
    void TearDown() override {
        if (IsWindow(hwnd)) {
            DestroyWindow(hwnd);
        }
        platform::testing::ProcessMessages();
    }
    HWND hwnd = 0;
};

TEST_F(WindowDC, OwnContextKeepsItsSetUp) {
    static const char* own = RegisterPaintClass(CS_OWNDC, "GdiOwnDC");
    hwnd = MakeWindow(own);
    HDC first = GetDC(hwnd);
    ASSERT_NE(first, 0);
    EXPECT_EQ(GetDC(hwnd), first);
    // The paint left MM_TWIPS and the bottom-left origin on the context.
    EXPECT_EQ(GetMapMode(first), MM_TWIPS);
    RECT rc;
    GetClientRect(hwnd, &rc);
    POINT corner{0, rc.bottom};
    DPtoLP(first, &corner, 1);
    EXPECT_EQ(corner.x, 0);
    EXPECT_EQ(corner.y, 0);
    EXPECT_EQ(ReleaseDC(hwnd, first), 1);
    EXPECT_EQ(ReleaseDC(hwnd, first), 1);
    EXPECT_EQ(DeleteDC(first), FALSE);
    EXPECT_EQ(GetMapMode(first), MM_TWIPS);
    // Painting again uses the same context and finds the set-up there.
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
    platform::testing::ProcessMessages();
    EXPECT_GE(paintLog.paints, 2);
    EXPECT_EQ(paintLog.hdc, first);
    EXPECT_EQ(paintLog.mapModeFound, MM_TWIPS);
    // The context goes with the window.
    DestroyWindow(hwnd);
    EXPECT_EQ(GetMapMode(first), 0);
}

TEST_F(WindowDC, OtherWindowsGetAFreshContextEachTime) {
    static const char* plain = RegisterPaintClass(0, "GdiPlainDC");
    hwnd = MakeWindow(plain);
    EXPECT_GE(paintLog.paints, 1);
    EXPECT_EQ(GetMapMode(paintLog.hdc), 0); // EndPaint gave the paint's context back
    HDC a = GetDC(hwnd);
    HDC b = GetDC(hwnd);
    ASSERT_NE(a, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(GetMapMode(a), MM_TEXT);
    EXPECT_EQ(GetDeviceCaps(a, HORZRES), platform::WindowClientWidget(hwnd)->width());
    EXPECT_EQ(ReleaseDC(hwnd, a), 1);
    EXPECT_EQ(ReleaseDC(hwnd, a), 0);
    EXPECT_EQ(GetMapMode(a), 0);
    // A context not given back goes with the window.
    DestroyWindow(hwnd);
    EXPECT_EQ(GetMapMode(b), 0);
    EXPECT_EQ(GetDC(hwnd), 0);
}

TEST_F(WindowDC, PaintDrawsOnTheClientArea) {
    static const char* own = RegisterPaintClass(CS_OWNDC, "GdiPaintDC");
    hwnd = MakeWindow(own);
    QWidget* client = platform::WindowClientWidget(hwnd);
    ASSERT_NE(client, nullptr);
    // The grab paints afresh: ask for the background to be erased first.
    InvalidateRect(hwnd, nullptr, TRUE);
    QImage shot = client->grab().toImage();
    HDC hdc = GetDC(hwnd);
    int dpi = GetDeviceCaps(hdc, LOGPIXELSX);
    ReleaseDC(hwnd, hdc);
    // One inch in from the left and up from the bottom, one inch a side.
    int inch = dpi * shot.devicePixelRatio();
    int bottom = shot.height();
    EXPECT_EQ(shot.pixel(inch + inch / 2, bottom - inch - inch / 2), qRgb(255, 0, 0));
    EXPECT_EQ(shot.pixel(inch, bottom - inch - inch / 2), qRgb(0, 0, 0)); // the outline
    EXPECT_EQ(shot.pixel(inch / 2, bottom - inch / 2), qRgb(255, 255, 255));
}

} // namespace
