#include "platform/gdi/surfaces.h"
#include "platform/win.h"

#include <gtest/gtest.h>

namespace {

struct Context {
    explicit Context(HDC h) : hdc(h) {}
    ~Context() { DeleteDC(hdc); }
    HDC hdc;
};

POINT ToLogical(HDC hdc, int16_t x, int16_t y) {
    POINT p{x, y};
    DPtoLP(hdc, &p, 1);
    return p;
}

POINT ToDevice(HDC hdc, int16_t x, int16_t y) {
    POINT p{x, y};
    LPtoDP(hdc, &p, 1);
    return p;
}

// A 96 dpi client area 800 x 600 with the origin at its bottom-left corner: 15 twips a
// pixel, y growing upwards.
TEST(Mapping, TwipsAt96DpiBothWays) {
    Context c(platform::CreateNullDC(96, 96, 800, 600));
    EXPECT_EQ(SetMapMode(c.hdc, MM_TWIPS), MM_TEXT);
    SetViewportOrg(c.hdc, 0, 600);
    struct Case {
        int16_t dx, dy, lx, ly;
    };
    for (Case k : {Case{0, 600, 0, 0}, Case{96, 504, 1440, 1440}, Case{1, 599, 15, 15},
                   Case{800, 0, 12000, 9000}, Case{-2, 602, -30, -30}}) {
        POINT l = ToLogical(c.hdc, k.dx, k.dy);
        EXPECT_EQ(l.x, k.lx) << k.dx << "," << k.dy;
        EXPECT_EQ(l.y, k.ly) << k.dx << "," << k.dy;
        POINT d = ToDevice(c.hdc, k.lx, k.ly);
        EXPECT_EQ(d.x, k.dx) << k.lx << "," << k.ly;
        EXPECT_EQ(d.y, k.dy) << k.lx << "," << k.ly;
    }
    // Between pixels the conversion rounds to the nearer one.
    EXPECT_EQ(ToDevice(c.hdc, 7, 7).x, 0);
    EXPECT_EQ(ToDevice(c.hdc, 8, 8).x, 1);
    EXPECT_EQ(ToDevice(c.hdc, 8, 8).y, 599);
    EXPECT_EQ(ToDevice(c.hdc, -8, 0).x, -1);
}

TEST(Mapping, DeviceCaps) {
    Context c(platform::CreateNullDC(96, 120, 960, 600));
    EXPECT_EQ(GetDeviceCaps(c.hdc, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(c.hdc, LOGPIXELSY), 120);
    EXPECT_EQ(GetDeviceCaps(c.hdc, HORZRES), 960);
    EXPECT_EQ(GetDeviceCaps(c.hdc, VERTRES), 600);
    EXPECT_EQ(GetDeviceCaps(c.hdc, HORZSIZE), 254); // 10 inches
    EXPECT_EQ(GetDeviceCaps(c.hdc, VERTSIZE), 127); // 5 inches
    // MM_TWIPS follows each axis' own resolution.
    SetMapMode(c.hdc, MM_TWIPS);
    POINT d = ToDevice(c.hdc, 1440, -1440);
    EXPECT_EQ(d.x, 96);
    EXPECT_EQ(d.y, 120);
}

TEST(Mapping, OriginsAndExtents) {
    Context c(platform::CreateNullDC(96, 96, 800, 600));
    // MM_TEXT: one unit one pixel, y down; the window origin shifts logical space.
    SetWindowOrg(c.hdc, 100, 50);
    EXPECT_EQ(ToDevice(c.hdc, 100, 50).x, 0);
    EXPECT_EQ(ToDevice(c.hdc, 110, 60).y, 10);
    // Extents do nothing outside the scalable modes...
    SetWindowExt(c.hdc, 10, 10);
    SetViewportExt(c.hdc, 100, 100);
    EXPECT_EQ(ToDevice(c.hdc, 110, 60).x, 10);
    // ...and scale in MM_ANISOTROPIC.
    SetMapMode(c.hdc, MM_ANISOTROPIC);
    SetWindowExt(c.hdc, 10, 10);
    SetViewportExt(c.hdc, 100, -50);
    EXPECT_EQ(ToDevice(c.hdc, 110, 60).x, 100);
    EXPECT_EQ(ToDevice(c.hdc, 110, 60).y, -50);
    // The origin calls return the old origin packed x low, y high.
    DWORD old = SetViewportOrg(c.hdc, 5, 6);
    EXPECT_EQ(old, 0u);
    EXPECT_EQ(GetViewportOrg(c.hdc), DWORD(MAKELONG(5, 6)));
    EXPECT_EQ(SetWindowOrg(c.hdc, 0, 0), DWORD(MAKELONG(100, 50)));
}

TEST(Mapping, HandlesThatAreNotContexts) {
    POINT p{1, 2};
    EXPECT_EQ(DPtoLP(0, &p, 1), FALSE);
    EXPECT_EQ(SetMapMode(0, MM_TWIPS), 0);
    HPEN pen = CreatePen(PS_SOLID, 0, 0);
    EXPECT_EQ(GetDeviceCaps(pen, LOGPIXELSX), 0);
    EXPECT_EQ(DeleteDC(pen), FALSE);
    DeleteObject(pen);
}

} // namespace
