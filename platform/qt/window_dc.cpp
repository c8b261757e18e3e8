// Device contexts of windows: GetDC/ReleaseDC, BeginPaint/EndPaint, and the own
// context of a window whose class asks for one.
#include "platform/qt/painter_surface.h"
#include "platform/qt/window_bridge.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

// Draws on the window's client widget while the window paints; otherwise it only
// converts points and measures text, at the widget's resolution.
class WidgetSurface : public PainterSurface {
  public:
    explicit WidgetSurface(HWND hwnd) : hwnd_(hwnd) {}
    ~WidgetSurface() override { endPaint(); }
    SurfaceCaps caps() const override {
        QWidget* w = WindowClientWidget(hwnd_);
        if (!w) {
            return {};
        }
        return {int16_t(w->logicalDpiX()),
                int16_t(w->logicalDpiY()),
                w->width(),
                w->height(),
                w->widthMM(),
                w->heightMM()};
    }
    void beginPaint() {
        QWidget* w = WindowClientWidget(hwnd_);
        if (!own_ && w && WindowIsPainting(hwnd_)) {
            own_ = std::make_unique<QPainter>(w);
            setPainter(own_.get());
        }
    }
    void endPaint() {
        setPainter(nullptr);
        own_.reset();
    }

  private:
    HWND hwnd_;
    std::unique_ptr<QPainter> own_;
};

// Caps of the whole screen, for GetDC(0).
class ScreenSurface : public PainterSurface {
  public:
    SurfaceCaps caps() const override {
        QScreen* s = QGuiApplication::primaryScreen();
        if (!s) {
            return {96, 96, 0, 0, 0, 0};
        }
        return {int16_t(s->logicalDotsPerInchX()),
                int16_t(s->logicalDotsPerInchY()),
                s->size().width(),
                s->size().height(),
                int32_t(s->physicalSize().width()),
                int32_t(s->physicalSize().height())};
    }
};

// The contexts handed out for each window: its own one, if its class asks for it, and
// those taken with GetDC or BeginPaint and not yet given back.
struct WindowContexts {
    HDC own = 0;
    std::vector<HDC> taken;
};

std::unordered_map<HWND, WindowContexts>& Contexts() {
    static std::unordered_map<HWND, WindowContexts> contexts;
    return contexts;
}

WidgetSurface* WidgetOf(HDC hdc) {
    DeviceContext* dc = FindContext(hdc);
    return dc ? dynamic_cast<WidgetSurface*>(dc->surface.get()) : nullptr;
}

HDC TakeContext(HWND hwnd) {
    if (hwnd == 0) {
        HDC hdc = CreateContext(std::make_unique<ScreenSurface>());
        Contexts()[0].taken.push_back(hdc);
        return hdc;
    }
    if (!WindowClientWidget(hwnd)) {
        return 0;
    }
    WindowContexts& c = Contexts()[hwnd];
    if (WindowHasOwnDC(hwnd)) {
        if (c.own == 0 || !FindContext(c.own)) {
            c.own = CreateContext(std::make_unique<WidgetSurface>(hwnd), hwnd);
        }
        return c.own;
    }
    HDC hdc = CreateContext(std::make_unique<WidgetSurface>(hwnd), hwnd);
    if (hdc != 0) {
        c.taken.push_back(hdc);
    }
    return hdc;
}

BOOL GiveBack(HWND hwnd, HDC hdc) {
    auto it = Contexts().find(hwnd);
    if (it == Contexts().end()) {
        return FALSE;
    }
    if (it->second.own == hdc && hdc != 0) {
        return TRUE; // the own context stays with the window
    }
    auto& taken = it->second.taken;
    auto pos = std::find(taken.begin(), taken.end(), hdc);
    if (pos == taken.end()) {
        return FALSE;
    }
    taken.erase(pos);
    Handles().remove(hdc);
    return TRUE;
}

} // namespace

void ForgetWindowDCs(HWND hwnd) {
    auto it = Contexts().find(hwnd);
    if (it == Contexts().end()) {
        return;
    }
    if (it->second.own != 0) {
        Handles().remove(it->second.own);
    }
    for (HDC hdc : it->second.taken) {
        Handles().remove(hdc);
    }
    Contexts().erase(it);
}

} // namespace platform

using namespace platform;

HDC GetDC(HWND hwnd) {
    return TakeContext(hwnd);
}

int16_t ReleaseDC(HWND hwnd, HDC hdc) {
    return GiveBack(hwnd, hdc);
}

// The painter is opened only while the window's paint event is being delivered; a
// context taken at any other time converts and measures but draws nothing. The window
// half erases the background before the paint message, so fErase is always FALSE.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    QWidget* widget = WindowClientWidget(hwnd);
    if (!widget || !ps) {
        return 0;
    }
    HDC hdc = TakeContext(hwnd);
    if (WidgetSurface* surface = WidgetOf(hdc)) {
        surface->beginPaint();
    }
    *ps = PAINTSTRUCT{};
    ps->hdc = hdc;
    ps->fErase = FALSE;
    ps->rcPaint = {0, 0, int16_t(widget->width()), int16_t(widget->height())};
    return hdc;
}

void EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    if (!ps) {
        return;
    }
    if (WidgetSurface* surface = WidgetOf(ps->hdc)) {
        surface->endPaint();
    }
    GiveBack(hwnd, ps->hdc);
}
