/*
 * Stands in for a screen by keeping values and doing arithmetic. A peer stores the text, rectangle
 * and flags that core sets and hands them back. The rectangle also feeds windowSurface, which
 * sizes a window's surface from the peer's client size. HeadlessServices at the end joins this
 * backend to a Session for as long as the object lives.
 */
#include "platform/null/null_backend.h"

#include "platform/core/device_context.h"
#include "platform/core/message_box.h"
#include "platform/core/services.h"
#include "platform/core/window.h"
#include "platform/null/headless.h"

namespace platform {
namespace {

// What a window peer keeps when there is nothing on screen: what core set, read back.
class NullPeer final : public WindowPeer {
  public:
    NullPeer(const std::string& text, const Placement& p)
        : text_(text), rect_{p.x == CW_USEDEFAULT ? int16_t(0) : p.x,
                             p.y == CW_USEDEFAULT ? int16_t(0) : p.y, 0, 0} {
        // A default position or size becomes 0, so such a window stays empty until core calls
        // setGeometry again.
        setGeometry(rect_.left, rect_.top, p.width == CW_USEDEFAULT ? 0 : p.width,
                    p.height == CW_USEDEFAULT ? 0 : p.height, false);
    }
    void setText(const std::string& text) override { text_ = text; }
    std::string text() const override { return text_; }
    void show(int16_t command) override { visible_ = command != SW_HIDE; }
    bool isVisible() const override { return visible_; }
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    bool isEnabled() const override { return enabled_; }
    void setGeometry(int x, int y, int width, int height, bool) override {
        // Edges are kept rather than sizes: x 10 and width 100 store right 110, and clientSize
        // subtracts to get 100 back. There is no frame, so client area and window coincide.
        rect_ = {int16_t(x), int16_t(y), int16_t(x + width), int16_t(y + height)};
    }
    RECT screenRect() const override { return rect_; }
    POINT clientOrigin() const override { return {rect_.left, rect_.top}; }
    POINT clientSize() const override {
        return {int16_t(rect_.right - rect_.left), int16_t(rect_.bottom - rect_.top)};
    }
    void invalidate(const RECT*, bool) override {}
    void updateNow() override {}
    void takeFocus(bool) override {}
    void activate() override {}
    void scrollChanged(int16_t, const ScrollState&, bool) override {}
    void menuChanged() override {}
    void setColors(const ControlColors&) override {}
    void cursorChanged(HCURSOR) override {}

  private:
    std::string text_;
    RECT rect_;
    bool visible_ = false;
    bool enabled_ = true;
};

// Measures every character half as wide as the font is high and draws nothing.
class FixedMetricsSurface final : public Surface {
  public:
    explicit FixedMetricsSurface(const SurfaceCaps& caps) : caps_(caps) {}
    SurfaceCaps caps() const override { return caps_; }
    TextBox measure(const RealFont& font, std::string_view text) override {
        // The height may be negative, so its sign is dropped, and 0 falls back to 16. Five
        // characters at -20 measure 50 wide and 20 high, with 16 as the last value.
        int32_t height = font.pixelHeight != 0 ? std::abs(font.pixelHeight) : 16;
        return {int32_t(text.size()) * height / 2, height, height * 4 / 5};
    }

  private:
    SurfaceCaps caps_;
};

} // namespace

std::unique_ptr<WindowPeer> NullBackend::createPeer(Window&, const std::string& text,
                                                    const Placement& placement) {
    return std::make_unique<NullPeer>(text, placement);
}

int16_t NullBackend::showMessageBox(HWND, const std::string&, const std::string&, UINT type,
                                    WPARAM) {
    return MessageBoxDefaultButton(type);
}

DWORD NullBackend::systemColor(int16_t index) {
    return index == COLOR_WINDOWTEXT || index == COLOR_MENUTEXT ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

std::unique_ptr<Surface> NullBackend::windowSurface(HWND hwnd) {
    Window* window = FindWindowObject(hwnd);
    // The size is read once, so a later resize does not reach this surface. Without a window it is
    // 0 by 0, but still a surface, since TakeContext takes null as failure.
    POINT size = window ? window->peer->clientSize() : POINT{0, 0};
    return std::make_unique<FixedMetricsSurface>(SurfaceCaps{96, 96, size.x, size.y, 0, 0});
}

std::unique_ptr<Surface> NullBackend::screenSurface() {
    return std::make_unique<FixedMetricsSurface>(SurfaceCaps{96, 96, 1024, 768, 0, 0});
}

std::unique_ptr<Surface> NullBackend::measuringSurface(const SurfaceCaps& caps) {
    return measuring_ ? measuring_(caps) : std::make_unique<FixedMetricsSurface>(caps);
}

// The session is built on *backend_, so backend_ must stay declared first: it is then made before
// the session and destroyed after it.
HeadlessServices::HeadlessServices(MeasuringSurfaceMaker measuring)
    : backend_(std::make_unique<NullBackend>(measuring)),
      session_(std::make_unique<Session>(*backend_)) {}

// Defaulted here because the header only forward-declares NullBackend and Session, and unique_ptr
// needs the complete types to delete them.
HeadlessServices::~HeadlessServices() = default;

} // namespace platform
