// A backend with no screen: windows exist only in core, a message box takes its default
// button, the event loop has nothing to wait for, and surfaces measure text with fixed
// metrics and draw nothing. Core tests run on it without Qt, and so does a program that
// only reads, writes and draws galaxies (the command-line companion).
#pragma once

#include "platform/core/backend.h"
#include "platform/null/headless.h"

namespace platform {

class NullBackend final : public Backend {
  public:
    // Metafiles measure their text with `measuring`'s surfaces, or with fixed metrics.
    explicit NullBackend(MeasuringSurfaceMaker measuring = nullptr) : measuring_(measuring) {}
    std::unique_ptr<WindowPeer> createPeer(Window& window, const std::string& text,
                                           const Placement& placement) override;
    void waitForEvents() override {}
    void processEvents() override {}
    void wakeUp() override {}
    int16_t showMessageBox(HWND owner, const std::string& text, const std::string& caption,
                           UINT type, WPARAM pressKey) override;
    void beep() override {}
    std::optional<std::string> chooseFolder(HWND, const std::string&) override {
        return std::nullopt;
    }
    void applyCursor(HCURSOR) override {}
    POINT cursorPos() override { return cursor_; }
    void moveCursor(POINT screen) override { cursor_ = screen; }
    POINT dialogBaseUnits(const std::string&, int16_t) override { return {8, 16}; }
    DWORD systemColor(int16_t index) override;
    bool isOffscreen() override { return true; }
    std::unique_ptr<Surface> windowSurface(HWND hwnd) override;
    std::unique_ptr<Surface> screenSurface() override;
    bool isPainting(HWND) override { return false; }
    std::unique_ptr<Surface> measuringSurface(const SurfaceCaps& caps) override;
    // No other program shares the clipboard: it is this program's alone.
    void publishClipboard(const std::optional<TwipsPicture>&) override {}
    bool ownsClipboard() override { return true; }

  private:
    POINT cursor_{0, 0};
    MeasuringSurfaceMaker measuring_;
};

} // namespace platform
