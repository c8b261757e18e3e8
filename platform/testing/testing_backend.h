// The backend that tests run on: it wraps the real one (Qt's or the null one) and stands
// in for the user where the program waits for one: it answers message boxes and runs
// modal dialogs by the driver's queues, answers the print, font, folder and save-file
// dialogs,
// refuses memory when told to, and offers recording printers beside the real ones.
// Everything else goes to the real backend as it is.
#pragma once

#include "platform/core/backend.h"
#include "platform/core/device_context.h"
#include "platform/core/window_peer.h"
#include "platform/testing/driver.h"
#include "platform/testing/testing.h"

#include <map>
#include <string>

namespace platform::testing {

class TestingBackend final : public Backend {
  public:
    explicit TestingBackend(Backend& real) : real_(real) {}
    Backend& real() { return real_; }

    Driver driver;
    std::map<std::string, RecordingPrinterOptions> recordingPrinters; // by device name

    // Stood in for.
    int16_t messageBox(const MessageBoxCall& box) override;
    void beep() override;
    std::optional<std::string> chooseFolder(HWND owner, const std::string& title) override;
    std::optional<SaveFileAnswer> saveFileDialog(const SaveFileRequest& request) override;
    void runModalLoop(HWND hDlg, const std::string& templateName) override;
    bool refusesAllocation() override;
    std::unique_ptr<Surface> printerSurface(const PrinterChoice& printer) override;
    std::optional<PrintDialogAnswer> printDialog(const PrintDialogRequest& request) override;
    bool printPreview(const PrintPreviewRequest& request, WPARAM pressKey) override;
    std::optional<FontDialogAnswer> fontDialog(const FontDialogRequest& request) override;

    // Passed on.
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
    void applyCursor(HCURSOR cursor) override { real_.applyCursor(cursor); }
    POINT cursorPos() override { return real_.cursorPos(); }
    void moveCursor(POINT screen) override { real_.moveCursor(screen); }
    POINT dialogBaseUnits(const std::string& fontName, int16_t pointSize) override {
        return real_.dialogBaseUnits(fontName, pointSize);
    }
    DWORD systemColor(int16_t index) override { return real_.systemColor(index); }
    void publishClipboard(const std::optional<TwipsPicture>& picture) override {
        real_.publishClipboard(picture);
    }
    bool ownsClipboard() override { return real_.ownsClipboard(); }
    bool isOffscreen() override { return real_.isOffscreen(); }
    HWND mouseHolder() override { return real_.mouseHolder(); }
    POINT screenSize() override { return real_.screenSize(); }
    std::unique_ptr<Surface> windowSurface(HWND hwnd) override { return real_.windowSurface(hwnd); }
    std::unique_ptr<Surface> screenSurface() override { return real_.screenSurface(); }
    bool isPainting(HWND hwnd) override { return real_.isPainting(hwnd); }
    std::unique_ptr<Surface> measuringSurface(const SurfaceCaps& caps) override {
        return real_.measuringSurface(caps);
    }
    std::string defaultPrinterEntry() override { return real_.defaultPrinterEntry(); }

  private:
    Backend& real_;
};

// The testing backend installed by DriverInstallation; stops the program if there is none.
TestingBackend& TheTestingBackend();

} // namespace platform::testing
