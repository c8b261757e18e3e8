// A backend that passes every call on to another one: the base of backends that stand in
// for a few calls and leave the rest to the real backend. Every method of Backend is
// forwarded here, so that one a wrapper does not override reaches the real backend rather
// than Backend's default.
#pragma once

#include "platform/core/backend.h"
#include "platform/core/device_context.h"
#include "platform/core/window_peer.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::testing {

// Calls go one way. When the real backend calls one of its own virtual methods, its own version
// runs and not the wrapper's override, so a wrapper that overrides messageBox changes what callers
// of the wrapper get, not what the real backend does inside. A virtual method added to Backend
// with a default body needs a forwarding line here as well: without it the code still compiles and
// wrappers quietly answer with that default.
class ForwardingBackend : public Backend {
  public:
    // Keeps a reference and takes no ownership: the real backend has to outlive this object.
    explicit ForwardingBackend(Backend& real) : real_(real) {}
    // For an override that handles some cases itself and hands the rest on to the real backend.
    Backend& real() { return real_; }

    // The peer comes from the real backend and its ownership passes straight to the caller;
    // nothing of it is kept here. The override keyword on each forwarder turns a changed signature
    // in Backend into a compile error instead of a second, unrelated method.
    std::unique_ptr<WindowPeer> createPeer(Window& window, const std::string& text,
                                           const Placement& placement) override {
        return real_.createPeer(window, text, placement);
    }
    void waitForEvents() override { real_.waitForEvents(); }
    void processEvents() override { real_.processEvents(); }
    void wakeUp() override { real_.wakeUp(); }
    int16_t showMessageBox(HWND owner, const std::string& text, const std::string& caption,
                           UINT type, WPARAM pressKey) override {
        return real_.showMessageBox(owner, text, caption, type, pressKey);
    }
    void beep() override { real_.beep(); }
    int16_t messageBox(const MessageBoxCall& box) override { return real_.messageBox(box); }
    void runModalLoop(HWND hDlg, const std::string& templateName) override {
        real_.runModalLoop(hDlg, templateName);
    }
    bool refusesAllocation() override { return real_.refusesAllocation(); }
    // An empty optional from the real backend is handed back as it is, here and in the other
    // dialog calls.
    std::optional<std::string> chooseFolder(HWND owner, const std::string& title) override {
        return real_.chooseFolder(owner, title);
    }
    std::optional<SaveFileAnswer> saveFileDialog(const SaveFileRequest& request) override {
        return real_.saveFileDialog(request);
    }
    HWND mouseHolder() override { return real_.mouseHolder(); }
    void applyCursor(HCURSOR cursor) override { real_.applyCursor(cursor); }
    POINT cursorPos() override { return real_.cursorPos(); }
    void moveCursor(POINT screen) override { real_.moveCursor(screen); }
    POINT dialogBaseUnits(const std::string& fontName, int16_t pointSize) override {
        return real_.dialogBaseUnits(fontName, pointSize);
    }
    DWORD systemColor(int16_t index) override { return real_.systemColor(index); }
    POINT screenSize() override { return real_.screenSize(); }
    void publishClipboard(const std::optional<TwipsPicture>& picture) override {
        real_.publishClipboard(picture);
    }
    bool ownsClipboard() override { return real_.ownsClipboard(); }
    bool isOffscreen() override { return real_.isOffscreen(); }
    // As with createPeer, the caller owns the surface, and a null pointer would be passed on
    // unchanged.
    std::unique_ptr<Surface> windowSurface(HWND hwnd) override { return real_.windowSurface(hwnd); }
    std::unique_ptr<Surface> screenSurface() override { return real_.screenSurface(); }
    bool isPainting(HWND hwnd) override { return real_.isPainting(hwnd); }
    std::unique_ptr<Surface> measuringSurface(const SurfaceCaps& caps) override {
        return real_.measuringSurface(caps);
    }
    std::string defaultPrinterEntry() override { return real_.defaultPrinterEntry(); }
    std::unique_ptr<Surface> printerSurface(const PrinterChoice& printer) override {
        return real_.printerSurface(printer);
    }
    std::optional<PrintDialogAnswer> printDialog(const PrintDialogRequest& request) override {
        return real_.printDialog(request);
    }
    std::optional<FontDialogAnswer> fontDialog(const FontDialogRequest& request) override {
        return real_.fontDialog(request);
    }
    bool printPreview(const PrintPreviewRequest& request, WPARAM pressKey) override {
        return real_.printPreview(request, pressKey);
    }

  private:
    // Bound once in the constructor and never rebound, so one wrapper serves one backend for its
    // whole life.
    Backend& real_;
};

} // namespace platform::testing
