// The Qt backend: the functions behind each of core's backend services, spread over the
// files of the Qt half, and the object that hands them to core.
#pragma once

#include "platform/core/backend.h"
#include "platform/resource.h"

#include <QCursor>

#include <unordered_map>

namespace platform {

// What the Application installs as the services' backend.
class QtBackend final : public Backend {
  public:
    // One at a time, as there is one Application.
    QtBackend() { current = this; }
    ~QtBackend() override { current = nullptr; }
    QtBackend(const QtBackend&) = delete;
    QtBackend& operator=(const QtBackend&) = delete;
    static inline QtBackend* current = nullptr;

    std::unique_ptr<WindowPeer> createPeer(Window& window, const std::string& text,
                                           const Placement& placement) override;
    void waitForEvents() override;
    void processEvents() override;
    void wakeUp() override;
    int16_t showMessageBox(HWND owner, const std::string& text, const std::string& caption,
                           UINT type, WPARAM pressKey) override;
    void beep() override;
    std::optional<std::string> chooseFolder(HWND owner, const std::string& title) override;
    std::optional<SaveFileAnswer> saveFileDialog(const SaveFileRequest& request) override;
    HWND mouseHolder() override;
    void applyCursor(HCURSOR cursor) override;
    POINT cursorPos() override;
    void moveCursor(POINT screen) override;
    POINT dialogBaseUnits(const std::string& fontName, int16_t pointSize) override;
    POINT screenSize() override;
    DWORD systemColor(int16_t index) override;
    bool isOffscreen() override;
    std::unique_ptr<Surface> windowSurface(HWND hwnd) override;
    std::unique_ptr<Surface> screenSurface() override;
    bool isPainting(HWND hwnd) override;
    std::unique_ptr<Surface> measuringSurface(const SurfaceCaps& caps) override;
    void publishClipboard(const std::optional<TwipsPicture>& picture) override;
    bool ownsClipboard() override;
    std::string defaultPrinterEntry() override;
    std::unique_ptr<Surface> printerSurface(const PrinterChoice& printer) override;
    std::optional<PrintDialogAnswer> printDialog(const PrintDialogRequest& request) override;
    std::optional<FontDialogAnswer> fontDialog(const FontDialogRequest& request) override;
    bool printPreview(const PrintPreviewRequest& request, WPARAM pressKey) override;

    // Qt cursors made from the program's cursor pictures, each once.
    std::unordered_map<const ImageResource*, QCursor> cursors;
};

// The backend of the running Application.
QtBackend& TheQtBackend();

namespace backend {

std::unique_ptr<WindowPeer> CreatePeer(Window& window, const std::string& text,
                                       const Placement& placement);
void WaitForEvents();
void ProcessEvents();
void WakeUp();
int16_t ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type,
                       WPARAM pressKey);
void Beep();
void ApplyCursor(HCURSOR cursor);
POINT CursorPos();
void MoveCursor(POINT screen);
POINT DialogBaseUnits(const std::string& fontName, int16_t pointSize);
DWORD SystemColor(int16_t index);
bool IsOffscreen();
std::unique_ptr<Surface> WindowSurface(HWND hwnd);
std::unique_ptr<Surface> ScreenSurface();
bool IsPainting(HWND hwnd);
std::unique_ptr<Surface> MeasuringSurface(const SurfaceCaps& caps);
void PublishClipboard(const std::optional<TwipsPicture>& picture);
bool OwnsClipboard();

} // namespace backend
} // namespace platform
