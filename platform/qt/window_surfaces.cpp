// The surfaces behind window device contexts: a window's client widget and the screen.
#include "platform/gdi/painter_surface.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/window_bridge.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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
    void beginPaint() override {
        QWidget* w = WindowClientWidget(hwnd_);
        if (!own_ && w && WindowIsPainting(hwnd_)) {
            own_ = std::make_unique<QPainter>(w);
            setPainter(own_.get());
        }
    }
    void endPaint() override {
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

} // namespace

namespace backend {

std::unique_ptr<Surface> WindowSurface(HWND hwnd) {
    if (!WindowClientWidget(hwnd)) {
        return nullptr;
    }
    return std::make_unique<WidgetSurface>(hwnd);
}

std::unique_ptr<Surface> ScreenSurface() {
    return std::make_unique<platform::ScreenSurface>();
}

bool IsPainting(HWND hwnd) {
    return WindowIsPainting(hwnd);
}

} // namespace backend
} // namespace platform
